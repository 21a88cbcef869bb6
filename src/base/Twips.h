// Twips (1440 to the inch), the unit of the window and print layouts, and
// screen pixels at a given logical resolution. Both ways truncate, so that
// at 96 dots per inch 15 twips are one pixel.
#pragma once

#include <algorithm>

namespace kalvio {

inline constexpr int TwipsJeZoll = 1440;

constexpr int TwipsInPixel(int twips, int dpi) { return twips * dpi / TwipsJeZoll; }
// A resolution below 1 counts as 1 (a screen that reports none).
constexpr int PixelInTwips(int pixel, int dpi) { return pixel * TwipsJeZoll / std::max(1, dpi); }

}  // namespace kalvio
