/*
 * Drives the posting-form options window against a fixed clock and a temporary directory, checking
 * its captions, which of its six options are selected for the stored posting-form values, and what
 * each click writes back into the accounting and the output settings. Each test builds the window
 * on the fixture's accounting and calls Laden before reading or clicking options.
 */
#include <gtest/gtest.h>

#include "posting/TextmodeModell.h"
#include "support/SkriptOberflaeche.h"
#include "support/TempVerzeichnis.h"

namespace kalvio {
namespace {

class TextmodeTest : public ::testing::Test {
 protected:
  // The states of options 1 to 6 in order, read at call time, so changes to the accounting made
  // after Laden show up without reloading.
  std::vector<bool> Optionen(const TextmodeModell& fenster) const {
    std::vector<bool> gewaehlt;
    for (int n = 1; n <= 6; ++n) gewaehlt.push_back(fenster.Option(n));
    return gewaehlt;
  }

  test::TempVerzeichnis dir;
  test::SkriptOberflaeche ui;
  FesteUhr uhr{Zeitpunkt{2024, 6, 1, 9, 0, 0}};
  Programm programm{ui, uhr, Maschinenfakten{dir.Pfad(), dir.Pfad(), {".", "dd.MM.yy", ",", "."}, 1.0f}};
  Buchhaltung b;
};

TEST_F(TextmodeTest, LoadSelectsTheStoredValues) {
  TextmodeModell fenster(programm, b);
  fenster.Laden();
  EXPECT_EQ(fenster.caption, "Optionen Buchungsformular");
  EXPECT_EQ(fenster.frameText[2], "Belegnummer-Eingabefeld:");
  EXPECT_EQ(fenster.optionText[0], "&Einfügemodus");
  EXPECT_EQ(fenster.optionText[5], "&Ja");
  // Never stored: insert mode, obligatory text, no voucher field.
  EXPECT_EQ(Optionen(fenster), (std::vector<bool>{true, false, true, false, true, false}));

  // The options come in pairs: 1/2 for the overwrite mode, 3/4 for the text, 5/6 for the voucher
  // field. A stored 2 for the text selects neither 3 nor 4.
  b.ueberschreibModus = 1;
  b.textFakultativ = 2;  // neither option
  b.belegnummerFeld = 1;
  EXPECT_EQ(Optionen(fenster), (std::vector<bool>{false, true, false, false, false, true}));
}

TEST_F(TextmodeTest, ClicksTakeEffectAtOnceAndStayAfterCancel) {
  TextmodeModell fenster(programm, b);
  fenster.Laden();
  fenster.OptionKlick(2);
  fenster.OptionKlick(4);
  fenster.OptionKlick(6);
  fenster.Schliessen();  // Abbrechen
  EXPECT_TRUE(fenster.Geschlossen());
  EXPECT_EQ(b.ueberschreibModus, 1);
  EXPECT_EQ(b.textFakultativ, 1);
  EXPECT_EQ(b.belegnummerFeld, 1);
  EXPECT_TRUE(b.strukturGeaendert);
}

TEST_F(TextmodeTest, VoucherFieldOffSwitchesOffTheVoucherColumn) {
  b.belegnummerFeld = 1;
  programm.ausgabe.belegeAnzeigen = 1;
  TextmodeModell fenster(programm, b);
  fenster.Laden();
  fenster.OptionKlick(5);
  EXPECT_EQ(b.belegnummerFeld, 0);
  EXPECT_EQ(programm.ausgabe.belegeAnzeigen, 0);
  // Switched on again, the column stays off until the account sheet asks for it.
  fenster.OptionKlick(6);
  EXPECT_EQ(b.belegnummerFeld, 1);
  EXPECT_EQ(programm.ausgabe.belegeAnzeigen, 0);
}

}  // namespace
}  // namespace kalvio
