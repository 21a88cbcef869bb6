// `kalvio-cli statement`, `export` and `print` of the standard statements on
// a small accounting built through kalvio-cli itself: a chart in four
// levels with Debitor and Kreditor blocks, an equity account, a period over
// the turn of the year, and postings that give a loss in November and a
// profit from March on. The rows and files are compared with golden files
// (KALVIO_GOLDEN_UPDATE=1 writes them anew), with German regional settings.
#include <gtest/gtest.h>

#include <filesystem>
#include <regex>

#include "CliLauf.h"
#include "output/ExportBeispiel.h"
#include "output/Golden.h"
#include "support/TempVerzeichnis.h"

namespace kalvio {
namespace {

using test::Lauf;

// Every run starts with German settings, decimal comma and thousands point; runs that need another
// language append a second --lang after it and rely on that one taking effect.
const std::string kRegion = "--lang de --date-format dd.MM.yy --decimal , --thousands . ";

// KontoIndex, KontoNr, KontoStufe, KontoArt, KontoBezeichnung.
const char* const kKontenplan =
    "1\t1\t1\t1\tAKTIVEN\n"
    "2\t10\t2\t1\tUmlaufvermögen\n"
    "3\t100\t3\t1\tFlüssige Mittel\n"
    "4\t1000\t4\t1\tKasse\n"
    "5\t1020\t4\t1\tBank\n"
    "6\t110\t3\t1\tForderungen\n"
    "7\t1100\t4\t2\tKunde Adler\n"
    "8\t1101\t4\t2\tKunde Berg\n"
    "9\t1102\t4\t2\tKunde Cramer\n"
    "10\t11\t2\t1\tAnlagevermögen\n"
    "11\t140\t3\t1\tSachanlagen\n"
    "12\t1400\t4\t1\tMaschinen\n"
    "13\t2\t1\t3\tPASSIVEN\n"
    "14\t20\t2\t3\tFremdkapital\n"
    "15\t200\t3\t3\tLieferanten\n"
    "16\t2000\t4\t4\tLieferant Xaver\n"
    "17\t2001\t4\t4\tLieferant Yilmaz\n"
    "18\t210\t3\t3\tDarlehen\n"
    "19\t2100\t4\t3\tBankdarlehen\n"
    "20\t28\t2\t3\tEigenkapital\n"
    "21\t280\t3\t3\tKapital\n"
    "22\t2800\t4\t8\tStartkapital\n"
    "23\t2810\t4\t3\tPrivat\n"
    "24\t2820\t4\t9\tGewinnvortrag\n"
    "25\t3\t1\t5\tAUFWAND\n"
    "26\t30\t2\t5\tBetriebsaufwand\n"
    "27\t300\t3\t5\tMaterial\n"
    "28\t3000\t4\t5\tMaterialeinkauf\n"
    "29\t310\t3\t5\tRaum\n"
    "30\t3100\t4\t5\tMiete\n"
    "31\t4\t1\t6\tERTRAG\n"
    "32\t40\t2\t6\tUmsatz\n"
    "33\t400\t3\t6\tErlöse\n"
    "34\t4000\t4\t6\tWarenverkauf\n"
    "35\t4010\t4\t6\tDienstleistungen\n";

// Date, amount, debit account, credit account, text.
const char* const kBuchungen[][5] = {
    {"1.7", "5000", "1000", "2800", "Eröffnung Kasse"},        {"1.7", "20000", "1020", "2800", "Eröffnung Bank"},
    {"1.7", "12000", "1400", "2800", "Eröffnung Maschinen"},   {"1.7", "10000", "2800", "2100", "Eröffnung Darlehen"},
    {"1.7", "1500", "1100", "2800", "Eröffnung Adler"},        {"1.7", "800", "2800", "2000", "Eröffnung Xaver"},
    {"1.7", "700", "2800", "2820", "Eröffnung Gewinnvortrag"}, {"15.7", "2000", "1100", "4000", "Rechnung Adler"},
    {"20.8", "3000", "1020", "1100", "Zahlung Adler"},         {"5.9", "1200", "1101", "4010", "Beratung Berg"},
    {"20.9", "2600", "3000", "1020", "Material Vorrat"},       {"1.10", "900", "3100", "1020", "Miete Oktober"},
    {"12.11", "1750", "3000", "2001", "Material Yilmaz"},      {"3.12", "1000", "2001", "1020", "Zahlung Yilmaz"},
    {"10.1", "2500", "1102", "4000", "Rechnung Cramer"},       {"15.1", "900", "3100", "1000", "Miete Januar bar"},
    {"2.2", "1200", "1000", "1101", "Zahlung Berg"},           {"28.2", "300", "2810", "1000", "Privatentnahme"},
    {"15.3", "250", "3000", "1000", "Material bar"},           {"31.3", "1100", "1020", "4010", "Dienstleistung"},
    {"10.4", "1000", "2100", "1020", "Tilgung Darlehen"},
};

// All tests share one accounting, created once for the suite through kalvio-cli; the tests read it
// and write only output files into the same directory.
class BilanzCliTest : public ::testing::Test {
 protected:
  // CliFirmaAnlegen returns an empty string when the chart and all postings were taken; anything
  // else is its error text and ends the setup.
  static void SetUpTestSuite() {
    // Held by pointer so the one directory outlives each test and is released only in
    // TearDownTestSuite.
    dir = new test::TempVerzeichnis;
    const std::string vorn = kRegion + "--dir " + dir->Pfad().string() + " ";
    ASSERT_EQ(test::CliFirmaAnlegen(*dir, vorn, kKontenplan, kBuchungen), "");
  }
  static void TearDownTestSuite() {
    delete dir;
    dir = nullptr;
  }

