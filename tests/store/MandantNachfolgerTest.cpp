/*
 * Tests MandantNachfolger, which adds a successor file name to the client register that
 * MandantDatei reads and writes. The new name goes to the first record that lists the old name,
 * ignoring case, and still has a free slot. That record also gets the new name as its last file. A
 * name that is already listed is only chosen, in its stored spelling, and a missing register
 * counts as success.
 */
#include "store/MandantNachfolger.h"

#include <gtest/gtest.h>

#include "store/MandantDatei.h"
#include "support/TempVerzeichnis.h"

namespace kalvio {
namespace {

// Every record gets the same address, so the test can check that a rewrite keeps fields besides
// the file list.
MandantSatz Mandant(const std::string& name, std::vector<std::string> dateien) {
  MandantSatz satz;
  satz.mandantName = name;
  satz.mandantDateien = std::move(dateien);
  satz.mandantAdresse = "Weg 1";
  return satz;
}

TEST(MandantNachfolger, ErsterMandantMitFreiemPlatz) {
  test::TempVerzeichnis dir;
  const MandantDatei datei(dir.Pfad());
  std::string fehler;
  const std::vector<std::string> voll(MaxMandantDateien, "FIRMA");
  ASSERT_TRUE(datei.Schreiben(1, Mandant("Andere", {"x"}), fehler));
  ASSERT_TRUE(datei.Schreiben(2, Mandant("Voll", voll), fehler));
  ASSERT_TRUE(datei.Schreiben(3, Mandant("Muster", {"b", "firma"}), fehler));
  ASSERT_TRUE(datei.Schreiben(4, Mandant("Zweiter", {"FIRMA"}), fehler));
  // Record 2 lists the old name but already holds MaxMandantDateien entries. So record 3, matching
  // "firma", takes the new name, and record 4 is left alone even though it also lists "FIRMA".
  ASSERT_TRUE(MandantNachfolger(dir.Pfad(), "FIRMA", "FIRMA25"));
  const auto saetze = datei.Lesen(fehler);
  ASSERT_TRUE(saetze);
  EXPECT_EQ((*saetze)[1].mandantDateien, voll);
  EXPECT_EQ((*saetze)[2].mandantDateien, (std::vector<std::string>{"b", "firma", "FIRMA25"}));
  EXPECT_EQ((*saetze)[2].mandantLetzteDatei, "FIRMA25");
  EXPECT_EQ((*saetze)[2].mandantAdresse, "Weg 1");
  EXPECT_EQ((*saetze)[3].mandantDateien, std::vector<std::string>{"FIRMA"});
}

TEST(MandantNachfolger, SchonEingetragenWirdNurGewaehlt) {
  test::TempVerzeichnis dir;
  const MandantDatei datei(dir.Pfad());
  std::string fehler;
  ASSERT_TRUE(datei.Schreiben(1, Mandant("Muster", {"firma", "FIRMA25"}), fehler));
  ASSERT_TRUE(MandantNachfolger(dir.Pfad(), "Firma", "Firma25"));
  const auto saetze = datei.Lesen(fehler);
  EXPECT_EQ((*saetze)[0].mandantDateien, (std::vector<std::string>{"firma", "FIRMA25"}));
  EXPECT_EQ((*saetze)[0].mandantLetzteDatei, "FIRMA25");
  // Without a register there is nothing to do.
  test::TempVerzeichnis leer;
  EXPECT_TRUE(MandantNachfolger(leer.Pfad(), "A", "B"));
}

}  // namespace
}  // namespace kalvio
