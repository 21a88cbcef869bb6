/*
 * Drives the yearly or monthly overview window. It keeps the chosen level and month in the
 * program's shared balance and view values, computes the overview on OK and fills the grid with
 * its rows. Printing, export, the account sheet and planning are handed to other windows through
 * FensterZeigen. Laden must run first: it sets the columns and hides the grid, then StufeWaehlen
 * and MonatWaehlen change the choice and Ok builds or routes. zeilenBezug_ ties each grid row back
 * to a row of stand_ for Diagramm, and a changed plan marks the overview stale so that Aktivieren
 * rebuilds it.
 */
#include "planning/UeberFenster.h"

#include "base/Meldungen.h"
#include "base/Monate.h"
#include "files/KontenTabelle.h"
#include "frame/Fensternamen.h"
#include "ledger/IndexSortieren.h"
#include "planning/Textnummern.h"
#include "planning/UeberDiagramm.h"
#include "planning/UebersichtBerichte.h"

namespace kalvio {

UeberFenster::UeberFenster(Programm& programm, Buchhaltung& buchhaltung, UeberArt art)
    : programm_(programm), b_(buchhaltung), art_(art) {}

const char* UeberFenster::Name() const {
  return art_ == UeberArt::Jahr ? fensternamen::JahrUeberForm : fensternamen::MonUeberForm;
}

bool UeberFenster::StufeAktiv(int stufe) const {
  // Levels run from 1 to StufeDetailkonto. The detail level is always usable; any other level is
  // usable while its flag in stufeNichtVerwendbar (index stufe - 1) is zero.
  if (stufe < 1 || stufe > StufeDetailkonto) return false;
  return stufe == StufeDetailkonto || b_.konten.stufeNichtVerwendbar[static_cast<std::size_t>(stufe - 1)] == 0;
}

std::vector<std::string> UeberFenster::Monatsliste() const {
  std::vector<std::string> namen;
  // MonatsName is dereferenced for each of 1 to 12, and its second part is the long name.
  for (int m = 1; m <= 12; ++m) namen.push_back(MonatsName(m, programm_.Sprache())->second);
  return namen;
}

void UeberFenster::Laden() {
  const bool jahr = art_ == UeberArt::Jahr;
  const bool drucken = programm_.ausgabe.ausgabeZiel != AufBildschirm;
  // The caption tells printing or export apart from viewing on screen.
  caption = Text(jahr ? (drucken ? TextDruckenJahrUe : TextAnschauenJahrUe)
                      : (drucken ? TextDruckenMonUe : TextAnschauenMonUe));
  // There are nine columns, with a tenth added for the yearly view. The yearly view uses narrower
  // value columns and headings the eighth column K.
  std::vector<RasterSpalte> spalten{
      {"", jahr ? 10 : 20},
      {Text(TextVerzeichnisNummer), 800},
      {Text(TextVerzeichnisName), 3000},
      {Text(TextSpalteMarke), 200, Ausrichtung::Rechts},
      {Text(TextVorjahr), jahr ? 1150 : 1200, Ausrichtung::Rechts},
      {Text(TextBudget), jahr ? 1150 : 1200, Ausrichtung::Rechts},
      {Text(jahr ? TextBisher : TextSchaetzung), jahr ? 1150 : 1200, Ausrichtung::Rechts},
      {jahr ? Text(TextBisherPlus) + "\n" + Text(TextSchaetzung) : Text(TextAktuell), jahr ? 1150 : 1200,
       Ausrichtung::Rechts},
      {jahr ? Text(TextSpalteK) : "", jahr ? 200 : 20},
  };
  if (jahr) spalten.push_back({"", 10});
  raster.SpaltenSetzen(std::move(spalten));
  // The grid stays hidden, with print and row buttons off, until OK builds it.
  Verbergen();
  geschlossen_ = false;
  gemerkteZeile_ = gemerkteOben_ = 0;
  IndexPruefen(b_, programm_.Ui(), programm_.Sprache());
  // BerichtsMonat 0: the month of the latest posting; without postings the
  // period's first month, so that the list always shows a month.
  if (programm_.ansicht.berichtsMonat < 1 || programm_.ansicht.berichtsMonat > 12)
    programm_.ansicht.berichtsMonat = UeberMonatVorgabe(b_);
  monat_ = programm_.ansicht.berichtsMonat;
  bool nurDetail = true;
  // nurDetail stays true only when no level below the detail level is usable.
  for (int s = 1; s < StufeDetailkonto; ++s) nurDetail = nurDetail && !StufeAktiv(s);
  // A stored level that is not usable falls back to the detail level.
  if (!StufeAktiv(Stufe())) programm_.bilanz.detailstufe = StufeDetailkonto;
  okAktiv_ = true;
  if (nurDetail) {
    programm_.bilanz.detailstufe = StufeDetailkonto;
    // With no level left to choose, the yearly view on screen builds at once; a print or export
    // run still waits for OK.
    if (jahr && !drucken) Ok();
  }
}

void UeberFenster::Verbergen() {
  rasterSichtbar_ = false;
  zeilenKnoepfe_ = druckenAktiv_ = false;
}

void UeberFenster::StufeWaehlen(int stufe) {
  if (!StufeAktiv(stufe)) return;
  programm_.bilanz.detailstufe = stufe;
  gemerkteZeile_ = gemerkteOben_ = 0;
  Verbergen();
  // The monthly view needs a month, so monat_ 0 keeps OK off there.
  okAktiv_ = art_ == UeberArt::Jahr || monat_ != 0;
}

void UeberFenster::MonatWaehlen(int position) {
  // Positions outside 0 to 11 are ignored and leave the month unchanged.
  if (position < 0 || position > 11) return;
  monat_ = position + 1;
  programm_.ansicht.berichtsMonat = monat_;
  druckenAktiv_ = false;
  okAktiv_ = true;
}

bool UeberFenster::Ok() {
  if (!okAktiv_) return false;
  if (art_ == UeberArt::Monat) {
    // MonatPruefen gives a non-zero text id when the month is refused, and that text is shown as
    // the error.
    if (const TextId fehler = MonatPruefen(monat_, 1, 1, b_.PeriodeHolen()); fehler != 0) {
      FehlerMelden(programm_.Ui(), programm_.Sprache(), fehler);
      return false;
    }
    programm_.ansicht.berichtsMonat = monat_;
  }
  Ausgabewerte& aus = programm_.ausgabe;
  if (aus.ausgabeZiel == AufDrucker || aus.ausgabeZiel == InTextdatei) {
    // The key names the registered report that the print or export window runs.
    aus.berichtSchluessel = Schluessel();
    programm_.FensterZeigen(
        {aus.ausgabeZiel == AufDrucker ? fensternamen::DruckAbbrForm : fensternamen::FileExportForm, true}, caption);
    return true;
  }
  Aufbauen();
  return true;
}

void UeberFenster::Aufbauen() {
  const bool jahr = art_ == UeberArt::Jahr;
  const Texte& t = programm_.Sprache();
  caption = Text(jahr ? TextJahrUeInVorbereitung : TextMonUeInVorbereitung);
  // The selection is read from the current level and berichtsMonat in Programm.
  stand_ = UebersichtBerechnen(b_, UeberAuswahlAus(programm_, art_), programm_.Ui(), t);
  // Column 6 of the yearly overview names the complete months.
  if (jahr) {
    const std::string bereich =
        stand_.letzterVollerMonat == 0
            ? Text(TextKeinMonat)
            : "(" + MonatsName(b_.startMonat, t)->first + ".-" + MonatsName(stand_.letzterVollerMonat, t)->first + ".)";
    raster.Spalte(6).titel = Text(TextBisher) + "\n" + bereich;
  }
  raster.Leeren();
  // Entry 0 stands for no row, so that the entries line up with grid rows counted from 1.
  zeilenBezug_.assign(1, {0, 0});
  const FormatKontext kontext{b_.betragsDarstellung, programm_.ZahlFormat(), programm_.DatumsFormat()};
  // The fourth value column of the monthly view uses the amount format; every other value column
  // shows whole units.
  const WertFormat aktuell = jahr ? FormatGanzeEinheiten : FormatBetrag;
  const std::vector<RasterFeld> felder{
      {FeldUeberMarke + 10, FormatText},  // column 0 stays empty
      {FeldUeberNr, FormatNummer},
      {FeldUeberName, FormatText},
      {FeldUeberMemo, FormatText},
      {FeldUeberWert1, FormatGanzeEinheiten},
      {FeldUeberWert1 + 1, FormatGanzeEinheiten},
      {FeldUeberWert1 + 2, FormatGanzeEinheiten},
      {FeldUeberWert1 + 3, aktuell},
      {FeldUeberMarke, FormatText},
  };
  // Rows count as expense (1) until the first double rule, and as revenue (-1) after it.
  int block = 1;
  for (BerichtZeile z : UeberZeilen(stand_, t, true)) {
    RasterZeile r;
    if (z.art == ZeilenArt::Titel) {
      // The headings stand indented in the name column.
      const std::string& titel = std::get<std::string>(z.Wert(FeldUeberName));
      // Yearly headings are indented 15 spaces in the first block and 25 in the second; monthly
      // headings are not indented.
      z.Setzen(FeldUeberName, std::string(jahr ? (block == 1 ? 15 : 25) : 0, ' ') + titel);
    }
    if (z.art == ZeilenArt::Trenner || z.art == ZeilenArt::Doppelt) {
      r.art = z.art;
      r.zellen.assign(static_cast<std::size_t>(raster.Spaltenzahl()), "");
      // Rule rows fill only the value columns: 4 to 7 in the yearly view and 4 to 6 in the monthly
      // view.
      for (int s = 4; s <= (jahr ? 7 : 6); ++s)
        r.zellen[static_cast<std::size_t>(s)] = std::string(20, z.art == ZeilenArt::Trenner ? '_' : '=');
    } else {
      r = RasterZeileAus(z, felder, kontext);
    }
    int zeile = 0;
    // UeberZeilen stores the row number times the block's sign, so revenue rows carry negative
    // numbers here.
    if (const auto* nr = std::get_if<std::int64_t>(&z.Wert(FeldUeberZeile))) zeile = static_cast<int>(*nr);
    raster.Anhaengen(std::move(r));
    // Account rows and total rows keep their block, while headings, rules and blank rows get 0.
    // The result line after both blocks is a total with row 0 in block -1.
    zeilenBezug_.push_back({z.art == ZeilenArt::Summe || zeile != 0 ? block : 0, zeile < 0 ? -zeile : zeile});
    if (z.art == ZeilenArt::Doppelt) block = -1;
  }
  const std::string pfad = b_.buchhaltungsPfad.string();
  caption = jahr ? pfad + Text(TextJahrUeCaption)
                 : pfad + Text(TextMonUeCaption) + MonatsName(stand_.auswahl.monat, t)->second;
  programm_.ansicht.uebersichtVeraltet = false;
  rasterSichtbar_ = druckenAktiv_ = true;
  const int von = 1, bis = jahr ? 8 : 7;
  if (gemerkteZeile_ == 0) {
    // The first build selects row 4 across the value columns, or the last row when there are
    // fewer. Later builds restore the remembered row and top row.
    raster.Auswaehlen(std::min(4, raster.Zeilen() - 1), von, bis);
    raster.ObersteZeileSetzen(1);
  } else {
    AuswahlNaechsteZeile(raster, gemerkteZeile_, von, bis);
    ObersteNaechsteZeile(raster, gemerkteOben_);
  }
  // Account sheet and planning are offered only at the detail level and on a posting row that has
  // an account number.
  zeilenKnoepfe_ = Stufe() == StufeDetailkonto && KontoNrDerZeile(raster.AktuelleZeile()) != 0;
}

int UeberFenster::KontoNrDerZeile(int zeile) const {
  // Row 0 and rows past the grid give 0, which callers treat as no account.
  if (zeile < 1 || zeile >= raster.Zeilen()) return 0;
  if (raster.Zeile(zeile).art != ZeilenArt::Buchung) return 0;
  return NummerInZelle(raster, zeile, 1);
}

void UeberFenster::Klick(int zeile) {
  // A click the grid refuses changes nothing that is remembered.
  if (!rasterSichtbar_ || !raster.Auswaehlen(zeile, 1, art_ == UeberArt::Jahr ? 8 : 7)) return;
  gemerkteZeile_ = zeile;
  gemerkteOben_ = raster.ObersteZeile();
  zeilenKnoepfe_ = Stufe() == StufeDetailkonto && KontoNrDerZeile(zeile) != 0;
}

void UeberFenster::Doppelklick(int zeile, int spalte) {
  Klick(zeile);
  if (!zeilenKnoepfe_) return;
  // The planning memo is kept in the planning window of the account.
  if (spalte == 3)
    PlanenKlick();
  else
    KontoblattKlick();
}

void UeberFenster::KontoblattKlick() {
  if (!zeilenKnoepfe_) return;
  // The account number reaches the account sheet window as text through the shared view values.
  programm_.ansicht.kontoNrText = std::to_string(KontoNrDerZeile(raster.AktuelleZeile()));
  programm_.ausgabe.ansichtsAnrufer = Name();
  programm_.FensterZeigen({fensternamen::Ansch_Konto_Form, true},
                          OhneKurztaste(Text(art_ == UeberArt::Jahr ? TextJahrUeKontoblatt : TextMonUeKontoblatt)));
  Aktivieren();
}

void UeberFenster::PlanenKlick() {
  if (!zeilenKnoepfe_) return;
  programm_.ansicht.kontoNrText = std::to_string(KontoNrDerZeile(raster.AktuelleZeile()));
  programm_.ausgabe.planungsAnrufer = Name();
  // The hourglass stays on while the planning window is open.
  programm_.Ui().Sanduhr(true);
  const bool gezeigt = programm_.FensterZeigen({fensternamen::PlanKtoForm, true}, OhneKurztaste(Text(TextKontoPlanen)));
  programm_.Ui().Sanduhr(false);
  // The plan may have changed.
  if (gezeigt) programm_.ansicht.uebersichtVeraltet = true;
  Aktivieren();
}

void UeberFenster::Drucken(bool mitDiagramm) {
  if (!druckenAktiv_) return;
  programm_.ausgabe.berichtSchluessel = Schluessel();
  programm_.ausgabe.diagrammDrucken = mitDiagramm;
  programm_.FensterZeigen({fensternamen::DruckAbbrForm, true},
                          OhneKurztaste(Text(art_ == UeberArt::Jahr ? TextJahrUeDrucken : TextMonUeDrucken)));
  // The flag is reset so that a later print leaves the charts out unless asked again.
  programm_.ausgabe.diagrammDrucken = false;
}

void UeberFenster::Aktivieren() {
  // Rebuilding happens only when the overview is stale and the grid is shown.
  if (!programm_.ansicht.uebersichtVeraltet || !rasterSichtbar_) return;
  Aufbauen();
}

Diagrammdaten UeberFenster::Diagramm() const {
  const Texte& t = programm_.Sprache();
  const int zeile = raster.AktuelleZeile();
  const auto [block, nr] = zeile >= 1 && static_cast<std::size_t>(zeile) < zeilenBezug_.size()
                               ? zeilenBezug_[static_cast<std::size_t>(zeile)]
                               : std::pair<int, int>{0, 0};
  // Block -1 reads revenue; every other block value, 0 included, reads expense.
  const UeberBlock& blk = block < 0 ? stand_.ertrag : stand_.aufwand;
  // Row 0 or a row outside the block falls back to the block's total.
  if (block != 0 && nr >= 1 && static_cast<std::size_t>(nr) <= blk.zeilen.size()) {
    const UeberZeile& z = blk.zeilen[static_cast<std::size_t>(nr - 1)];
    const std::string titel = z.kontoNr != 0 ? std::to_string(z.kontoNr) + "  " + z.name : z.name;
    return UeberDiagramm(b_, z.werte, blk.vorzeichen, titel, t);
  }
  return UeberDiagramm(b_, blk.summe, blk.vorzeichen, Text(block < 0 ? TextTotalErtrag : TextTotalAufwand), t);
}

void UeberFenster::Hilfe() {
  // The help context is the printing one whenever the output is not the screen.
  programm_.ZeigeHilfe(programm_.ausgabe.ausgabeZiel != AufBildschirm ? HilfeKontextUeDrucken
                       : art_ == UeberArt::Jahr                       ? HilfeKontextJahrUe
                                                                      : HilfeKontextMonUe);
}

void UeberFenster::Quit() {
  // Resetting the target and key makes the next opening a screen view again.
  programm_.ausgabe.ausgabeZiel = AufBildschirm;
  programm_.ausgabe.berichtSchluessel.clear();
  geschlossen_ = true;
}

}  // namespace kalvio
