/*
 * Checks which posting day LetztesBuchungsdatum reports as the latest. Postings enter the index as
 * period days, so the latest is the one furthest into the period, not the highest calendar date.
 * Each case also checks the latest posting before the start month and the text LetztesDatumText
 * prints. StandardBereich sets an empty von to the period's first day and an empty bis to the
 * latest posting, and leaves texts that are already set.
 */
#include "views/LetztesBuchungsdatum.h"

#include <gtest/gtest.h>

#include "ledger/Buchhaltung.h"
#include "ledger/PeriodenTag.h"
#include "support/BuchungsBeispiel.h"

namespace kalvio {
namespace {

using namespace test;

const Datumsformat kDeutsch{".", "DMY"};

struct Fall {
  int startMonat;
  std::vector<int> tage;  // KalenderTag of the postings
  int letzterTag, letzterMonat;
  int vorStartTag, vorStartMonat;  // 0 when none
  const char* text;
};

TEST(LetztesBuchungsdatum, LatestDayInPeriodOrder) {
  // As these cases bear out, letztesVorStart is the latest posting dated in a calendar month
  // before the start month: 10 March for a July start, and nothing when postings fall in July to
  // December or the period starts in January.
  const Fall faelle[] = {
      // July to June, postings in December and March: March is the latest.
      {7, {KalenderTagAus(5, 12), KalenderTagAus(10, 3), KalenderTagAus(1, 8)}, 5, 12, 10, 3, "10.3"},
      {7, {KalenderTagAus(5, 12), KalenderTagAus(1, 7)}, 5, 12, 0, 0, "5.12"},
      {1, {KalenderTagAus(31, 3), KalenderTagAus(2, 8)}, 2, 8, 0, 0, "2.8"},
      // No postings: the period's first day.
      {7, {}, 1, 7, 0, 0, "1.7"},
      {1, {}, 1, 1, 0, 0, "1.1"},
  };
  for (const Fall& f : faelle) {
    Buchhaltung b;
    BeispielPeriode(b, f.startMonat, "23", "24");
    int nr = 0;
    // Posting numbers count up from 1 in the order the days are listed, and each calendar day is
    // turned into a period day before it is appended.
    for (const int tag : f.tage) b.buchungsIndex.PaarAnhaengen(++nr, ZuPeriodenTag(tag, b.periodenBasis), Kasse, Bank);
    const LetzteBuchungsdaten daten = LetztesBuchungsdatum(b);
    EXPECT_EQ(daten.letztes.tag, f.letzterTag) << f.text;
    EXPECT_EQ(daten.letztes.monat, f.letzterMonat) << f.text;
    EXPECT_EQ(daten.letztesVorStart.tag, f.vorStartTag) << f.text;
    EXPECT_EQ(daten.letztesVorStart.monat, f.vorStartMonat) << f.text;
    EXPECT_EQ(LetztesDatumText(b, kDeutsch), f.text);
  }
}

TEST(StandardBereich, FillsOnlyEmptyTexts) {
  Buchhaltung b;
  BeispielPeriode(b, 7, "23", "24");
  b.buchungsIndex.PaarAnhaengen(1, ZuPeriodenTag(KalenderTagAus(10, 3), b.periodenBasis), Kasse, Bank);
  std::string von, bis;
  StandardBereich(von, bis, b, Datumsformat{"/", "MDY"});
  EXPECT_EQ(von, "7/1");
  EXPECT_EQ(bis, "3/10");
  von = "1.9";
  bis = "";
  StandardBereich(von, bis, b, kDeutsch);
  EXPECT_EQ(von, "1.9");
  EXPECT_EQ(bis, "10.3");
}

}  // namespace
}  // namespace kalvio
