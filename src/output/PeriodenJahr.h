// The years of the accounting period as the headers of printouts and
// exports show them: "2025", or "2025/2026" for a period over two years.
#pragma once

#include <string>

#include "base/Periode.h"

namespace kalvio {

// Four-digit years by the program's one pivot (VollesJahr), so that a year
// text typed with four digits or a year from 2050 on prints as it is meant.
std::string PeriodenJahrText(const Periode& periode);

}  // namespace kalvio
