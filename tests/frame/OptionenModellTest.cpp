// The option windows' model: frames of any number of options over one
// setting each; the texts follow one another in the text table.
#include "frame/OptionenModell.h"

#include <gtest/gtest.h>

#include "support/SkriptOberflaeche.h"
#include "support/TempVerzeichnis.h"

namespace kalvio {
namespace {

class OptionenModellTest : public ::testing::Test {
 protected:
  std::vector<bool> Optionen(const OptionenModell& modell) const {
    std::vector<bool> gewaehlt;
    for (int n = 0; n <= modell.Optionen() + 1; ++n) gewaehlt.push_back(modell.Option(n));
    return gewaehlt;
  }

  test::TempVerzeichnis dir;
  test::SkriptOberflaeche ui;
  FesteUhr uhr{Zeitpunkt{2024, 6, 1, 9, 0, 0}};
  Programm programm{ui, uhr, Maschinenfakten{dir.Pfad(), dir.Pfad(), {".", "dd.MM.yy", ",", "."}, 1.0f}};
};

TEST_F(OptionenModellTest, FramesOfThreeOptionsSetTheirOwnSetting) {
  int erste = 2, zweite = 5;
  bool geaendert = false;
  std::vector<int> geklickt;
  OptionenModell modell(programm, {.caption = 792,
                                   .abbrechen = 790,
                                   .ersterRahmen = 790,
                                   .ersteOption = 790,
                                   .optionenJeRahmen = 3,
                                   .einstellungen = {&erste, &zweite},
                                   .geaendert = &geaendert,
                                   .nachKlick = [&](int n) { geklickt.push_back(n); }});
  modell.Laden();
  EXPECT_EQ(modell.frameText, (std::vector<std::string>{programm.LadeText(790), programm.LadeText(791)}));
  ASSERT_EQ(modell.optionText.size(), 6u);
  EXPECT_EQ(modell.optionText[2], programm.LadeText(792));
  // Option 0 and 7 do not exist; a value of 5 selects none of the second frame.
  EXPECT_EQ(Optionen(modell), (std::vector<bool>{false, false, false, true, false, false, false, false}));

  modell.OptionKlick(7);
  EXPECT_FALSE(geaendert);
  modell.OptionKlick(5);
  EXPECT_EQ(erste, 2);
  EXPECT_EQ(zweite, 1);
  EXPECT_TRUE(geaendert);
  EXPECT_EQ(geklickt, std::vector<int>{5});
  EXPECT_EQ(Optionen(modell), (std::vector<bool>{false, false, false, true, false, true, false, false}));
}

}  // namespace
}  // namespace kalvio