  // Each run gets the regional options and the directory before its own arguments.
  static Lauf Starten(const std::string& argumente) {
    return test::CliStarten(kRegion + "--dir " + dir->Pfad().string() + " " + argumente, true);
  }
  // The temporary directory path differs from run to run and is removed from the text, so the
  // golden files stay comparable.
  static std::string OhneVerzeichnis(const std::string& text) { return test::OhneVerzeichnis(text, dir->Pfad()); }

  static test::TempVerzeichnis* dir;
};
test::TempVerzeichnis* BilanzCliTest::dir = nullptr;

// Pairs the arguments of one run with its golden file under bilanz/.
struct Fall {
  std::string argumente;
  std::string golden;
};

// Each statement must end with status 0 and print text identical to its golden file.
TEST_F(BilanzCliTest, StatementsWieDieFensterSieZeigen) {
  const Fall faelle[] = {
      // A profit at the end of March, the key date in the second calendar year.
      {"statement bilanz FIRMA --date 31.3", "bilanz_stufe4.txt"},
      {"statement bilanz FIRMA --date 31.3 --debkred", "bilanz_stufe4_debkred.txt"},
      {"statement bilanz FIRMA --date 31.3 --level 2", "bilanz_stufe2.txt"},
      {"statement bilanz FIRMA --date 31.3 --level 1", "bilanz_stufe1.txt"},
      // A loss at the end of November.
      {"statement bilanz FIRMA --date 30.11 --level 3", "bilanz_stufe3_verlust.txt"},
      {"statement bilanzusa FIRMA --date 31.3", "bilanzusa_gewinn.txt"},
      {"statement bilanzusa FIRMA --date 30.11 --level 3", "bilanzusa_verlust.txt"},
      // January: the month after the turn of the year.
      {"statement sumsal FIRMA --month 1", "sumsal_januar.txt"},
      {"statement sumsal FIRMA --month 3 --debkred", "sumsal_maerz_debkred.txt"},
      {"statement sumsal FIRMA --month 11 --level 3", "sumsal_november_stufe3.txt"},
  };
  // The trace names the failing arguments, since all cases share one test.
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.argumente);
    const Lauf lauf = Starten(f.argumente);
    EXPECT_EQ(lauf.status, 0) << lauf.ausgabe;
    test::GoldenVergleichen("bilanz/" + f.golden, OhneVerzeichnis(lauf.ausgabe));
  }
}

