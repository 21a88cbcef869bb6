/*
 * The trial balance model behind SumSalForm keeps its chosen month in
 * programm_.ansicht.berichtsMonat and its period days in programm_.bilanz, so both outlive a
 * single window. Laden prepares the window, MonatWaehlen changes the month, and Ok checks it and
 * fills the period days before handing on to Weiter. Aufbauen then fills the grid for that month.
 * Each step recomputes the month's column titles through SpaltenSetzen and ends by updating what
 * the buttons allow.
 */
#include "statements/SumSalModell.h"

#include "base/Meldungen.h"
#include "base/Monate.h"
#include "ledger/PeriodenTag.h"
#include "statements/BilanzSpalten.h"
#include "statements/Textnummern.h"
#include "views/LetztesBuchungsdatum.h"

namespace kalvio {

SumSalModell::SumSalModell(Programm& programm, Buchhaltung& buchhaltung)
    : Bilanzfenster(programm, buchhaltung, Bilanzart::Summen, "SumSalForm") {}

void SumSalModell::Laden() {
  switch (programm_.ausgabe.ausgabeZiel) {
    case AufBildschirm: caption = Text(TextAnschauenSumSal); break;
    case AufDrucker: caption = Text(TextDruckenSumSal); break;
    default: caption = Text(TextSumSalCaption); break;
  }
  Ansichtswerte& ansicht = programm_.ansicht;
  // A berichtsMonat of 0 means no month has been chosen yet, so the month of the latest posting
  // date is used; a month chosen earlier is kept as it is.
  if (ansicht.berichtsMonat == 0) ansicht.berichtsMonat = LetztesBuchungsdatum(b_).Letztes().monat;
  for (int m = 1; m <= 12; ++m) {
    const auto name = MonatsName(m, programm_.Sprache());
    // A month without a name gets an empty string, so the list still has 12 entries and position m
    // - 1 always belongs to month m.
    monatsliste[static_cast<std::size_t>(m - 1)] = name ? name->second : std::string();
  }
  StufenLaden();
  SpaltenSetzen();
  // The grid opens with only its column titles; rows come from Aufbauen.
  raster.Leeren();
  OkPruefen();
}

void SumSalModell::SpaltenSetzen() {
  std::string monat, datum;
  // Without a valid month, the month name and the date stay empty and the column titles go without
  // them.
  if (Gewaehlt()) {
    monat = monatsliste[static_cast<std::size_t>(Monat() - 1)];
    // Months before the start month fall in the period's end year. For example, with startMonat 7,
    // month 3 takes endJahr and month 9 takes startJahr.
    const std::string& jahr = Monat() < b_.startMonat ? b_.endJahr : b_.startJahr;
    // TageImMonat gives the month's day count for the period, so the date shown is the month's
    // last day.
    datum = DatumText(TageImMonat(Monat(), b_.PeriodeHolen()), Monat(), std::to_string(VollesJahr(jahr)),
                      programm_.DatumsFormat());
  }
  raster.SpaltenSetzen(SummenSpalten(programm_.Sprache(), monat, datum));
}

void SumSalModell::MonatWaehlen(int position) {
  // Positions outside the list leave the month and every other part of the state unchanged.
  if (position < 0 || position > 11) return;
  programm_.ansicht.berichtsMonat = position + 1;
  SpaltenSetzen();
  // Any change of month turns printing off; OkPruefen then decides about OK.
  druckenAktiv_ = false;
  OkPruefen();
  // The focus moves to OK only when OK is enabled.
  if (okAktiv_) fokus_ = BilanzSteuerung::Ok;
}

bool SumSalModell::Ok() {
  Bilanzwerte& w = programm_.bilanz;
  // The opening day is written even when the month check below fails.
  w.eroeffnungsTag = ZuPeriodenTag(b_.periodenStart, b_.periodenBasis);
  const Periode periode = b_.PeriodeHolen();
  // MonatPruefen returns a nonzero text number for an error. That text is shown, the month list
  // gets the focus, and Weiter is not reached.
  if (const TextId fehler = MonatPruefen(Monat(), 1, 1, periode); fehler != 0) {
    FehlerMelden(programm_.Ui(), programm_.Sprache(), fehler);
    fokus_ = BilanzSteuerung::Monatsliste;
    return false;
  }
  // The calendar day of the month's first day, and below that of its last day, are converted to
  // period days relative to periodenBasis.
  const int anfang = KalenderTagAus(1, Monat());
  w.monatsAnfangTag = ZuPeriodenTag(anfang, b_.periodenBasis);
  w.standTag = ZuPeriodenTag(KalenderTagAus(TageImMonat(Monat(), periode), Monat()), b_.periodenBasis);
  // The trial balance always resets fremdZeigen, so foreign amounts are not shown.
  w.fremdZeigen = false;
  Weiter();
  return true;
}

void SumSalModell::Aufbauen() {
  caption = Text(TextSumSalInVorbereitung);
  SpaltenSetzen();
  // The second header row, then the empty row every build starts with.
  raster.Leeren();
  raster.Anhaengen(RasterZeileAus(SummenKopfzeile(programm_.Sprache()), SummenFelder(), {}));
  raster.Anhaengen(RasterZeile{});
  Fuellen(SummenFelder());
  caption = b_.buchhaltungsPfad.string() + Text(TextSumSalFuer) + monatsliste[static_cast<std::size_t>(Monat() - 1)];
  // The selection spans columns AuswahlVon to AuswahlBis, which are 3 to 10 here.
  raster.Auswaehlen(5, AuswahlVon(), AuswahlBis());
  // The view is scrolled past the header row and the empty row appended above.
  raster.ObersteZeileSetzen(2);
  // The account sheet is offered only at the detail-account level, and only when the current row
  // holds a nonzero number in column 0.
  kontoblattAktiv_ = Stufe() == StufeDetailkonto && NummerInZelle(raster, raster.AktuelleZeile(), KontoSpalte()) != 0;
  ErgebnisPruefungMelden(stand_, programm_.Ui(), programm_.Sprache());
}

}  // namespace kalvio
