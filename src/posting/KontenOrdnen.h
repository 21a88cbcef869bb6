// The account exchange rule of a posting being entered: the same rules
// that the opening of an accounting applies to the stored postings, so
// that a posting is stored in the order the reports expect.
#pragma once

#include <string>
#include <string_view>

#include "base/Zahlen.h"
#include "files/KontenTabelle.h"
#include "posting/BuchungsEntwurf.h"

namespace kalvio {

// KontenOrdnen: when the exchange rules (KontenTauschen) turn the lines of
// the two account texts round, swaps the K1 and K2 texts and negates the
// amount text, the foreign amount text and the foreign amount attribute, so
// that every account sees the same debit and credit. The lines are those
// KontoSuchen finds, 0 for a number that names none, and the rules look at
// nothing but their place in the chart: a group line or an unknown number
// is moved like any line there, and the check that follows reports it in
// the field it now stands in. True when exchanged.
bool KontenOrdnen(const KontenTabelle& konten, BuchungsTexte& texte, BuchungsAttribute& attribute, int darstellung,
                  const Zahlformat& format);

// An amount text negated without losing a digit: in the entry format of the
// display setting, with up to four decimals where the value has more. A
// text that is no number, or zero, stays as it is.
std::string BetragstextNegiert(std::string_view text, int darstellung, const Zahlformat& format);

}  // namespace kalvio