// Each export writes to aus.txt in the shared directory, which the next case overwrites, and the
// file rather than the console output is compared.
TEST_F(BilanzCliTest, ExporteWieDasExportfenster) {
  const Fall faelle[] = {
      {"bilanz FIRMA --date 31.3 --sep semicolon --quote", "export_bilanz.txt"},
      {"bilanz FIRMA --date 30.11 --level 2", "export_bilanz_verlust_stufe2.txt"},
      {"bilanzusa FIRMA --date 31.3 --sep semicolon --quote", "export_bilanzusa.txt"},
      {"sumsal FIRMA --month 1 --sep semicolon --quote", "export_sumsal_januar.txt"},
      {"sumsal FIRMA --month 3 --debkred", "export_sumsal_maerz_debkred.txt"},
      // The Debitor line sums each month's movements of its accounts.
      {"bilanzmonatlich FIRMA --date 31.3 --debkred --sep semicolon --quote", "export_monatlich_debkred.txt"},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.argumente);
    const std::string aus = (dir->Pfad() / "aus.txt").string();
    const Lauf lauf = Starten("export " + f.argumente + " --out " + aus);
    EXPECT_EQ(lauf.status, 0) << lauf.ausgabe;
    // The file is read back before the next case replaces it.
    const std::string datei = dir->Lesen("aus.txt");
    test::GoldenVergleichen("bilanz/" + f.golden, OhneVerzeichnis(datei));
    // Amounts without thousands separators (the machine's separator is ".").
    EXPECT_EQ(std::regex_search(datei, std::regex("[0-9]\\.[0-9]{3}[,;\"\\t ]")), false);
  }
  // Without --out the proposed file names.
  EXPECT_EQ(Starten("export sumsal FIRMA --month 2").status, 0);
  // Without --out, the export proposes a file name in the data directory, SUMSAL.TXT for sumsal.
  EXPECT_TRUE(std::filesystem::exists(dir->Pfad() / "SUMSAL.TXT"));
  // The later --lang en takes effect over the German of kRegion, and the monthly balance gets
  // MONBAL.TXT.
  EXPECT_EQ(Starten("--lang en export bilanzmonatlich FIRMA").status, 0);
  EXPECT_TRUE(std::filesystem::exists(dir->Pfad() / "MONBAL.TXT"));
}

// Month 13 in a date is refused with status 1 and a German message, as kRegion sets German; every
// other case here expects status 2 and an English fragment.
TEST_F(BilanzCliTest, FalscheWahlWirdAbgelehnt) {
  struct Ablehnung {
    std::string argumente;
    int status;
    std::string meldung;
  };
  const Ablehnung faelle[] = {
      {"statement bilanz FIRMA --date 31.13", 1, "Monat"},
      {"statement bilanz FIRMA --date 31.12.23", 2, "at most 5 characters"},
      {"statement bilanz FIRMA --level 5", 2, "level from 1 to 4"},
      {"statement bilanz FIRMA --level 2 --debkred", 2, "level 4 only"},
      {"statement sumsal FIRMA --date 31.3", 2, "--month"},
      {"statement bilanz FIRMA --month 3", 2, "--date"},
      {"statement sumsal FIRMA --month 13", 2, "month from 1 to 12"},
      {"statement bilanz FIRMA --foreign", 2, "no foreign currencies"},
      {"statement bilanzmonatlich FIRMA", 2, "bilanz, bilanzusa or sumsal"},
      {"statement bilanz", 2, "one accounting"},
      {"export bilanz FIRMA --foreign --out x.txt", 2, "foreign"},
  };
  for (const Ablehnung& f : faelle) {
    SCOPED_TRACE(f.argumente);
    const Lauf lauf = Starten(f.argumente);
    EXPECT_EQ(lauf.status, f.status) << lauf.ausgabe;
    // Only a fragment of the message is checked, so the wording around it may change.
    EXPECT_NE(lauf.ausgabe.find(f.meldung), std::string::npos) << lauf.ausgabe;
  }
}

// The printouts as PDF files in German and English, where Qt is built.
TEST_F(BilanzCliTest, DruckeAlsPdf) {
  const std::string pdf = (dir->Pfad() / "aus.pdf").string();
  // The display variables are removed, so printing to PDF must work with no screen.
  const std::string ohneAnzeige = "env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM";
  for (const std::string sprache : {"de", "en"})
    for (const std::string bericht :
         {"bilanz FIRMA --date 31.3", "bilanzusa FIRMA --date 30.11 --level 2", "sumsal FIRMA --month 1 --debkred"}) {
      SCOPED_TRACE(sprache + " " + bericht);
      const Lauf lauf = test::CliStarten(
          kRegion + "--lang " + sprache + " --dir " + dir->Pfad().string() + " print " + bericht + " --pdf " + pdf,
          true, ohneAnzeige);
      // A build without Qt says so in its output; the whole test is then skipped at the first
      // case.
      if (lauf.ausgabe.find("built with Qt") != std::string::npos) GTEST_SKIP() << "kalvio-cli is built without Qt";
      // ASSERT ends the test at the first failing print, since a file check after it would mean
      // nothing.
      ASSERT_EQ(lauf.status, 0) << lauf.ausgabe;
      // Only the PDF header is checked, not the content.
      EXPECT_TRUE(dir->Lesen("aus.pdf").starts_with("%PDF"));
      // Removing the file keeps a PDF from an earlier case from passing a run that wrote nothing.
      std::filesystem::remove(pdf);
    }
}

}  // namespace
}  // namespace kalvio
