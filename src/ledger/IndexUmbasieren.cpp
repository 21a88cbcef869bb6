/*
 * Moves the index to a new first month: each entry's day goes to a calendar day by the old base,
 * back by the new, then is re-sorted.
 */
#include "ledger/IndexUmbasieren.h"

#include "ledger/Buchhaltung.h"
#include "ledger/IndexSortieren.h"
#include "ledger/PeriodenTag.h"

namespace kalvio {

void IndexUmbasieren(Buchhaltung& buchhaltung, int neueBasis, Oberflaeche& ui, const Texte& texte) {
  const int alteBasis = buchhaltung.periodenBasis;
  buchhaltung.periodenBasis = neueBasis;
  // The base is already stored, so an equal or invalid base still replaces it.
  if (alteBasis == neueBasis || alteBasis < 1 || neueBasis < 1) return;
  ui.Sanduhr(true);
  for (IndexEintrag& eintrag : buchhaltung.buchungsIndex.Eintraege()) {
    const int kalenderTag = ZuKalenderTag(eintrag.tag, alteBasis);
    eintrag.tag = static_cast<std::int16_t>(ZuPeriodenTag(kalenderTag, neueBasis));
  }
  // IndexPruefen then orders the opening-capital run and clears IndexUnsortiert.
  IndexSortieren(buchhaltung.buchungsIndex, NachKonto, ui, texte);
  IndexPruefen(buchhaltung, ui, texte);
  ui.Sanduhr(false);
}

}  // namespace kalvio
