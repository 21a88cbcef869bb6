/*
 * Checks the main window's model against a session on an accounting written into a temporary
 * directory. SetUp writes the structure file and a booking file that holds two identical raw
 * bookings, and TearDown fails any test that leaves problems reported on the scripted interface.
 * The members are built in declaration order, so the program is built from the interface, clock
 * and directory, the session from the program, and the window model from both.
 */
#include <gtest/gtest.h>

#include "app/MainMenuModell.h"
#include "frame/Fensternamen.h"
#include "support/RohSatz.h"
#include "support/SkriptOberflaeche.h"
#include "support/StrukturBeispiel.h"
#include "support/TempVerzeichnis.h"

namespace kalvio {
namespace {

// The main window's model on the session's open accounting, as the program
// has it.
class MainMenuSitzungTest : public ::testing::Test {
 protected:
  void SetUp() override {
    test::RohBuchung b;
    b.datum = 67;
    b.betrag = 1234500;
    b.konto1 = 2;
    b.konto2 = 9;
    dir.Schreiben("FIRMA.kal", test::BeispielDatei());
    // Two copies of the same record, which is why the status line counts two entered bookings.
    dir.Schreiben("FIRMA.TRA", b.Neu() + b.Neu());
    // The hook only sets a flag, which the end of the first test checks.
    hauptfenster.haken.beenden = [this] { beendet = true; };
  }
  void TearDown() override { EXPECT_EQ(ui.Probleme(), ""); }

  test::TempVerzeichnis dir;
  test::SkriptOberflaeche ui;
  FesteUhr uhr{Zeitpunkt{2024, 6, 1, 9, 0, 0}};
  Programm programm{ui, uhr, Maschinenfakten{dir.Pfad(), dir.Pfad(), {".", "dd.MM.yy", ",", "."}, 1.0f}};
  Sitzung sitzung{programm};
  MainMenuModell hauptfenster{programm, sitzung};
  bool beendet = false;
};

TEST_F(MainMenuSitzungTest, TheMainWindowShowsAndSavesTheOpenAccounting) {
  hauptfenster.MenueAktualisieren();
  EXPECT_EQ(hauptfenster.Bild().caption, "");
  EXPECT_FALSE(hauptfenster.Benutzbar("Buchen"));

  // The menus follow the opened accounting only after MenueAktualisieren is called again.
  ASSERT_TRUE(sitzung.Oeffnen("FIRMA", std::nullopt).Geoeffnet());
  hauptfenster.MenueAktualisieren();
  EXPECT_EQ(hauptfenster.Bild().caption, "FIRMA");
  EXPECT_EQ(hauptfenster.Bild().statusText, "Eingegebene Buchungen: 2    Verfügbare Buchungen: 32.698");
  EXPECT_TRUE(hauptfenster.Benutzbar("Buchen"));
  EXPECT_TRUE(hauptfenster.Benutzbar("Ansch_Konto"));
  // Before any change, the three-decimal mode is ticked as read from the opened accounting.
  EXPECT_TRUE(hauptfenster.Zustand("Optionen_BetrDarst_DreiDez").abgehakt);

  // Choosing a mode sets it on the open accounting and marks the structure changed; the following
  // Aktivieren writes the structure and clears the mark.
  hauptfenster.Eintrag("Optionen_BetrDarst_Ganzzahlig");
  EXPECT_EQ(sitzung.Offene().betragsDarstellung, 1);
  EXPECT_TRUE(hauptfenster.Zustand("Optionen_BetrDarst_Ganzzahlig").abgehakt);
  EXPECT_TRUE(sitzung.Offene().strukturGeaendert);
  hauptfenster.Aktivieren();
  EXPECT_FALSE(sitzung.Offene().strukturGeaendert);
  // The written structure file must now hold the new mode 1 in its text.
  EXPECT_NE(dir.Lesen("FIRMA.kal").find("\r\n 1 \r\n 2  2  3 \r\n"), std::string::npos) << "amount display 1";

  // The end of the program lets go of the files.
  hauptfenster.ProgrammBeenden();
  EXPECT_TRUE(beendet);
  EXPECT_EQ(sitzung.Offene().buchungsdatei, nullptr);
  EXPECT_FALSE(sitzung.Offene().StrukturGesperrt());
}

// The period window forgets the open accounting only once the new one has
// been written; until then it stays open, locked and in the menus.
TEST_F(MainMenuSitzungTest, ANewAccountingFromTheMenuKeepsTheOpenOneWhileItIsSetUp) {
  ASSERT_TRUE(sitzung.Oeffnen("FIRMA", std::nullopt).Geoeffnet());
  bool periode = false;
  // A handler registered under the period window's name only records the call, so Datei_Neu can be
  // checked without that window running.
  programm.Fenster().Eintragen(fensternamen::Buchperiode_Form, {[&](const FensterAufruf&) { periode = true; }, {}, {}});
  hauptfenster.Eintrag("Datei_Neu");
  EXPECT_TRUE(periode);
  // The output flag marks that a new accounting is being set up, while the old one stays open and
  // locked.
  EXPECT_TRUE(programm.ausgabe.neueBuchhaltung);
  EXPECT_TRUE(sitzung.Offen());
  EXPECT_TRUE(sitzung.Offene().StrukturGesperrt());
  hauptfenster.MenueAktualisieren();
  EXPECT_EQ(hauptfenster.Bild().caption, "FIRMA");
  EXPECT_TRUE(hauptfenster.Benutzbar("Buchen"));
}

}  // namespace
}  // namespace kalvio
