/*
 * Checks the built-in text table and its access through Texte. Each built-in block must load and
 * carry the same ids as German. Each translation must keep the German text's accelerators and edge
 * blanks and stay within CP1252. Texte adds the language offset, and a text missing from a
 * language falls back to German. The block file format's escapes are checked as well.
 */
#include "texts/Texttabelle.h"

#include <gtest/gtest.h>
#include <algorithm>

#include "base/Texte.h"
#include "platform/Windows1252.h"

namespace kalvio {
namespace {

const Texttabelle& Tabelle() { return Texttabelle::Eingebaut(); }

TEST(Texttabelle, EveryBuiltInBlockIsWellFormed) {
  for (int nr = 0; nr < AnzahlSprachen; ++nr) {
    Texttabelle t;
    // Each built-in block must load into a fresh table with BlockLaden returning 0.
    EXPECT_EQ(t.BlockLaden(nr, EingebauterBlock(nr)), 0) << SprachKuerzel[nr];
  }
}

TEST(Texttabelle, EveryLanguageHasEveryText) {
  const auto deutsch = Tabelle().Ids(0);
  EXPECT_GT(deutsch.size(), 900u);
  for (int nr = 1; nr < AnzahlSprachen; ++nr) EXPECT_EQ(Tabelle().Ids(nr), deutsch) << SprachKuerzel[nr];
}

TEST(Texttabelle, TranslationsKeepAcceleratorsBlanksAndTheCharacterSet) {
  // The given English joins text 1277, a number and text 1278 with a full stop.
  const std::vector<int> ausnahmenFuehrendesBlank = {5000 + 1278};
  for (int nr = 0; nr < AnzahlSprachen; ++nr) {
    for (const TextId id : Tabelle().Ids(nr)) {
      const std::string_view deutsch = Tabelle().Text(id);
      const std::string_view text = Tabelle().Text(id + nr * SprachBlockGroesse);
      const std::string wo = std::string(SprachKuerzel[nr]) + " " + std::to_string(id);
      EXPECT_TRUE(InCp1252Darstellbar(text)) << wo;
      EXPECT_EQ(std::count(text.begin(), text.end(), '&'), std::count(deutsch.begin(), deutsch.end(), '&')) << wo;
      // Empty counts like a trailing blank, so an empty German text allows only an empty or
      // blank-ended translation.
      EXPECT_EQ(text.empty() || text.back() == ' ', deutsch.empty() || deutsch.back() == ' ') << wo;
      if (std::find(ausnahmenFuehrendesBlank.begin(), ausnahmenFuehrendesBlank.end(), id + nr * SprachBlockGroesse) ==
          ausnahmenFuehrendesBlank.end()) {
        EXPECT_EQ(text.substr(0, 1) == " ", deutsch.substr(0, 1) == " ") << wo;
      }
    }
  }
}

TEST(Texttabelle, LadeTextAddsTheLanguageOffset) {
  Texte texte(Tabelle(), 0);
  EXPECT_EQ(texte.LadeText(10), "Mitteilung");
  EXPECT_EQ(texte.LadeText(827), "Kalvio beenden?");
  // An unused id and an out-of-range id both yield an empty string instead of failing.
  EXPECT_EQ(texte.LadeText(9), "");      // never used
  EXPECT_EQ(texte.LadeText(-5000), "");  // nonsense never fails
  texte.SprachNrSetzen(1);
  EXPECT_EQ(texte.LadeText(10), "Message");
  EXPECT_EQ(texte.LadeText(827), "Do you want to exit from Kalvio?");
  EXPECT_EQ(texte.LadeText(931), "No umlauts or accented letters, please!");
  EXPECT_EQ(texte.LadeText(634), "KALHENG.HLP");
  texte.SprachNrSetzen(3);
  EXPECT_EQ(texte.LadeText(634), "KALHESP.HLP");
  EXPECT_EQ(texte.LadeText(175), " ref. #####");
}

// The About box (text 823) names this program and the system it runs on, in every language.
TEST(Texttabelle, AboutTextSpeaksOfThisProgramOnLinux) {
  for (int nr = 0; nr < AnzahlSprachen; ++nr) {
    const std::string_view text = Tabelle().Text(823 + nr * SprachBlockGroesse);
    EXPECT_TRUE(text.starts_with("Kalvio ") && text.ends_with(" Linux")) << SprachKuerzel[nr] << ": " << text;
  }
}

TEST(Texttabelle, ATextALanguageLacksComesInGerman) {
  Texttabelle t;
  ASSERT_EQ(t.BlockLaden(0, "5\tnur deutsch\n6\tbeide\n"), 0);
  ASSERT_EQ(t.BlockLaden(2, "6\tles deux\n"), 0);
  const Texte franzoesisch(t, 2);
  EXPECT_EQ(franzoesisch.LadeText(5), "nur deutsch");
  EXPECT_EQ(franzoesisch.LadeText(6), "les deux");
  // Absent in both languages gives an empty string.
  EXPECT_EQ(franzoesisch.LadeText(7), "");
}

TEST(Texttabelle, FileFormatEscapes) {
  Texttabelle t;
  // The file holds a backslash and n, which loading turns into a newline; the \r of a CRLF ending
  // is dropped, and leading and trailing blanks stay.
  EXPECT_EQ(t.BlockLaden(2, "10\tzwei\\nZeilen\r\n11\tback\\\\slash\n\nkaputt\n12\t  blanks  \n"), 4);
  EXPECT_EQ(t.Text(10010), "zwei\nZeilen");
  EXPECT_EQ(t.Text(10011), "back\\slash");
  EXPECT_EQ(t.Text(10012), "  blanks  ");
  // TextMaskieren escapes newline, backslash and tab, the reverse of what loading undoes.
  EXPECT_EQ(TextMaskieren("a\nb\\c\td"), "a\\nb\\\\c\\td");
}

}  // namespace
}  // namespace kalvio
