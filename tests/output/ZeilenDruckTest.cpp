// The print renderer's own rules, on a plan of two columns.
#include "output/ZeilenDruck.h"

#include <gtest/gtest.h>

#include "DruckBeispiel.h"

namespace kalvio::test {
namespace {

TEST(ZeilenDruck, BuchungstextWirdGekuerztSummentextNicht) {
  DruckUmgebung u({});
  Druckauftrag auftrag = u.Auftrag();
  ASSERT_TRUE(DruckSchrift(auftrag, "Arial", 9));
  DruckPlan plan;
  plan.spalten = {{.feld = 0, .spalte = 2, .breite = 600}, {.feld = 1, .spalte = 40, .format = FormatNummer}};
  ZeilenDruck druck(auftrag, plan, {}, [] { return 0; });
  const std::string lang = "Total partidas pendientes periodo:";
  BerichtZeile buchung{ZeilenArt::Buchung, {lang, std::int64_t{7}}, false};
  BerichtZeile summe{ZeilenArt::Summe, {lang, std::int64_t{0}}, false};
  EXPECT_TRUE(druck.Zeile(buchung));
  EXPECT_TRUE(druck.Zeile(summe));

  const std::vector<std::string> zeilen = u.drucker.Zeilen();
  ASSERT_EQ(zeilen.size(), 2u);
  const std::string trenner = "¦ ";
  ASSERT_TRUE(zeilen[0].starts_with(trenner) && zeilen[0].ends_with(trenner + "7"));
  const std::string gekuerzt = zeilen[0].substr(trenner.size(), zeilen[0].size() - 2 * trenner.size() - 1);
  EXPECT_FALSE(gekuerzt.empty());
  EXPECT_LT(gekuerzt.size(), lang.size());
  EXPECT_TRUE(lang.starts_with(gekuerzt));
  EXPECT_LT(u.drucker.TextBreite(gekuerzt), 600);
  EXPECT_EQ(zeilen[1], "¦ " + lang + "¦ ");
}

}  // namespace
}  // namespace kalvio::test
