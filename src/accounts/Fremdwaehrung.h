// Foreign-currency entry in the posting window: the currency of an account
// and the amount in the home currency that a foreign amount at a rate
// gives.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "base/Ergebnis.h"
#include "base/Geldbetrag.h"
#include "base/Zahlen.h"
#include "files/StrukturInhalt.h"

namespace kalvio {

// KontoWaehrung: the first currency (0-based row of `waehrungen`) that lists
// the account number; nullopt for none and for the number 0.
std::optional<std::size_t> KontoWaehrung(const std::vector<Waehrung>& waehrungen, std::int32_t kontoNr);

// A rate typed in the regional format (digits, one decimal separator, a
// leading sign), read with all its digits; nullopt for anything else.
std::optional<double> KursLesen(std::string_view text, const Zahlformat& format);

// The amount of `fremdbetrag` (an amount text) at rate `kurs` (a rate
// text), rounded to the decimals the display setting shows. Text 1035 when
// either is no number or the product lies beyond the range of amounts.
Ergebnis<Geldbetrag> FremdbetragUmrechnen(std::string_view fremdbetrag, std::string_view kurs, int darstellung,
                                          const Zahlformat& format);

}  // namespace kalvio
