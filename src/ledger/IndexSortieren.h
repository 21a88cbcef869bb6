// Putting the posting index into order: the three sort orders, the check
// that every account-ordered use runs first, and the order of the
// opening-capital account's run (by day, then contra account).
#pragma once

#include "base/Oberflaeche.h"
#include "base/Texte.h"
#include "ledger/BuchungsIndex.h"

namespace kalvio {

class Buchhaltung;

enum IndexOrdnung : int {
  NachKonto = 1,   // account, day, posting number
  NachDatum = 2,   // day, posting number
  NachNummer = 3,  // posting number
};

// IndexSortieren: sorts all entries in place by the keys of `modus`, all
// ascending, with the note window showing the mode's text. The two sides of
// one posting, whose keys are otherwise equal, stand first account's side
// first. Sets IndexUnsortiert (the index is in account order only when
// IndexPruefen says so). False for an unknown mode: nothing is sorted.
bool IndexSortieren(BuchungsIndex& index, int modus, Oberflaeche& ui, const Texte& texte);

// KapitalkontoOrdnen: orders the run of the opening-capital account by day,
// then contra account, keeping the order it had among equal ones.
void KapitalkontoOrdnen(BuchungsIndex& index, int startKapitalIndex, Oberflaeche& ui);

// IndexPruefen: when IndexUnsortiert is set and there are entries, puts the
// index into account order (sorting only when a pair of neighbours is out of
// order; the opening-capital run is exempt from the check), orders the
// opening-capital run and clears IndexUnsortiert.
void IndexPruefen(Buchhaltung& buchhaltung, Oberflaeche& ui, const Texte& texte);

}  // namespace kalvio
