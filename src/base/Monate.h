// Months in period order, month checks and month names.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "base/Periode.h"
#include "base/Texte.h"

namespace kalvio {

// Position of calendar month m in the period (1 = the first month).
constexpr int Periodenposition(int monat, int startMonat) {
  return monat < startMonat ? monat - startMonat + 13 : monat - startMonat + 1;
}

// m + 12 for months before the first month of the period: compares months in
// period order.
constexpr int FortlaufenderMonat(int monat, int startMonat) { return monat < startMonat ? monat + 12 : monat; }

struct MonatsLage {
  bool inPeriode = false;  // between the first and the last month of the period
  bool inBisher = false;   // between the first month and the last complete month
};
MonatsLage MonatImBereich(int monat, const Periode& periode);

// Checks a month typed into a month field: 1260 beyond 12 or below the
// smallest allowed month, 1261 outside the period, and with input mode 3
// 1262 inside the complete months. 0 when the month passes.
TextId MonatPruefen(int monat, int kleinsterMonat, int eingabeModus, const Periode& periode);

// Short and long name of month n (0 = none, 1..12, 13..24 the same months a
// year later); nullopt for any other number.
std::optional<std::pair<std::string, std::string>> MonatsName(int n, const Texte& texte);

// The month (1..12) whose short or long name in the display language is the
// text; 0 for "Keiner" and for any other text.
int MonatAusName(std::string_view name, const Texte& texte);

}  // namespace kalvio
