/*
 * Finds a chart axis whose ticks are round numbers and cover every finite value of every series.
 */
#include "frame/Diagrammdaten.h"

#include <algorithm>
#include <cmath>

namespace kalvio {

DiagrammAchse AchseBerechnen(const Diagrammdaten& daten, int hoechstensStriche) {
  // Starting both ends at 0 keeps 0 inside the range; non-finite values are skipped.
  double tief = 0, hoch = 0;
  for (const DiagrammReihe& r : daten.reihen)
    for (double w : r.werte)
      if (std::isfinite(w)) {
        tief = std::min(tief, w);
        hoch = std::max(hoch, w);
      }
  DiagrammAchse a;
  const double spanne = hoch - tief;
  if (spanne <= 0) return a;
  // A step of 1, 2 or 5 times a power of ten.
  const double roh = spanne / std::max(1, hoechstensStriche);
  const double zehner = std::pow(10.0, std::floor(std::log10(roh)));
  double schritt = zehner;
  // Example: values 0 to 730 with 6 ticks give roh 121.67 and zehner 100; 2 × 100 is the first
  // multiple ≥ roh, so the step is 200 and the axis runs 0 to 800.
  for (double f : {1.0, 2.0, 5.0, 10.0})
    if (f * zehner >= roh) {
      schritt = f * zehner;
      break;
    }
  a.schritt = schritt;
  a.unten = std::floor(tief / schritt) * schritt;
  a.oben = std::ceil(hoch / schritt) * schritt;
  if (a.oben <= a.unten) a.oben = a.unten + schritt;
  return a;
}

}  // namespace kalvio
