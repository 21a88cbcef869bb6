/*
 * Tests the program frame's settings record, text table and help keys through a scripted user
 * interface, a fixed clock and a temporary directory passed as both paths. As the tests show, the
 * record holds a five-character start-screen field, then a language byte and a zero byte, and
 * bytes after it are kept. Texts and the help file name follow the chosen language. TearDown fails
 * any test for which ui.Probleme() returns text.
 */
#include "frame/Programm.h"

#include <gtest/gtest.h>

#include "app/LogoModell.h"
#include "base/Textnummern.h"
#include "support/SkriptOberflaeche.h"
#include "support/TempVerzeichnis.h"

namespace kalvio {
namespace {

using namespace std::string_literals;

class ProgrammTest : public ::testing::Test {
 protected:
  // Each call builds a fresh Programm on the same directory and clock, so a second call stands for
  // the next program start.
  Programm Neu() { return Programm(ui, uhr, Maschinenfakten{dir.Pfad(), dir.Pfad(), {}, 1.0f}); }
  void TearDown() override { EXPECT_EQ(ui.Probleme(), ""); }

  test::TempVerzeichnis dir;
  test::SkriptOberflaeche ui;
  FesteUhr uhr{Zeitpunkt{2026, 12, 12, 9, 0, 0}};
};

TEST_F(ProgrammTest, AMissingSettingsFileIsCreatedEmptyAndMeansGermanWithStartScreen) {
  Programm programm = Neu();
  LogoModell logo(programm);
  logo.Laden();
  // The first load creates the settings file empty. An empty record counts as language 0 with the
  // start screen shown.
  EXPECT_EQ(dir.Lesen("KALVIO.INI"), "");
  EXPECT_EQ(programm.SprachNr(), 0);
  EXPECT_FALSE(logo.Ueberspringen());
  EXPECT_EQ(logo.nichtMehrZeigenText, "Diesen Startbildschirm nicht mehr zeigen");
  EXPECT_EQ(logo.informationText, "Weitere &Informationen");
  EXPECT_EQ(logo.versionText, "Version  6.76");
  EXPECT_TRUE(logo.deutscheBilder);
}

TEST_F(ProgrammTest, ReadsTheRecordWhateverTheFileNameCase) {
  // The lowercase name is found and used, and no uppercase copy appears. Language byte 1 gives a
  // text offset of 5000.
  dir.Schreiben("kalvio.ini", "12345\x01\x00"s);
  Programm programm = Neu();
  LogoModell logo(programm);
  logo.Laden();
  EXPECT_EQ(programm.SprachNr(), 1);
  EXPECT_EQ(programm.SprachOffset(), 5000);
  EXPECT_TRUE(logo.Ueberspringen());
  EXPECT_FALSE(logo.deutscheBilder);
  EXPECT_EQ(logo.versionText, "Version  6.76");
  EXPECT_FALSE(std::filesystem::exists(dir.Pfad() / "KALVIO.INI"));
}

TEST_F(ProgrammTest, ALanguageOutsideTheFiveStaysGerman) {
  // Language byte 7 lies outside the languages, so the number and offset stay 0 and the German
  // text is returned.
  dir.Schreiben("KALVIO.INI", "     \x07\x00"s);
  Programm programm = Neu();
  programm.EinstellungenLaden();
  EXPECT_EQ(programm.SprachNr(), 0);
  EXPECT_EQ(programm.SprachOffset(), 0);
  EXPECT_EQ(programm.LadeText(827), "Kalvio beenden?");
}

TEST_F(ProgrammTest, StartScreenChoicesAreWrittenAtOnceByteForByte) {
  Programm programm = Neu();
  LogoModell logo(programm);
  logo.Laden();
  logo.NichtMehrZeigen();
  // Both calls write the same record: NichtMehrZeigen hides the screen whatever it was before.
  EXPECT_EQ(dir.Lesen("KALVIO.INI"), "12345\x00\x00"s);
  logo.NichtMehrZeigen();  // unticking still hides it
  EXPECT_EQ(dir.Lesen("KALVIO.INI"), "12345\x00\x00"s);

  StartOptModell optionen(programm);
  EXPECT_EQ(optionen.caption, "Programmstartbildschirm");
  EXPECT_EQ(optionen.rahmenText, "Programmstartbildschirm:");
  optionen.Zeigen();
  // Zeigen blanks the five-character field and NichtZeigen writes it back. Each call writes the
  // file at once.
  EXPECT_EQ(dir.Lesen("KALVIO.INI"), "     \x00\x00"s);
  optionen.NichtZeigen();
  EXPECT_EQ(dir.Lesen("KALVIO.INI"), "12345\x00\x00"s);

  Programm naechsterStart = Neu();
  LogoModell naechstesLogo(naechsterStart);
  naechstesLogo.Laden();
  EXPECT_TRUE(naechstesLogo.Ueberspringen());
}

TEST_F(ProgrammTest, TheLanguageSwitchChangesTextsHelpFileAndSettings) {
  // The bytes after the record survive the language change, which rewrites only the language byte.
  dir.Schreiben("KALVIO.INI", "12345\x00\x00trailing"s);
  Programm programm = Neu();
  programm.EinstellungenLaden();
  programm.SpracheWaehlen(1);
  EXPECT_EQ(programm.LadeText(827), "Do you want to exit from Kalvio?");
  EXPECT_EQ(programm.HilfeDatei(), "KALHENG.HLP");
  EXPECT_EQ(programm.LadeText(931), "No umlauts or accented letters, please!");
  EXPECT_EQ(dir.Lesen("KALVIO.INI"), "12345\x01\x00trailing"s);
  const char* dateien[] = {"KALHGER.HLP", "KALHENG.HLP", "KALHFRA.HLP", "KALHESP.HLP", "KALHDAN.HLP"};
  for (int nr = 0; nr < AnzahlSprachen; ++nr) {
    programm.SpracheWaehlen(nr);
    EXPECT_EQ(programm.HilfeDatei(), dateien[nr]);
  }
  // 5 lies outside 0..AnzahlSprachen-1, so the previous choice, 4, stays.
  programm.SpracheWaehlen(5);  // ignored
  EXPECT_EQ(programm.SprachNr(), 4);
}

TEST_F(ProgrammTest, HelpKeysOpenHelpAndCalculator) {
  Programm programm = Neu();
  LogoModell logo(programm);
  logo.Informationen();
  // Informationen opens the German help file at context 998, which is the first entry in
  // hilfeAufrufe.
  EXPECT_EQ(programm.HilfeKontext(), 998);
  EXPECT_EQ(programm.HilfeTasten(TasteF1, 42), TasteF1);
  EXPECT_EQ(programm.HilfeKontext(), 42);
  // While rechnerAktiv is false, F4 opens the calculator and returns 0. Once rechnerAktiv is set,
  // F4 passes through unchanged, as any other key such as 13 does.
  EXPECT_EQ(programm.HilfeTasten(TasteF4, 42), 0);
  ui.rechnerAktiv = true;
  EXPECT_EQ(programm.HilfeTasten(TasteF4, 42), TasteF4);  // the calculator is already open
  EXPECT_EQ(programm.HilfeTasten(13, 42), 13);
  const std::vector<std::pair<std::string, int>> erwartet = {{"KALHGER.HLP", 998}, {"KALHGER.HLP", 42}};
  EXPECT_EQ(ui.hilfeAufrufe, erwartet);
  EXPECT_EQ(ui.rechnerAufrufe, 1);
}

TEST_F(ProgrammTest, AStartDirectoryThatCannotBeWrittenIsReported) {
  Programm programm(ui, uhr, Maschinenfakten{dir.Pfad() / "gone", dir.Pfad(), {}, 1.0f});
  // Two warnings naming KALVIO.INI are expected, one from loading and one from StartBildSetzen,
  // because the start directory does not exist.
  ui.ErwarteMeldung("KALVIO.INI").ErwarteMeldung("KALVIO.INI");
  programm.EinstellungenLaden();
  EXPECT_EQ(programm.SprachNr(), 0);
  programm.StartBildSetzen(false);
  ASSERT_EQ(ui.meldungen.size(), 2u);
  EXPECT_EQ(ui.meldungen[0].titelId, TitelWarnung);
  EXPECT_EQ(ui.meldungen[0].titel, "Warnung");
}

TEST_F(ProgrammTest, DateOrderFollowsTheRegionalPattern) {
  // The pattern M/d/yyyy gives the order MDY, and the first field of the region supplies the
  // separator.
  RegionaleEinstellungen region{"/", "M/d/yyyy", ".", ","};
  Programm programm(ui, uhr, Maschinenfakten{dir.Pfad(), dir.Pfad(), region, 1.0f});
  EXPECT_EQ(programm.DatumsReihenfolge(), "MDY");
  EXPECT_EQ(programm.DatumsFormat().trenner, "/");
}

}  // namespace
}  // namespace kalvio
