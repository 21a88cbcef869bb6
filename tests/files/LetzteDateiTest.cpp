/*
 * The last accounting opened is kept in LASTSYS.NAM as a name of 12 bytes, encoded in Windows-1252
 * and blank-padded. A name too long for the 12 bytes leaves the record blank, and a blank record
 * reads back as no name. Reading finds the file in any letter case and also accepts zero padding.
 */
#include "files/LetzteDatei.h"

#include <gtest/gtest.h>

#include "support/TempVerzeichnis.h"

namespace kalvio {
namespace {

namespace fs = std::filesystem;

TEST(LetzteDateiTest, RemembersANameThatFitsAndBlanksOneThatDoesNot) {
  test::TempVerzeichnis dir;
  EXPECT_EQ(LetzteDateiLesen(dir.Pfad()), "");
  ASSERT_TRUE(LetzteDateiSchreiben(dir.Pfad(), "Müller.kal"));
  EXPECT_EQ(dir.Lesen("LASTSYS.NAM"), "M\xFCller.kal  ");
  EXPECT_EQ(LetzteDateiLesen(dir.Pfad()), "Müller.kal");
  // Fourteen bytes do not fit, so the record becomes blanks rather than a cut name.
  ASSERT_TRUE(LetzteDateiSchreiben(dir.Pfad(), "LANGERNAME.kal"));
  EXPECT_EQ(dir.Lesen("LASTSYS.NAM"), std::string(12, ' '));
  EXPECT_EQ(LetzteDateiLesen(dir.Pfad()), "");
  // Written on Windows: another case, padded with zeros.
  fs::remove(dir.Pfad() / "LASTSYS.NAM");
  dir.Schreiben("lastsys.nam", std::string("FIRMA.KAL\0\0\0", 12));
  EXPECT_EQ(LetzteDateiLesen(dir.Pfad()), "FIRMA.KAL");
}

}  // namespace
}  // namespace kalvio
