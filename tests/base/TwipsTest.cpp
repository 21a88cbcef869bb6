/*
 * Tests the conversion between twips and pixels at a given resolution, 1440 twips to the inch.
 */
#include "base/Twips.h"

#include <gtest/gtest.h>

namespace kalvio {
namespace {

TEST(Twips, ConvertByTheLogicalResolutionAndTruncate) {
  struct Fall {
    int twips, dpi, pixel;
  };
  // Pixels are twips times dpi over 1440, truncated: 9700 at 96 is 646.67, so 646.
  const Fall faelle[] = {
      {15, 96, 1},  {14, 96, 0},    {1440, 96, 96}, {9700, 96, 646}, {850, 96, 56},    {1440, 144, 144},
      {15, 144, 1}, {900, 120, 75}, {0, 96, 0},     {-15, 96, -1},   {1440, 192, 192}, {5025, 192, 670},
  };
  for (const auto& f : faelle) {
    EXPECT_EQ(TwipsInPixel(f.twips, f.dpi), f.pixel) << f.twips << " twips at " << f.dpi;
  }
}

TEST(Twips, PixelsBackToTwips) {
  EXPECT_EQ(PixelInTwips(1, 96), 15);
  // Back the same way, 646 times 1440 over 96 is 9690, ten twips short of the 9700 the pixel came
  // from.
  EXPECT_EQ(PixelInTwips(646, 96), 9690);
  EXPECT_EQ(PixelInTwips(144, 144), 1440);
  // A screen without a resolution does not divide by zero.
  EXPECT_EQ(PixelInTwips(2, 0), 2880);
}

}  // namespace
}  // namespace kalvio
