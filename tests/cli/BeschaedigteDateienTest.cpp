// `kalvio-cli check`, `info` and `balances` on damaged and strange files:
// what stands where a data file should be, records that point off the chart,
// broken links to automatic postings, damaged memo and planning files. The
// check is to say what the opening does.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "CliLauf.h"
#include "support/RohSatz.h"
#include "support/StrukturBeispiel.h"
#include "support/TempVerzeichnis.h"

namespace kalvio {
namespace {

namespace fs = std::filesystem;
using test::Lauf;
using test::RohBuchung;

// Lines of the sample chart: 1 heading AKTIVEN, 2 Kasse, 3 Sammelkonto,
// 6 Miete, 8 empty, 9 Erlöse; nine lines in all.
constexpr std::int16_t Aktiven = 1, Kasse = 2, Sammel = 3, Miete = 6, Leer = 8, Erloese = 9;

// A run that waits on a FIFO or reads /dev/zero would never end: the
// timeout turns that into a failure (status 124).
Lauf Starten(const test::TempVerzeichnis& dir, const std::string& argumente) {
  return test::CliStarten("--lang en --date-format dd.MM.yy --dir " + dir.Pfad().string() + " " + argumente, true,
                          "timeout 60");
}

bool Enthaelt(const Lauf& lauf, const std::string& text) { return lauf.ausgabe.find(text) != std::string::npos; }

std::string Memo(std::int16_t bezug, const std::string& text) {
  return test::RohSatz().I16(bezug).Text(text, 500).Bytes();
}

std::string Planung(std::int64_t januar) {
  test::RohSatz satz;
  satz.I64(januar);
  for (int i = 1; i < 36; ++i) satz.I64(10000);
  return satz.Bytes();
}

// The balances output summed exactly, in ten-thousandths.
std::int64_t Summe(const std::string& ausgabe) {
  std::int64_t summe = 0;
  std::size_t stelle = 0;
  while ((stelle = ausgabe.find('\t', stelle)) != std::string::npos) {
    const std::string betrag = ausgabe.substr(stelle + 1, ausgabe.find('\n', stelle) - stelle - 1);
    const auto punkt = betrag.find('.');
    const bool negativ = betrag[0] == '-';
    const std::int64_t ganz = std::stoll(betrag.substr(0, punkt));
    const std::int64_t teil = std::stoll(betrag.substr(punkt + 1));
    summe += ganz * 10000 + (negativ ? -teil : teil);
    ++stelle;
  }
  return summe;
}

class BeschaedigteDateien : public ::testing::Test {
 protected:
  void Anlegen(const std::string& buchungen) {
    dir.Schreiben("FIRMA.kal", test::BeispielDatei());
    dir.Schreiben("FIRMA.TRA", buchungen);
  }
  fs::path Pfad(const std::string& name) const { return dir.Pfad() / name; }
  test::TempVerzeichnis dir;
};

// A data file that is no regular file, or larger than its format
// allows, is refused by name at once, by the check and the opening alike.
TEST_F(BeschaedigteDateien, StrangeFilesAreRefusedByNameWithoutWaitingOrReadingThemWhole) {
  struct Fall {
    const char* name;
    const char* datei;  // which file is replaced
    std::function<void(const fs::path&)> anlegen;
    const char* grund;
  };
  // A sparse file: nothing of it is to be read.
  auto duenn = [](std::uintmax_t groesse) {
    return [groesse](const fs::path& p) {
      std::ofstream{p};
      fs::resize_file(p, groesse);
    };
  };
  const Fall faelle[] = {
      {"directory", "FIRMA.TRA", [](const fs::path& p) { fs::create_directory(p); }, "Is a directory"},
      {"FIFO", "FIRMA.TRA", [](const fs::path& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0); }, "not a regular file"},
      {"device", "FIRMA.TRA", [](const fs::path& p) { fs::create_symlink("/dev/zero", p); }, "not a regular file"},
      {"symlink loop", "FIRMA.TRA", [](const fs::path& p) { fs::create_symlink(p.filename(), p); },
       "Too many levels of symbolic links"},
      // 32700 records and a whole one more.
      {"beyond the capacity", "FIRMA.TRA", duenn(32701 * 82), "2681482 bytes, more than the 2681481 bytes"},
      {"5 GiB", "FIRMA.TRA", duenn(std::uintmax_t{5} << 30), "5368709120 bytes"},
      {"structure FIFO", "FIRMA.kal", [](const fs::path& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0); },
       "not a regular file"},
      {"structure device", "FIRMA.kal", [](const fs::path& p) { fs::create_symlink("/dev/zero", p); },
       "not a regular file"},
      {"structure of 17 MiB", "FIRMA.kal", duenn(std::uintmax_t{17} << 20), "17825792 bytes"},
  };
  for (const Fall& fall : faelle) {
    SCOPED_TRACE(fall.name);
    test::TempVerzeichnis frisch;
    frisch.Schreiben("FIRMA.kal", test::BeispielDatei());
    frisch.Schreiben("FIRMA.TRA", test::RohPosten(67, 10000, Kasse, Erloese).Neu());
    fs::remove(frisch.Pfad() / fall.datei);
    fall.anlegen(frisch.Pfad() / fall.datei);
    const std::string name = (frisch.Pfad() / fall.datei).string();
    for (const char* befehl : {"check FIRMA", "info FIRMA", "balances FIRMA"}) {
      SCOPED_TRACE(befehl);
      const Lauf lauf = Starten(frisch, befehl);
      EXPECT_EQ(lauf.status, 2) << lauf.ausgabe;
      EXPECT_TRUE(Enthaelt(lauf, name + ": " + fall.grund)) << lauf.ausgabe;
    }
  }
}

