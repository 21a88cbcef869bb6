/*
 * Tests the accounting-list window model against a temporary directory, a scripted user interface
 * and a fixed clock. Each test loads the model through Modell(), drives it with its click, button
 * and key methods, and checks the picture it exposes through Bild(), the shared Sitzung and the
 * ablauf log. The hide callback always logs to ablauf, but window show and close calls are logged
 * only for names a test has registered with Eintragen.
 */
#include "store/FileFormModell.h"

#include <gtest/gtest.h>

#include "files/LetzteDatei.h"
#include "store/Sitzung.h"
#include "support/SkriptOberflaeche.h"
#include "support/StrukturBeispiel.h"
#include "support/TempVerzeichnis.h"

namespace kalvio {
namespace {

namespace fs = std::filesystem;

class FileFormModellTest : public ::testing::Test {
 protected:
  // Each test ends by requiring that the scripted interface reports no problems, which is why the
  // tests announce each expected message with ErwarteMeldung before the action that shows it.
  void TearDown() override { EXPECT_EQ(ui.Probleme(), ""); }

  // Records what the window and the registry were asked to do.
  void Eintragen(const std::string& name) {
    // The show handler logs the name it was called with, the close handler logs the registered
    // name, and the third handler stays empty.
    programm.Fenster().Eintragen(name, {[this](const FensterAufruf& a) { ablauf.push_back("zeigen:" + a.name); },
                                        [this, name] { ablauf.push_back("schliessen:" + name); },
                                        {}});
  }
  // Loads once on construction; tests call Laden again when they need the directory read anew.
  FileFormModell Modell() {
    FileFormModell modell(programm, sitzung, [this] { ablauf.push_back("verbergen"); });
    modell.Laden();
    return modell;
  }

