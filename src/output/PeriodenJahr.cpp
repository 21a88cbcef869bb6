/*
 * Formats the period's start and end years with four digits, joined by a slash only when they
 * differ.
 */
#include "output/PeriodenJahr.h"

#include "base/Datum.h"

namespace kalvio {

std::string PeriodenJahrText(const Periode& periode) {
  const int start = VollesJahr(periode.startJahr);
  const int ende = VollesJahr(periode.endJahr);
  std::string text = std::to_string(start);
  if (ende != start) text += "/" + std::to_string(ende);
  return text;
}

}  // namespace kalvio
