/*
 * Tests reading and writing dates in a regional order given by a separator and a letter order such
 * as "DMY". Dates are checked against a booking period, two-digit years are placed by one century
 * pivot, and a February's leap day is judged by the year that February falls in. Results carry
 * kalenderTag, a count of 31 days per month, so 5 March is 2 * 31 + 5 = 67. TagMonatLesen reads
 * day and month leniently, TagMonatMitJahrLesen also takes a strictly written year, and DatumLesen
 * needs the year.
 */
#include "base/Datum.h"
#include "base/Textnummern.h"

#include <gtest/gtest.h>

namespace kalvio {
namespace {

const Datumsformat kDeutsch{".", "DMY"};
const Datumsformat kUsa{"/", "MDY"};
const Datumsformat kIso{"-", "YMD"};

// A period from 1 January to 31 December of the given year text, with the last field left at 0.
Periode Kalenderjahr(const std::string& jahr) { return {1, 1, jahr, 31, 12, jahr, 0}; }

// The order follows where the day and month letters stand even without a year, so "MM-dd" gives
// "MDY" and "d.M." gives "DMY"; an empty pattern falls back to "MDY".
TEST(DatumsReihenfolge, FromTheShortDatePattern) {
  const std::pair<const char*, const char*> faelle[] = {
      {"dd.MM.yyyy", "DMY"}, {"M/d/yy", "MDY"}, {"yyyy-MM-dd", "YMD"}, {"dd/MM/yy", "DMY"},
      {"yy/MM/dd", "YMD"},   {"MM-dd", "MDY"},  {"d.M.", "DMY"},  // no year: not mistaken for year first
      {"", "MDY"},                                                // no setting at all
  };
  for (const auto& [muster, reihenfolge] : faelle) EXPECT_EQ(DatumsReihenfolgeAus(muster), reihenfolge) << muster;
}

// Two-digit years 00 to 49 belong to the 2000s and 50 to 99 to the 1900s; four digits are taken as
// written.
TEST(Jahrhundert, OnePivotForTwoDigitYears) {
  const std::tuple<const char*, const char*, int> faelle[] = {
      {"49", "20", 2049}, {"50", "19", 1950}, {"00", "20", 2000}, {"99", "19", 1999}, {"96", "19", 1996},
  };
  for (const auto& [text, jahrhundert, jahr] : faelle) {
    EXPECT_EQ(Jahrhundert(text), jahrhundert) << text;
    EXPECT_EQ(VollesJahr(text), jahr) << text;
  }
  EXPECT_EQ(VollesJahr("2024"), 2024);
  // Centuries are leap years only when divisible by 400: 2000 is one, 1900 is not.
  EXPECT_TRUE(IstSchaltjahr(2000));
  EXPECT_FALSE(IstSchaltjahr(1900));
  EXPECT_TRUE(IstSchaltjahr(1996));
}

// Full dates pad day and month to two digits and keep the year text as given; day and month alone
// are not padded; an unknown or empty order gives "".
TEST(DatumText, InTheRegionalOrder) {
  EXPECT_EQ(DatumText(5, 3, "98", kDeutsch), "05.03.98");
  EXPECT_EQ(DatumText(5, 3, "98", kUsa), "03/05/98");
  EXPECT_EQ(DatumText(5, 3, "98", kIso), "98-03-05");
  EXPECT_EQ(DatumText(25, 12, "2024", kDeutsch), "25.12.2024");
  EXPECT_EQ(TagMonatText(5, 3, kDeutsch), "5.3");
  EXPECT_EQ(TagMonatText(5, 3, kUsa), "3/5");
  EXPECT_EQ(TagMonatText(5, 3, kIso), "3-5");
  EXPECT_EQ(TagMonatText(5, 3, Datumsformat{".", "XYZ"}), "");
  EXPECT_EQ(DatumText(5, 3, "98", Datumsformat{".", ""}), "");
}

TEST(TagMonatLesen, DateWithoutYear) {
  struct Fall {
    const char* text;
    Datumsformat format;
    Periode periode;
    int tag, monat;  // expected when no error
    TextId fehler;
  };
  const Periode jahr24 = Kalenderjahr("24");
  const Periode jahr23 = Kalenderjahr("23");
  const Periode halbjahr{1, 1, "24", 30, 6, "24", 0};
  // Runs from July 2023 to June 2024, so its February lies in 2024, a leap year.
  const Periode ueberJahresende{1, 7, "23", 30, 6, "24", 0};
  // A missing or wrong separator, month 0 or 13, a day the month lacks and a date the period does
  // not cover each give their own error; leading spaces and a typed year are tolerated, and the
  // day's reading stops at the comma, so "2,5/3" gives day 2.
  const Fall faelle[] = {
      {"5.3", kDeutsch, jahr24, 5, 3, 0},
      {" 5. 3", kDeutsch, jahr24, 5, 3, 0},
      {"5.3.98", kDeutsch, jahr24, 5, 3, 0},  // a typed year does not change the month
      {"3/5", kUsa, jahr24, 5, 3, 0},
      {"3-5", kIso, jahr24, 5, 3, 0},
      {"2,5/3", Datumsformat{"/", "DMY"}, jahr24, 2, 3, 0},  // no point: plain reading stops
      {"53", kDeutsch, jahr24, 0, 0, TextFalscherSeparator},
      {"5/3", kDeutsch, jahr24, 0, 0, TextFalscherSeparator},
      {"5.13", kDeutsch, jahr24, 0, 0, TextUnzulaessigerMonat},
      {"5.0", kDeutsch, jahr24, 0, 0, TextUnzulaessigerMonat},
      {"5.8", kDeutsch, halbjahr, 0, 0, TextAusserhalbPeriode},
      {"31.4", kDeutsch, jahr24, 0, 0, TextTagImDatum},
      {"0.3", kDeutsch, jahr24, 0, 0, TextTagImDatum},
      {"99999999999.3", kDeutsch, jahr24, 0, 0, TextTagImDatum},
      {"29.2", kDeutsch, jahr24, 29, 2, 0},
      {"29.2", kDeutsch, jahr23, 0, 0, TextTagImDatum},
      {"29.2", kDeutsch, Kalenderjahr("00"), 29, 2, 0},
      {"29.2", kDeutsch, Kalenderjahr("96"), 29, 2, 0},
      {"30.2", kDeutsch, jahr24, 0, 0, TextTagImDatum},
      // February before the first month of the period lies in the year of its last day.
      {"29.2", kDeutsch, ueberJahresende, 29, 2, 0},
      {"29.2", kDeutsch, Periode{1, 7, "24", 30, 6, "25", 0}, 0, 0, TextTagImDatum},
  };
  for (const auto& fall : faelle) {
    const auto ergebnis = TagMonatLesen(fall.text, fall.format, fall.periode);
    EXPECT_EQ(ergebnis.FehlerText(), fall.fehler) << fall.text;
    if (fall.fehler == 0 && ergebnis) {
      EXPECT_EQ(ergebnis->tag, fall.tag) << fall.text;
      EXPECT_EQ(ergebnis->monat, fall.monat) << fall.text;
      // Every month counts 31 days, so this formula checks the count for any date.
      EXPECT_EQ(ergebnis->kalenderTag, (fall.monat - 1) * 31 + fall.tag) << fall.text;
    }
  }
  EXPECT_EQ(TagMonatLesen("5.3", kDeutsch, jahr24)->kalenderTag, 67);
}

TEST(TagMonatMitJahrLesen, AYearOnlyWhenItIsThePeriodsYearOfThatMonth) {
  struct Fall {
    const char* text;
    Datumsformat format;
    int tag, monat;  // expected when no error
    TextId fehler;
  };
  // July 2025 to June 2026: July to December lie in 2025, January to June in 2026.
  const Periode periode{1, 7, "25", 30, 6, "26", 0};
  // A year must match the one the period gives that month, in two or four digits; one or three
  // digits, a leading space, an extra zero, an extra part, a trailing point or a stray letter make
  // the format wrong, and a text without any separator gets the separator error.
  const Fall faelle[] = {
      {"5.7", kDeutsch, 5, 7, 0},
      {"05.07.25", kDeutsch, 5, 7, 0},
      {"5.7.2025", kDeutsch, 5, 7, 0},
      {"5.1.26", kDeutsch, 5, 1, 0},
      {"7/5/25", kUsa, 5, 7, 0},
      {"2026-1-5", kIso, 5, 1, 0},
      {"25-7-5", kIso, 5, 7, 0},
      {"1-5", kIso, 5, 1, 0},
      {"5.7.26", kDeutsch, 0, 0, TextAusserhalbPeriode},
      {"5.1.25", kDeutsch, 0, 0, TextAusserhalbPeriode},
      {"1.7.24", kDeutsch, 0, 0, TextAusserhalbPeriode},
      {"05.07.0025", kDeutsch, 0, 0, TextAusserhalbPeriode},  // four digits are the year as written
      {"26-7-5", kIso, 0, 0, TextAusserhalbPeriode},
      {"5.7.125", kDeutsch, 0, 0, TextFalschesDatumsformat},
      {"5.7.5", kDeutsch, 0, 0, TextFalschesDatumsformat},
      {"-1.1.26", kDeutsch, 0, 0, TextFalschesDatumsformat},
      {"5.7.25.1", kDeutsch, 0, 0, TextFalschesDatumsformat},
      {"5.7.", kDeutsch, 0, 0, TextFalschesDatumsformat},
      {" 5.7", kDeutsch, 0, 0, TextFalschesDatumsformat},
      {"005.7", kDeutsch, 0, 0, TextFalschesDatumsformat},
      {"5.7x", kDeutsch, 0, 0, TextFalschesDatumsformat},
      {"57", kDeutsch, 0, 0, TextFalscherSeparator},
      // The checks of a date without year follow.
      {"5.13.25", kDeutsch, 0, 0, TextUnzulaessigerMonat},
      {"31.9.25", kDeutsch, 0, 0, TextTagImDatum},
      {"29.2.26", kDeutsch, 0, 0, TextTagImDatum},
  };
  for (const auto& fall : faelle) {
    const auto ergebnis = TagMonatMitJahrLesen(fall.text, fall.format, periode);
    EXPECT_EQ(ergebnis.FehlerText(), fall.fehler) << fall.text;
    if (fall.fehler == 0 && ergebnis) {
      EXPECT_EQ(ergebnis->tag, fall.tag) << fall.text;
      EXPECT_EQ(ergebnis->monat, fall.monat) << fall.text;
    }
  }
  // 29 February 2024 counts 31 + 29 = 60.
  EXPECT_EQ(TagMonatMitJahrLesen("29.2.24", kDeutsch, Kalenderjahr("24"))->kalenderTag, 60);
}

// The period's year does not bound a date typed with its own year: 1998 is accepted in the 2023
// period.
TEST(DatumLesen, DateWithYear) {
  const Periode jahr23 = Kalenderjahr("23");
  const auto datum = DatumLesen("05.03.98", kDeutsch, jahr23);
  ASSERT_TRUE(datum);
  EXPECT_EQ(datum->tag, 5);
  EXPECT_EQ(datum->monat, 3);
  EXPECT_EQ(datum->jahrText, "98");
  EXPECT_EQ(datum->jahrhundert, "19");
  EXPECT_EQ(datum->kalenderTag, 67);
  // The first of the month counts (3 - 1) * 31 + 1 = 63.
  EXPECT_EQ(datum->kalenderTagMonatsanfang, 63);

  struct Fall {
    const char* text;
    Datumsformat format;
    TextId fehler;
  };
  // Here a bad month is TextMonatImDatum, not TextUnzulaessigerMonat, and a missing year, a wrong
  // separator or an unknown order all count as a wrong format.
  const Fall faelle[] = {
      {"03/05/98", kUsa, 0},
      {"98-03-05", kIso, 0},
      {"1.7.2024", kDeutsch, 0},
      {"29.02.24", kDeutsch, 0},  // the typed year decides, not the open period's
      {"29.02.23", kDeutsch, TextTagImDatum},
      {"31.04.24", kDeutsch, TextTagImDatum},
      {"05.13.24", kDeutsch, TextMonatImDatum},
      {"5.3", kDeutsch, TextFalschesDatumsformat},
      {"05/03/98", kDeutsch, TextFalschesDatumsformat},
      {"05.03.98", Datumsformat{".", "XYZ"}, TextFalschesDatumsformat},
  };
  for (const auto& fall : faelle) {
    EXPECT_EQ(DatumLesen(fall.text, fall.format, jahr23).FehlerText(), fall.fehler) << fall.text;
  }
  EXPECT_EQ(DatumLesen("03/05/98", kUsa, jahr23)->kalenderTag, 67);
  EXPECT_EQ(DatumLesen("98-03-05", kIso, jahr23)->tag, 5);
}

TEST(MonatAusTagMonat, ThePartThatHoldsTheMonth) {
  EXPECT_EQ(MonatAusTagMonat("5.3", kDeutsch), 3);
  EXPECT_EQ(MonatAusTagMonat("3/5", kUsa), 3);
  EXPECT_EQ(MonatAusTagMonat("11-5", kIso), 11);
  // A text without the separator, or an unknown order, gives 0.
  EXPECT_EQ(MonatAusTagMonat("5", kDeutsch), 0);
  EXPECT_EQ(MonatAusTagMonat("5.3", Datumsformat{".", "XYZ"}), 0);
}

}  // namespace
}  // namespace kalvio
