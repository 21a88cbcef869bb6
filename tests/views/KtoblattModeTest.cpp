/*
 * Checks the options dialog model of the account sheet against a Programm built on a temporary
 * directory and a fixed clock. With hinweisNeuberechnung at 1, loading shows the caption and two
 * option texts, with the second one selected. Clicking the first option and closing sets the flag
 * to 0 and marks the ledger's structure as changed.
 */
#include "views/KtoblattModeModell.h"

#include <gtest/gtest.h>

#include "support/SkriptOberflaeche.h"
#include "support/TempVerzeichnis.h"
#include "views/Textnummern.h"

namespace kalvio {
namespace {

class KtoblattModeTest : public ::testing::Test {
 protected:
  test::TempVerzeichnis dir;
  test::SkriptOberflaeche ui;
  FesteUhr uhr{Zeitpunkt{2024, 6, 1, 9, 0, 0}};
  Programm programm{ui, uhr, Maschinenfakten{dir.Pfad(), dir.Pfad(), {".", "dd.MM.yy", ",", "."}, 1.0f}};
};

TEST_F(KtoblattModeTest, AccountSheetOptionsSetTheRebuildHint) {
  Buchhaltung b;
  b.hinweisNeuberechnung = 1;
  KtoblattModeModell modell(programm, b);
  modell.Laden();
  EXPECT_EQ(modell.caption, "Optionen Kontoblatt");
  EXPECT_EQ(modell.optionText,
            (std::vector<std::string>{"&Ja, immer darauf hinweisen", programm.LadeText(TextNieHinweisen)}));
  EXPECT_FALSE(modell.Option(1));
  EXPECT_TRUE(modell.Option(2));
  modell.OptionKlick(1);
  modell.Schliessen();
  EXPECT_TRUE(modell.Geschlossen());
  EXPECT_EQ(b.hinweisNeuberechnung, 0);
  EXPECT_TRUE(b.strukturGeaendert);
}

}  // namespace
}  // namespace kalvio
