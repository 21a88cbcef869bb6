// An open accounting as the main window sees it, without files: a name,
// postings with their index entries and the expense and revenue lines of
// the chart. For the tests of the main window.
#pragma once

#include <array>
#include <cstdint>

#include "ledger/Buchhaltung.h"

namespace kalvio::test {

// KlassenGrenzen 5 to 8: first and last line of the expense and of the
// revenue accounts, 0 where the chart has none.
inline void ErfolgsGrenzenSetzen(Buchhaltung& b, const std::array<int, 4>& grenzen) {
  for (int i = 0; i < 4; ++i) b.konten.KlassenGrenze(GrenzeAufwandAnfang + i) = grenzen[static_cast<std::size_t>(i)];
}

inline void AlsOffenSetzen(Buchhaltung& b, std::int32_t buchungen) {
  b.buchhaltungsPfad = "demo";
  b.anzahlBuchungen = buchungen;
  b.buchungsIndex.Leeren();
  for (int nr = 1; nr <= buchungen; ++nr) b.buchungsIndex.PaarAnhaengen(nr, 1, 1, 2);
  b.buchungsIndex.indexUnsortiert = false;
  ErfolgsGrenzenSetzen(b, {40, 60, 61, 80});
}

}  // namespace kalvio::test
