/*
 * Tests the backup-target window model, which copies the accounting's files to the chosen
 * directory when Ok is pressed. SetUp places an accounting FIRMA, with its .kal file and an empty
 * .TRA file, in the source directory. Geladen builds each model over the shared letztesZiel
 * string, so a successful backup leaves its target there for the next model.
 */
#include "store/FrmPathModell.h"

#include <gtest/gtest.h>

#include <cerrno>

#include "ledger/Buchhaltung.h"
#include "support/SkriptOberflaeche.h"
#include "support/StrukturBeispiel.h"
#include "support/TempVerzeichnis.h"

namespace kalvio {
namespace {

class FrmPathModellTest : public ::testing::Test {
 protected:
  void SetUp() override {
    quelle.Schreiben("FIRMA.kal", test::BeispielDatei());
    quelle.Schreiben("FIRMA.TRA", "");
    buchhaltung.buchhaltungsPfad = quelle.Pfad() / "FIRMA";
  }
  void TearDown() override { EXPECT_EQ(ui.Probleme(), ""); }
  // Options stay default unless a test injects a write function; "/home/anna" is the start path
  // used when no target is remembered.
  FrmPathModell Geladen(SicherungsOptionen optionen = {}) {
    FrmPathModell modell(programm, buchhaltung, letztesZiel, std::move(optionen));
    modell.Laden("/home/anna");
    return modell;
  }

  test::TempVerzeichnis quelle;
  test::TempVerzeichnis ziel;
  test::SkriptOberflaeche ui;
  FesteUhr uhr{Zeitpunkt{}};
  Programm programm{ui, uhr, Maschinenfakten{quelle.Pfad(), quelle.Pfad(), {".", "dd.MM.yy", ",", "."}, 1.0f}};
  Buchhaltung buchhaltung;
  std::string letztesZiel;
};

TEST_F(FrmPathModellTest, StartsAtHomeAndNextTimeAtTheLastTarget) {
  FrmPathModell m = Geladen();
  const FrmPathBild& bild = m.Bild();
  EXPECT_EQ(bild.caption, "Datensicherung");
  EXPECT_EQ(bild.lblPrompt, "Geben Sie ein Verzeichnis ein oder wählen Sie eines aus.");
  EXPECT_EQ(bild.lblPath, "Pfad:");
  EXPECT_EQ(bild.lblDirs, "Verzeichnis:");
  EXPECT_EQ(bild.cmdOK, "OK");
  EXPECT_EQ(bild.cmdCancel, "Abbrechen");
  EXPECT_EQ(bild.txtPath, "/home/anna");
  EXPECT_TRUE(bild.pfadMarkieren);

  m.VerzeichnisGewaehlt(ziel.Pfad().string());
  EXPECT_EQ(bild.txtPath, ziel.Pfad().string());
  ui.ErwarteMeldung("Die Daten wurden gesichert.");
  m.Ok();
  EXPECT_TRUE(bild.schliessen);
  EXPECT_EQ(ziel.Lesen("FIRMA.kal"), quelle.Lesen("FIRMA.kal"));
  // A fresh model now starts at the remembered target rather than the home path.
  EXPECT_EQ(Geladen().Bild().txtPath, ziel.Pfad().string());
}

// A relative path is refused with a message, and a missing directory is offered for creation,
// where Nein keeps the window open with the path selected; Cancel remembers nothing.
TEST_F(FrmPathModellTest, ARefusedTargetOrNoToTheNewDirectoryKeepsTheWindowOpen) {
  FrmPathModell m = Geladen();
  m.PfadGeaendert("relativ/pfad");
  ui.ErwarteMeldung("nicht bestimmen");
  m.Ok();
  EXPECT_FALSE(m.Bild().schliessen);
  EXPECT_TRUE(m.Bild().pfadMarkieren);

  m.PfadGeaendert((ziel.Pfad() / "neu").string());
  ui.ErwarteMeldung("existiert nicht", Antwort::Nein);
  m.Ok();
  EXPECT_FALSE(m.Bild().schliessen);
  EXPECT_TRUE(m.Bild().pfadMarkieren);

  m.Abbrechen();
  EXPECT_TRUE(m.Bild().schliessen);
  EXPECT_EQ(letztesZiel, "");
}

TEST_F(FrmPathModellTest, AFailedCopyEndsTheBackupAndIsNotRemembered) {
  SicherungsOptionen voll;
  // Every write fails with ENOSPC, which the model reports as a full disk before ending the window
  // without remembering the target.
  voll.schreiben = [](int, const void*, std::size_t) -> ssize_t {
    errno = ENOSPC;
    return -1;
  };
  FrmPathModell m = Geladen(voll);
  m.PfadGeaendert(ziel.Pfad().string());
  ui.ErwarteMeldung("Nicht genügend Platz auf Disk!");
  m.Ok();
  EXPECT_TRUE(m.Bild().schliessen);
  EXPECT_EQ(letztesZiel, "");
}

// The limit counts characters, not bytes: "/" plus 300 two-byte characters keeps the slash and 239
// characters, 1 + 478 bytes.
TEST_F(FrmPathModellTest, ThePathKeepsAtMost240Characters) {
  FrmPathModell m = Geladen();
  const std::string ae = "\xC3\xA4";  // two bytes, one character
  std::string lang = "/";
  for (int i = 0; i < 300; ++i) lang += ae;
  m.PfadGeaendert(lang);
  EXPECT_EQ(m.Bild().txtPath.size(), 1 + 239 * ae.size());
  m.PfadGeaendert("/kurz");
  EXPECT_EQ(m.Bild().txtPath, "/kurz");
}

}  // namespace
}  // namespace kalvio
