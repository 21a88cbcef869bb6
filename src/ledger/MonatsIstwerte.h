// The actual amount of an income-statement account in each calendar month:
// what the planning compares with its values and what the carry-forward
// keeps as the next period's prior year.
#pragma once

#include <array>

#include "base/Geldbetrag.h"
#include "base/Oberflaeche.h"
#include "base/Texte.h"

namespace kalvio {

class Buchhaltung;

// Index 0 = January. The signed amounts of the account's postings (debit
// positive); a revenue account (at or after the first revenue line) negated,
// so that revenues read positive. The index must be in account order.
std::array<Geldbetrag, 12> MonatsIstwerte(const Buchhaltung& b, int kontoIndex, Oberflaeche& ui, const Texte& texte);

}  // namespace kalvio
