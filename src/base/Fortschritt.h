// The progress bar of the wait window: moved in about eight steps while a
// long operation works through its items.
#pragma once

#include <cstdint>
#include <optional>

#include "base/Oberflaeche.h"

namespace kalvio {

// The full width of the bar in twips.
inline constexpr int FortschrittVolleBreite = 6400;

// The bar width for item n of t: 1 + (n - 1) / t * 6400. Only every s-th
// item moves the bar, s = t div 8 + 1; nullopt for the others and when t is
// not positive.
std::optional<int> FortschrittsBreite(std::int32_t n, std::int32_t t);

// FortschrittZeigen: moves the wait window's bar (in percent of its width).
void FortschrittZeigen(Oberflaeche& ui, std::int32_t n, std::int32_t t);

}  // namespace kalvio
