/*
 * Reads and writes an accounting's structure file, a line-oriented text of quoted strings and
 * signed numbers. Reading takes two calls: StrukturKopfLesen checks the marker and recovers the
 * password from its carrier, and StrukturInhaltLesen then uses that password to unscramble the
 * account names. It fills a fresh content that replaces the caller's only when every field has
 * been read and checked. Fields come in a fixed order; files of earlier versions stop at one of
 * several points, where reading ends without error and later fields keep their initial values.
 * StrukturText writes the same order back, cutting lists to the file's maxima.
 */
#include "files/StrukturDatei.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <span>

#include "base/Betraege.h"
#include "files/PasswortTraeger.h"
#include "files/TextVerschleiern.h"
#include "platform/Windows1252.h"

namespace kalvio {
namespace {

// Ranges handed to the reader for 16- and 32-bit fields, so each field is read against the width
// it is stored in.
constexpr std::int64_t Min16 = std::numeric_limits<std::int16_t>::min();
constexpr std::int64_t Max16 = std::numeric_limits<std::int16_t>::max();
constexpr std::int64_t Min32 = std::numeric_limits<std::int32_t>::min();
constexpr std::int64_t Max32 = std::numeric_limits<std::int32_t>::max();
// Twelve months of 31 days each: the largest day code, matching the way codes are split into day
// and month further down.
constexpr int MaxKalenderTag = 12 * 31;

// --- reading ----------------------------------------------------------------

class Leser {
 public:
  // Fixes a range for each field width over one StrukturLeser; every read goes to that same
  // reader, so a failure is seen by all later calls through Ok.
  explicit Leser(StrukturLeser& leser) : l_(leser) {}

  bool Ok() const { return l_.Ok(); }
  bool AmEnde() const { return l_.AmEnde(); }
  int Zahl16(const char* name) { return static_cast<int>(l_.Zahl(Min16, Max16, name)); }
  std::int32_t Zahl32(const char* name) { return static_cast<std::int32_t>(l_.Zahl(Min32, Max32, name)); }
  int Bereich(int min, int max, const char* name) { return static_cast<int>(l_.Zahl(min, max, name)); }
  int Anzahl(int max, const char* name) { return Bereich(0, max, name); }
  // Text converts from Windows-1252 to UTF-8, while Bytes keeps the raw bytes, as scrambled
  // account names must be unscrambled before they are converted.
  std::string Text(const char* name) { return Cp1252ZuUtf8(l_.Text(name)); }
  std::string Bytes(const char* name) { return l_.Text(name); }
  std::int64_t Gerundet(int min, int max, const char* name) { return l_.GerundeteZahl(min, max, name); }
  void Fehler(const std::string& text) { l_.FehlerSetzen(text); }

  // A count up to the 16-bit maximum, then that many 32-bit account numbers. Reading stops early
  // once the reader fails, so the list can be shorter than its count.
  std::vector<std::int32_t> KontoListe(const char* name) {
    std::vector<std::int32_t> liste;
    const int n = Anzahl(static_cast<int>(Max16), name);
    for (int i = 0; i < n && Ok(); ++i) liste.push_back(Zahl32(name));
    return liste;
  }

