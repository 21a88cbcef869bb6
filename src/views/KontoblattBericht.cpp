/*
 * KontoblattZeilenZiel turns the sheet walk's calls into BerichtZeile values and passes each on
 * through Weitergeben. Posting lines fill both the screen and print variants of date and text, so
 * each renderer picks its own. KontoblattDruckPlan and KontoblattExportPlan lay out those same
 * fields as print positions and export columns. With vouchers they add a voucher column that is
 * filled only on posting lines.
 */
#include "views/KontoblattBericht.h"

#include <cstdlib>

#include "ledger/Buchhaltung.h"
#include "ledger/PeriodenTag.h"
#include "views/KontoblattDruck.h"
#include "views/KontoblattExport.h"
#include "views/Textnummern.h"

namespace kalvio {
KontoblattZeilenZiel::KontoblattZeilenZiel(const Buchhaltung& b, const KontoblattAuswahl& auswahl, const Texte& texte,
                                           std::function<bool(const BerichtZeile&)> zeile)
    : b_(b), a_(auswahl), texte_(texte), periode_(b.PeriodeHolen()), zeile_(std::move(zeile)) {}

void KontoblattZeilenZiel::Buchungszeile(const Kontodurchlauf& lauf, const IndexEintrag& eintrag, bool letzte) {
  BerichtZeile z;
  z.art = ZeilenArt::Buchung;
  z.schluss = letzte;
  // Posting lines carry the year: the end year for the months before the period's first month.
  const std::string& jahr = lauf.datum.monat < periode_.startMonat ? periode_.endJahr : periode_.startJahr;
  const Tagesdatum datum{lauf.datum.tag, lauf.datum.monat, jahr};
  z.Setzen(FeldDatum, datum);
  z.Setzen(FeldExportDatum, datum);
  z.Setzen(FeldText, lauf.buchung.text);
  z.Setzen(FeldDruckText, lauf.buchung.text);
  if (lauf.buchung.kennzeichen == "M") z.Setzen(FeldMarke, texte_(TextMarkeMemo));
  if (lauf.buchung.kennzeichen == "O") z.Setzen(FeldMarke, texte_(TextMarkeOffen));
  // The contra account's sign is dropped; an invalid index leaves the field empty.
  const int gegenkonto = std::abs(eintrag.gegenkonto);
  if (KontenTabelle::IndexGueltig(gegenkonto)) z.Setzen(FeldGegenkonto, KontoNrWert{b_.konten[gegenkonto].kontoNr});
  const Geldbetrag betrag = a_.fremdAnzeige == FremdBetraege ? lauf.postenFremdbetrag : lauf.postenBetrag;
  // The sign chooses the column: +50 gives debit 50, −50 gives credit 50, and 0 gives neither.
  if (betrag > Geldbetrag()) z.Setzen(FeldSoll, betrag);
  if (betrag < Geldbetrag()) z.Setzen(FeldHaben, -betrag);
  z.Setzen(FeldSaldo, lauf.laufSaldo);
  z.Setzen(FeldNummer, BuchungsNrWert{std::abs(eintrag.ref)});
  z.Setzen(FeldBeleg, std::int64_t{lauf.buchung.belegnummer});
  Weitergeben(z);
}

void KontoblattZeilenZiel::Summenzeile(const Kontodurchlauf& lauf, int datumTag, TextId bezeichnung) {
  BerichtZeile z;
  z.art = ZeilenArt::Summe;
  // A day of 0 or less leaves total lines without a date; their dates never carry a year.
  if (datumTag > 0) {
    const TagMonat tm = AusKalenderTag(datumTag);
    z.Setzen(FeldDatum, Tagesdatum{tm.tag, tm.monat, {}});
    // The export date is left out of TextTotal lines only.
    if (bezeichnung != TextTotal) z.Setzen(FeldExportDatum, Tagesdatum{tm.tag, tm.monat, {}});
  }
  z.Setzen(FeldText, texte_(bezeichnung));
  // Only the printout spells the grand total this way; the screen and export use the text.
  z.Setzen(FeldDruckText, bezeichnung == TextTotal ? std::string("T o t a l :") : texte_(bezeichnung));
  z.Setzen(FeldSoll, lauf.summeSoll);
  z.Setzen(FeldHaben, lauf.summeHaben);
  z.Setzen(FeldSaldo, lauf.laufSaldo);
  Weitergeben(z);
}

// A separator carries no fields and is never a closing line.
void KontoblattZeilenZiel::Trenner() { Weitergeben(BerichtZeile{ZeilenArt::Trenner, {}, false}); }

DruckPlan KontoblattDruckPlan(bool belege) {
  using A = Ausrichtung;
  DruckPlan plan;
  plan.spalten = {
      {.feld = FeldDatum,
       .spalte = 6,
       .trenner = false,
       .breite = 500,
       .ausrichtung = A::Rechts,
       .format = FormatTagMonat},
      {.feld = FeldDruckText, .spalte = 13, .breite = belege ? DruckTextBreiteMitBeleg : DruckTextBreite},
  };
  if (belege)
    plan.spalten.push_back({.feld = FeldBeleg,
                            .spalte = 43,
                            .trenner = false,
                            .breite = 600,
                            .ausrichtung = A::Rechts,
                            .format = FormatNummer,
                            .nurBuchung = true});
  const DruckSpalte rest[] = {
      {.feld = FeldMarke, .spalte = 51, .nurBuchung = true},
      {.feld = FeldGegenkonto,
       .spalte = 55,
       .breite = 650,
       .ausrichtung = A::Rechts,
       .format = FormatNummer,
       .nurBuchung = true,
       .titel = TextDruckGkto},
      {.feld = FeldSoll,
       .spalte = 65,
       .breite = 1300,
       .ausrichtung = A::Rechts,
       .format = FormatBetrag,
       .titel = TextDruckSoll},
      {.feld = FeldHaben,
       .spalte = 83,
       .breite = 1300,
       .ausrichtung = A::Rechts,
       .format = FormatBetrag,
       .titel = TextDruckHaben},
      {.feld = FeldSaldo,
       .spalte = 101,
       .breite = 1300,
       .ausrichtung = A::Rechts,
       .format = FormatBetrag,
       .titel = TextDruckSaldo},
      {.feld = FeldNummer, .spalte = 119, .format = FormatNummer, .nurBuchung = true, .titel = TextDruckNr},
  };
  plan.spalten.insert(plan.spalten.end(), std::begin(rest), std::end(rest));
  // The separators stand at the starts of text, mark, contra account, debit, credit, balance and
  // number; the date and voucher positions get none.
  plan.trennSpalten = {13, 51, 55, 65, 83, 101, 119};
  return plan;
}

ExportPlan KontoblattExportPlan(bool belege) {
  ExportPlan plan;
  // Uses the export date, so total lines labelled TextTotal export without a date.
  plan.spalten = {
      {.feld = FeldExportDatum, .format = FormatDatum, .titel = TextSpalteDatum},
      {.feld = FeldText, .titel = TextSpalteText},
      {.feld = FeldMarke, .titel = TextSpalteMarke},
      {.feld = FeldGegenkonto, .titel = TitelGkto},
      {.feld = FeldSoll, .format = FormatExportBetrag, .titel = TitelSoll},
      {.feld = FeldHaben, .format = FormatExportBetrag, .titel = TitelHaben},
      {.feld = FeldSaldo, .format = FormatExportBetrag, .titel = TextBlattSaldo},
      {.feld = FeldNummer, .titel = TextSpalteNr},
  };
  if (belege)
    plan.spalten.push_back({.feld = FeldBeleg, .format = FormatNummer, .nurBuchung = true, .titel = TextExportBeleg});
  return plan;
}

}  // namespace kalvio