TEST_F(BeschaedigteDateien, AChartImportFileThatIsNoRegularFileIsRefusedByName) {
  dir.Schreiben("FIRMA.kal", test::BeispielDatei());
  fs::create_directory(Pfad("plan"));
  ASSERT_EQ(::mkfifo(Pfad("fifo").c_str(), 0600), 0);
  for (const char* name : {"plan", "fifo"}) {
    const Lauf lauf = Starten(dir, "chart-import FIRMA " + Pfad(name).string());
    EXPECT_EQ(lauf.status, 2) << lauf.ausgabe;
    EXPECT_TRUE(Enthaelt(lauf, Pfad(name).string() + ": ")) << lauf.ausgabe;
  }
  EXPECT_EQ(dir.Lesen("FIRMA.kal"), test::BeispielDatei());
}

// Records whose account field points past the chart, at a heading or
// at an empty line pass the record check; they are problems of the check,
// reported once by the opening, and left out of the balances with their
// records unchanged.
TEST_F(BeschaedigteDateien, PostingsOffTheChartAreReportedAndKeptOutOfTheBalances) {
  const std::string buchungen = test::RohPosten(67, 1000000, Kasse, Erloese).Neu() +  // sound
                                test::RohPosten(68, 2500, 12, Kasse).Neu() +          // past the nine lines
                                test::RohPosten(69, 700, Miete, Aktiven).Neu() +      // a heading
                                test::RohPosten(70, 300, Leer, Kasse).Neu() +         // an empty line
                                test::RohPosten(71, -5000, -Sammel, Miete).Neu();     // sound, a sign in the field
  Anlegen(buchungen);

  const Lauf pruefung = Starten(dir, "check FIRMA");
  EXPECT_EQ(pruefung.status, 1) << pruefung.ausgabe;
  for (int nr : {2, 3, 4})
    EXPECT_TRUE(Enthaelt(pruefung, "Record " + std::to_string(nr) +
                                       ": Not a posting account of the chart of accounts (left out of the balances)\n"))
        << pruefung.ausgabe;
  EXPECT_FALSE(Enthaelt(pruefung, "Record 1:")) << pruefung.ausgabe;
  EXPECT_FALSE(Enthaelt(pruefung, "Record 5:")) << pruefung.ausgabe;
  EXPECT_TRUE(Enthaelt(pruefung, "3 problem(s) found.")) << pruefung.ausgabe;

  const Lauf salden = Starten(dir, "balances FIRMA");
  EXPECT_EQ(salden.status, 0) << salden.ausgabe;
  const std::string meldung = "their records remain unchanged: 2, 3, 4\n";
  ASSERT_TRUE(Enthaelt(salden, meldung)) << salden.ausgabe;
  EXPECT_EQ(salden.ausgabe.find(meldung), salden.ausgabe.rfind(meldung)) << "reported once";
  EXPECT_EQ(Summe(salden.ausgabe.substr(salden.ausgabe.find(meldung) + meldung.size())), 0) << salden.ausgabe;
  EXPECT_TRUE(Enthaelt(salden, "1000\t100.0000\n")) << salden.ausgabe;
  EXPECT_TRUE(Enthaelt(salden, "1090\t-0.5000\n")) << salden.ausgabe;
  EXPECT_EQ(dir.Lesen("FIRMA.TRA"), buchungen);
}