 private:
  StrukturLeser& l_;
};

// 0 is allowed. A value above the number of accounts fails the reader, e.g. "SammelKontoIndex 12
// outside 0..10".
void IndexPruefen(Leser& leser, int wert, int anzahlKonten, const char* name) {
  if (wert < 0 || wert > anzahlKonten)
    leser.Fehler(std::string(name) + " " + std::to_string(wert) + " outside 0.." + std::to_string(anzahlKonten));
}

void KontenLesen(Leser& leser, std::string_view passwort, KontenTabelle& konten) {
  konten.anzahlKonten = leser.Anzahl(MaxKonten, "AnzahlKonten");
  // Lines are filled from 1 upward; the loop stops at the first failure and leaves later lines as
  // they were.
  for (int i = 1; i <= konten.anzahlKonten && leser.Ok(); ++i) {
    KontoZeile& z = konten[i];
    z.kontoBezeichnung =
        Cp1252ZuUtf8(TextVerschleiern(Verschleierung::Entschleiern, leser.Bytes("KontoBezeichnung"), passwort));
    z.kontoNr = leser.Zahl32("KontoNr");
    z.hatPlanMemo = leser.Zahl16("HatPlanMemo");
    z.kontoReserve = leser.Zahl16("KontoReserve");
    z.kontoStufe = leser.Bereich(0, StufeDetailkonto, "KontoStufe");
    z.kontoTyp = leser.Bereich(0, TypDetail, "KontoTyp");
    z.kontoArt = leser.Bereich(0, MaxKontoArt, "KontoArt");
  }
}

// The planning kinds are stored for the lines from the first expense to the
// last revenue line. A range without expense lines starts at line 1, so
// that the revenue lines keep theirs.
std::pair<int, int> PlanArtZeilen(const KontenTabelle& konten) {
  return {std::max(1, konten.KlassenGrenze(GrenzeAufwandAnfang)), konten.KlassenGrenze(GrenzeErtragEnde)};
}

std::string NormalisierterBetrag(const std::string& text, int darstellung, const Zahlformat& zahlen) {
  // Empty texts and rates (containing '%') stay as stored; any other text is redisplayed with the
  // accounting's decimals.
  if (text.empty() || text.find('%') != std::string::npos) return text;
  return GespeichertenBetragZeigen(text, darstellung, zahlen);
}

// ... and written back: a rate and a text that is no number as they stand,
// an amount without thousands separators.
std::string GespeicherterBetragText(const std::string& text, int darstellung, const Zahlformat& zahlen) {
  if (text.empty() || text.find('%') != std::string::npos) return text;
  const std::string ohneGruppen = EingabeFormat(text, darstellung, zahlen);
  // When EingabeFormat gives an empty result, the stored text is written back unchanged.
  return ohneGruppen.empty() ? text : ohneGruppen;
}

// Files of earlier versions end at one of the places this is asked.
bool Ende(Leser& leser) { return leser.Ok() && leser.AmEnde(); }

// Reads everything after the header, up to the end of an earlier version's
// file; a failure is left in the reader.
void InhaltLesen(Leser& leser, std::string_view passwort, const Datumsformat& daten, StrukturInhalt& s) {
  // After a failure, later reads keep going but the reader stays failed, and StrukturInhaltLesen
  // reports it once this returns.
  s.konten.startKapitalIndex = leser.Zahl16("StartKapitalIndex");
  s.startTag = leser.Bereich(0, 31, "StartTag");
  s.startMonat = leser.Bereich(0, 12, "StartMonat");
  s.periodenStart = leser.Bereich(0, MaxKalenderTag, "PeriodenStart");
  s.periodenBasis = leser.Bereich(0, MaxKalenderTag, "PeriodenBasis");
  s.startJahr = leser.Text("StartJahr");
  s.endTag = leser.Bereich(0, 31, "EndTag");
  s.endMonat = leser.Bereich(0, 12, "EndMonat");
  s.periodenEnde = leser.Bereich(0, MaxKalenderTag, "PeriodenEnde");
  s.endJahr = leser.Text("EndJahr");
  // A start or end month of 0 marks an accounting whose period is not yet set; no date texts are
  // built for it later.
  s.neueBuchhaltung = s.startMonat == 0 || s.endMonat == 0;

  s.letzterVollerMonatText = leser.Text("LetzterVollerMonat");
  // Read and discarded; StrukturText writes 0 in its place.
  leser.Zahl32("0");
  s.reserveWert = leser.Zahl16("ReserveWert");
  s.konten.sammelKontoIndex = leser.Zahl16("SammelKontoIndex");
  for (int n = 1; n <= 12; ++n) s.konten.KlassenGrenze(n) = leser.Zahl16("KlassenGrenzen");
  KontenLesen(leser, passwort, s.konten);
  // The indexes are checked only once the chart is read, since their upper bound is the number of
  // accounts.
  if (!leser.Ok()) return;
  const int anzahl = s.konten.anzahlKonten;
  IndexPruefen(leser, s.konten.startKapitalIndex, anzahl, "StartKapitalIndex");
  IndexPruefen(leser, s.konten.sammelKontoIndex, anzahl, "SammelKontoIndex");
  for (int n = 1; n <= 12; ++n) IndexPruefen(leser, s.konten.KlassenGrenze(n), anzahl, "KlassenGrenzen");

  const int statistik = leser.Anzahl(MaxStatistikKonten, "StatistikKonten");
  for (int i = 0; i < statistik && leser.Ok(); ++i) s.statistikKonten.push_back(leser.Zahl32("StatistikKonten"));
  if (!leser.Ok()) return;
  const auto [planVon, planBis] = PlanArtZeilen(s.konten);
  // When planBis is below planVon, no planning kinds are read.
  for (int i = planVon; i <= planBis && leser.Ok(); ++i) s.konten[i].planArt = leser.Zahl16("PlanArt");

  const int vorlagen = leser.Anzahl(MaxVorlagen, "AnzahlVorlagen");
  for (int i = 0; i < vorlagen && leser.Ok(); ++i) {
    BuchungsVorlage v;
    v.vorlageDatum = leser.Text("VorlageDatum");
    v.vorlageBetrag = leser.Text("VorlageBetrag");
    v.vorlageKonto = leser.Text("VorlageKonto");
    v.vorlageGegenkonto = leser.Text("VorlageGegenkonto");
    v.vorlageText = leser.Text("VorlageText");
    v.vorlageTaste = leser.Zahl16("VorlageTaste");
    v.vorlageArt = leser.Zahl16("VorlageArt");
    // Kind 1 is read as 0, so it never reaches the content.
    if (v.vorlageArt == 1) v.vorlageArt = 0;
    s.buchungsVorlagen.push_back(std::move(v));
  }

  // The size of stufeNichtVerwendbar decides how many flags are read.
  for (int& flag : s.konten.stufeNichtVerwendbar) flag = leser.Zahl16("StufeNichtVerwendbar");
  s.planDateiAngelegt = leser.Zahl16("PlanDateiAngelegt");
  s.konten.keineDebitoren = leser.Zahl16("KeineDebitoren");
  s.konten.keineKreditoren = leser.Zahl16("KeineKreditoren");
  for (StufenZeilen& stufe : s.bilanzZeilen) {
    stufe.zeilenAktiven = leser.Zahl16("ZeilenAktiven");
    stufe.zeilenPassiven = leser.Zahl16("ZeilenPassiven");
    stufe.zeilenAufwand = leser.Zahl16("ZeilenAufwand");
    stufe.zeilenErtrag = leser.Zahl16("ZeilenErtrag");
    // The first point where an earlier version's file may end: after any level's four counts, as
    // long as the reader has not failed.
    if (Ende(leser)) return;
  }
  s.zeilenAktivenZusammengefasst = leser.Zahl16("ZeilenAktivenZusammengefasst");
  s.zeilenPassivenZusammengefasst = leser.Zahl16("ZeilenPassivenZusammengefasst");
  if (Ende(leser)) return;
  s.ueberschreibModus = leser.Zahl16("UeberschreibModus");
  if (Ende(leser)) return;
  s.textFakultativ = leser.Zahl16("TextFakultativ");
  if (Ende(leser)) return;

  const int periodische = leser.Anzahl(MaxPeriodische, "AnzahlPeriodische");
  for (int i = 0; i < periodische && leser.Ok(); ++i) {
    PeriodischeBuchung p;
    p.periErstmals = leser.Text("PeriErstmals");
    p.periBetrag = leser.Text("PeriBetrag");
    p.periKonto = leser.Text("PeriKonto");
    p.periGegenkonto = leser.Text("PeriGegenkonto");
    p.periText = leser.Text("PeriText");
    p.periZuletzt = leser.Text("PeriZuletzt");
    p.periodizitaet = leser.Zahl16("Periodizitaet");
    s.periodischeBuchungen.push_back(std::move(p));
  }
  if (Ende(leser)) return;
  s.hinweisNeuberechnung = leser.Zahl16("HinweisNeuberechnung");
  if (Ende(leser)) return;
  // A second pass over the templates read above, in the same order; the file does not repeat their
  // count.
  for (BuchungsVorlage& v : s.buchungsVorlagen) {
    if (!leser.Ok()) break;
    v.vorlageKontoNr = leser.Zahl32("VorlageKontoNr");
    v.verknuepfteKonten = leser.KontoListe("VerknuepfteKonten");
  }
  if (Ende(leser)) return;

  const int ust = leser.Anzahl(static_cast<int>(Max16), "AnzahlUstZeilen");
  for (int i = 0; i < ust && leser.Ok(); ++i) {
    UstZeile z;
    z.zeilenText = leser.Text("ZeilenText");
    z.steuerKontoNr = leser.Zahl32("SteuerKontoNr");
    s.ustZeilen.push_back(std::move(z));
  }
  if (Ende(leser)) return;
  s.kopfzeile = leser.Text("Kopfzeile");
  if (Ende(leser)) return;

  // The day codes rebuild the date texts in today's date order. A code 0
  // keeps the text: a date the writer could not read is not lost.
  for (PeriodischeBuchung& p : s.periodischeBuchungen) {
    for (std::string* text : {&p.periErstmals, &p.periZuletzt}) {
      const int k = leser.Bereich(0, MaxKalenderTag, "KalenderTag");
      // Example: code 40 gives day (39 % 31) + 1 = 9 and month 39 / 31 + 1 = 2, i.e. 9 February.
      if (k != 0) *text = TagMonatText((k - 1) % 31 + 1, (k - 1) / 31 + 1, daten);
    }
    if (!leser.Ok()) break;
  }
  if (Ende(leser)) return;
  // One turnover account for each VAT line read earlier, again without a count of its own.
  for (UstZeile& z : s.ustZeilen) {
    if (!leser.Ok()) break;
    z.umsatzKontoNr = leser.Zahl32("UmsatzKontoNr");
  }
  if (Ende(leser)) return;
  s.strengeRegeln = leser.Zahl16("StrengeRegeln");
  if (Ende(leser)) return;
  // Read as a rounded number limited to 0..DreiDezimalen.
  s.betragsDarstellung = static_cast<int>(leser.Gerundet(0, DreiDezimalen, "BetragsDarstellung"));
  if (Ende(leser)) return;

  std::array<int, AnzahlGliederungen> zeilen{};
  // The counts of all outline tables come first, then the rows of each table in turn.
  for (int& n : zeilen) n = leser.Anzahl(static_cast<int>(Max16), "AnzahlZeilen");
  for (std::size_t t = 0; t < zeilen.size(); ++t) {
    for (int i = 0; i < zeilen[t] && leser.Ok(); ++i) {
      GliederungsZeile z;
      z.zeilentext = leser.Text("Zeilentext");
      z.zeilenkonto = leser.Zahl32("Zeilenkonto");
      z.formelC = leser.Text("FormelC");
      z.formelD = leser.Text("FormelD");
      s.gliederung[t].push_back(std::move(z));
    }
  }
  if (Ende(leser)) return;
  s.traKonvertiert = leser.Zahl16("TraKonvertiert");
  if (Ende(leser)) return;
  s.belegnummerFeld = leser.Zahl16("BelegnummerFeld");
  if (Ende(leser)) return;

  const int waehrungen = leser.Anzahl(MaxWaehrungen, "AnzahlWaehrungen");
  for (int i = 0; i < waehrungen && leser.Ok(); ++i) {
    Waehrung w;
    w.waehrungsName = leser.Text("WaehrungsName");
    w.waehrungsKuerzel = leser.Text("WaehrungsKuerzel");
    w.waehrungsDezimalen = leser.Text("WaehrungsDezimalen");
    w.waehrungsKurs = leser.Text("WaehrungsKurs");
    w.kursDatum = leser.Text("KursDatum");
    w.waehrungsKonten = leser.KontoListe("WaehrungsKonten");
    s.waehrungen.push_back(std::move(w));
  }
  if (Ende(leser)) return;
  s.fremdbetraegeGenullt = leser.Zahl16("FremdbetraegeGenullt");
  if (Ende(leser)) return;
  s.plaKonvertiert = leser.Zahl16("PlaKonvertiert");
  if (Ende(leser)) return;
  s.ubsImportSchluessel = leser.Text("UBSImportSchluessel");
  if (Ende(leser)) return;
  s.saldenUnveraendert = leser.Zahl16("SaldenUnveraendert");
}

// --- writing ----------------------------------------------------------------

class Schreiber {
 public:
  // A positive number gets a blank where the minus would stand, and every number ends with a
  // blank: 5 gives " 5 " and -5 gives "-5 ".
  void Zahl(std::int64_t n) {
    text_ += n < 0 ? '-' : ' ';
    text_ += std::to_string(n < 0 ? -n : n);
    text_ += ' ';
  }
  // Quoted; `komma` when another item follows on the same line.
  void Text(std::string_view utf8, bool komma = false) { Bytes(DateiText(utf8), komma); }
  void Bytes(std::string_view bytes, bool komma = false) {
    text_ += '"';
    text_ += bytes;
    text_ += '"';
    if (komma) text_ += ',';
  }
  void Ende() { text_ += "\r\n"; }
  void ZahlZeile(std::int64_t n) {
    Zahl(n);
    Ende();
  }
  void TextZeile(std::string_view utf8) {
    Text(utf8);
    Ende();
  }
  // A plain text: unquoted, so it must hold no delimiter at all.
  void KlarTextZeile(std::string_view utf8) {
    // Commas and line breaks are removed, since either would split the unquoted field on reading.
    std::string bytes = DateiText(utf8);
    std::erase_if(bytes, [](char c) { return c == ',' || c == '\r' || c == '\n'; });
    text_ += bytes;
    Ende();
  }
  void KontoListe(const std::vector<std::int32_t>& liste) {
    Zahl(static_cast<std::int64_t>(liste.size()));
    for (const std::int32_t nr : liste) Zahl(nr);
  }

