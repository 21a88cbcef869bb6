/*
 * Drives the balance-sheet window in its two-column or one-column form. Laden sets the captions
 * and the date label, resets the shared window state through StufenLaden and proposes a key date.
 * Typing, Enter and the foreign-currency box update the stored key date and which buttons are
 * enabled. Ok turns the key date into period days in programm_.bilanz and hands on to Weiter,
 * which either opens the print or export window or calls Aufbauen. The key date is kept in
 * programm_.bilanz.stichtagEingabe, not in this object, so it survives from one opening of the
 * window to the next.
 */
#include "statements/BilanzModell.h"

#include "base/Meldungen.h"
#include "ledger/PeriodenTag.h"
#include "statements/BilanzSpalten.h"
#include "statements/Textnummern.h"
#include "views/LetztesBuchungsdatum.h"

namespace kalvio {
namespace {

// StichtagAendern keeps at most this many characters of the typed key date, e.g. "31.12.2" is cut
// to "31.12".
constexpr std::size_t kStichtagLaenge = 5;

}  // namespace

BilanzModell::BilanzModell(Programm& programm, Buchhaltung& buchhaltung, Bilanzart art)
    : Bilanzfenster(programm, buchhaltung, art, "Bilanz") {}

bool BilanzModell::FremdSichtbar() const {
  // The option exists only when the ledger has currencies and the output is not a text file;
  // FremdKlick and Ok both check it, so a tick left from earlier cannot reach the build.
  return !b_.waehrungen.empty() && programm_.ausgabe.ausgabeZiel != InTextdatei;
}

void BilanzModell::Laden() {
  switch (programm_.ausgabe.ausgabeZiel) {
    case AufBildschirm: caption = Text(TextAnschauenBilanz); break;
    case AufDrucker: caption = Text(TextDruckenBilanz); break;
    default: caption = Text(TextBilanzCaption); break;
  }
  const std::string& trenner = programm_.DatumTrenner();
  // The label follows the program's date order: "DMY" puts the day part first, any other order the
  // month part, joined by the program's date separator.
  stichtagLabel = programm_.DatumsReihenfolge() == "DMY" ? Text(TextStichtagTT) + trenner + Text(TextMMDoppelpunkt)
                                                         : Text(TextStichtagMM) + trenner + Text(TextTTDoppelpunkt);
  // Order matters: StufenLaden sets okAktiv_ true and the focus, StichtagVorgeben may then replace
  // the stored date, and OkPruefen finally enables OK only for a non-empty key date.
  fremd_ = false;
  StufenLaden();
  StichtagVorgeben();
  OkPruefen();
}

void BilanzModell::StichtagVorgeben() {
  const Datumsformat format = programm_.DatumsFormat();
  const Periode periode = b_.PeriodeHolen();
  std::string& stichtag = programm_.bilanz.stichtagEingabe;
  const std::string letztes = LetztesDatumText(b_, format);
  // Both texts are parsed within the period; a field that parses is kept whenever the latest
  // posting date does not parse.
  const auto feld = TagMonatLesen(stichtag, format, periode);
  const auto neu = TagMonatLesen(letztes, format, periode);
  // In the order of the period: a date of January follows December in a period from July.
  const auto tag = [this](const TagMonat& t) { return ZuPeriodenTag(t.kalenderTag, b_.periodenBasis); };
  // Example for a period from July: field 15.12, latest posting 10.01; January maps to the later
  // period day, so the field becomes 10.01.
  if (!feld || (neu && tag(*neu) > tag(*feld))) stichtag = letztes;
}

std::string BilanzModell::StichtagAendern(std::string text) {
  if (text.size() > kStichtagLaenge) text.resize(kStichtagLaenge);
  programm_.bilanz.stichtagEingabe = text;
  // Any edit disables printing, since the grid was built for the previous key date.
  druckenAktiv_ = false;
  OkPruefen();
  return text;
}

void BilanzModell::StichtagEnter() {
  OkPruefen();
  // Focus moves to OK only when a key date is present; otherwise it stays in the field.
  if (okAktiv_) fokus_ = BilanzSteuerung::Ok;
}

void BilanzModell::FremdKlick(bool angehakt) {
  if (!FremdSichtbar()) return;
  fremd_ = angehakt;
  // The printout shows what the grid shows.
  druckenAktiv_ = false;
}

bool BilanzModell::Ok() {
  // An empty field first gets the default, so OK on an empty field uses the latest posting date; a
  // default that still does not parse ends in the error below.
  if (Stichtag().empty()) StichtagVorgeben();
  const auto stichtag = TagMonatLesen(Stichtag(), programm_.DatumsFormat(), b_.PeriodeHolen());
  // On a refused date the message is shown, focus returns to the field and nothing in
  // programm_.bilanz changes.
  if (!stichtag) {
    FehlerMelden(programm_.Ui(), programm_.Sprache(), stichtag.FehlerText());
    fokus_ = BilanzSteuerung::Stichtag;
    return false;
  }
  Bilanzwerte& w = programm_.bilanz;
  // Key date and period start are stored as period days through periodenBasis; this window always
  // stores a month start of 0.
  w.standTag = ZuPeriodenTag(stichtag->kalenderTag, b_.periodenBasis);
  w.eroeffnungsTag = ZuPeriodenTag(b_.periodenStart, b_.periodenBasis);
  w.monatsAnfangTag = 0;
  // The foreign flag is stored only while the option is still available.
  w.fremdZeigen = fremd_ && FremdSichtbar();
  Weiter();
  return true;
}

void BilanzModell::Aufbauen() {
  // This caption shows while Fuellen runs; afterwards it is replaced with the ledger path and the
  // dates the run returned.
  caption = Text(TextBilanzInVorbereitung);
  const bool fremd = programm_.bilanz.fremdZeigen;
  // Only Einspaltig picks the one-column grid; every other art_ gets the two-column one.
  const bool zweispaltig = art_ != Bilanzart::Einspaltig;
  raster.SpaltenSetzen(zweispaltig ? ZweispaltigeSpalten(programm_.Sprache(), fremd)
                                   : EinspaltigeSpalten(programm_.Sprache(), fremd));
  // The grid is cleared after the columns are set, so rows of an earlier build never mix with the
  // new ones.
  raster.Zuruecksetzen();
  Fuellen(zweispaltig ? ZweispaltigeFelder() : EinspaltigeFelder());
  // The path as it is on disk: on this system file names keep their case.
  caption = b_.buchhaltungsPfad.string() + Text(TextBilanzAm) + stichtagText_ + Text(TextUndErfolgsrechnung) +
            startDatumText_ + "-" + stichtagText_;
  // Selects row 4 over columns 1 to 4 and scrolls to the top; the sheet button is then recomputed
  // for that current row.
  raster.Auswaehlen(4, 1, 4);
  raster.ObersteZeileSetzen(1);
  kontoblattAktiv_ = Stufe() == StufeDetailkonto && NummerInZelle(raster, raster.AktuelleZeile(), 1) != 0;
  // The result check is reported only for the two-column statement.
  if (art_ == Bilanzart::Zweispaltig) ErgebnisPruefungMelden(stand_, programm_.Ui(), programm_.Sprache());
}

}  // namespace kalvio