// The check says what the opening does.
TEST_F(BeschaedigteDateien, CheckAndOpeningAgree) {
  // An old-layout posting file with an illegal date: the opening converts it
  // and discards the record; the check says so before.
  dir.Schreiben("ALT.kal", test::FruehereVersion(0));
  dir.Schreiben("ALT.TRA",
                test::RohPosten(400, 300000, Miete, Kasse).Alt() + test::RohPosten(100, 300000, Miete, Kasse).Alt());
  const Lauf pruefung = Starten(dir, "check ALT");
  EXPECT_EQ(pruefung.status, 1) << pruefung.ausgabe;
  EXPECT_TRUE(Enthaelt(pruefung, "Posting file: old layout, converted at the next opening\n")) << pruefung.ausgabe;
  EXPECT_TRUE(Enthaelt(pruefung, "Record 1: Illegal date\n")) << pruefung.ausgabe;
  EXPECT_TRUE(Enthaelt(pruefung, "1 problem(s) found.")) << pruefung.ausgabe;
  const Lauf oeffnen = Starten(dir, "info ALT");
  EXPECT_EQ(oeffnen.status, 0) << oeffnen.ausgabe;
  EXPECT_TRUE(Enthaelt(oeffnen, "Transaction no.  1: Illegal date")) << oeffnen.ausgabe;
  EXPECT_EQ(Starten(dir, "check ALT").status, 0);

  // A posting file that is a symlink loop: both refuse it.
  Anlegen("");
  fs::remove(Pfad("FIRMA.TRA"));
  fs::create_symlink("FIRMA.TRA", Pfad("FIRMA.TRA"));
  EXPECT_EQ(Starten(dir, "check FIRMA").status, 2);
  EXPECT_EQ(Starten(dir, "info FIRMA").status, 2);
}

// A posting and its automatic tax or discount posting link each
// other; a link that does not hold both ways is a problem of the check.
TEST_F(BeschaedigteDateien, BrokenLinksToAutomaticPostingsAreProblems) {
  RohBuchung basis = test::RohPosten(67, 1000000, Kasse, Erloese);
  basis.steuerVerweis = 2;
  RohBuchung steuer = test::RohPosten(67, 75000, Kasse, Erloese);
  steuer.istSteuer = -1;
  steuer.steuerVerweis = 1;
  RohBuchung ohneSteuer = test::RohPosten(68, 1000000, Kasse, Erloese);  // its tax posting was never written
  ohneSteuer.steuerVerweis = 5;
  RohBuchung skonto = test::RohPosten(69, 2000, Kasse, Erloese);  // its base does not know it
  skonto.istSkonto = -1;
  skonto.skontoVerweis = 1;
  Anlegen(basis.Neu() + steuer.Neu() + ohneSteuer.Neu() + skonto.Neu());
  const Lauf lauf = Starten(dir, "check FIRMA");
  EXPECT_EQ(lauf.status, 1) << lauf.ausgabe;
  EXPECT_TRUE(Enthaelt(lauf, "Record 3: its tax posting 5 does not link back to it\n")) << lauf.ausgabe;
  EXPECT_TRUE(Enthaelt(lauf, "Record 4: discount posting whose base posting 1 does not link back to it\n"))
      << lauf.ausgabe;
  EXPECT_TRUE(Enthaelt(lauf, "2 problem(s) found.")) << lauf.ausgabe;
}

// A missing posting file is made empty by the opening; it is a problem
// when the memos or the old posting file show that there were postings.
TEST_F(BeschaedigteDateien, AMissingPostingFileIsAProblemWhenThereWerePostings) {
  dir.Schreiben("FIRMA.kal", test::BeispielDatei());
  const Lauf neu = Starten(dir, "check FIRMA");
  EXPECT_EQ(neu.status, 0) << neu.ausgabe;
  EXPECT_TRUE(Enthaelt(neu, "Posting file: missing; the next opening creates an empty one\n")) << neu.ausgabe;

  dir.Schreiben("FIRMA.MEM", Memo(3, "Rechnung folgt"));
  const Lauf verloren = Starten(dir, "check FIRMA");
  EXPECT_EQ(verloren.status, 1) << verloren.ausgabe;
  EXPECT_TRUE(Enthaelt(verloren, "Posting file: missing, but memos of postings or the old posting file show"))
      << verloren.ausgabe;
  EXPECT_TRUE(Enthaelt(verloren, "Memo file: record 1: memo of a transaction that does not exist\n"))
      << verloren.ausgabe;

  fs::remove(Pfad("FIRMA.MEM"));
  dir.Schreiben("FIRMA.TRA.ALT", test::RohPosten(100, 300000, Miete, Kasse).Alt());
  EXPECT_EQ(Starten(dir, "check FIRMA").status, 1);
  EXPECT_FALSE(fs::exists(Pfad("FIRMA.TRA")));
}

