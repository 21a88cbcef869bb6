// What a killed `kalvio-cli` leaves behind, as the next run finds it: the
// undo file of a posting change, a half-made backup, stray temporary files.
#include <gtest/gtest.h>

#include "CliLauf.h"
#include "support/RohSatz.h"
#include "support/StrukturBeispiel.h"
#include "support/TempVerzeichnis.h"

namespace kalvio {
namespace {

namespace fs = std::filesystem;
using test::Lauf;

// Eight bytes, little-endian, as the undo files store lengths.
std::string Zahl(std::uint64_t wert) {
  std::string bytes;
  for (int i = 0; i < 8; ++i) bytes.push_back(static_cast<char>((wert >> (8 * i)) & 0xFF));
  return bytes;
}

std::string Posten(std::int64_t betrag) {
  test::RohBuchung b;
  b.datum = 40;
  b.betrag = betrag;
  b.konto1 = 2;
  b.konto2 = 9;
  b.text = "Miete";
  return b.Neu();
}

class UnterbrechungTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir.Schreiben("FIRMA.kal", test::BeispielDatei());
    dir.Schreiben("FIRMA.TRA", alt);
  }
  Lauf Cli(const std::string& argumente) {
    return test::CliStarten("--lang en --dir " + dir.Pfad().string() + " " + argumente, true);
  }
  test::TempVerzeichnis dir;
  const std::string alt = Posten(1234500) + Posten(200000);
};

TEST_F(UnterbrechungTest, APostingChangeKilledBeforeItsEndIsReportedThenUndone) {
  // Killed after the base (record 2 overwritten) and its automatic posting
  // (record 3 appended) were written: the undo file holds the old length
  // and record 2's old bytes.
  std::string undo = "KVUNDO01" + Zahl(alt.size());
  undo += std::string("\x02\0\0\0", 4) + alt.substr(82);
  dir.Schreiben(".FIRMA.TRA.undo", undo);
  dir.Schreiben("FIRMA.TRA", alt.substr(0, 82) + Posten(999) + Posten(77));
  dir.Schreiben(".FIRMA.kal.Ab12Cd", "a structure file never renamed into place");

  Lauf lauf = Cli("check FIRMA");
  EXPECT_EQ(lauf.status, 1) << lauf.ausgabe;
  EXPECT_NE(lauf.ausgabe.find("Interrupted change: "), std::string::npos) << lauf.ausgabe;
  EXPECT_TRUE(fs::exists(dir.Pfad() / ".FIRMA.TRA.undo")) << "check changes nothing";

  lauf = Cli("info FIRMA");
  EXPECT_EQ(lauf.status, 0) << lauf.ausgabe;
  EXPECT_NE(lauf.ausgabe.find("An interrupted change to the transactions was undone"), std::string::npos)
      << lauf.ausgabe;
  EXPECT_EQ(dir.Lesen("FIRMA.TRA"), alt);
  EXPECT_FALSE(fs::exists(dir.Pfad() / ".FIRMA.TRA.undo"));
  EXPECT_FALSE(fs::exists(dir.Pfad() / ".FIRMA.kal.Ab12Cd")) << "stray temporary files go at the opening";
  EXPECT_EQ(Cli("check FIRMA").status, 0);
}

TEST_F(UnterbrechungTest, AHalfMadeBackupIsPutBackWhenTheCopyIsOpened) {
  test::TempVerzeichnis ziel;
  ASSERT_EQ(Cli("backup FIRMA " + ziel.Pfad().string()).status, 0);
  const std::string kal = ziel.Lesen("FIRMA.kal");
  // A second backup killed after its posting file arrived and before its
  // structure file: its undo file names the older copy's files.
  std::string undo = "KVSATZ01";
  const auto eintrag = [&](const std::string& name, const std::string* inhalt) {
    undo += Zahl(name.size()) + name + (inhalt ? "P" + Zahl(inhalt->size()) + *inhalt : "A");
  };
  eintrag("FIRMA.MEM", nullptr);
  eintrag("FIRMA.PLA", nullptr);
  eintrag("FIRMA.TRA", &alt);
  eintrag("FIRMA.kal", &kal);
  ziel.Schreiben(".FIRMA.undo", undo);
  ziel.Schreiben("FIRMA.TRA", alt + Posten(5));
  ziel.Schreiben("FIRMA.PLA", "a planning file the older copy did not have");

  EXPECT_EQ(test::CliStarten("--lang en --dir " + ziel.Pfad().string() + " check FIRMA", true).status, 1);
  const Lauf lauf = test::CliStarten("--lang en --dir " + ziel.Pfad().string() + " info FIRMA", true);
  EXPECT_EQ(lauf.status, 0) << lauf.ausgabe;
  EXPECT_NE(lauf.ausgabe.find("An interrupted change to this accounting system was undone"), std::string::npos)
      << lauf.ausgabe;
  EXPECT_EQ(ziel.Lesen("FIRMA.TRA"), alt);
  EXPECT_FALSE(fs::exists(ziel.Pfad() / "FIRMA.PLA"));
  EXPECT_FALSE(fs::exists(ziel.Pfad() / ".FIRMA.undo"));
}

}  // namespace
}  // namespace kalvio
