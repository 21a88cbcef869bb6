// The two account checks used wherever an account number is typed: the
// number range, and that a line is a posting account. Both report through
// the UI port unless called silently.
#pragma once

#include <cstdint>

#include "base/Oberflaeche.h"
#include "base/Texte.h"
#include "files/KontenTabelle.h"

namespace kalvio {

// The FehlerFlag value of a failed account check.
inline constexpr int FehlerKonto = 34;

// FehlerKonto when the number is not in 1..999999 (with text 1265 unless
// silent), else 0.
int KontoNrPruefen(std::int32_t kontoNr, bool still, Oberflaeche& ui, const Texte& texte);

struct DetailkontoErgebnis {
  int fehlerFlag = 0;           // 0 or FehlerKonto
  bool kontoUnbekannt = false;  // no account at all: the posting window may offer to open one
};

// A line with a name and level 4 passes. A line with a name and another
// level fails with text 1264, which shows even when silent. Index 0, an
// index outside the table, or a line without name fails as unknown, with
// text 1263 unless silent.
DetailkontoErgebnis DetailkontoPruefen(const KontenTabelle& konten, int kontoIndex, bool still, Oberflaeche& ui,
                                       const Texte& texte);

}  // namespace kalvio
