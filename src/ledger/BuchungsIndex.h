// The posting index: two entries for every live posting, one for each of its
// two accounts, held in account order (account, day, posting number) so that
// the postings of an account form one contiguous run. Positions count from 1.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "files/BuchungsSatz.h"

namespace kalvio {

struct IndexEintrag {
  std::int16_t tag = 0;         // PeriodenTag of the posting's date
  std::int16_t konto = 0;       // KontoIndex of this entry's side
  std::int16_t gegenkonto = 0;  // KontoIndex of the other side
  std::int16_t ref = 0;         // BuchungsRef: +n the first account's side, -n the second's
  bool operator==(const IndexEintrag&) const = default;
};

inline constexpr int MaxEintraege = 2 * MaxBuchungen;

class BuchungsIndex {
 public:
  // AnzahlEintraege: entries in use, always even.
  int AnzahlEintraege() const { return static_cast<int>(eintraege_.size()); }
  // The entry at `position`, 1 to AnzahlEintraege; any other position throws
  // std::out_of_range.
  const IndexEintrag& operator[](int position) const { return eintraege_.at(Stelle(position)); }
  IndexEintrag& operator[](int position) { return eintraege_.at(Stelle(position)); }
  // All entries, position 1 first: for the sorts.
  std::span<IndexEintrag> Eintraege() { return eintraege_; }
  std::span<const IndexEintrag> Eintraege() const { return eintraege_; }

  // Appends the two entries of posting `nr` dated `tag` (a PeriodenTag):
  // {konto1, konto2, +nr} and {konto2, konto1, -nr}. Sets IndexUnsortiert.
  void PaarAnhaengen(int nr, int tag, int konto1, int konto2);
  // The position of the entry with this Ref; 0 when there is none.
  int Suchen(int ref) const;
  // Removes the entry with Ref +nr and then the one with -nr, each hole
  // filled with the entry at the last position. Sets IndexUnsortiert. False
  // (nothing removed) when the posting has no entries.
  bool PaarEntfernen(int nr);
  // Forgets all entries.
  void Leeren();
  // Room for the entries of `buchungen` postings, taken once, so that
  // appending them never moves the index.
  void Reservieren(int buchungen) { eintraege_.reserve(2 * static_cast<std::size_t>(buchungen)); }

  // IndexUnsortiert: set by everything that appends, removes or re-orders
  // entries; cleared when IndexPruefen has put them into account order.
  bool indexUnsortiert = false;

 private:
  static std::size_t Stelle(int position);
  std::vector<IndexEintrag> eintraege_;
};

// The run of one account in an index in account order: LaufAnfang to
// LaufEnde, and KeineBuchungen when the last search found nothing.
struct Lauf {
  int laufAnfang = 0;
  int laufEnde = 0;
  bool keineBuchungen = false;
};

// LaufSuchen: LaufAnfang = the first entry of `konto` after LaufEnde. Sets
// KeineBuchungen (LaufAnfang unchanged) when there is none. A walk over the
// accounts in ascending order sets LaufEnde to 0 before the first one, so
// that each search continues where the previous run ended; while the index
// is in account order (IndexUnsortiert clear) the search stops at the first
// higher account.
void LaufSuchen(const BuchungsIndex& index, int konto, Lauf& lauf);
// LaufEndeSuchen: LaufEnde = the last entry of the run that starts at
// LaufAnfang; KeineBuchungen when LaufAnfang is no entry of `konto`.
void LaufEndeSuchen(const BuchungsIndex& index, int konto, Lauf& lauf);

}  // namespace kalvio
