/*
 * Tests the calculator model behind the key sequences the user types, the number it starts with,
 * and the number it hands back. A target is registered by form name with callbacks that read the
 * caller's field, write it and report the return. An empty name opens the calculator with no
 * target. Keys come one character at a time through Taste, and the display uses a decimal point
 * whatever the machine's separators. The fixture's field and return counter let each test check
 * what was taken over.
 */
#include <gtest/gtest.h>

#include "posting/RechnerModell.h"
#include "support/SkriptOberflaeche.h"
#include "support/TempVerzeichnis.h"

namespace kalvio {
namespace {

class RechnerTest : public ::testing::Test {
 protected:
  // Both targets share the same field callbacks. The currency target has kurs set and keeps every
  // decimal on take-over, as the take-over cases show.
  RechnerTest() {
    RechnerZiel ziel;
    ziel.lesen = [this] { return feld; };
    ziel.schreiben = [this](const std::string& text) { feld = text; };
    ziel.zurueck = [this] { ++zurueck; };
    programm.Rechnerfelder().Eintragen("Buchen_Form", ziel);
    ziel.kurs = true;
    programm.Rechnerfelder().Eintragen("CurrencyDefForm", ziel);
  }
  void TearDown() override { EXPECT_EQ(ui.Probleme(), ""); }

  // Display 0 rounds to two decimals, 1 to whole numbers and 2 to three, as
  // TakeOverInTheAmountDisplay shows.
  RechnerModell Rechner(std::string ziel = "Buchen_Form", int darstellung = 0) {
    RechnerModell modell(programm, std::move(ziel), darstellung);
    modell.Laden();
    return modell;
  }
  static void Tippen(RechnerModell& rechner, std::string_view tasten) {
    for (char c : tasten) rechner.Taste(c);
  }

