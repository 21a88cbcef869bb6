/*
 * Holds the state behind the window that defines one automatic posting template line and turns it
 * into a stored table row. Laden fills the fields from the chosen line, and OptionWaehlen sets the
 * prompts for a kind. The ...Aendern methods and TasteVerlassen trim typed input and answer false
 * when something was dropped. Ok checks account, rate and hot key in that order and stops at the
 * first failure, with Fokus() on the field to correct. Only when every check passes does it
 * rewrite the line in buchungsVorlagen and set geschlossen_. The text pattern it writes is the one
 * ZusatzAusMuster reads back when the line is loaded again.
 */
#include "posting/AutoBuDefModell.h"

#include <array>
#include <cctype>
#include <charconv>
#include <cmath>
#include <optional>

#include "accounts/KontoPruefen.h"
#include "base/Meldungen.h"
#include "frame/Fensternamen.h"
#include "platform/Windows1252.h"
#include "posting/AutomatikArten.h"
#include "posting/Textnummern.h"

namespace kalvio {
namespace {

// The longest account number the field keeps; KontonummerAendern cuts any digits beyond it.
constexpr std::size_t MaxKontoZeichen = 6;
// Code points the whole pattern built by Muster aims at; the additional text only gets the room
// that the rate, the label and the reference leave.
constexpr std::size_t MusterLaenge = 30;  // the posting text the pattern becomes

// The first `n` code points of a UTF-8 text.
std::string Anfang(const std::string& text, std::size_t n) {
  // Counts code points by their lead bytes, meaning any byte not of the form 10xxxxxx. The
  // post-increment breaks at the lead byte of code point n, so everything before it is kept. For
  // "aöb" and n = 2 the break comes at byte 3, and "aö" (three bytes) is returned. n = 0 gives an
  // empty text, and a text of n or fewer code points comes back whole.
  std::size_t stelle = 0;
  for (std::size_t zeichen = 0; stelle < text.size(); ++stelle) {
    if ((static_cast<unsigned char>(text[stelle]) & 0xC0) != 0x80 && zeichen++ == n) break;
  }
  return text.substr(0, stelle);
}

std::string OhneFuehrendeBlanks(std::string_view text) {
  // Only spaces count as blanks; a text of spaces alone gives an empty string.
  const std::size_t anfang = text.find_first_not_of(' ');
  return anfang == std::string_view::npos ? std::string() : std::string(text.substr(anfang));
}

bool NurZiffern(std::string_view text) { return text.find_first_not_of("0123456789") == std::string_view::npos; }

// The typed rate without any character but "-0123456789.,", commas as points.
std::string SatzBereinigt(std::string_view text) {
  std::string sauber;
  for (char c : text) {
    // The comma becomes a point before the filter, so "12,5 %" turns into "12.5"; letters, blanks
    // and the percent sign are dropped.
    if (c == ',') c = '.';
    if (std::string_view("-0123456789.").find(c) != std::string_view::npos) sauber += c;
  }
  return sauber;
}

std::optional<double> Zahl(const std::string& text) {
  double wert = 0;
  // The fixed format reads no exponent, so "1e3" stops after the "1" and then fails the end check
  // below.
  const auto [ende, fehler] = std::from_chars(text.data(), text.data() + text.size(), wert, std::chars_format::fixed);
  // Any leftover character, as in "1.2.3", makes the whole rate invalid rather than just its tail,
  // and so does an empty text or a lone "-".
  if (fehler != std::errc() || ende != text.data() + text.size() || !std::isfinite(wert)) return std::nullopt;
  return wert;
}

}  // namespace

std::string SatzText(double satz) {
  std::array<char, 64> puffer{};
  const auto [ende, fehler] =
      std::to_chars(puffer.data(), puffer.data() + puffer.size(), satz, std::chars_format::general, 15);
  // Fifteen significant digits in general format: 0.077 becomes "0.077%". A failed conversion
  // gives "0%".
  return fehler == std::errc() ? std::string(puffer.data(), ende) + "%" : std::string("0%");
}

std::string ZusatzAusMuster(const std::string& muster, int art, const Texttabelle& tabelle) {
  // Labels of the template's own kind first: "% " would match too early
  // in the labels of other kinds.
  std::vector<TextId> labels{AutomatikLabel(art)};
  // The other labels from TextLabelVorsteuer to TextLabelBenutzer follow in id order, without
  // repeating the one already first.
  for (TextId id = TextLabelVorsteuer; id <= TextLabelBenutzer; ++id)
    if (id != labels.front()) labels.push_back(id);
  std::size_t anfang = std::string::npos;
  for (TextId id : labels) {
    // Each label is tried in every display language, its id offset by SprachBlockGroesse per
    // language. The first hit ends both loops, and the search then starts just after that label.
    for (int sprache = 0; sprache < AnzahlSprachen && anfang == std::string::npos; ++sprache) {
      const std::string_view label = tabelle.Text(id + sprache * SprachBlockGroesse);
      // An empty label would match at position 0 of any pattern, so it is skipped.
      if (label.empty()) continue;
      const std::size_t stelle = muster.find(label);
      if (stelle != std::string::npos) anfang = stelle + label.size();
    }
    if (anfang != std::string::npos) break;
  }
  if (anfang == std::string::npos) return {};
  std::size_t ende = muster.size();
  // The text ends at the earliest reference marker found after the label; an absent marker gives
  // npos and leaves the end at the pattern's size.
  for (const char* marke : {" zu Nr.", " ref. #", " réf. #"}) ende = std::min(ende, muster.find(marke, anfang));
  std::string zusatz = muster.substr(anfang, ende - anfang);
  // Only the one blank that Muster puts after the label is removed; further leading blanks belong
  // to the text.
  if (!zusatz.empty() && zusatz.front() == ' ') zusatz.erase(0, 1);
  return zusatz;
}

AutoBuDefModell::AutoBuDefModell(Programm& programm, Buchhaltung& buchhaltung, int vorlage)
    : programm_(programm), b_(buchhaltung), vorlage_(vorlage) {
  const Texte& t = programm.Sprache();
  caption = t(TextAutomatikCaption);
  frame1Text = t(TextBuchungsart);
  vorsteuerText = t(TextVorsteuer);
  mwStText = t(TextMehrwertsteuer);
  gewSkontiText = t(TextGewaehrteSkonti);
  erhSkontiText = t(TextErhalteneSkonti);
  benutzerText = t(TextBenutzerSteuer);
  // The two halves of the caption stand on two lines.
  stBasisText = t(TextSchweizerNettoSteuer) + "\n" + OhneFuehrendeBlanks(t(TextSatzOhneVorsteuer));
  skBasisText = t(TextBruttoBasis);
  benutzerBasisText = t(TextNettoBasis);
  kontenlisteText = t(TextAutomatikKontenliste);
  tastenLabel = t(TextTaste);
  abbrechenText = t(TextAutomatikAbbrechen);
  hilfeText = t(TextHilfe);
}

void AutoBuDefModell::Laden() {
  // vorlage_ is 1-based. A number beyond the current table size means a line not yet stored, which
  // loads as the default-constructed empty template.
  const bool vorhanden = vorlage_ >= 1 && vorlage_ <= static_cast<int>(b_.buchungsVorlagen.size());
  const BuchungsVorlage leer;
  const BuchungsVorlage& v = vorhanden ? b_.buchungsVorlagen[static_cast<std::size_t>(vorlage_) - 1] : leer;
  // A line that is no automatic template, or has an unknown kind, counts as kind 0. It shows the
  // Vorsteuer option with an empty rate and text, but still loads its account and key.
  const int art = IstAutomatikVorlage(v) && IstAutomatikArt(v.vorlageArt) ? v.vorlageArt : 0;
  switch (art) {
    case VorlageMwSt:
    case VorlageSaldosteuer: OptionWaehlen(AutoBuDefOption::MwSt); break;
    case VorlageGewSkontiNetto:
    case VorlageGewSkontiBrutto: OptionWaehlen(AutoBuDefOption::GewSkonti); break;
    case VorlageErhSkontiNetto:
    case VorlageErhSkontiBrutto: OptionWaehlen(AutoBuDefOption::ErhSkonti); break;
    case VorlageBenutzerBrutto:
    case VorlageBenutzerNetto: OptionWaehlen(AutoBuDefOption::Benutzer); break;
    default: OptionWaehlen(AutoBuDefOption::Vorsteuer); break;  // also a new template
  }
  // The check boxes follow from the kind alone: Saldosteuer versus MwSt, gross versus net
  // discount, net versus gross user tax.
  stBasis_ = art == VorlageSaldosteuer;
  skBasis_ = art == VorlageGewSkontiBrutto || art == VorlageErhSkontiBrutto;
  benutzerBasis_ = art == VorlageBenutzerNetto;
  prozentsatz_.clear();
  textZusatz_.clear();
  if (art != 0) {
    // The stored rate is a fraction; times 100 it is the percent that ProzentAusSatz converts for
    // the kind. A result of 0 leaves the rate field empty.
    const double p = ProzentAusSatz(art, VorlagenSatz(v).value_or(0) * 100);
    if (p != 0)
      prozentsatz_ = ZahlFormatieren(std::llround(p * Geldbetrag::Faktor), "###.####", programm_.ZahlFormat());
    // The additional text has no stored field of its own; it is recovered from the stored pattern
    // and cut to the field's length.
    textZusatz_ = Anfang(ZusatzAusMuster(v.vorlageText, art, programm_.Sprache().Tabelle()), MaxTextZusatzLaenge);
  }
  kontonummer_ = v.vorlageKonto;
  // Only an upper-case letter is shown as the key; any other stored value, including 0 for none,
  // leaves the field empty.
  taste_ = v.vorlageTaste >= 'A' && v.vorlageTaste <= 'Z' ? std::string(1, static_cast<char>(v.vorlageTaste)) : "";
  // A model loaded again opens with no pending close and no focus request.
  geschlossen_ = false;
  fokus_ = AutoBuDefFeld::Keins;
}

void AutoBuDefModell::OptionWaehlen(AutoBuDefOption option) {
  const Texte& t = programm_.Sprache();
  option_ = option;
  // Each call starts from the defaults, with the additional text shown under its usual title; the
  // cases below override them.
  zusatzTitel_ = t(TextZusatztext);
  textZusatzSichtbar_ = true;
  switch (option) {
    case AutoBuDefOption::Vorsteuer:
      kontobezeichnung_ = t(TextVorsteuerKontoNr);
      satzbezeichnung_ = t(TextMwStSatz);
      // The tax kinds hide the additional text, so Muster leaves it out of the pattern even when
      // the field still holds one.
      textZusatzSichtbar_ = false;
      break;
    case AutoBuDefOption::MwSt:
      kontobezeichnung_ = t(TextMwStKontoNr);
      satzbezeichnung_ = t(TextMwStSatz);
      textZusatzSichtbar_ = false;
      break;
    case AutoBuDefOption::GewSkonti:
      kontobezeichnung_ = t(TextSkontoErtragNr);
      satzbezeichnung_ = t(TextSkontosatz);
      break;
    case AutoBuDefOption::ErhSkonti:
      kontobezeichnung_ = t(TextSkontoAufwandNr);
      satzbezeichnung_ = t(TextSkontosatz);
      break;
    case AutoBuDefOption::Benutzer:
      kontobezeichnung_ = t(TextSteuerkontoNr);
      satzbezeichnung_ = t(TextSteuersatz);
      // A user kind shows the text under a designation title instead.
      zusatzTitel_ = t(TextAutomatikBezeichnung);
      break;
    case AutoBuDefOption::Keine:
      kontobezeichnung_.clear();
      satzbezeichnung_.clear();
      textZusatzSichtbar_ = false;
      break;
  }
}

bool AutoBuDefModell::KontonummerAendern(std::string_view text) {
  std::string ziffern;
  for (char c : text)
    if (c >= '0' && c <= '9') ziffern += c;
  // Digits only, then at most six: "12a345678" keeps "123456" and answers false.
  ziffern = ziffern.substr(0, MaxKontoZeichen);
  // False as soon as anything was dropped, whether a non-digit or a seventh digit.
  const bool passt = ziffern == text;
  kontonummer_ = ziffern;
  return passt;
}

bool AutoBuDefModell::ProzentsatzAendern(std::string_view text) {
  // Cut to MaxSatzLaenge code points; the content is not checked here but in Ok.
  prozentsatz_ = Anfang(std::string(text), MaxSatzLaenge);
  return prozentsatz_ == text;
}

bool AutoBuDefModell::TextZusatzAendern(std::string_view text) {
  // The structure file stores texts between double quotes.
  std::string zusatz(text);
  for (char& c : zusatz)
    if (c == '"') c = '\'';
  // A replaced quote also makes the result differ from the input, so a"b is stored as a'b and
  // answers false.
  textZusatz_ = Anfang(zusatz, MaxTextZusatzLaenge);
  return textZusatz_ == text;
}

bool AutoBuDefModell::TasteVerlassen(std::string_view text) {
  // The old key is dropped first, so a refused entry leaves the field empty instead of keeping the
  // previous letter.
  taste_.clear();
  if (text.empty()) return true;
  if (text.size() != 1) return false;
  const char c = static_cast<char>(std::toupper(static_cast<unsigned char>(text[0])));
  // After upper-casing, "b" becomes "B"; digits, "c", "v", "x" and entries of more than one
  // character are refused.
  if (c < 'A' || c > 'Z' || c == 'C' || c == 'V' || c == 'X') return false;
  taste_ = std::string(1, c);
  return true;
}

std::vector<std::string> AutoBuDefModell::TastenListe() {
  std::vector<std::string> liste;
  for (char c = 'A'; c <= 'Z'; ++c)
    if (c != 'C' && c != 'V' && c != 'X') liste.emplace_back(1, c);
  return liste;
}

void AutoBuDefModell::KontenlisteKlick() {
  // These two fields tell the account list where to hand its choice, which arrives through
  // KontoUebernehmen.
  programm_.ausgabe.kontenlisteZiel = KontenlisteZielAutoBuDef;
  programm_.ausgabe.kontenlisteModus = "x";
  programm_.FensterZeigen({fensternamen::Kontenliste_Form, true}, kontenlisteText);
}

void AutoBuDefModell::KontoUebernehmen(std::int32_t kontoNr) {
  // Zero or a negative number from the list clears the field.
  kontonummer_ = kontoNr > 0 ? std::to_string(kontoNr) : std::string();
}

int AutoBuDefModell::Art() const {
  // The option together with its check box picks one stored kind; Keine gives 0.
  switch (option_) {
    case AutoBuDefOption::Vorsteuer: return VorlageVorsteuer;
    case AutoBuDefOption::MwSt: return stBasis_ ? VorlageSaldosteuer : VorlageMwSt;
    case AutoBuDefOption::GewSkonti: return skBasis_ ? VorlageGewSkontiBrutto : VorlageGewSkontiNetto;
    case AutoBuDefOption::ErhSkonti: return skBasis_ ? VorlageErhSkontiBrutto : VorlageErhSkontiNetto;
    case AutoBuDefOption::Benutzer: return benutzerBasis_ ? VorlageBenutzerNetto : VorlageBenutzerBrutto;
    case AutoBuDefOption::Keine: break;
  }
  return 0;
}

void AutoBuDefModell::Fehler(TextId id, AutoBuDefFeld feld) {
  // Id 0 moves the focus only, for checks that have already shown their own message.
  if (id != 0) FehlerMelden(programm_.Ui(), programm_.Sprache(), id);
  fokus_ = feld;
}

std::string AutoBuDefModell::Muster(const std::string& satzText, int art) const {
  const Texte& t = programm_.Sprache();
  // The head is the rate as typed (without leading blanks, at most eight code points), then the
  // kind's label and one blank. ZusatzAusMuster drops exactly that one blank when it reads the
  // text back.
  const std::string kopf = Anfang(OhneFuehrendeBlanks(satzText), MaxSatzImMuster) + t(AutomatikLabel(art)) + " ";
  const std::string referenz = t(TextReferenzMuster);
  const std::size_t fest = Utf8Laenge(kopf) + Utf8Laenge(referenz);
  // The additional text gets what is left of 30 code points: with a head of 12 and a reference of
  // 12 it keeps 6. When the fixed parts alone reach 30 it gets nothing, and the pattern is longer
  // than 30.
  const std::size_t platz = fest < MusterLaenge ? MusterLaenge - fest : 0;
  return kopf + Anfang(textZusatzSichtbar_ ? textZusatz_ : std::string(), platz) + referenz;
}

void AutoBuDefModell::Ok() {
  fokus_ = AutoBuDefFeld::Keins;
  // The 0-based row of this line; it is used only after the range check below, and both duplicate
  // searches skip it.
  const std::size_t eigene = static_cast<std::size_t>(vorlage_ - 1);
  std::vector<BuchungsVorlage>& vorlagen = b_.buchungsVorlagen;
  // Lines up to MaxVorlagen are accepted even beyond the table's current size, which grows further
  // down.
  if (vorlage_ < 1 || vorlage_ > MaxVorlagen) return;

  // 1. The typed account against the other automatic templates' accounts.
  const std::int32_t kontoNr = NurZiffern(kontonummer_) ? VorlagenKonto(kontonummer_) : 0;
  for (std::size_t i = 0; i < vorlagen.size() && kontoNr != 0; ++i) {
    // Only automatic templates count. The line itself is skipped, so saving it again with the same
    // account passes.
    if (i != eigene && IstAutomatikVorlage(vorlagen[i]) && VorlagenKonto(vorlagen[i].vorlageKonto) == kontoNr)
      return Fehler(TextAutomatikVorhanden, AutoBuDefFeld::Kontonummer);
  }
  // 2. The account.
  Oberflaeche& ui = programm_.Ui();
  const Texte& texte = programm_.Sprache();
  if (OhneFuehrendeBlanks(kontonummer_).empty()) return Fehler(TextKontonummerFehlt, AutoBuDefFeld::Kontonummer);
  // These checks report through the window's interface, so Fehler gets 0 and only moves the focus.
  if (KontoNrPruefen(kontoNr, false, ui, texte) != 0 ||
      DetailkontoPruefen(b_.konten, b_.konten.KontoSuchen(kontoNr), false, ui, texte).fehlerFlag != 0)
    return Fehler(0, AutoBuDefFeld::Kontonummer);
  // 3. The rate: a number whose formula works and that makes postings.
  if (OhneFuehrendeBlanks(prozentsatz_).empty()) return Fehler(TextProzentsatzFehlt, AutoBuDefFeld::Prozentsatz);
  const std::string satzText = SatzBereinigt(prozentsatz_);
  const int art = Art();
  const std::optional<double> p = Zahl(satzText);
  // A rate of 0 never reaches EffektiverSatz; it fails like a non-number, and so does a rate for
  // which EffektiverSatz gives no value for the kind.
  const std::optional<double> r = p && *p != 0 ? EffektiverSatz(art, *p) : std::nullopt;
  if (!r) return Fehler(TextUnzulaessigerSatz, AutoBuDefFeld::Prozentsatz);
  // 4. The hot key, unique over the whole table.
  const int taste = taste_.empty() ? 0 : static_cast<unsigned char>(taste_[0]);
  for (std::size_t i = 0; i < vorlagen.size() && taste != 0; ++i) {
    if (i != eigene && vorlagen[i].vorlageTaste == taste) return Fehler(TextTasteVerwendet, AutoBuDefFeld::Tastenfeld);
  }

  // 5. to 7. Store the line.
  if (vorlagen.size() <= eigene) vorlagen.resize(eigene + 1);
  BuchungsVorlage& v = vorlagen[eigene];
  v.vorlageDatum.clear();
  // The effective rate, signed for the kind by SatzVorzeichen, in the form that SatzText writes.
  v.vorlageBetrag = SatzText(SatzVorzeichen(art) * *r);
  // The account is stored as the number that VorlagenKonto read, not as the field's text.
  v.vorlageKonto = std::to_string(kontoNr);
  v.vorlageGegenkonto.clear();
  // The pattern uses the cleaned rate text, so a comma typed in the field appears in it as a
  // point.
  v.vorlageText = Muster(satzText, art);
  v.vorlageTaste = taste;
  v.vorlageArt = art;
  if (!IstVerknuepfbar(art)) {
    // Only tax kinds are triggered by linked accounts.
    v.verknuepfteKonten.clear();
    v.vorlageKontoNr = 0;
  } else if (!v.verknuepfteKonten.empty()) {
    // An existing list of linked accounts is pointed at the new account; an empty list leaves
    // vorlageKontoNr as it was.
    v.vorlageKontoNr = kontoNr;
  }
  // The structure is marked as changed and the window closes only after every check has passed.
  b_.strukturGeaendert = true;
  geschlossen_ = true;
}

}  // namespace kalvio
