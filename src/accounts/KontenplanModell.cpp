/*
 * Holds the state of the chart-of-accounts editor window and carries out its buttons, edit fields
 * and grid clicks on the accounting's table. zeilen_ is the shown copy of each table line, and
 * kontoNr_ and kontoName_ buffer the two edit fields until FelderUebernehmen copies them into the
 * current row. herkunft_ records for each line the line it was loaded as, with 0 for a row that
 * was inserted or emptied. Laden must run first. Most actions first take over the fields and
 * commit the row through Festhalten. Schliessen commits the row, checks the classes, renumbers by
 * herkunft_ if lines moved, and writes the structure file.
 */
#include "accounts/KontenplanModell.h"

#include <algorithm>
#include <charconv>

#include "accounts/KontenplanAbschluss.h"
#include "accounts/KontenplanRegeln.h"
#include "accounts/KontoPruefen.h"
#include "accounts/Textnummern.h"
#include "accounts/Umnummerieren.h"
#include "base/Meldungen.h"
#include "base/TextMangel.h"
#include "files/Planungsdatei.h"
#include "ledger/Buchhaltung.h"
#include "ledger/BuchungsIndex.h"
#include "ledger/IndexAufbauen.h"
#include "ledger/IndexSortieren.h"
#include "platform/Windows1252.h"

