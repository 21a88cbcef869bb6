/*
 * Tests month helpers for a period that may start mid-year: position in the period and running
 * month number, whether a month lies in the period and in the months so far, the check of an
 * entered month, and month names in the display language with their reverse lookup.
 */
#include "base/Monate.h"

#include <gtest/gtest.h>

#include "base/Datum.h"
#include "base/Textnummern.h"

namespace kalvio {
namespace {

// With a period starting in July, January is seventh in the period and runs on as 13, so months
// after the turn of the year sort after December.
TEST(Monate, PeriodOrderOverTheTurnOfTheYear) {
  const std::tuple<int, int, int> faelle[] = {{7, 1, 7}, {12, 6, 12}, {1, 7, 13}, {6, 12, 18}};
  for (const auto& [monat, position, fortlaufend] : faelle) {
    EXPECT_EQ(Periodenposition(monat, 7), position) << monat;
    EXPECT_EQ(FortlaufenderMonat(monat, 7), fortlaufend) << monat;
  }
  EXPECT_EQ(Periodenposition(12, 1), 12);
}

TEST(Monate, MonthInsidePeriodAndCompleteMonths) {
  // The last field, 9, ends the months so far: August and September count, while October and
  // months of the next calendar year do not.
  const Periode ueberJahresende{1, 7, "23", 30, 6, "24", 9};
  const std::tuple<int, bool, bool> faelle[] = {
      {8, true, true}, {9, true, true}, {10, true, false}, {3, true, false}, {6, true, false},
  };
  for (const auto& [monat, periode, bisher] : faelle) {
    const auto lage = MonatImBereich(monat, ueberJahresende);
    EXPECT_EQ(lage.inPeriode, periode) << monat;
    EXPECT_EQ(lage.inBisher, bisher) << monat;
  }
  const Periode halbjahr{1, 1, "24", 30, 6, "24", 0};
  EXPECT_FALSE(MonatImBereich(8, halbjahr).inPeriode);
  EXPECT_FALSE(MonatImBereich(3, halbjahr).inBisher);  // no complete month yet
  // Month 0 counts as inside any period.
  EXPECT_TRUE(MonatImBereich(0, halbjahr).inPeriode);
}

TEST(Monate, MonthCheck) {
  const Periode halbjahr{1, 1, "24", 30, 6, "24", 3};
  // Months outside 1..12 or below the smallest allowed give TextUnzulaessigerMonat; in mode 3 a
  // month within the months so far gives TextBereichBisher while 4 passes; 0 means no error.
  const std::tuple<int, int, int, TextId> faelle[] = {
      {13, 1, 1, TextUnzulaessigerMonat},
      {0, 1, 1, TextUnzulaessigerMonat},
      {2, 3, 1, TextUnzulaessigerMonat},
      {8, 1, 1, TextAusserhalbPeriode},
      {2, 1, 3, TextBereichBisher},
      {2, 1, 1, 0},
      {4, 1, 3, 0},
  };
  for (const auto& [monat, kleinster, modus, fehler] : faelle) {
    EXPECT_EQ(MonatPruefen(monat, kleinster, modus, halbjahr), fehler) << monat << " mode " << modus;
  }
}

TEST(Monate, NamesInTheDisplayLanguage) {
  const Texte deutsch(Texttabelle::Eingebaut(), SprachNrDeutsch);
  const Texte englisch(Texttabelle::Eingebaut(), SprachNrEnglisch);
  using Namen = std::pair<std::string, std::string>;
  EXPECT_EQ(MonatsName(0, deutsch), (Namen{"Kein", "Keiner"}));
  EXPECT_EQ(MonatsName(1, deutsch), (Namen{"Jan", "Januar"}));
  // Numbers 13 to 24 name the same months as 1 to 12; outside 0..24 there is no name.
  EXPECT_EQ(MonatsName(13, deutsch), (Namen{"Jan", "Januar"}));
  EXPECT_EQ(MonatsName(24, deutsch), (Namen{"Dez", "Dezember"}));
  EXPECT_EQ(MonatsName(25, deutsch), std::nullopt);
  EXPECT_EQ(MonatsName(-1, deutsch), std::nullopt);
  EXPECT_EQ(MonatsName(12, englisch)->second, englisch.LadeText(903));

  EXPECT_EQ(MonatAusName("Januar", deutsch), 1);
  EXPECT_EQ(MonatAusName("Dez", deutsch), 12);
  EXPECT_EQ(MonatAusName("Keiner", deutsch), 0);
  // Only names of the display language are matched, so the German name read with English texts
  // gives 0.
  EXPECT_EQ(MonatAusName("Januar", englisch), 0);  // only the display language counts
  EXPECT_EQ(MonatAusName(englisch.LadeText(892), englisch), 1);
  // Every short and long name, in every language, reads back to its month.
  for (int monat = 1; monat <= 12; ++monat) {
    for (int sprache = 0; sprache < AnzahlSprachen; ++sprache) {
      const Texte texte(Texttabelle::Eingebaut(), sprache);
      const auto namen = MonatsName(monat, texte);
      EXPECT_EQ(MonatAusName(namen->first, texte), monat) << sprache;
      EXPECT_EQ(MonatAusName(namen->second, texte), monat) << sprache;
    }
  }
}

}  // namespace
}  // namespace kalvio
