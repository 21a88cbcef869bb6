/*
 * Checks the regional date helpers. They read a separator out of a short date pattern, replace a
 * pattern that cannot be typed with the fallback region's pattern or else dd.MM.yy, and turn C
 * library strftime date formats into such patterns. The last test checks that the machine's own
 * region always comes out with a date separator and with decimal and thousands separators that
 * differ.
 */
#include "platform/RegionaleEinstellungen.h"

#include <gtest/gtest.h>

namespace kalvio {
namespace {

TEST(RegionaleEinstellungen, SeparatorOfAShortDatePattern) {
  // The separator is one character even where a space follows it, as in d. M. yyyy. A pattern
  // without one, such as yyyy, gives an empty separator, and so does an empty pattern.
  const std::pair<const char*, const char*> faelle[] = {
      {"dd.MM.yy", "."},   {"M/d/yy", "/"}, {"yyyy-MM-dd", "-"}, {"d. M. yyyy", "."},
      {"dd/MM/yyyy", "/"}, {"d.M.", "."},   {"yyyy", ""},        {"", ""},
  };
  for (const auto& [muster, trenner] : faelle) EXPECT_EQ(DatumTrennerAus(muster), trenner) << muster;
}

// Patterns with month names (MMM), with no separator (ddMMyy) or with spaces between the parts are
// replaced by the fallback's pattern. When the fallback cannot be typed either, as unbrauchbar
// cannot, dd.MM.yy with '.' is taken.
TEST(RegionaleEinstellungen, APatternThatCannotBeTypedGivesWayToOneThatCan) {
  RegionaleEinstellungen mdy;
  mdy.kurzDatumFormat = "MM/dd/yy";
  RegionaleEinstellungen unbrauchbar;
  unbrauchbar.kurzDatumFormat = "d MMM yyyy";
  const struct {
    const char* muster;
    const RegionaleEinstellungen& ersatz;
    const char* ergebnis;
    const char* trenner;
  } faelle[] = {
      {"dd.MM.yy", mdy, "dd.MM.yy", "."},       {"yyyy-MM-dd", mdy, "yyyy-MM-dd", "-"},
      {"d MMM yyyy", mdy, "MM/dd/yy", "/"},     {"d MMM yyyy", unbrauchbar, "dd.MM.yy", "."},
      {"ddMMyy", mdy, "MM/dd/yy", "/"},         {"dddd, d. MMMM yyyy", mdy, "MM/dd/yy", "/"},
      {"d M yy", unbrauchbar, "dd.MM.yy", "."},
  };
  for (const auto& fall : faelle) {
    RegionaleEinstellungen region;
    region.kurzDatumFormat = fall.muster;
    // The separator is set from the pattern before the call. The expected separator of each
    // replaced case is that of the replacement pattern, so DatumsMusterSichern must change both
    // fields together.
    region.datumTrenner = DatumTrennerAus(fall.muster);
    DatumsMusterSichern(region, fall.ersatz);
    EXPECT_EQ(region.kurzDatumFormat, fall.ergebnis) << fall.muster;
    EXPECT_EQ(region.datumTrenner, fall.trenner) << fall.muster;
  }
}

TEST(RegionaleEinstellungen, CLibraryDateFormatBecomesAPattern) {
  // %D yields the same pattern as %m/%d/%y, and %e becomes d without a leading zero. The E
  // modifier of %Ey leaves plain yy.
  const std::pair<const char*, const char*> faelle[] = {
      {"%d.%m.%Y", "dd.MM.yyyy"}, {"%m/%d/%y", "MM/dd/yy"}, {"%Y-%m-%d", "yyyy-MM-dd"},
      {"%D", "MM/dd/yy"},         {"%e/%m/%y", "d/MM/yy"},  {"%Ey.%m.%d", "yy.MM.dd"},
  };
  for (const auto& [format, muster] : faelle) EXPECT_EQ(KurzDatumFormatAusStrftime(format), muster) << format;
}

// This runs against the machine's own locale, so it only checks what every usable region must
// have.
TEST(RegionaleEinstellungen, SystemRegionIsAlwaysUsable) {
  const auto region = SystemRegion();
  EXPECT_FALSE(region.datumTrenner.empty());
  EXPECT_FALSE(region.dezimalTrenner.empty());
  EXPECT_NE(region.dezimalTrenner, region.tausenderTrenner);
}

}  // namespace
}  // namespace kalvio
