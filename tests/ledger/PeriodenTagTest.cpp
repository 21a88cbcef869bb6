#include "ledger/PeriodenTag.h"

#include <gtest/gtest.h>

namespace kalvio {
namespace {

TEST(PeriodenTag, BothWaysAcrossTheTurnOfTheYear) {
  struct Fall {
    int basis;  // KalenderTag of the 1st of the first month
    int kalenderTag;
    int periodenTag;
  };
  const Fall faelle[] = {
      {1, 1, 1},       {1, 372, 372},    // calendar year
      {187, 187, 1},   {187, 15, 201},   // July to June: 1 July, 15 January
      {187, 372, 186}, {187, 186, 372},  // 31 December, 30 (31) June
      {32, 32, 1},     {32, 31, 372},    // February to January
  };
  for (const Fall& f : faelle) {
    EXPECT_EQ(ZuPeriodenTag(f.kalenderTag, f.basis), f.periodenTag) << f.basis << "/" << f.kalenderTag;
    EXPECT_EQ(ZuKalenderTag(f.periodenTag, f.basis), f.kalenderTag) << f.basis << "/" << f.periodenTag;
  }
  // Every day of every possible first month: in range, and back again.
  for (int monat = 1; monat <= 12; ++monat) {
    const int basis = KalenderTagAus(1, monat);
    for (int k = 1; k <= LetzterTag; ++k) {
      const int p = ZuPeriodenTag(k, basis);
      ASSERT_TRUE(p >= 1 && p <= LetzterTag) << monat << "/" << k;
      ASSERT_EQ(ZuKalenderTag(p, basis), k) << monat << "/" << k;
    }
  }
}

TEST(PeriodenTag, DayAndMonthOfAKalenderTag) {
  const std::tuple<int, int, int> faelle[] = {{1, 1, 1}, {31, 31, 1}, {32, 1, 2}, {60, 29, 2}, {372, 31, 12}};
  for (const auto& [kalenderTag, tag, monat] : faelle) {
    const TagMonat datum = AusKalenderTag(kalenderTag);
    EXPECT_EQ(datum.tag, tag) << kalenderTag;
    EXPECT_EQ(datum.monat, monat) << kalenderTag;
    EXPECT_EQ(datum.kalenderTag, kalenderTag);
  }
}

TEST(TageImMonat, FebruaryByTheYearItFallsInWithinThePeriod) {
  struct Fall {
    Periode periode;
    int monat;
    int tage;
  };
  const Periode jahr99{1, 1, "99", 31, 12, "99", 0};
  const Fall faelle[] = {
      {{1, 7, "99", 30, 6, "00", 0}, 2, 29},  // February 2000
      {jahr99, 2, 28},
      {{1, 1, "00", 31, 12, "00", 0}, 2, 29},
      {{1, 3, "24", 28, 2, "25", 0}, 2, 28},  // February comes after the turn of the year: 2025
      {{1, 3, "23", 29, 2, "24", 0}, 2, 29},
      {{1, 1, "1900", 31, 12, "1900", 0}, 2, 28},  // the Gregorian rule on the full year
      {jahr99, 4, 30},
      {jahr99, 6, 30},
      {jahr99, 9, 30},
      {jahr99, 11, 30},
      {jahr99, 1, 31},
      {jahr99, 7, 31},
      {jahr99, 12, 31},
  };
  for (const Fall& f : faelle)
    EXPECT_EQ(TageImMonat(f.monat, f.periode), f.tage) << f.periode.startJahr << " month " << f.monat;
}

}  // namespace
}  // namespace kalvio
