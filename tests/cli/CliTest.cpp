// kalvio-cli run as a user would: a real process, its output and exit code.
#include <gtest/gtest.h>
#include <fstream>
#include <sstream>

#include "CliLauf.h"
#include "support/TempVerzeichnis.h"

namespace {

using kalvio::test::Lauf;

// The default of CliStarten drops stderr, so the outputs compared below hold stdout only.
Lauf Starten(const std::string& argumente) { return kalvio::test::CliStarten(argumente); }

std::string DateiLesen(const std::string& pfad) {
  // Read in binary mode so that the file matches the texts output byte for byte, line endings
  // included.
  std::ifstream datei(pfad, std::ios::binary);
  std::ostringstream inhalt;
  inhalt << datei.rdbuf();
  return inhalt.str();
}

TEST(Cli, OneTextInTheChosenLanguage) {
  EXPECT_EQ(Starten("--lang en text 827").ausgabe, "Do you want to exit from Kalvio?\n");
  EXPECT_EQ(Starten("--lang de text 827").ausgabe, "Kalvio beenden?\n");
  const Lauf passwort = Starten("--lang fr text 931");
  EXPECT_EQ(passwort.ausgabe, "Pas de trémas ni de lettres accentuées, s'il vous plaît !\n");
  EXPECT_EQ(passwort.status, 0);
}

TEST(Cli, TheWholeTableIsTheDataFileOfEachLanguage) {
  // The texts command must reproduce each language's data file exactly.
  for (const char* sprache : {"de", "en", "fr", "es", "da"}) {
    const Lauf lauf = Starten(std::string("--lang ") + sprache + " texts");
    EXPECT_EQ(lauf.status, 0);
    EXPECT_EQ(lauf.ausgabe, DateiLesen(std::string(KALVIO_TEXTE_DIR) + "/" + sprache + ".tsv")) << sprache;
  }
}

TEST(Cli, LanguageComesFromTheSettingsFileUnlessGiven) {
  kalvio::test::TempVerzeichnis dir;
  // The length argument keeps the embedded NUL in the seven bytes. The run reading this file must
  // print what --lang fr prints, and an explicit --lang still wins.
  dir.Schreiben("KALVIO.INI", std::string("     \x02\x00", 7));
  const std::string franzoesisch = Starten("--lang fr text 10").ausgabe;
  EXPECT_NE(franzoesisch, "Mitteilung\n");
  EXPECT_EQ(Starten("--dir " + dir.Pfad().string() + " text 10").ausgabe, franzoesisch);
  EXPECT_EQ(Starten("--dir " + dir.Pfad().string() + " --lang de text 10").ausgabe, "Mitteilung\n");
  // Reading never creates or changes the settings file.
  kalvio::test::TempVerzeichnis leer;
  // Run only for its side effect: an empty directory must stay without KALVIO.INI.
  Starten("--dir " + leer.Pfad().string() + " text 10");
  EXPECT_FALSE(std::filesystem::exists(leer.Pfad() / "KALVIO.INI"));
}

TEST(Cli, BadCallsEndWithStatusTwo) {
  // Covers unknown commands, unknown options, options or commands missing their value, extra or
  // non-numeric arguments, and an unsupported date format.
  const char* const falsch[] = {
      "",      "frobnicate", "--lang xx text 10",          "text", "text abc", "text 1 2", "--bogus text 10",
      "--dir", "texts now",  "--date-format yyyy text 10",
  };
  for (const char* argumente : falsch) EXPECT_EQ(Starten(argumente).status, 2) << argumente;
  const Lauf hilfe = Starten("--help");
  EXPECT_EQ(hilfe.status, 0);
  EXPECT_NE(hilfe.ausgabe.find("Usage: kalvio-cli"), std::string::npos);
}

TEST(Cli, OutputThatCannotBeWrittenFailsTheRun) {
  kalvio::test::TempVerzeichnis dir;
  // The demo gives the report commands an accounting to read.
  ASSERT_EQ(Starten("demo " + dir.Pfad().string()).status, 0);
  const std::string d = "--dir " + dir.Pfad().string() + " ";
  for (const std::string befehl : {"balances DEMO", "journal DEMO", "chart DEMO", "info DEMO", "check DEMO",
                                   "sheet DEMO 1000", "texts", "text 10", "--help"}) {
    SCOPED_TRACE(befehl);
    EXPECT_EQ(kalvio::test::CliStartenAusgabeNach(d + befehl, "/dev/null").status, 0);
    const Lauf voll = kalvio::test::CliStartenAusgabeNach(d + befehl, "/dev/full");
    EXPECT_EQ(voll.status, 1);
    EXPECT_NE(voll.ausgabe.find("kalvio-cli: cannot write to standard output"), std::string::npos) << voll.ausgabe;
  }
  // An accounting that cannot be read keeps its status; a closed output fails as well.
  EXPECT_EQ(kalvio::test::CliStartenAusgabeNach(d + "balances NICHTDA", "/dev/full").status, 2);
  // "&-" turns the redirect into >&-, which closes standard output.
  EXPECT_EQ(kalvio::test::CliStartenAusgabeNach(d + "info DEMO", "&-").status, 1);
}

}  // namespace
