/*
 * Maintains the posting index as a vector of entry pairs and searches it for one account's run.
 * Every append or removal marks the index unsorted, and LaufSuchen stops early only while it is
 * sorted.
 */
#include "ledger/BuchungsIndex.h"

#include <limits>

namespace kalvio {

std::size_t BuchungsIndex::Stelle(int position) {
  // A position below 1 maps to the largest size_t, so at() throws instead of landing on a valid
  // slot. Position 1 maps to slot 0.
  if (position < 1) return std::numeric_limits<std::size_t>::max();
  return static_cast<std::size_t>(position - 1);
}

void BuchungsIndex::PaarAnhaengen(int nr, int tag, int konto1, int konto2) {
  const auto t = static_cast<std::int16_t>(tag);
  const auto a = static_cast<std::int16_t>(konto1);
  const auto b = static_cast<std::int16_t>(konto2);
  const auto n = static_cast<std::int16_t>(nr);
  eintraege_.push_back({t, a, b, n});
  // The second entry swaps the accounts and negates the number. For example, posting 7 between
  // accounts 3 and 9 gives {3,9,+7} and {9,3,-7}.
  eintraege_.push_back({t, b, a, static_cast<std::int16_t>(-n)});
  indexUnsortiert = true;
}

int BuchungsIndex::Suchen(int ref) const {
  for (std::size_t i = 0; i < eintraege_.size(); ++i)
    if (eintraege_[i].ref == ref) return static_cast<int>(i + 1);
  return 0;
}

bool BuchungsIndex::PaarEntfernen(int nr) {
  if (nr <= 0 || Suchen(nr) == 0 || Suchen(-nr) == 0) return false;
  for (const int ref : {nr, -nr}) {
    const std::size_t stelle = Stelle(Suchen(ref));
    // The hole is filled with the last entry, which breaks account order. The second ref is
    // searched for only after the first move, since that move may have shifted it.
    eintraege_[stelle] = eintraege_.back();
    eintraege_.pop_back();
  }
  indexUnsortiert = true;
  return true;
}

void BuchungsIndex::Leeren() {
  eintraege_.clear();
  indexUnsortiert = false;
}

void LaufSuchen(const BuchungsIndex& index, int konto, Lauf& lauf) {
  lauf.keineBuchungen = false;
  const int anzahl = index.AnzahlEintraege();
  for (int i = lauf.laufEnde < 0 ? 1 : lauf.laufEnde + 1; i <= anzahl; ++i) {
    if (index[i].konto == konto) {
      lauf.laufAnfang = i;
      return;
    }
    // In account order nothing of this account can follow a higher one: an
    // account without postings costs no pass over the rest of the index.
    if (!index.indexUnsortiert && index[i].konto > konto) break;
  }
  lauf.keineBuchungen = true;
}

void LaufEndeSuchen(const BuchungsIndex& index, int konto, Lauf& lauf) {
  lauf.keineBuchungen = true;
  const int anzahl = index.AnzahlEintraege();
  // The walk stops at another account or past the end. A LaufAnfang outside 1 to AnzahlEintraege
  // leaves KeineBuchungen set.
  for (int i = lauf.laufAnfang; i >= 1 && i <= anzahl && index[i].konto == konto; ++i) {
    lauf.laufEnde = i;
    lauf.keineBuchungen = false;
  }
}

}  // namespace kalvio
