// `kalvio-cli backup` on an accounting written byte for byte from the layouts.
#include <gtest/gtest.h>

#include <fstream>

#include "CliLauf.h"
#include "support/RohSatz.h"
#include "support/StrukturBeispiel.h"
#include "support/TempVerzeichnis.h"

namespace kalvio {
namespace {

namespace fs = std::filesystem;
using test::Lauf;

class SicherungTest : public ::testing::Test {
 protected:
  // Writes the structure, two identical 123.4500 postings and a memo file of 502 bytes, so each of
  // the three files is non-empty and differs from the others.
  void SetUp() override {
    test::RohBuchung b;
    b.datum = 40;
    b.betrag = 1234500;
    b.konto1 = 2;
    b.konto2 = 9;
    b.text = "Miete";
    dir.Schreiben("FIRMA.kal", test::BeispielDatei());
    dir.Schreiben("FIRMA.TRA", b.Neu() + b.Neu());
    dir.Schreiben("FIRMA.MEM", std::string(502, 'M'));
  }
  // The text in vorher goes ahead of the command, as the "cd ... &&" below shows, so a relative
  // target is taken from that directory.
  Lauf Sichern(const std::string& argumente, const std::string& vorher = "") {
    return test::CliStarten("--lang en --dir " + dir.Pfad().string() + " backup " + argumente, true, vorher);
  }
  test::TempVerzeichnis dir;
  test::TempVerzeichnis ziel;
};

TEST_F(SicherungTest, TheFilesArriveByteForByteInADirectoryMadeForThem) {
  // Neither level exists yet, so the backup has to create both.
  const fs::path neu = ziel.Pfad() / "2024" / "maerz";
  const Lauf lauf = Sichern("FIRMA " + neu.string());
  EXPECT_EQ(lauf.status, 0) << lauf.ausgabe;
  EXPECT_NE(lauf.ausgabe.find("The data has been saved."), std::string::npos) << lauf.ausgabe;
  std::vector<std::string> namen;
  for (const auto& eintrag : fs::directory_iterator(neu)) namen.push_back(eintrag.path().filename().string());
  std::sort(namen.begin(), namen.end());
  // Exactly the three files of the accounting arrive, nothing else.
  EXPECT_EQ(namen, (std::vector<std::string>{"FIRMA.MEM", "FIRMA.TRA", "FIRMA.kal"}));
  for (const std::string& name : namen) {
    std::ifstream kopie(neu / name, std::ios::binary);
    const std::string inhalt((std::istreambuf_iterator<char>(kopie)), std::istreambuf_iterator<char>());
    EXPECT_EQ(inhalt, dir.Lesen(name)) << name;
  }

  // A directory relative to where the command runs; the copies replace the earlier ones.
  const Lauf relativ = Sichern("FIRMA.kal kopie", "cd " + ziel.Pfad().string() + " &&");
  EXPECT_EQ(relativ.status, 0) << relativ.ausgabe;
  EXPECT_EQ(ziel.Lesen("kopie/FIRMA.TRA"), dir.Lesen("FIRMA.TRA"));
}

TEST_F(SicherungTest, RefusalsAndFailuresEndWithStatusOne) {
  ziel.Schreiben("datei", "x");
  // The accounting's own directory and a path that is an existing file are both refused, with
  // status 1 and an "Error!: " message.
  const std::string faelle[] = {dir.Pfad().string(), (ziel.Pfad() / "datei").string()};
  for (const std::string& wohin : faelle) {
    const Lauf lauf = Sichern("FIRMA " + wohin);
    EXPECT_EQ(lauf.status, 1) << wohin;
    EXPECT_NE(lauf.ausgabe.find("Error!: "), std::string::npos) << lauf.ausgabe;
  }
  // A missing target, or an accounting that does not exist, ends with status 2 and creates nothing
  // at the target.
  EXPECT_EQ(Sichern("FIRMA").status, 2);
  EXPECT_EQ(Sichern("ANDERE " + ziel.Pfad().string()).status, 2);
  EXPECT_FALSE(fs::exists(ziel.Pfad() / "ANDERE.kal"));
}

}  // namespace
}  // namespace kalvio