// Damaged memo and planning files. The check names each damaged
// record; the opening uses what is readable, says what it skipped, and
// changes neither file.
TEST_F(BeschaedigteDateien, DamagedMemoAndPlanningFilesAreReportedAndTheReadablePartKept) {
  const std::string heilMemo = Memo(1, "Beleg fehlt") + Memo(-6, "Miete steigt");
  const std::string heilPlanung = Planung(10000) + Planung(20000);
  struct Fall {
    const char* name;
    std::string memo;
    std::string planung;
    const char* befund;
  };
  const Fall faelle[] = {
      {"memo cut", heilMemo.substr(0, 700), heilPlanung, "Memo file: record 2: incomplete last record\n"},
      {"memo of posting 257", Memo(257, "x") + heilMemo, heilPlanung,
       "Memo file: record 1: memo of a transaction that does not exist\n"},
      {"memo of line 40", heilMemo + Memo(-40, "x"), heilPlanung,
       "Memo file: record 3: memo of a chart of accounts line that does not exist\n"},
      {"memo twice", heilMemo + Memo(1, "y"), heilPlanung,
       "Memo file: record 3: second memo of the same transaction or account\n"},
      {"memo with NUL", Memo(1, std::string("Beleg\0fehlt", 11)) + Memo(-6, "z"), heilPlanung,
       "Memo file: record 1: control characters in the text, read as blanks\n"},
      {"planning cut", heilMemo, heilPlanung.substr(0, 300), "Planning file: record 2: incomplete last record\n"},
      {"planning of wrong length", heilMemo, heilPlanung + "x", "Planning file: record 3: incomplete last record\n"},
      {"planning amount flipped", heilMemo, Planung(10000) + Planung(INT64_MIN + 1),
       "Planning file: record 2: amount outside the permitted range, read as zero\n"},
  };
  for (const Fall& fall : faelle) {
    SCOPED_TRACE(fall.name);
    test::TempVerzeichnis frisch;
    frisch.Schreiben("FIRMA.kal", test::BeispielDatei());
    RohBuchung mitMemo = test::RohPosten(67, 1000000, Kasse, Erloese);
    mitMemo.kennzeichen = 'M';
    frisch.Schreiben("FIRMA.TRA", mitMemo.Neu());
    frisch.Schreiben("FIRMA.MEM", fall.memo);
    frisch.Schreiben("FIRMA.PLA", fall.planung);

    const Lauf pruefung = Starten(frisch, "check FIRMA");
    EXPECT_EQ(pruefung.status, 1) << pruefung.ausgabe;
    EXPECT_TRUE(Enthaelt(pruefung, fall.befund)) << pruefung.ausgabe;
    EXPECT_TRUE(Enthaelt(pruefung, "1 problem(s) found.")) << pruefung.ausgabe;

    const Lauf oeffnen = Starten(frisch, "info FIRMA");
    EXPECT_EQ(oeffnen.status, 0) << oeffnen.ausgabe;
    const std::string datei = (frisch.Pfad() / (fall.memo == heilMemo ? "FIRMA.PLA" : "FIRMA.MEM")).string();
    EXPECT_TRUE(Enthaelt(oeffnen,
                         "This file is damaged. What can be read is used, the rest is skipped; the file "
                         "remains unchanged. " +
                             datei + ": record "))
        << oeffnen.ausgabe;
    EXPECT_EQ(frisch.Lesen("FIRMA.MEM"), fall.memo);
    EXPECT_EQ(frisch.Lesen("FIRMA.PLA"), fall.planung);
  }
  // Sound files: nothing to tell.
  Anlegen(test::RohPosten(67, 1000000, Kasse, Erloese).Neu());
  dir.Schreiben("FIRMA.MEM", heilMemo);
  dir.Schreiben("FIRMA.PLA", heilPlanung);
  EXPECT_EQ(Starten(dir, "check FIRMA").status, 0);
  EXPECT_FALSE(Enthaelt(Starten(dir, "info FIRMA"), "damaged"));
}

}  // namespace
}  // namespace kalvio