  // Quotes become apostrophes before the code-page conversion, so no text can end its quoted field
  // early.
  static std::string DateiText(std::string_view utf8) { return Utf8ZuCp1252(OhneAnfuehrungszeichen(utf8)); }

  // The rows of a list up to the number the file may hold.
  template <class T>
  static std::span<const T> Zeilen(const std::vector<T>& liste, int max) {
    // Example: 150 rows with max 100 give the first 100; shorter lists stay whole.
    return std::span<const T>(liste).first(std::min(liste.size(), static_cast<std::size_t>(max)));
  }
  std::string Ergebnis() && { return std::move(text_); }

 private:
  std::string text_;
};

// The KalenderTag of a date text without year, read in any month and without
// messages; 0 for a text that is no date.
int StillerKalenderTag(std::string_view text, const Datumsformat& daten) {
  // An empty text and any text TagMonatLesen rejects both give 0, which the reader treats as "keep
  // the text".
  if (text.empty()) return 0;
  // A whole leap year: every day of every month can be read.
  static const Periode ganzesJahr{1, 1, "00", 31, 12, "00", 0};
  const auto datum = TagMonatLesen(text, daten, ganzesJahr);
  return datum ? datum->kalenderTag : 0;
}

}  // namespace

std::string OhneAnfuehrungszeichen(std::string_view text) {
  std::string ergebnis(text);
  // Example: He said "hi" becomes He said 'hi'.
  std::replace(ergebnis.begin(), ergebnis.end(), '"', '\'');
  return ergebnis;
}

StrukturErgebnis StrukturKopfLesen(StrukturLeser& leser, StrukturKopf& kopf) {
  const std::string kennung = leser.Text("DateiKennung");
  // A missing or different marker gives FalscheKennung rather than Beschaedigt, which tells apart
  // a file of another kind from a damaged one.
  if (!leser.Ok() || kennung != StrukturKennung)
    return {StrukturStatus::FalscheKennung, "the file does not start with the marker \"WINKAL\""};
  std::string traeger = leser.Text("PasswortTraeger");
  const std::int64_t laenge = leser.Zahl(Min32, Max32, "PasswortLaenge");
  if (!leser.Ok()) return {StrukturStatus::Beschaedigt, leser.Fehler()};
  // A carrier is written quoted: a quote inside one cannot be written back.
  auto passwort = traeger.find('"') == std::string::npos ? PasswortAusTraeger(traeger, laenge) : std::nullopt;
  if (!passwort)
    return {StrukturStatus::Beschaedigt, "the password carrier of " + std::to_string(traeger.size()) +
                                             " characters does not fit the password length " + std::to_string(laenge)};
  // The header is filled only on success; on every failure it is left as it was.
  kopf.passwortTraeger = std::move(traeger);
  kopf.passwort = std::move(*passwort);
  return {};
}

StrukturErgebnis StrukturInhaltLesen(StrukturLeser& leser, std::string_view passwort, const Zahlformat& zahlen,
                                     const Datumsformat& daten, StrukturInhalt& inhalt) {
  // Read into a local object, so the caller's content stays untouched on every failure.
  StrukturInhalt s;
  Leser l(leser);
  InhaltLesen(l, passwort, daten, s);
  if (!leser.Ok()) return {StrukturStatus::Beschaedigt, leser.Fehler()};

  // The VAT and outline tables are padded with empty rows up to MindestZeilen; longer tables are
  // kept as read.
  if (s.ustZeilen.size() < MindestZeilen) s.ustZeilen.resize(MindestZeilen);
  for (auto& zeilen : s.gliederung) {
    if (zeilen.size() < MindestZeilen) zeilen.resize(MindestZeilen);
  }
  // Amounts stored as text are shown with the decimals of this accounting,
  // which are known only once the whole file is read.
  for (BuchungsVorlage& v : s.buchungsVorlagen)
    v.vorlageBetrag = NormalisierterBetrag(v.vorlageBetrag, s.betragsDarstellung, zahlen);
  for (PeriodischeBuchung& p : s.periodischeBuchungen)
    p.periBetrag = NormalisierterBetrag(p.periBetrag, s.betragsDarstellung, zahlen);
  if (!s.neueBuchhaltung) {
    s.startDatumText = DatumText(s.startTag, s.startMonat, s.startJahr, daten);
    s.endDatumText = DatumText(s.endTag, s.endMonat, s.endJahr, daten);
    s.startJahrhundert = Jahrhundert(s.startJahr);
    s.endJahrhundert = Jahrhundert(s.endJahr);
  }
  // The stored text must give a month from 0 to 12; otherwise the whole read fails, even though
  // every field was read.
  s.letzterVollerMonat = GanzzahlLesen(s.letzterVollerMonatText);
  if (s.letzterVollerMonat < 0 || s.letzterVollerMonat > 12)
    return {StrukturStatus::Beschaedigt, "LetzterVollerMonat \"" + s.letzterVollerMonatText + "\" is no month"};
  inhalt = std::move(s);
  return {};
}

std::string StrukturText(const StrukturKopf& kopf, const StrukturInhalt& s, const Datumsformat& daten,
                         const Zahlformat& zahlen) {
  Schreiber w;
  w.TextZeile(StrukturKennung);
  // The carrier is written as raw bytes, without the quote replacement of Text; the header reader
  // rejects a carrier that contains a quote.
  w.Bytes(kopf.passwortTraeger);
  w.Ende();
  w.ZahlZeile(static_cast<std::int64_t>(kopf.passwort.size()));
  w.ZahlZeile(s.konten.startKapitalIndex);
  for (const int n : {s.startTag, s.startMonat, s.periodenStart, s.periodenBasis}) w.Zahl(n);
  w.Ende();
  w.TextZeile(s.startJahr);
  for (const int n : {s.endTag, s.endMonat, s.periodenEnde}) w.Zahl(n);
  w.Ende();
  w.TextZeile(s.endJahr);
  // The month as text: as stored while it still says the same month.
  const bool textGilt = GanzzahlLesen(s.letzterVollerMonatText) == s.letzterVollerMonat;
  w.TextZeile(textGilt ? s.letzterVollerMonatText : std::to_string(s.letzterVollerMonat));
  w.ZahlZeile(0);
  w.ZahlZeile(s.reserveWert);
  w.ZahlZeile(s.konten.sammelKontoIndex);
  for (const int grenze : s.konten.klassenGrenzen) w.ZahlZeile(grenze);

  // The whole chart stands on one line, each name scrambled with the
  // password and closed by its quote without a comma.
  const int anzahl = std::clamp(s.konten.anzahlKonten, 0, MaxKonten);
  w.ZahlZeile(anzahl);
  for (int i = 1; i <= anzahl; ++i) {
    const KontoZeile& z = s.konten[i];
    w.Bytes(TextVerschleiern(Verschleierung::Verschleiern, Schreiber::DateiText(z.kontoBezeichnung), kopf.passwort));
    for (const int n : {z.kontoNr, z.hatPlanMemo, z.kontoReserve, z.kontoStufe, z.kontoTyp, z.kontoArt}) w.Zahl(n);
  }
  // The counts are taken from the cut views, so each count matches its rows, including those of
  // the second template pass below.
  const auto statistik = Schreiber::Zeilen(s.statistikKonten, MaxStatistikKonten);
  const auto vorlagen = Schreiber::Zeilen(s.buchungsVorlagen, MaxVorlagen);
  const auto periodische = Schreiber::Zeilen(s.periodischeBuchungen, MaxPeriodische);
  const auto waehrungen = Schreiber::Zeilen(s.waehrungen, MaxWaehrungen);
  w.ZahlZeile(static_cast<std::int64_t>(statistik.size()));
  for (const std::int32_t nr : statistik) w.ZahlZeile(nr);
  const auto [planVon, planBis] = PlanArtZeilen(s.konten);
  // The same range as on reading, with a further cap at MaxKonten.
  for (int i = planVon; i <= planBis && i <= MaxKonten; ++i) w.Zahl(s.konten[i].planArt);
  w.ZahlZeile(static_cast<std::int64_t>(vorlagen.size()));
  for (const BuchungsVorlage& v : vorlagen) {
    // Amounts are written without thousands separators; rates and texts that are no number stay as
    // they stand.
    const std::string betrag = GespeicherterBetragText(v.vorlageBetrag, s.betragsDarstellung, zahlen);
    for (const std::string* text : {&v.vorlageDatum, &betrag, &v.vorlageKonto, &v.vorlageGegenkonto, &v.vorlageText})
      w.TextZeile(*text);
    w.ZahlZeile(v.vorlageTaste);
    w.ZahlZeile(v.vorlageArt);
  }

  for (const int flag : s.konten.stufeNichtVerwendbar) w.Zahl(flag);
  w.ZahlZeile(s.planDateiAngelegt);
  w.Zahl(s.konten.keineDebitoren);
  w.ZahlZeile(s.konten.keineKreditoren);
  for (const StufenZeilen& stufe : s.bilanzZeilen) {
    for (const int n : {stufe.zeilenAktiven, stufe.zeilenPassiven, stufe.zeilenAufwand, stufe.zeilenErtrag}) w.Zahl(n);
    w.Ende();
  }
  // These four values share one line, where an earlier version's file may end after any of the
  // first two, third or fourth.
  for (const int n :
       {s.zeilenAktivenZusammengefasst, s.zeilenPassivenZusammengefasst, s.ueberschreibModus, s.textFakultativ})
    w.Zahl(n);
  w.Ende();

  w.ZahlZeile(static_cast<std::int64_t>(periodische.size()));
  for (const PeriodischeBuchung& p : periodische) {
    const std::string betrag = GespeicherterBetragText(p.periBetrag, s.betragsDarstellung, zahlen);
    for (const std::string* text :
         {&p.periErstmals, &betrag, &p.periKonto, &p.periGegenkonto, &p.periText, &p.periZuletzt})
      w.TextZeile(*text);
    w.ZahlZeile(p.periodizitaet);
  }
  w.ZahlZeile(s.hinweisNeuberechnung);
  // No line end is written between the templates' account numbers and linked lists.
  for (const BuchungsVorlage& v : vorlagen) {
    w.Zahl(v.vorlageKontoNr);
    w.KontoListe(v.verknuepfteKonten);
  }
  // Unlike the other lists, the VAT lines are not cut: every one is written.
  w.ZahlZeile(static_cast<std::int64_t>(s.ustZeilen.size()));
  for (const UstZeile& z : s.ustZeilen) {
    w.TextZeile(z.zeilenText);
    w.ZahlZeile(z.steuerKontoNr);
  }
  w.TextZeile(s.kopfzeile);
  // A date text that cannot be read gives 0, and on reading 0 keeps the stored text.
  for (const PeriodischeBuchung& p : periodische) {
    w.Zahl(StillerKalenderTag(p.periErstmals, daten));
    w.ZahlZeile(StillerKalenderTag(p.periZuletzt, daten));
  }
  for (const UstZeile& z : s.ustZeilen) w.ZahlZeile(z.umsatzKontoNr);
  w.ZahlZeile(s.strengeRegeln);
  w.ZahlZeile(s.betragsDarstellung);
  // All table sizes stand on one line before any rows, the order in which InhaltLesen reads them.
  for (const auto& zeilen : s.gliederung) w.Zahl(static_cast<std::int64_t>(zeilen.size()));
  w.Ende();
  for (const auto& zeilen : s.gliederung) {
    for (const GliederungsZeile& z : zeilen) {
      // Text and formula C are followed by a comma, as all four items of a row share one line.
      w.Text(z.zeilentext, true);
      w.Zahl(z.zeilenkonto);
      w.Text(z.formelC, true);
      w.TextZeile(z.formelD);
    }
  }
  w.ZahlZeile(s.traKonvertiert);
  w.ZahlZeile(s.belegnummerFeld);
  // A currency's account list leaves its line open: the next item follows
  // on the same line.
  w.ZahlZeile(static_cast<std::int64_t>(waehrungen.size()));
  for (const Waehrung& wa : waehrungen) {
    for (const std::string* text :
         {&wa.waehrungsName, &wa.waehrungsKuerzel, &wa.waehrungsDezimalen, &wa.waehrungsKurs, &wa.kursDatum})
      w.TextZeile(*text);
    w.KontoListe(wa.waehrungsKonten);
  }
  w.ZahlZeile(s.fremdbetraegeGenullt);
  w.ZahlZeile(s.plaKonvertiert);
  // Written unquoted, so the key is the only text that loses characters on writing.
  w.KlarTextZeile(s.ubsImportSchluessel);
  w.ZahlZeile(s.saldenUnveraendert);
  return std::move(w).Ergebnis();
}

}  // namespace kalvio
