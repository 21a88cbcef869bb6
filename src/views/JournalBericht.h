// The journal as report rows (one an entry of the walk) and its column
// plans for the printer, the export file and the import format.
#pragma once

#include <vector>

#include "base/Zeilen.h"
#include "output/Spaltenplan.h"
#include "views/JournalZeilen.h"

namespace kalvio {

// The fields of a journal row.
enum JournalFeld : std::size_t {
  JFeldDatum,  // with the year of the period
  JFeldText,
  JFeldMarke,
  JFeldSoll,    // KontoNrWert of the debited account
  JFeldHaben,   // and of the credited one
  JFeldBetrag,  // the magnitude
  JFeldNummer,  // BuchungsNrWert
  JFeldBeleg,   // the voucher number
  JFeldPosten,  // the amount signed as the entry sees it
  JFeldTag,     // KalenderTag
  JFeldKonto,   // the entry's account and contra account
  JFeldGegenkonto,
};

// The row of the entry at `position` of the index: the posting loaded
// through `lauf` (BuchungLaden, EintragDatum); the debited and credited
// account by the sign of the amount seen from the entry.
BerichtZeile JournalBerichtZeile(const Buchhaltung& b, Kontodurchlauf& lauf, int position, const JournalDarstellung& d);

DruckPlan JournalDruckPlan();
ExportPlan JournalExportPlan(bool belege);
// Day, signed amount, account, contra account, text; tab-separated,
// Windows characters, nothing else.
ExportPlan JournalImportformatPlan();

inline FormatKontext JournalFormatKontext(const JournalDarstellung& d) {
  return {d.betragsDarstellung, d.zahl, d.datum};
}

}  // namespace kalvio