namespace kalvio {
namespace {

// Enter on a row's name moves down until this row and then stays on it.
constexpr int MaxEnterZeile = 999;

// These kinds are only allowed on posting accounts. ZeileLaden, StufeKlick and ArtKlick force such
// rows to level StufeDetailkonto and type TypDetail.
bool NurDetail(int art) {
  return art == ArtDebitor || art == ArtKreditor || art == ArtSammel || art == ArtStartkapital;
}

std::string OhneFuehrendeBlanks(const std::string& text) {
  const auto anfang = text.find_first_not_of(' ');
  return anfang == std::string::npos ? std::string() : text.substr(anfang);
}

bool NurZiffern(const std::string& text) {
  return std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// The from_chars result is not checked, so text that does not parse gives 0. Callers test
// NurZiffern first, and an empty string, which NurZiffern accepts, also counts as 0.
std::int32_t Zahl(const std::string& ziffern) {
  std::int32_t wert = 0;
  std::from_chars(ziffern.data(), ziffern.data() + ziffern.size(), wert);
  return wert;
}

// An account number of 0 is shown as an empty cell.
KontenplanZeile AusTabelle(const KontoZeile& k) {
  return {k.kontoNr == 0 ? std::string() : std::to_string(k.kontoNr), k.kontoBezeichnung, k.kontoStufe, k.kontoTyp,
          k.kontoArt};
}

// Text ids for the kind column. Any other kind gives 0, and Zelle then shows nothing, except for
// ArtEquity, which Zelle handles before this.
TextId ArtText(int art) {
  switch (art) {
    case ArtAktivum: return 710;
    case ArtDebitor: return 722;
    case ArtPassivum: return 725;
    case ArtKreditor: return 726;
    case ArtAufwand: return 711;
    case ArtErtrag: return 727;
    case ArtSammel: return 728;
    case ArtStartkapital: return 729;
    default: return 0;
  }
}

// An account number typed into a template: the digits between blanks.
std::int32_t VorlagenKontoNr(const std::string& text) {
  const std::string ohne = OhneFuehrendeBlanks(text);
  const std::string ziffern = ohne.substr(0, ohne.find(' '));
  return !ziffern.empty() && ziffern.size() <= MaxKontoNrZeichen && NurZiffern(ziffern) ? Zahl(ziffern) : 0;
}

// A template counts as automatic if its amount ends in '%' or its kind is 2 to 13.
bool IstAutomatik(const BuchungsVorlage& vorlage) {
  return (!vorlage.vorlageBetrag.empty() && vorlage.vorlageBetrag.back() == '%') ||
         (vorlage.vorlageArt >= 2 && vorlage.vorlageArt <= 13);
}

}  // namespace

// Built once. Each entry pairs a kind with its button name and text id; the Equity button has text
// id 0.
const std::vector<ArtKnopf>& ArtKnoepfe() {
  static const std::vector<ArtKnopf> knoepfe = {
      {ArtAktivum, "Aktiv_Button", 738},   {ArtDebitor, "Debitor_Button", 740},
      {ArtPassivum, "Passiv_Button", 753}, {ArtKreditor, "Kreditor_Button", 747},
      {ArtAufwand, "Aufwand_Button", 739}, {ArtErtrag, "Ertrag_Button", 742},
      {ArtSammel, "Sammel_Button", 754},   {ArtStartkapital, "Startkap_Button", 755},
      {ArtEquity, "EquityButton", 0},
  };
  return knoepfe;
}

// Both vectors have KontoEndeMarke + 1 entries so that a line number indexes them directly; entry
// 0 stands for no line.
KontenplanModell::KontenplanModell(Programm& programm, Buchhaltung& buchhaltung, KontenplanAnschluesse haken)
    : programm_(programm),
      b_(buchhaltung),
      haken_(std::move(haken)),
      zeilen_(KontoEndeMarke + 1),
      herkunft_(KontoEndeMarke + 1) {}

void KontenplanModell::Laden() {
  Fuellen();
  // An identity mapping means no line has moved. Closing then skips renumbering until Insert or
  // Entf shifts lines.
  for (int i = 0; i <= KontoEndeMarke; ++i) herkunft_[static_cast<std::size_t>(i)] = i;
  zeilenVerschoben_ = false;
  // This is taken as the number of lines the planning file has records for. PlanungErweitern adds
  // records beyond it.
  planZeilen_ = b_.konten.anzahlKonten;
  aktuell_ = 1;
  insertAktiv_ = true;
  geschlossen_ = false;
  fehlerFlag_ = 0;
  ZeileLaden(1);
  fokus_ = KontenplanFokus::KontoNr;
}

// --- what the window shows ---------------------------------------------------

std::string KontenplanModell::Caption() const {
  std::string name = b_.buchhaltungsPfad.filename().string();
  // Only ASCII letters are upper-cased; other bytes of the file name stay as they are.
  for (char& c : name)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  const std::string titel = programm_.LadeText(TextKontenplanCaption);
  return name.empty() ? titel : name + " - " + titel;
}

std::string KontenplanModell::Kopf(int spalte) const {
  return spalte >= 0 && spalte < KontenplanSpalten ? programm_.LadeText(TextSpalteIndex + spalte) : std::string();
}

int KontenplanModell::Zeilen() const {
  const int anzahl = b_.konten.anzahlKonten;
  // Three blank rows follow the chart, but there are never fewer than 15 rows. For example, 20
  // lines give 23 rows and 5 lines give 15. The row count grows to reach the current row and stops
  // at MaxKonten.
  return std::min(std::max(anzahl > 13 ? anzahl + 3 : 15, aktuell_), MaxKonten);
}

const KontenplanZeile& KontenplanModell::Zeile(int zeile) const {
  // Clamping the row keeps at() in range for any row asked for.
  return zeilen_.at(static_cast<std::size_t>(std::clamp(zeile, 0, KontoEndeMarke)));
}

KontenplanZeile& KontenplanModell::ZeileBearbeiten(int zeile) {
  return zeilen_.at(static_cast<std::size_t>(std::clamp(zeile, 0, KontoEndeMarke)));
}

std::string KontenplanModell::Zelle(int zeile, int spalte) const {
  const KontenplanZeile& z = Zeile(zeile);
  switch (spalte) {
    case 0: return zeile >= 1 && zeile <= MaxKonten ? std::to_string(zeile) : std::string();
    case 1: return z.nummer;
    // Names are indented by five blanks per level above 1, with at most three steps. For example,
    // level 4 gives fifteen blanks.
    case 2: return z.name.empty() ? z.name : std::string(5 * std::clamp(z.stufe - 1, 0, 3), ' ') + z.name;
    case 3: return z.stufe == 0 ? std::string() : std::to_string(z.stufe);
    case 4:
      return z.typ == TypDetail   ? programm_.LadeText(TextTypDetail)
             : z.typ == TypGruppe ? programm_.LadeText(TextTypGruppe)
                                  : std::string();
    case 5:
      if (z.art == ArtEquity) return "Equity";
      return ArtText(z.art) == 0 ? std::string() : programm_.LadeText(ArtText(z.art));
    default: return {};
  }
}

// --- loading and the button rules ---------------------------------------------

void KontenplanModell::Fuellen() {
  // Slots past AnzahlKonten up to the end marker are filled too, so every line the grid can show
  // has an entry.
  for (int i = 1; i <= KontoEndeMarke; ++i) zeilen_[static_cast<std::size_t>(i)] = AusTabelle(b_.konten[i]);
}

void KontenplanModell::ZeileLaden(int zeile) {
  KontenplanZeile& z = ZeileBearbeiten(zeile);
  kontoNr_ = z.nummer;
  kontoName_ = OhneFuehrendeBlanks(z.name);
  // Selecting the buttons of the row runs their rules.
  if (NurDetail(z.art)) {
    z.stufe = StufeDetailkonto;
    z.typ = TypDetail;
  }
  if (z.stufe != 0) TypRegel(z);
  // Delete is enabled only for a row that differs from an empty one.
  loeschAktiv_ = !(z == KontenplanZeile{});
  EntfAktualisieren();
}

void KontenplanModell::TypRegel(KontenplanZeile& zeile) {
  // This keeps type and level in agreement: a detail account sits at level StufeDetailkonto, and a
  // group at that level moves one level up.
  if (zeile.typ == TypDetail && zeile.stufe != StufeDetailkonto) zeile.stufe = StufeDetailkonto;
  if (zeile.typ == TypGruppe && zeile.stufe == StufeDetailkonto) zeile.stufe = StufeDetailkonto - 1;
}

void KontenplanModell::StufeKlick(int stufe) {
  if (stufe < 1 || stufe > StufeDetailkonto) return;
  // The edit fields are taken over first, so that text being typed is not lost when the row
  // changes.
  FelderUebernehmen();
  KontenplanZeile& z = ZeileBearbeiten(aktuell_);
  if (stufe == StufeDetailkonto || NurDetail(z.art)) {
    z.stufe = StufeDetailkonto;
    z.typ = TypDetail;
  } else {
    z.stufe = stufe;
    z.typ = TypGruppe;
  }
  TypRegel(z);
}

void KontenplanModell::ArtKlick(int art) {
  if (art < ArtAktivum || art > MaxKontoArt) return;
  FelderUebernehmen();
  KontenplanZeile& z = ZeileBearbeiten(aktuell_);
  z.art = art;
  loeschAktiv_ = true;
  if (NurDetail(art)) {
    z.stufe = StufeDetailkonto;
    z.typ = TypDetail;
  }
  TypRegel(z);
}

// --- the edit fields -----------------------------------------------------------

std::string KontenplanModell::KontoNrAendern(const std::string& text) {
  // Text over the limit is refused and the old number stays. The returned value lets the field
  // show what is actually held.
  if (Utf8Laenge(text) <= MaxKontoNrZeichen) kontoNr_ = text;
  EntfAktualisieren();
  return kontoNr_;
}

std::string KontenplanModell::KontoNameAendern(const std::string& text) {
  std::string name = text;
  std::replace(name.begin(), name.end(), '"', '\'');
  // The structure file holds Windows-1252 only: a character it cannot hold
  // is not taken, as one beyond the limit.
  if (TextMangelSuchen(name, MaxKontoNameZeichen) == TextMangel::Keiner) kontoName_ = name;
  EntfAktualisieren();
  return kontoName_;
}

void KontenplanModell::KontoNrVerlassen() { ZeileBearbeiten(aktuell_).nummer = kontoNr_; }

void KontenplanModell::KontoNrEnter() {
  KontoNrVerlassen();
  fokus_ = KontenplanFokus::KontoName;
}

void KontenplanModell::KontoNameVerlassen() { ZeileBearbeiten(aktuell_).name = kontoName_; }

void KontenplanModell::FelderUebernehmen() {
  KontoNrVerlassen();
  KontoNameVerlassen();
}

void KontenplanModell::KontoNameEnter() {
  FelderUebernehmen();
  fokus_ = KontenplanFokus::Bleibt;
  // A row that fails to commit stays current. Festhalten has already set the focus.
  if (!Festhalten()) return;
  if (aktuell_ < MaxEnterZeile) ++aktuell_;
  ZeileLaden(aktuell_);
  fokus_ = KontenplanFokus::KontoNr;
}

// --- committing a row --------------------------------------------------------------

bool KontenplanModell::HatBuchungen(int zeile) const {
  // The lookup in the posting index goes by the line the row was loaded as. A row that was
  // inserted or emptied has origin 0 and so has no postings.
  const int alt = Herkunft(std::clamp(zeile, 0, KontoEndeMarke));
  if (alt == 0) return false;
  Lauf lauf;
  LaufSuchen(b_.buchungsIndex, alt, lauf);
  return !lauf.keineBuchungen;
}

// The table line is filled field by field and the method stops at the first failure. Fields
// written before the failure stay written; for example, a new number is stored even when the name
// is missing.
int KontenplanModell::ZeileUebernehmen() {
  Oberflaeche& ui = programm_.Ui();
  const Texte& texte = programm_.Sprache();
  const auto fehler = [&](TextId text, int zustand) {
    FehlerMelden(ui, texte, text);
    return fehlerFlag_ = zustand;
  };
  fehlerFlag_ = FehlerKeiner;
  const int r = aktuell_;
  KontenplanZeile& z = ZeileBearbeiten(r);
  const std::string name = OhneFuehrendeBlanks(z.name);
  // NurZiffern accepts an empty number and Zahl makes it 0, so an empty number counts as zero
  // here.
  const bool nummerNull = NurZiffern(z.nummer) && Zahl(z.nummer) == 0;
  // A row with nothing entered commits as nothing and is no error.
  if (nummerNull && name.empty() && z.stufe == 0 && z.typ == 0 && z.art == 0) return fehlerFlag_;
  if (!KontenTabelle::IndexGueltig(r)) return fehlerFlag_;

  if (!NurZiffern(z.nummer)) return fehler(TextKontoNrNichtNumerisch, FehlerNummer);
  const std::int32_t nummer = Zahl(z.nummer);
  KontenTabelle& konten = b_.konten;
  for (int i = 1; i <= konten.anzahlKonten; ++i) {
    if (i != r && nummer != 0 && konten[i].kontoNr == nummer) return fehler(TextKontoNrExistiert, FehlerNummer);
  }
  KontoZeile& k = konten[r];
  k.kontoNr = nummer;
  if (name.empty()) return fehler(TextKontoBezeichnungFehlt, FehlerName);
  k.kontoBezeichnung = name;

  if (z.stufe == 0) return fehler(TextStufeFehlt, FehlerStufe);
  // Postings may only sit on a posting account, so such a row is kept at level StufeDetailkonto
  // instead of taking the group level.
  if (z.stufe != StufeDetailkonto && HatBuchungen(r)) {
    // The row goes on with level 4: a kind or type chosen with it is kept.
    FehlerMelden(ui, texte, TextKontoMitBuchungen);
    z.stufe = StufeDetailkonto;
    z.typ = TypDetail;
  }
  k.kontoStufe = z.stufe;
  // KontoNrPruefen reports its own message, so only the flag is set here.
  if (k.kontoStufe == StufeDetailkonto && KontoNrPruefen(nummer, false, ui, texte) != 0)
    return fehlerFlag_ = FehlerKonto;
  if (z.typ == 0) return fehler(TextTypFehlt, FehlerTyp);
  k.kontoTyp = z.typ;
  if (z.art == 0) return fehler(TextArtFehlt, FehlerArt);
  k.kontoArt = z.art;

  // Committing a row past the end extends the chart to that row, and the planning file is given
  // records for the lines that are new to it.
  if (r > konten.anzahlKonten) {
    konten.anzahlKonten = r;
    if (konten.anzahlKonten > planZeilen_) PlanungErweitern();
  }
  // The class rules run on the table after the write. On a breach, KlassenPruefen may take the
  // kind away from the current row or another line.
  if (!KlassenPruefen()) return fehlerFlag_;
  b_.strukturGeaendert = true;
  return fehlerFlag_;
}

void KontenplanModell::ArtZuruecksetzen(int zeile) {
  if (!KontenTabelle::IndexGueltig(zeile)) return;
  b_.konten[zeile].kontoArt = ArtKeine;
  ZeileBearbeiten(zeile).art = ArtKeine;
}

bool KontenplanModell::KlassenPruefen() {
  Oberflaeche& ui = programm_.Ui();
  const Texte& texte = programm_.Sprache();
  const KontenTabelle& konten = b_.konten;
  const KlassenBereicheErgebnis bereiche = KlassenBereiche(konten);
  TextId text = 0;
  if (bereiche.fehlerText != 0) {
    // The row being committed gives up its kind, not a line the user is not
    // looking at.
    const int art = bereiche.fehlerText == TextNurEinSammelkonto ? ArtSammel : ArtStartkapital;
    const int r = aktuell_;
    // For example, if the current row holds the second collective account, it loses its kind.
    // Otherwise the line that KlassenBereiche names does.
    ArtZuruecksetzen(KontenTabelle::IndexGueltig(r) && konten[r].kontoArt == art ? r : bereiche.fehlerZeile);
    text = bereiche.fehlerText;
  } else if (const TextId reihenfolge = KlassenReihenfolgePruefen(bereiche.klassen); reihenfolge != 0) {
    text = reihenfolge;
  } else if (!ArtBlockSuchen(konten, ArtDebitor).zusammenhaengend) {
    text = TextDebitorenKeinBlock;
  } else if (!ArtBlockSuchen(konten, ArtKreditor).zusammenhaengend) {
    text = TextKreditorenKeinBlock;
  }
  if (text == 0) return true;
  FehlerMelden(ui, texte, text);
  fehlerFlag_ = FehlerArt;
  return false;
}

void KontenplanModell::PlanungErweitern() {
  const int bis = b_.konten.anzahlKonten;
  const int von = planZeilen_ + 1;
  // The count is advanced even if the file is missing or a write fails, so these lines are not
  // written again on a later call.
  planZeilen_ = bis;
  if (b_.buchhaltungsPfad.empty() || !DateiVorhanden(DatenDateiPfad(b_.buchhaltungsPfad, ".PLA"))) return;
  std::string fehler;
  auto datei = PlaOeffnen(b_.buchhaltungsPfad, Zugriffsart::LesenSchreiben, fehler);
  if (!datei) {
    DateiFehlerMelden(TextDateiNichtSchreibbar, fehler, programm_.Ui(), programm_.Sprache());
    return;
  }
  Planungsdatei planung(std::move(datei));
  // Each new line gets an empty planning record. The loop stops at the first failed write, which
  // PlanungSchreiben reports.
  for (int i = std::max(von, 1); i <= bis; ++i)
    if (!planung.PlanungSchreiben(i, PlanungsSatz{}, programm_.Ui(), programm_.Sprache())) return;
}

// Commits the current row; a failed row stays selected, the buttons that
// would move lines are disabled and the focus goes to KontoNr for a number
// or name.
bool KontenplanModell::Festhalten() {
  if (ZeileUebernehmen() == FehlerKeiner) return true;
  insertAktiv_ = false;
  entfAktiv_ = false;
  // The focus goes to KontoNr after a number or name error; after other errors it stays where it
  // is.
  fokus_ =
      fehlerFlag_ == FehlerNummer || fehlerFlag_ == FehlerName ? KontenplanFokus::KontoNr : KontenplanFokus::Bleibt;
  return false;
}

// --- buttons and the grid --------------------------------------------------------------

void KontenplanModell::OkKlick() {
  FelderUebernehmen();
  fokus_ = KontenplanFokus::Bleibt;
  Festhalten();
}

void KontenplanModell::GridKlick(int zeile) {
  FelderUebernehmen();
  fokus_ = KontenplanFokus::Bleibt;
  if (!Festhalten()) return;
  // The clicked row is clamped to 1 to MaxKonten, so a click below the chart selects a line the
  // grid can show.
  aktuell_ = std::clamp(zeile, 1, MaxKonten);
  ZeileLaden(aktuell_);
  insertAktiv_ = true;
}

void KontenplanModell::Verschoben() {
  KontenTabelle& konten = b_.konten;
  // Shifting lines moves the collective and start-capital lines, so their indices are found again.
  // Fuellen then rebuilds the shown copy from the table.
  konten.sammelKontoIndex = LetzteZeileDerArt(konten, ArtSammel);
  konten.startKapitalIndex = LetzteZeileDerArt(konten, ArtStartkapital);
  zeilenVerschoben_ = true;
  b_.strukturGeaendert = true;
  Fuellen();
  ZeileLaden(aktuell_);
}

void KontenplanModell::InsertKlick() {
  FelderUebernehmen();
  fokus_ = KontenplanFokus::Bleibt;
  if (!Festhalten()) return;
  KontenTabelle& konten = b_.konten;
  const int r = aktuell_;
  const int n = konten.anzahlKonten;
  // Insert works only on a line inside the chart and only while the chart has room for one more
  // line.
  if (r > n || n >= MaxKonten) return;
  if (!konten[KontoEndeMarke].IstLeer()) {
    FehlerMelden(programm_.Ui(), programm_.Sprache(), TextKeinPlatzAmEnde);
    return;
  }
  // The shift runs from the back so each line is copied before it is overwritten. herkunft_ moves
  // with the lines so that Umnummerieren later knows where each line came from.
  for (int i = n; i >= r; --i) {
    konten[i + 1] = konten[i];
    herkunft_[static_cast<std::size_t>(i + 1)] = herkunft_[static_cast<std::size_t>(i)];
  }
  konten[r] = KontoZeile{};
  // The new line has origin 0, so it takes over no postings or planning values.
  herkunft_[static_cast<std::size_t>(r)] = 0;
  konten.anzahlKonten = n + 1;
  if (konten.anzahlKonten > planZeilen_) PlanungErweitern();
  Verschoben();
}

void KontenplanModell::EntfKlick() {
  FelderUebernehmen();
  fokus_ = KontenplanFokus::Bleibt;
  KontenTabelle& konten = b_.konten;
  const int r = aktuell_;
  const int n = konten.anzahlKonten;
  if (r > n || !KontenTabelle::IndexGueltig(r)) return;
  // An account still stored under the row (its cells emptied by hand) is no
  // empty line either.
  if (!(Zeile(r) == KontenplanZeile{}) || !konten[r].IstLeer()) {
    FehlerMelden(programm_.Ui(), programm_.Sprache(), TextKeineLeerzeile);
    return;
  }
  if (HatBuchungen(r)) {
    FehlerMelden(programm_.Ui(), programm_.Sprache(), TextLoeschungUnzulaessig);
    return;
  }
  // The lines below move up by one, together with their origins.
  for (int i = r; i < n; ++i) {
    konten[i] = konten[i + 1];
    herkunft_[static_cast<std::size_t>(i)] = herkunft_[static_cast<std::size_t>(i + 1)];
  }
  // The emptied last line is a new line: it inherits no other account's
  // postings or planning values.
  konten[n] = KontoZeile{};
  herkunft_[static_cast<std::size_t>(n)] = 0;
  konten.anzahlKonten = n - 1;
  Verschoben();
}

void KontenplanModell::LoeschKlick() {
  FelderUebernehmen();
  fokus_ = KontenplanFokus::Bleibt;
  const int r = aktuell_;
  if (HatBuchungen(r)) {
    FehlerMelden(programm_.Ui(), programm_.Sprache(), TextLoeschungUnzulaessig);
    return;
  }
  // Only the row's content is cleared; the line stays in place, unlike with Entf. Automatic
  // templates that name its number go first.
  ZeileBearbeiten(r) = KontenplanZeile{};
  kontoNr_.clear();
  kontoName_.clear();
  if (KontenTabelle::IndexGueltig(r)) {
    KontenTabelle& konten = b_.konten;
    if (konten[r].kontoNr != 0) AutomatikenEntfernen(konten[r].kontoNr);
    konten[r] = KontoZeile{};
    // The cleared row may have been the collective or start-capital line, so both indices are
    // found again.
    konten.sammelKontoIndex = LetzteZeileDerArt(konten, ArtSammel);
    konten.startKapitalIndex = LetzteZeileDerArt(konten, ArtStartkapital);
  }
  loeschAktiv_ = false;
  entfAktiv_ = true;
  insertAktiv_ = true;
  b_.strukturGeaendert = true;
}

void KontenplanModell::AutomatikenEntfernen(std::int32_t kontoNr) {
  std::vector<BuchungsVorlage>& vorlagen = b_.buchungsVorlagen;
  // Matching templates are emptied in place, so the positions of the others stay the same. Only an
  // emptied last template is removed from the vector.
  for (std::size_t i = 0; i < vorlagen.size(); ++i) {
    if (!IstAutomatik(vorlagen[i]) || VorlagenKontoNr(vorlagen[i].vorlageKonto) != kontoNr) continue;
    vorlagen[i] = BuchungsVorlage{};
    if (i + 1 == vorlagen.size()) vorlagen.pop_back();
  }
}

void KontenplanModell::HilfeKlick() { programm_.ZeigeHilfe(HilfeKontextKontenplan); }

// --- KontenplanSchliessen ------------------------------------------------------------

void KontenplanModell::Schliessen() {
  FelderUebernehmen();
  fokus_ = KontenplanFokus::Bleibt;
  // Both the current row and the class rules must pass before the window can close. Otherwise it
  // stays open with the error shown.
  if (!Festhalten() || !KlassenPruefen()) return;
  // The derived values and warnings come before renumbering and before the structure file is
  // written.
  KontenplanAbschliessen(programm_, b_.konten);
  if (zeilenVerschoben_) {
    if (!Umnummerieren(programm_, b_, herkunft_, planZeilen_)) {
      // Nothing was renumbered: the window stays, so that closing can be
      // tried again and no structure file with moved lines is written.
      FehlerMelden(programm_.Ui(), programm_.Sprache(), TextUmnummerierenFehlgeschlagen);
      return;
    }
    // Once renumbering has succeeded, the current lines are the stored lines, so the mapping
    // becomes the identity again.
    for (int i = 0; i <= KontoEndeMarke; ++i) herkunft_[static_cast<std::size_t>(i)] = i;
    zeilenVerschoben_ = false;
  }
  if (b_.strukturGeaendert) b_.StrukturSchreiben(programm_);
  // neueBuchhaltung is cleared on every successful close. The posting window is resumed only when
  // it opened this window.
  programm_.ausgabe.neueBuchhaltung = false;
  if (programm_.ausgabe.aufrufer == AufruferBuchungsformular) BuchungsfensterZurueck();
  geschlossen_ = true;
}

void KontenplanModell::BuchungsfensterZurueck() {
  programm_.ausgabe.aufrufer.clear();
  if (haken_.buchungsfensterFokus) haken_.buchungsfensterFokus();
  // The posting window writes into the held posting file.
  if (!b_.buchungsdatei && !b_.buchhaltungsPfad.empty() && IndexAufbauen(b_, programm_.Ui(), programm_.Sprache()))
    IndexPruefen(b_, programm_.Ui(), programm_.Sprache());
}

}  // namespace kalvio
