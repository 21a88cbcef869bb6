/*
 * Tests the number helpers on raw amounts in ten-thousandths: ZahlFormatieren applies a numeric
 * picture with regional separators, KlarLesen and RegionalLesen read text back, DezimalzahlAus and
 * DezimalzahlAlsDouble move between a double and its shortest decimal, and GanzzahlLesen reads a
 * rounded small integer.
 */
#include "base/Zahlen.h"

#include <gtest/gtest.h>

#include <limits>

namespace kalvio {
namespace {

// Zahlformat takes the decimal separator first, then the thousands separator.
const Zahlformat kPunkt{".", ","};
const Zahlformat kKomma{",", "."};

// R adds plus or minus 0.5 before truncating, so halves go away from zero: R(1.5) is 15000.5,
// truncated to 15000.
constexpr std::int64_t R(double wert) { return static_cast<std::int64_t>(wert * 10000 + (wert < 0 ? -0.5 : 0.5)); }

TEST(ZahlFormatieren, NumericPictures) {
  struct Fall {
    std::int64_t roh;
    const char* bild;
    const Zahlformat& format;
    const char* text;
  };
  // A "#" shows a digit only when significant, a "0" always; grouping repeats beyond the picture,
  // so "##,##0" gives "1,234,567"; no point appears when every decimal is optional and zero; ".25"
  // gets no leading zero; text after the digits, such as " %", is copied; the int64 ends round to
  // two places without overflow.
  const Fall faelle[] = {
      {R(1234.5), "##,###,##0.00", kPunkt, "1,234.50"},
      {R(1234.5), "##,###,##0.00", kKomma, "1.234,50"},
      {0, "##,###,##0.00", kPunkt, "0.00"},
      {R(-0.004), "##,###,##0.00", kPunkt, "0.00"},   // no sign on a rounded zero
      {R(-0.005), "##,###,##0.00", kPunkt, "-0.01"},  // halves away from zero
      {R(-1234567.891), "#,###,###,##0", kPunkt, "-1,234,568"},
      {R(0.5), "#,###,###,##0", kPunkt, "1"},
      {0, "#############", kPunkt, ""},  // "#" shows no insignificant digit
      {R(42), "#############", kPunkt, "42"},
      {R(12.3456), "##,###,###,##0.000", kKomma, "12,346"},
      {R(7.7), "###.####", kPunkt, "7.7"},
      {R(8), "###.####", kPunkt, "8"},
      {R(0.25), "###.####", kPunkt, ".25"},
      {R(1234567), "##,##0", kPunkt, "1,234,567"},
      {R(5), "######", kPunkt, "5"},
      {R(12.5), "0.00 %", kPunkt, "12.50 %"},
      {R(1234.5), "##,###,##0.00", Zahlformat{",", "\u202F"}, "1\u202F234,50"},
      {INT64_MAX, "##,###,##0.00", kPunkt, "922,337,203,685,477.58"},
      {INT64_MIN, "##,###,##0.00", kPunkt, "-922,337,203,685,477.58"},
      // The general format: as many decimals as needed, no grouping.
      {R(1234.5), "", kKomma, "1234,5"},
      {R(-3), "", kPunkt, "-3"},
      {1, "", kPunkt, "0.0001"},
      {0, "", kPunkt, "0"},
  };
  for (const auto& fall : faelle) {
    EXPECT_EQ(ZahlFormatieren(fall.roh, fall.bild, fall.format), fall.text) << fall.roh << " by " << fall.bild;
  }
}

TEST(KlarLesen, ReadsLeadingNumberWithAPoint) {
  // KlarLesen takes the leading number with a point after blanks and ignores the rest, so "1,5"
  // reads 1 and text without a number reads 0; decimals beyond four round half up, "1.23456"
  // giving 12346; only overflow gives nullopt.
  const std::pair<const char*, std::optional<std::int64_t>> faelle[] = {
      {" 12abc", R(12)},
      {"1.5x", R(1.5)},
      {"-3.25", R(-3.25)},
      {"+7", R(7)},
      {".5", R(0.5)},
      {"1,5", R(1)},
      {"", 0},
      {"abc", 0},
      {"1.23456", 123456 / 10 + 1},
      {"1.23454", 12345},
      {"99999999999999999999", std::nullopt},
  };
  for (const auto& [text, wert] : faelle) EXPECT_EQ(KlarLesen(text), wert) << text;
}

TEST(RegionalLesen, AcceptsOnlyNumbersInTheRegionalFormat) {
  struct Fall {
    const char* text;
    const Zahlformat& format;
    bool locker;
    std::optional<std::int64_t> wert;
  };
  // Strict reading needs the whole text, blanks aside, to be one number in the given format with
  // groups of three; the lenient flag accepts any grouping; the range ends at INT64_MAX raw, so
  // 922337203685478 whole units overflow.
  const Fall faelle[] = {
      {"1.234,50", kKomma, false, R(1234.5)},
      {"1234,5", kKomma, false, R(1234.5)},
      {" -12,30 ", kKomma, false, R(-12.3)},
      {"+5", kKomma, false, R(5)},
      {",5", kKomma, false, R(0.5)},
      {"1.234.567,891", kKomma, false, R(1234567.891)},
      {"1,234.50", kPunkt, false, R(1234.5)},
      {"1,5", kPunkt, false, std::nullopt},  // a thousands group has three digits
      {"12.34", kKomma, false, std::nullopt},
      {"12.34", kKomma, true, R(1234)},  // the program's own texts may be grouped freely
      {"1.2.3", kKomma, false, std::nullopt},
      {"1.", kKomma, false, std::nullopt},
      {"5-", kKomma, false, std::nullopt},
      {"", kKomma, false, std::nullopt},
      {"-", kKomma, false, std::nullopt},
      {"abc", kKomma, false, std::nullopt},
      {"922337203685477,5807", kKomma, false, INT64_MAX},
      {"922337203685478", kKomma, false, std::nullopt},
  };
  for (const auto& fall : faelle) {
    EXPECT_EQ(RegionalLesen(fall.text, fall.format, fall.locker), fall.wert) << fall.text;
  }
}

// The decimal a double stands for, and back: the text a rate was read from
// (0.075, not the binary 0.07499999...), trailing zeros taken into the
// exponent.
TEST(Dezimalzahl, TheShortestDecimalOfADoubleAndTheNearestDoubleOfADecimal) {
  struct Fall {
    double wert;
    std::uint64_t ziffern;
    int exponent;
    bool negativ;
  };
  // DezimalzahlAus gives the shortest digits that read back to the same double, with trailing
  // zeros moved into the exponent: 100 becomes digits 1 and exponent 2.
  const Fall faelle[] = {
      {0.075, 75, -3, false},
      {0.0697674418604651, 697674418604651, -16, false},
      {-2.5, 25, -1, true},
      {100, 1, 2, false},
      {1e-5, 1, -5, false},
      {0, 0, 0, false},
      {1.7976931348623157e308, 17976931348623157, 292, false},
  };
  for (const Fall& f : faelle) {
    const auto zahl = DezimalzahlAus(f.wert);
    ASSERT_TRUE(zahl) << f.wert;
    EXPECT_EQ(zahl->ziffern, f.ziffern) << f.wert;
    EXPECT_EQ(zahl->exponent, f.exponent) << f.wert;
    EXPECT_EQ(zahl->negativ, f.negativ) << f.wert;
    EXPECT_EQ(DezimalzahlAlsDouble(*zahl), f.wert);
  }
  EXPECT_FALSE(DezimalzahlAus(std::numeric_limits<double>::quiet_NaN()));
  EXPECT_FALSE(DezimalzahlAus(std::numeric_limits<double>::infinity()));
  // 7.5 % as a fraction: the two places moved in decimal, not divided in binary.
  EXPECT_EQ(DezimalzahlAlsDouble({75, -3, false}), 0.075);
  // An exponent far outside the double range gives zero or infinity instead of failing.
  EXPECT_EQ(DezimalzahlAlsDouble({1, -400, true}), -0.0);
  EXPECT_EQ(DezimalzahlAlsDouble({1, 400, false}), std::numeric_limits<double>::infinity());
}

TEST(GanzzahlLesen, RoundsHalvesToEvenAndClamps) {
  // Halves round to even, so "2.5" gives 2 and "-4.5" gives -4; results clamp to -32768..32767,
  // even for numbers too long for 64 bits.
  const std::pair<const char*, int> faelle[] = {
      {"5", 5},
      {"3.98", 4},
      {"2.5", 2},
      {"3.5", 4},
      {" 7x", 7},
      {"", 0},
      {"-4.5", -4},
      {"123456", 32767},
      {"99999999999999999999", 32767},
      {"-99999999999999999999", -32768},
  };
  for (const auto& [text, wert] : faelle) EXPECT_EQ(GanzzahlLesen(text), wert) << text;
}

}  // namespace
}  // namespace kalvio