  test::TempVerzeichnis dir;
  test::SkriptOberflaeche ui;
  FesteUhr uhr{Zeitpunkt{2024, 6, 1, 9, 0, 0}};
  // German separators: decimal comma, thousands point.
  Programm programm{ui, uhr, Maschinenfakten{dir.Pfad(), dir.Pfad(), {".", "dd.MM.yy", ",", "."}, 1.0f}};
  std::string feld;
  int zurueck = 0;
};

TEST_F(RechnerTest, KeySequences) {
  struct Fall {
    const char* tasten;
    const char* anzeige;
  };
  // 'e' clears only the current entry and 'c' clears everything. A second operator replaces the
  // first, and a second point is ignored. '%' takes that percentage of the first number, 'r'
  // rounds to two decimals with halves away from zero, and unknown keys such as 'x' or '?' do
  // nothing.
  const Fall faelle[] = {
      {"", "0."},
      {"7+5==", "12"},
      {"05", "05"},
      {"1..5", "1.5"},
      {".5", "0.5"},
      {"12*3-6=", "30"},
      {"3+*2=", "6"},
      {"200+10%=", "220"},
      {"200+10%", "20"},
      {"7+5e3=", "10"},
      {"7+5e", "0."},
      {"2.346r", "2.35"},
      {"0-2.344=r", "-2.34"},
      {"2.345r", "2.35"},
      {"1/3=", "0.333333333333333"},
      {"99999999*99999999=", "9.9999998E+15"},
      {"12+3c", "0."},
      {"5x?", "5"},
  };
  for (const Fall& fall : faelle) {
    SCOPED_TRACE(fall.tasten);
    RechnerModell rechner = Rechner("");
    Tippen(rechner, fall.tasten);
    EXPECT_EQ(rechner.Anzeige(), fall.anzeige);
    EXPECT_FALSE(rechner.Geschlossen());
  }
}

// The message carries the title "Calculator" with a warning symbol, and the display keeps the
// dividend.
TEST_F(RechnerTest, DivisionByZeroKeepsTheFirstNumber) {
  ui.ErwarteMeldung("Can't divide by zero");
  RechnerModell rechner = Rechner();
  Tippen(rechner, "9/0=");
  EXPECT_EQ(rechner.Anzeige(), "9");
  ASSERT_EQ(ui.meldungen.size(), 1u);
  EXPECT_EQ(ui.meldungen[0].titel, "Calculator");
  EXPECT_EQ(ui.meldungen[0].symbol, Symbol::Warnung);
}

TEST_F(RechnerTest, StartsFromTheCallersField) {
  struct Fall {
    const char* feld;
    const char* tasten;
    const char* anzeige;
  };
  // The field is read with German separators, so "1.5" is no valid number and starts at 0. A blank
  // field shows the empty display "0.". Digits typed next extend the number read, and 'c' returns
  // to it.
  const Fall faelle[] = {
      {"100", "", "100"},         {"100", "5", "1005"},      {"100", "+5=", "105"},
      {"100,50", ".7", "100.57"}, {"1.234,5", "", "1234.5"}, {"-12,25", "", "-12.25"},
      {"abc", "", "0"},           {"1.5", "", "0"},          {"0,123456789", "", "0.123456789"},
      {"   ", "", "0."},          {"100", "*3=c", "100"},
  };
  for (const Fall& fall : faelle) {
    SCOPED_TRACE(std::string(fall.feld) + " " + fall.tasten);
    feld = fall.feld;
    RechnerModell rechner = Rechner();
    EXPECT_TRUE(rechner.UebernahmeAktiv());
    Tippen(rechner, fall.tasten);
    EXPECT_EQ(rechner.Anzeige(), fall.anzeige);
  }
}

TEST_F(RechnerTest, TakeOverInTheAmountDisplay) {
  struct Fall {
    const char* ziel;
    int darstellung;
    const char* tasten;
    const char* feld;
  };
  // 'u' writes the display into the field with a decimal comma and no thousands separator, and 'n'
  // writes it negated. The currency target keeps all decimals, while the posting form rounds to
  // its display. Both close the calculator and call the return once.
  const Fall faelle[] = {
      {"Buchen_Form", 0, "1234.5678u", "1234,57"},
      {"Buchen_Form", 0, "1234.5678n", "-1234,57"},
      {"Buchen_Form", 1, "1234.5u", "1235"},
      {"Buchen_Form", 2, "1234.5678u", "1234,568"},
      {"Buchen_Form", 0, "1/3=u", "0,33"},
      {"CurrencyDefForm", 0, "1.23456789u", "1,23456789"},
      {"CurrencyDefForm", 0, "1/3=n", "-0,333333333333333"},
      {"CurrencyDefForm", 0, "0.0000001u", "0,0000001"},
  };
  for (const Fall& fall : faelle) {
    SCOPED_TRACE(fall.tasten);
    feld.clear();
    zurueck = 0;
    RechnerModell rechner = Rechner(fall.ziel, fall.darstellung);
    Tippen(rechner, fall.tasten);
    EXPECT_EQ(feld, fall.feld);
    EXPECT_TRUE(rechner.Geschlossen());
    EXPECT_EQ(zurueck, 1);
  }
}

TEST_F(RechnerTest, TakeOverOutOfRangeIsRefused) {
  for (const char* ziel : {"Buchen_Form", "CurrencyDefForm"}) {
    SCOPED_TRACE(ziel);
    // When the result is out of range, the field keeps its text, the calculator stays open and no
    // return is reported.
    ui.ErwarteMeldung("Betrag ausserhalb");
    feld = "7";
    RechnerModell rechner = Rechner(ziel);
    Tippen(rechner, "*999999999999999=u");
    EXPECT_EQ(feld, "7");
    EXPECT_FALSE(rechner.Geschlossen());
    EXPECT_EQ(zurueck, 0);
  }
}

TEST_F(RechnerTest, WithoutAFieldNothingIsTakenOver) {
  RechnerModell hauptfenster = Rechner("");
  EXPECT_FALSE(hauptfenster.UebernahmeAktiv());
  // With no target, 'u' is ignored, while 'a' closes the calculator.
  Tippen(hauptfenster, "5u");
  EXPECT_FALSE(hauptfenster.Geschlossen());
  Tippen(hauptfenster, "a");
  EXPECT_TRUE(hauptfenster.Geschlossen());

  // The caller's window went away while the calculator was open.
  feld = "3";
  RechnerModell rechner = Rechner();
  // Removing the target while the calculator is open disables take-over. Neither TakeOver nor Quit
  // then touches the field or reports a return.
  programm.Rechnerfelder().Austragen("Buchen_Form");
  EXPECT_FALSE(rechner.UebernahmeAktiv());
  rechner.TakeOver(false);
  EXPECT_EQ(feld, "3");
  rechner.Quit();
  EXPECT_EQ(zurueck, 0);
}

}  // namespace
}  // namespace kalvio
