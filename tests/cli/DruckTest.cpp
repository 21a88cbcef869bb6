// `kalvio-cli print ... --pdf` on the demo accounting: the sheets, one sheet
// with a range and the journal become PDF files with pages; a refused choice
// or a missing --pdf writes nothing.
#include <gtest/gtest.h>

#include <regex>

#include "CliLauf.h"
#include "support/TempVerzeichnis.h"

namespace kalvio {
namespace {

using test::Lauf;

// The page count a PDF states in its page tree.
int Seiten(const std::string& pdf) {
  int seiten = 0;
  const std::regex zahl(R"(/Type\s*/Pages\b[^>]*?/Count\s+(\d+))");
  for (std::sregex_iterator i(pdf.begin(), pdf.end(), zahl), ende; i != ende; ++i)
    seiten = std::max(seiten, std::stoi((*i)[1].str()));
  return seiten;
}

class DruckCliTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(test::CliStarten("demo " + dir.Pfad().string()).status, 0);
    if (Drucken("sheets DEMO --pdf " + (dir.Pfad() / "probe.pdf").string()).ausgabe.find("built with Qt") !=
        std::string::npos)
      GTEST_SKIP() << "kalvio-cli is built without Qt";
  }
  // `vorher`: shell commands before the run.
  Lauf Drucken(const std::string& argumente, const std::string& vorher = "") {
    return test::CliStarten("--lang de --date-format dd.MM.yy --decimal , --thousands . --dir " + dir.Pfad().string() +
                                " print " + argumente,
                            true, vorher + " env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM");
  }
  test::TempVerzeichnis dir;
};

TEST_F(DruckCliTest, WritesPdfsWithPagesWithoutADisplay) {
  struct Fall {
    std::string argumente;
    int mindestSeiten;
  };
  for (const Fall& f : {Fall{"sheets DEMO", 2}, Fall{"sheet DEMO 1000 --from 1.1. --to 31.3.", 1},
                        Fall{"journal DEMO --order date", 1}, Fall{"plan DEMO 4000", 1}, Fall{"planmemo DEMO", 1}}) {
    const std::string pdf = (dir.Pfad() / "aus.pdf").string();
    const Lauf lauf = Drucken(f.argumente + " --pdf " + pdf);
    ASSERT_EQ(lauf.status, 0) << f.argumente << ": " << lauf.ausgabe;
    const std::string inhalt = dir.Lesen("aus.pdf");
    EXPECT_TRUE(inhalt.starts_with("%PDF")) << f.argumente;
    EXPECT_GE(Seiten(inhalt), f.mindestSeiten) << f.argumente;
    std::filesystem::remove(pdf);
  }
}

TEST_F(DruckCliTest, RefusalsWriteNoFile) {
  const std::string pdf = (dir.Pfad() / "nein.pdf").string();
  EXPECT_EQ(Drucken("sheet DEMO 1000").status, 2);                 // no --pdf
  EXPECT_EQ(Drucken("ledger DEMO --pdf " + pdf).status, 2);        // no such report
  EXPECT_EQ(Drucken("sheet DEMO 999999 --pdf " + pdf).status, 1);  // the dialog refuses the account
  EXPECT_EQ(Drucken("plan DEMO 1000 --pdf " + pdf).status, 1);     // no planning for an asset
  EXPECT_FALSE(std::filesystem::exists(pdf));
}

// Nothing to print (an accounting without postings: no sheet, no journal
// line): the user is told, the status says it failed, no file is written.
TEST_F(DruckCliTest, AnEmptyRangeIsSaidAndWritesNoFile) {
  ASSERT_EQ(
      test::CliStarten("--date-format dd.MM.yy --dir " + dir.Pfad().string() + " new LEER --from 1.1.24 --to 31.12.24")
          .status,
      0);
  const std::string pdf = (dir.Pfad() / "leer.pdf").string();
  for (const std::string bericht : {"sheets", "journal"}) {
    const Lauf lauf = Drucken(bericht + " LEER --pdf " + pdf);
    EXPECT_EQ(lauf.status, 1) << bericht << ": " << lauf.ausgabe;
    EXPECT_NE(lauf.ausgabe.find("Im gewählten Bereich gibt es nichts zu drucken."), std::string::npos)
        << bericht << ": " << lauf.ausgabe;
    EXPECT_FALSE(std::filesystem::exists(pdf)) << bericht;
  }
}

// The printout takes the file's name only when complete: a failure (the file
// size limit of the shell, which holds for root as well) leaves an older file
// as it was, and no temporary file anywhere.
TEST_F(DruckCliTest, AFailedPrintoutLeavesAnOlderFileAsItWas) {
  // Qt keeps its runtime directory under TMPDIR unless told otherwise.
  namespace fs = std::filesystem;
  fs::create_directory(dir.Pfad() / "tmp");
  fs::create_directory(dir.Pfad() / "run");
  fs::permissions(dir.Pfad() / "run", fs::perms::owner_all);
  const std::string temp =
      "TMPDIR=" + (dir.Pfad() / "tmp").string() + " XDG_RUNTIME_DIR=" + (dir.Pfad() / "run").string() + " ";
  dir.Schreiben("alt.pdf", "alt");
  const auto vorher = dir.Namen();
  const Lauf lauf =
      Drucken("journal DEMO --pdf " + (dir.Pfad() / "alt.pdf").string(), "trap '' XFSZ; ulimit -f 0; " + temp);
  EXPECT_EQ(lauf.status, 1) << lauf.ausgabe;
  EXPECT_NE(lauf.ausgabe.find("Der Ausdruck konnte nicht abgeschlossen werden"), std::string::npos) << lauf.ausgabe;
  EXPECT_EQ(dir.Lesen("alt.pdf"), "alt");
  EXPECT_EQ(dir.Namen(), vorher);
  EXPECT_TRUE(fs::is_empty(dir.Pfad() / "tmp"));

  const Lauf ersetzt = Drucken("journal DEMO --pdf " + (dir.Pfad() / "alt.pdf").string(), temp);
  EXPECT_EQ(ersetzt.status, 0) << ersetzt.ausgabe;
  EXPECT_TRUE(dir.Lesen("alt.pdf").starts_with("%PDF"));
  EXPECT_EQ(dir.Namen(), vorher);
  EXPECT_TRUE(fs::is_empty(dir.Pfad() / "tmp"));

  // A complete printout that cannot be written where it is to go.
  const Lauf voll = Drucken("journal DEMO --pdf /dev/full", temp);
  EXPECT_EQ(voll.status, 1);
  EXPECT_NE(voll.ausgabe.find("/dev/full: cannot be written"), std::string::npos) << voll.ausgabe;
  EXPECT_TRUE(fs::is_empty(dir.Pfad() / "tmp"));
}

}  // namespace
}  // namespace kalvio