  test::TempVerzeichnis dir;
  test::SkriptOberflaeche ui;
  FesteUhr uhr{Zeitpunkt{2024, 6, 1, 9, 0, 0}};
  // Both paths of the machine facts point at the temporary directory, so the listed and opened
  // accountings live there.
  Programm programm{ui, uhr, Maschinenfakten{dir.Pfad(), dir.Pfad(), {".", "dd.MM.yy", ",", "."}, 1.0f}};
  Sitzung sitzung{programm};
  std::vector<std::string> ablauf;
};

// Only regular files ending in .kal in any case are listed, sorted without regard to case;
// notiz.txt, alt.kal.bak, "...kal" and the directory ordner.kal are left out.
TEST_F(FileFormModellTest, ListsTheStructureFilesAndSelectsTheOneOpenedLast) {
  for (const char* name : {"zeta.kal", "Alpha.KAL", "beta.kal", "notiz.txt", "alt.kal.bak", "...kal"})
    dir.Schreiben(name, test::BeispielDatei());
  fs::create_directory(dir.Pfad() / "ordner.kal");

  LetzteDateiSchreiben(dir.Pfad(), "BETA.kal");
  FileFormModell modell = Modell();
  const FileFormBild& bild = modell.Bild();
  EXPECT_EQ(bild.caption, "Liste der Buchhaltungen");
  EXPECT_EQ(bild.ladenText, "Oeffnen");
  EXPECT_EQ(bild.neueBuchText, "&Neue Buchhaltung");
  EXPECT_EQ(bild.abbrechenText, "Abbrechen");
  EXPECT_EQ(bild.mandantenText, "&Mandanten");
  EXPECT_EQ(bild.fileList, (std::vector<std::string>{"Alpha.KAL", "beta.kal", "zeta.kal"}));
  // The remembered name BETA.kal matches beta.kal without regard to case, at index 1 of
  // {Alpha.KAL, beta.kal, zeta.kal}.
  EXPECT_EQ(bild.fileListIndex, 1);
  EXPECT_TRUE(bild.ladenAktiv);

  // The accounting opened last has been deleted since.
  LetzteDateiSchreiben(dir.Pfad(), "weg.kal");
  modell.Laden();
  // A remembered name without a matching file leaves nothing selected and the open button
  // disabled.
  EXPECT_EQ(bild.fileListIndex, -1);
  EXPECT_FALSE(bild.ladenAktiv);
  modell.Enter();  // nothing to open
  // Index 7 lies outside the three entries and changes neither the selection nor the button.
  modell.FileListKlick(7);
  EXPECT_FALSE(bild.ladenAktiv);
  modell.FileListKlick(2);
  EXPECT_EQ(bild.fileListIndex, 2);
  EXPECT_TRUE(bild.ladenAktiv);
  EXPECT_FALSE(sitzung.Offen()) << "a selection opens nothing";
  EXPECT_TRUE(ablauf.empty());
}

// A damaged file shows a message, keeps the window open, re-reads the list so Neu.kal appears, and
// keeps the tried entry selected.
TEST_F(FileFormModellTest, AnOpeningClosesTheWindowAFailedOneKeepsItWithTheListReadAgain) {
  dir.Schreiben("Firma.kal", test::BeispielDatei());
  dir.Schreiben("Kaputt.kal", test::BeispielDatei().substr(0, 300));
  Eintragen("FileForm");
  FileFormModell modell = Modell();
  modell.FileListKlick(1);
  dir.Schreiben("Neu.kal", test::BeispielDatei());
  ui.ErwarteMeldung("beschädigt");
  modell.LadenButton();
  EXPECT_FALSE(modell.Bild().schliessen);
  EXPECT_FALSE(sitzung.Offen());
  EXPECT_EQ(modell.Bild().fileList, (std::vector<std::string>{"Firma.kal", "Kaputt.kal", "Neu.kal"}));
  EXPECT_EQ(modell.Bild().fileListIndex, 1) << "the accounting just tried";

  modell.FileListKlick(0);
  modell.Enter();
  EXPECT_TRUE(modell.Bild().schliessen);
  EXPECT_TRUE(sitzung.Offen());
  // The session path is the directory joined with the name without its .kal extension.
  EXPECT_EQ(sitzung.Offene().buchhaltungsPfad, dir.Pfad() / "Firma");
  EXPECT_EQ(LetzteDateiLesen(dir.Pfad()), "Firma.kal");
  // The model hides itself before the registered window is closed.
  EXPECT_EQ(ablauf, (std::vector<std::string>{"verbergen", "schliessen:FileForm"}));
}

// Without a registered Buchperiode_Form, NeueBuchButton only shows a message; once it is
// registered, the open accounting is saved, forgotten and the period window shown for caller
// FileListe.
TEST_F(FileFormModellTest, ANewAccountingForgetsTheOpenOneOnlyWhenThePeriodWindowIsThere) {
  dir.Schreiben("Firma.kal", test::BeispielDatei());
  ASSERT_TRUE(sitzung.Oeffnen("Firma", std::nullopt).Geoeffnet());
  FileFormModell modell = Modell();

  ui.ErwarteMeldung("Neue Buchhaltung");
  modell.NeueBuchButton();
  EXPECT_TRUE(sitzung.Offen());
  EXPECT_FALSE(modell.Bild().schliessen);

  Eintragen("Buchperiode_Form");
  // A changed structure with a recognizable header lets the file contents prove that the
  // accounting was saved before it was forgotten.
  sitzung.Offene().strukturGeaendert = true;
  sitzung.Offene().kopfzeile = "Vorher gesichert";
  modell.NeueBuchButton();
  EXPECT_FALSE(sitzung.Offen());
  EXPECT_NE(dir.Lesen("Firma.kal").find("Vorher gesichert"), std::string::npos);
  EXPECT_TRUE(programm.ausgabe.neueBuchhaltung);
  EXPECT_EQ(programm.ausgabe.aufrufer, "FileListe");
  EXPECT_TRUE(modell.Bild().schliessen);
  EXPECT_EQ(ablauf, (std::vector<std::string>{"verbergen", "zeigen:Buchperiode_Form"}));
}

// Mandanten only reports a message until MandantForm is registered; it then shows that window
// without hiding this one.
TEST_F(FileFormModellTest, EscClosesAndClientsOpenTheirWindow) {
  FileFormModell modell = Modell();
  ui.ErwarteMeldung("Mandanten");
  modell.Mandanten();
  Eintragen("MandantForm");
  modell.Mandanten();
  EXPECT_EQ(ablauf, (std::vector<std::string>{"zeigen:MandantForm"}));
  EXPECT_FALSE(modell.Bild().schliessen);
  modell.Esc();
  EXPECT_TRUE(modell.Bild().schliessen);
}

}  // namespace
}  // namespace kalvio
