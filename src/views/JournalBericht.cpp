/*
 * Turns one entry of the posting index into a report row and defines the column plans that the
 * printer, the text export and the import format lay such rows out by. JournalBerichtZeile loads
 * the posting through the shared walk and reads the date, text, mark and signed amount from it. It
 * picks the period year by the month and sets debit and credit by the sign of the entry's amount.
 * The import plan formats its numbers through the two local helpers, which scale whole numbers by
 * kEinheit before formatting.
 */
#include "views/JournalBericht.h"

#include <cstdlib>

#include "ledger/Buchhaltung.h"
#include "views/JournalDruck.h"
#include "views/JournalExport.h"
#include "views/KontoblattExport.h"
#include "views/Textnummern.h"

namespace kalvio {
namespace {

// Whole numbers are multiplied by this before formatting, so a calendar day of 7 reaches
// ImportformatZahl as 70000.
constexpr std::int64_t kEinheit = 10000;  // ten-thousandths of a whole number

// Amounts go through raw, plain integers are scaled first; any other kind of value gives an empty
// field.
std::string ImportZahl(const BerichtWert& wert, const FormatKontext& kontext) {
  if (const auto* betrag = std::get_if<Geldbetrag>(&wert)) return ImportformatZahl(betrag->Roh(), kontext.zahl);
  if (const auto* zahl = std::get_if<std::int64_t>(&wert)) return ImportformatZahl(*zahl * kEinheit, kontext.zahl);
  return {};
}

// Only account values are written: the number is scaled and formatted with the six-digit pattern
// and no number format. Anything else gives an empty text.
std::string ImportKonto(const BerichtWert& wert, const FormatKontext&) {
  const auto* konto = std::get_if<KontoNrWert>(&wert);
  return konto ? ZahlFormatieren(std::int64_t{konto->nr} * kEinheit, "######", {}) : std::string();
}

}  // namespace

BerichtZeile JournalBerichtZeile(const Buchhaltung& b, Kontodurchlauf& lauf, int position,
                                 const JournalDarstellung& d) {
  // The position must lie within the index; the loads below fill lauf.buchung, lauf.datum and
  // lauf.postenBetrag, which the rest of the row reads.
  const IndexEintrag& eintrag = b.buchungsIndex[position];
  lauf.BuchungLaden(eintrag.ref);
  lauf.EintragDatum(position);
  const auto konto = [&b](int kontoIndex) -> BerichtWert {
    // Index entries may carry a negative account index, so the sign is dropped; an index the table
    // rejects yields an empty value and so an empty cell.
    kontoIndex = std::abs(kontoIndex);
    if (!KontenTabelle::IndexGueltig(kontoIndex)) return {};
    return KontoNrWert{b.konten[kontoIndex].kontoNr};
  };
  const Periode periode = b.PeriodeHolen();
  BerichtZeile z;
  z.art = ZeilenArt::Buchung;
  // A month before the period's start month belongs to the end year. With a period starting in
  // month 7, a posting in month 3 takes endJahr and one in month 9 takes startJahr.
  const std::string& jahr = lauf.datum.monat < periode.startMonat ? periode.endJahr : periode.startJahr;
  z.Setzen(JFeldDatum, Tagesdatum{lauf.datum.tag, lauf.datum.monat, jahr});
  z.Setzen(JFeldText, lauf.buchung.text);
  // Only the marks "M" and "O" fill the mark column; any other mark leaves it unset.
  if (lauf.buchung.kennzeichen == "M") z.Setzen(JFeldMarke, d.markeMemo);
  if (lauf.buchung.kennzeichen == "O") z.Setzen(JFeldMarke, d.markeOffen);
  // Seen from either entry the debit is the side the amount is positive
  // for, so both entries of a posting give the same two columns.
  const bool getauscht = lauf.postenBetrag < Geldbetrag();
  // Example: an entry of account A with contra account B and an amount of -50 has getauscht set,
  // so B is debited and A credited; the entry of B sees +50 and gives the same pair.
  z.Setzen(JFeldSoll, konto(getauscht ? eintrag.gegenkonto : eintrag.konto));
  z.Setzen(JFeldHaben, konto(getauscht ? eintrag.konto : eintrag.gegenkonto));
  z.Setzen(JFeldBetrag, lauf.postenBetrag.Betrag());
  // The posting number is shown without the sign the index reference may carry.
  z.Setzen(JFeldNummer, BuchungsNrWert{std::abs(eintrag.ref)});
  z.Setzen(JFeldBeleg, std::int64_t{lauf.buchung.belegnummer});
  z.Setzen(JFeldPosten, lauf.postenBetrag);
  z.Setzen(JFeldTag, std::int64_t{lauf.datum.kalenderTag});
  z.Setzen(JFeldKonto, konto(eintrag.konto));
  z.Setzen(JFeldGegenkonto, konto(eintrag.gegenkonto));
  return z;
}

// Positions are print columns and widths are in the printer's units; the voucher column sits
// between the mark and the debit account.
DruckPlan JournalDruckPlan() {
  using A = Ausrichtung;
  DruckPlan plan;
  plan.spalten = {
      {.feld = JFeldDatum,
       .spalte = 6,
       .trenner = false,
       .breite = 500,
       .ausrichtung = A::Rechts,
       .format = FormatTagMonat},
      {.feld = JFeldText, .spalte = 13, .breite = 3000},
      {.feld = JFeldMarke, .spalte = 51},
      {.feld = JFeldBeleg,
       .spalte = 55,
       .breite = 1000,
       .ausrichtung = A::Rechts,
       .format = FormatNummer,
       .titel = TextJournalDruckBeleg},
      {.feld = JFeldSoll,
       .spalte = 70,
       .breite = 1000,
       .ausrichtung = A::Rechts,
       .format = FormatNummer,
       .titel = TextJournalDruckSoll},
      {.feld = JFeldHaben,
       .spalte = 85,
       .breite = 1000,
       .ausrichtung = A::Rechts,
       .format = FormatNummer,
       .titel = TextJournalDruckHaben},
      {.feld = JFeldBetrag,
       .spalte = 101,
       .breite = 1300,
       .ausrichtung = A::Rechts,
       .format = FormatBetrag,
       .titel = TextJournalDruckBetrag},
      {.feld = JFeldNummer, .spalte = 119, .format = FormatNummer, .titel = TextJournalDruckNr},
  };
  // These are the start columns of every column but the date, which has its separator turned off.
  plan.trennSpalten = {13, 51, 55, 70, 85, 101, 119};
  return plan;
}

// Unlike the print plan, the voucher column comes last here and only when `belege` is set, so the
// other columns keep their places either way.
ExportPlan JournalExportPlan(bool belege) {
  ExportPlan plan;
  plan.spalten = {
      {.feld = JFeldDatum, .format = FormatDatum, .titel = TextSpalteDatum},
      {.feld = JFeldText, .titel = TextSpalteText},
      {.feld = JFeldMarke},
      {.feld = JFeldSoll, .format = FormatNummer, .titel = TextJournalSollkonto},
      {.feld = JFeldHaben, .format = FormatNummer, .titel = TextJournalHabenkonto},
      {.feld = JFeldBetrag, .format = FormatExportBetrag, .titel = TextJournalBetrag},
      {.feld = JFeldNummer, .titel = TextExportNr},
  };
  if (belege) plan.spalten.push_back({.feld = JFeldBeleg, .format = FormatNummer, .titel = TextExportBeleg});
  return plan;
}

// The columns carry no titles, and their order is fixed: day, signed amount, account, contra
// account, text.
ExportPlan JournalImportformatPlan() {
  ExportPlan plan;
  plan.spalten = {
      {.feld = JFeldTag, .format = ImportZahl},
      {.feld = JFeldPosten, .format = ImportZahl},
      {.feld = JFeldKonto, .format = ImportKonto},
      {.feld = JFeldGegenkonto, .format = ImportKonto},
      {.feld = JFeldText},
  };
  plan.gruppe = 0;
  // The format is fixed to a tab separator, whatever export format the user has chosen.
  plan.festesFormat = ExportFormat{"\t", false, false};
  return plan;
}

}  // namespace kalvio
