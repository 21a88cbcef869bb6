// The rows of the journal: the postings of the accounting walked in the
// posting index in one of three orders (number; day and number; account, day
// and number) over a range, one row an entry, a blank row after every fifth.
// The window, the printout, the export and kalvio-cli render these rows.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "base/Datum.h"
#include "base/Oberflaeche.h"
#include "base/Texte.h"
#include "base/Zahlen.h"
#include "ledger/Kontodurchlauf.h"
#include "views/Raster.h"

namespace kalvio {

class Buchhaltung;

// JournalOrdnung, as the shared value names it.
enum class JournalOrdnung { Keine, NachNr, NachDatNr, NachKtoDatNr };
// "NACHNR", "NACHDATNR", "NACHKTODATNR"; Keine for anything else.
JournalOrdnung JournalOrdnungLesen(std::string_view text);
std::string JournalOrdnungText(JournalOrdnung ordnung);
// The IndexSortieren mode that puts the index into the order: 3, 2 or 1 (0 for none).
int JournalSortierModus(JournalOrdnung ordnung);

// The columns: 0 date, 1 text, 2 mark, 3 debit account, 4 credit account,
// 5 amount, 6 posting number, 7 voucher number (only with voucher numbers).
enum JournalSpalte : int {
  JournalSpalteDatum = 0,
  JournalSpalteText = 1,
  JournalSpalteMarke = 2,
  JournalSpalteSoll = 3,
  JournalSpalteHaben = 4,
  JournalSpalteBetrag = 5,
  JournalSpalteNr = 6,
  JournalSpalteBeleg = 7,
};

// What the journal walks: posting numbers (NachNr), PeriodenTag (NachDatNr)
// or positions in the index (NachKtoDatNr), from and to.
struct JournalBereich {
  JournalOrdnung ordnung = JournalOrdnung::Keine;
  int von = 0;
  int bis = 0;
};

// How the rows look: the voucher column, the amount display and the
// regional formats, the two mark texts.
struct JournalDarstellung {
  bool belege = false;
  int betragsDarstellung = 0;
  Zahlformat zahl;
  Datumsformat datum;
  std::string markeMemo = "M";
  std::string markeOffen = "O";
};
JournalDarstellung JournalDarstellungFuer(const Buchhaltung& b, const Texte& texte, const Zahlformat& zahl,
                                          const Datumsformat& datum);

// The column titles, widths and alignment; the voucher column narrows the
// account and number columns.
std::vector<RasterSpalte> JournalSpalten(const Texte& texte, bool belege);

// The row of the entry at `position` of the index: the posting loaded
// through `lauf` (BuchungLaden, EintragDatum), the debited and credited
// account by the sign of the amount seen from the entry, the amount's
// magnitude.
RasterZeile JournalZeile(const Buchhaltung& b, Kontodurchlauf& lauf, int position, const JournalDarstellung& d);

// The walk of the journal: every position of the index that `bereich`
// selects, in index order (which must be the order of the range), handed to
// `zeile`; false from it ends the walk. By number each posting comes once
// (its first entry), by day too; by account both entries of the accounts'
// positions come.
void JournalDurchlaufen(const BuchungsIndex& index, const JournalBereich& bereich,
                        const std::function<bool(int position)>& zeile);

// Builds the journal into `raster` (columns set, the rows of the range, a
// blank row after every fifth, the starting empty row removed when rows
// came). The index must be in the order of the range. A grid that fills up
// shows text 650 and keeps what it has; false then.
bool JournalAufbauen(Raster& raster, const Buchhaltung& b, Kontodurchlauf& lauf, const JournalBereich& bereich,
                     const JournalDarstellung& d, Oberflaeche& ui, const Texte& texte);

// The first display of a build: the last row the top row and selected,
// columns 0 to 6.
void JournalErsteAnzeige(Raster& raster);

}  // namespace kalvio
