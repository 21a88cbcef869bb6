// A small chart for the account list: every kind, a group heading among the
// Debitors, names with "(" and umlauts, the collective account among the
// expenses, an empty line before the revenues; and the same without
// Debitors and Kreditors.
#pragma once

#include "accounts/KontenTabelle.h"

namespace kalvio::test {

// Lines 1 to 23 as listed in KontenlisteBeispiel.cpp, the derived values set.
// Line 10 ("Meier (Basel) GmbH", 1101) has the balance 1234567.8912.
KontenTabelle KontenlisteBeispiel();
// The chart with the Debitor and Kreditor lines made plain asset and
// liability accounts.
KontenTabelle KontenlisteOhneDebKred();

}  // namespace kalvio::test
