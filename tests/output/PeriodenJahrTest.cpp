#include "output/PeriodenJahr.h"

#include <gtest/gtest.h>

namespace kalvio {
namespace {

TEST(PeriodenJahrTest, FourDigitYearsByTheProgramsPivot) {
  struct Fall {
    const char* start;
    const char* ende;
    const char* erwartet;
  };
  const Fall faelle[] = {
      {"25", "25", "2025"},
      {"24", "25", "2024/2025"},
      {"98", "99", "1998/1999"},
      {"99", "00", "1999/2000"},
      {"49", "49", "2049"},
      {"50", "50", "1950"},
      // A year typed with four digits is taken as it is, never "192024".
      {"2024", "2024", "2024"},
      {"2024", "24", "2024"},
      {"2051", "2052", "2051/2052"},
  };
  for (const Fall& f : faelle) {
    Periode p;
    p.startJahr = f.start;
    p.endJahr = f.ende;
    EXPECT_EQ(PeriodenJahrText(p), f.erwartet) << f.start << " " << f.ende;
  }
}

}  // namespace
}  // namespace kalvio
