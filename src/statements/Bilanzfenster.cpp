/*
 * Holds the behaviour the statement windows share and leaves Ok, Aufbauen and Gewaehlt to the
 * subclasses. The chosen level and the summary flag live in programm_.bilanz and so outlast the
 * window; button states, focus and the remembered row live in this object. OK leads through Weiter
 * either to the print or export window or to Aufbauen, whose Fuellen runs the statement into the
 * grid and records the line counters of the level in the ledger. Quit writes the structure file
 * when those counters changed, and Aktivieren rebuilds only when the view is marked stale and a
 * grid is showing.
 */
#include "statements/Bilanzfenster.h"

#include "frame/Fensternamen.h"
#include "ledger/IndexSortieren.h"
#include "statements/Textnummern.h"

namespace kalvio {

Bilanzfenster::Bilanzfenster(Programm& programm, Buchhaltung& buchhaltung, Bilanzart art, std::string aufrufer)
    : programm_(programm), b_(buchhaltung), art_(art), aufrufer_(std::move(aufrufer)) {}

bool Bilanzfenster::StufeAktiv(int stufe) const {
  if (stufe < 1 || stufe > StufeDetailkonto) return false;
  // Levels outside 1 to StufeDetailkonto are refused; the detail level is always available, levels
  // 1 to 3 only when the chart's entry at index stufe - 1 is 0.
  return stufe == StufeDetailkonto || b_.konten.stufeNichtVerwendbar[static_cast<std::size_t>(stufe - 1)] == 0;
}

// Available when either keineDebitoren or keineKreditoren is 0.
bool Bilanzfenster::ZusfassAktiv() const { return b_.konten.keineDebitoren == 0 || b_.konten.keineKreditoren == 0; }

void Bilanzfenster::StufenLaden() {
  programm_.bilanz.detailstufe = StufeDetailkonto;
  programm_.bilanz.debKredZusammenfassen = false;
  zusfassBox_ = false;
  // okAktiv_ starts true here; the subclasses call OkPruefen afterwards to set it from their own
  // choice.
  okAktiv_ = true;
  Verbergen();
  gemerkteZeile_ = 0;
  geschlossen_ = false;
  fokus_ = BilanzSteuerung::Keins;
}

void Bilanzfenster::Verbergen() {
  rasterSichtbar_ = false;
  kontoblattAktiv_ = druckenAktiv_ = false;
}

void Bilanzfenster::StufeWaehlen(int stufe) {
  if (!StufeAktiv(stufe)) return;
  programm_.bilanz.detailstufe = stufe;
  // The summary applies only at the detail level: levels 1 to 3 drop it in programm_.bilanz, while
  // zusfassBox_ keeps the tick for a later return to level 4.
  programm_.bilanz.debKredZusammenfassen = stufe == StufeDetailkonto && zusfassBox_;
  // The grid shows the level it was built for: it goes until the next OK.
  Verbergen();
  OkPruefen();
  if (okAktiv_) fokus_ = BilanzSteuerung::Ok;
}

void Bilanzfenster::ZusfassKlick(bool angehakt) {
  if (!ZusfassAktiv()) return;
  zusfassBox_ = angehakt;
  // Level 4 is chosen again so the new tick reaches programm_.bilanz and the grid is hidden.
  StufeWaehlen(StufeDetailkonto);
}

const char* Bilanzfenster::Schluessel() const {
  switch (art_) {
    case Bilanzart::Einspaltig: return "BILANZUSA";
    case Bilanzart::Summen: return "SUMSAL";
    default: return "BILANZ";
  }
}

void Bilanzfenster::Weiter() {
  Ausgabewerte& aus = programm_.ausgabe;
  // Printer and text-file output never reach Aufbauen; the grid is built only for the screen.
  if (aus.ausgabeZiel == AufDrucker || aus.ausgabeZiel == InTextdatei) {
    // The menus name the report; the monthly balances come from this window too.
    if (aus.berichtSchluessel.empty()) aus.berichtSchluessel = Schluessel();
    const bool drucken = aus.ausgabeZiel == AufDrucker;
    programm_.FensterZeigen({drucken ? fensternamen::DruckAbbrForm : fensternamen::FileExportForm, true}, caption);
    return;
  }
  Aufbauen();
}

void Bilanzfenster::Fuellen(const std::vector<RasterFeld>& felder) {
  Oberflaeche& ui = programm_.Ui();
  const Texte& texte = programm_.Sprache();
  // IndexPruefen runs before the ledger is walked.
  IndexPruefen(b_, ui, texte);
  const Bilanzauswahl auswahl = BilanzAuswahlAus(programm_, BilanzZiel::Bildschirm);
  const Gliederung g = GliederungFuer(art_, BilanzZiel::Bildschirm, auswahl.tage.standTag);
  Bilanzlauf lauf(b_, g, auswahl, ui, texte);
  const FormatKontext kontext{b_.betragsDarstellung, programm_.ZahlFormat(), auswahl.datum};
  // Each row is appended until the grid reports full; returning false stops the walk, so a full
  // grid ends the statement there.
  lauf.Alles([&](const BerichtZeile& zeile) {
    raster.Anhaengen(RasterZeileAus(zeile, felder, kontext));
    return !raster.Voll();
  });
  // The stand and both date texts are kept for Stand() and for the caption that Aufbauen sets.
  stand_ = lauf.Stand();
  startDatumText_ = lauf.StartDatumText();
  stichtagText_ = lauf.StichtagText();

  // The lines per section of this level, which the structure file keeps.
  const auto zeilen = [this](Fach fach) { return stand_.zeilen[static_cast<std::size_t>(fach)]; };
  const int stufe = programm_.bilanz.detailstufe;
  // Starts from the stored counters of the current level, so any field not set below keeps its
  // value; the level counts from 1, the vector index from 0.
  StufenZeilen neu = b_.bilanzZeilen[static_cast<std::size_t>(stufe - 1)];
  neu.zeilenAufwand = zeilen(Fach::Aufwand);
  neu.zeilenErtrag = zeilen(Fach::Ertrag);
  // Liabilities and equity count together as the passive side.
  const int passiven = zeilen(Fach::Passiven) + zeilen(Fach::Eigenkapital);
  // With the Debitor/Kreditor summary at level 4 the asset and passive counts go to the ledger's
  // separate summary fields, leaving the level's own counts for the statement without summary;
  // expense and income counts are stored either way.
  if (programm_.bilanz.debKredZusammenfassen && stufe == StufeDetailkonto) {
    zaehlerGeaendert_ |=
        b_.zeilenAktivenZusammengefasst != zeilen(Fach::Aktiven) || b_.zeilenPassivenZusammengefasst != passiven;
    b_.zeilenAktivenZusammengefasst = zeilen(Fach::Aktiven);
    b_.zeilenPassivenZusammengefasst = passiven;
  } else {
    neu.zeilenAktiven = zeilen(Fach::Aktiven);
    neu.zeilenPassiven = passiven;
  }
  // zaehlerGeaendert_ is only ever switched on by these methods, so one changed count in any build
  // makes Quit write the structure file.
  zaehlerGeaendert_ |= !(neu == b_.bilanzZeilen[static_cast<std::size_t>(stufe - 1)]);
  b_.bilanzZeilen[static_cast<std::size_t>(stufe - 1)] = neu;

  programm_.ansicht.bilanzVeraltet = false;
  rasterSichtbar_ = druckenAktiv_ = true;
  // The sheet button needs level 4 and an account number in the current row.
  kontoblattAktiv_ = stufe == StufeDetailkonto && NummerInZelle(raster, raster.AktuelleZeile(), KontoSpalte()) != 0;
  fokus_ = BilanzSteuerung::Raster;
}

void Bilanzfenster::Klick(int zeile) {
  // Clicks do nothing while the grid is hidden or when the grid refuses the selection; the
  // remembered row and the sheet button then stay as they were.
  if (!rasterSichtbar_ || !raster.Auswaehlen(zeile, AuswahlVon(), AuswahlBis())) return;
  gemerkteZeile_ = zeile;
  kontoblattAktiv_ = Stufe() == StufeDetailkonto && NummerInZelle(raster, zeile, KontoSpalte()) != 0;
}

void Bilanzfenster::Doppelklick(int zeile) {
  Klick(zeile);
  if (kontoblattAktiv_) KontoblattKlick();
}

void Bilanzfenster::KontoblattKlick() {
  if (!rasterSichtbar_ || Stufe() != StufeDetailkonto) return;
  const int nr = NummerInZelle(raster, raster.AktuelleZeile(), KontoSpalte());
  // A row whose account-number cell gives 0 opens nothing.
  if (nr == 0) return;
  programm_.ansicht.kontoNrText = std::to_string(nr);
  // The window's own name goes to the sheet as ansichtsAnrufer.
  programm_.ausgabe.ansichtsAnrufer = aufrufer_;
  programm_.FensterZeigen({fensternamen::Ansch_Konto_Form, true}, OhneKurztaste(Text(TextBilanzKontoblatt)));
  // The sheet may have changed postings.
  Aktivieren();
}

void Bilanzfenster::Drucken() {
  if (!druckenAktiv_) return;
  programm_.ausgabe.berichtSchluessel = Schluessel();
  programm_.FensterZeigen({fensternamen::DruckAbbrForm, true}, OhneKurztaste(Text(TextBilanzDrucken)));
}

void Bilanzfenster::Aktivieren() {
  // The row is copied before Aufbauen rebuilds the grid and is then selected again through
  // AuswahlNaechsteZeile; 0 means no row was clicked.
  if (!programm_.ansicht.bilanzVeraltet || !rasterSichtbar_) return;
  const int zeile = gemerkteZeile_;
  Aufbauen();
  if (zeile != 0) AuswahlNaechsteZeile(raster, zeile, AuswahlVon(), AuswahlBis());
}

void Bilanzfenster::Hilfe() {
  programm_.ZeigeHilfe(programm_.ausgabe.ausgabeZiel == AufBildschirm ? HilfeKontextBilanz : HilfeKontextBilanzDrucken);
}

void Bilanzfenster::Quit() {
  Ausgabewerte& aus = programm_.ausgabe;
  // The structure file keeps the line counters of the statements shown.
  if (aus.ausgabeZiel == AufBildschirm && zaehlerGeaendert_) {
    b_.strukturGeaendert = true;
    b_.StrukturSchreiben(programm_);
  }
  // Output goes back to the screen and the report key is cleared, so the next statement opened
  // from the menus starts from the screen.
  aus.ausgabeZiel = AufBildschirm;
  aus.berichtSchluessel.clear();
  geschlossen_ = true;
}

}  // namespace kalvio
