/*
 * Turns item counts into progress-bar widths and percentages for the wait window.
 */
#include "base/Fortschritt.h"

#include <algorithm>

namespace kalvio {

std::optional<int> FortschrittsBreite(std::int32_t n, std::int32_t t) {
  if (t <= 0) return std::nullopt;
  // t = 100 gives step 13; item 13 gives 1 + 12 / 100 * 6400 = 769 twips, 12 percent.
  const std::int32_t schritt = t / 8 + 1;
  if (n % schritt != 0) return std::nullopt;
  const double breite = 1.0 + (static_cast<double>(n) - 1.0) / t * FortschrittVolleBreite;
  return std::clamp(static_cast<int>(breite), 0, FortschrittVolleBreite);
}

void FortschrittZeigen(Oberflaeche& ui, std::int32_t n, std::int32_t t) {
  if (const auto breite = FortschrittsBreite(n, t)) ui.Fortschritt(*breite * 100 / FortschrittVolleBreite);
}

}  // namespace kalvio
