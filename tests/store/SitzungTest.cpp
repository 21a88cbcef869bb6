#include "store/Sitzung.h"

#include <gtest/gtest.h>

#include "support/SkriptOberflaeche.h"
#include "support/StrukturBeispiel.h"
#include "support/TempVerzeichnis.h"

namespace kalvio {
namespace {

// The views' choices belong to the accounting they were made in.
TEST(SitzungTest, AnotherAccountingStartsTheViewsAfreshButKeepsTheSearch) {
  test::TempVerzeichnis dir;
  test::SkriptOberflaeche ui;
  FesteUhr uhr{Zeitpunkt{2024, 6, 1, 9, 0, 0}};
  Programm programm{ui, uhr, Maschinenfakten{dir.Pfad(), dir.Pfad(), {".", "dd.MM.yy", ",", "."}, 1.0f}};
  Sitzung sitzung{programm};
  dir.Schreiben("GROSS.kal", test::BeispielDatei(test::KopfOhnePasswort(), test::GrosserKontenBlock()));
  dir.Schreiben("FIRMA.kal", test::BeispielDatei());

  ASSERT_TRUE(sitzung.Oeffnen("GROSS", std::nullopt).Geoeffnet());
  ASSERT_GT(sitzung.Offene().konten.anzahlKonten, 900);
  Ansichtswerte& ansicht = programm.ansicht;
  ansicht.ansichtKonto = 900;
  ansicht.kontoNrText = "900";
  ansicht.vonKalenderTag = 10;
  ansicht.gesuchteBuchung = 3;
  ansicht.journalVon = 1;
  ansicht.journalBis = 40;
  ansicht.suchText = "miete";

  // Nine chart lines: line 900 of the old chart is none of them.
  ASSERT_TRUE(sitzung.Oeffnen("FIRMA", std::nullopt).Geoeffnet());
  ASSERT_LT(sitzung.Offene().konten.anzahlKonten, 900);
  EXPECT_EQ(ansicht.ansichtKonto, 0);
  EXPECT_EQ(ansicht.kontoNrText, "");
  EXPECT_EQ(ansicht.vonKalenderTag, 0);
  EXPECT_EQ(ansicht.gesuchteBuchung, 0);
  EXPECT_EQ(ansicht.journalVon, 0);
  EXPECT_EQ(ansicht.journalBis, 0);
  EXPECT_EQ(ansicht.suchText, "miete") << "the search is kept for the run";

  // Forgetting the accounting (a new one from the menu) does the same.
  ansicht.ansichtKonto = 5;
  sitzung.BuchhaltungLeeren();
  EXPECT_EQ(ansicht.ansichtKonto, 0);
  EXPECT_EQ(ui.Probleme(), "");
}

}  // namespace
}  // namespace kalvio
