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

// KontenOrdnen: when both account texts name posting accounts of the chart
// and the exchange rules (KontenTauschen) turn them round, swaps the K1 and K2
// texts and negates the amount text, the foreign amount text and the
// foreign amount attribute, so that every account sees the same debit and
// credit. A number that names no posting account leaves everything as
// typed, so that the check reports the field the user typed it in. True
// when exchanged.
bool KontenOrdnen(const KontenTabelle& konten, BuchungsTexte& texte, BuchungsAttribute& attribute, int darstellung,
                  const Zahlformat& format);

// An amount text negated without losing a digit: in the entry format of the
// display setting, with up to four decimals where the value has more. A
// text that is no number, or zero, stays as it is.
std::string BetragstextNegiert(std::string_view text, int darstellung, const Zahlformat& format);

}  // namespace kalvio
