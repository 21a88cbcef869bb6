// `kalvio-cli overview`, `export` and `print` of the overviews, the account
// list and the posting memos, on a small accounting built through
// kalvio-cli (period 1.7.23 to 30.6.24, German regional settings), with
// planning values and memos written into its files as the planning and memo
// windows store them. Rows and files are compared with golden files
// (KALVIO_GOLDEN_UPDATE=1 writes them anew).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>

#include "CliLauf.h"
#include "files/MemoDatei.h"
#include "files/PlanungsSatz.h"
#include "output/ExportBeispiel.h"
#include "output/Golden.h"
#include "support/TempVerzeichnis.h"

namespace kalvio {
namespace {

using test::Lauf;

const std::string kRegion = "--lang de --date-format dd.MM.yy --decimal , --thousands . ";

// KontoIndex, KontoNr, KontoStufe, KontoArt, KontoBezeichnung.
const char* const kKontenplan =
    "1\t1\t1\t1\tAKTIVEN\n"
    "2\t10\t2\t1\tUmlaufvermögen\n"
    "3\t100\t3\t1\tFlüssige Mittel\n"
    "4\t1000\t4\t1\tKasse\n"
    "5\t1100\t4\t2\tKunde Adler\n"
    "6\t2\t1\t3\tPASSIVEN\n"
    "7\t20\t2\t3\tFremdkapital\n"
    "8\t200\t3\t3\tLieferanten\n"
    "9\t2000\t4\t4\tLieferant Xaver\n"
    "10\t28\t2\t3\tEigenkapital\n"
    "11\t280\t3\t3\tKapital\n"
    "12\t2800\t4\t8\tStartkapital\n"
    "13\t3\t1\t5\tAUFWAND\n"
    "14\t30\t2\t5\tBetriebsaufwand\n"
    "15\t300\t3\t5\tMaterial\n"
    "16\t3000\t4\t5\tMaterialeinkauf\n"
    "17\t310\t3\t5\tRaum und Werbung\n"
    "18\t3100\t4\t5\tMiete\n"
    "19\t3200\t4\t5\tWerbung\n"
    "20\t4\t1\t6\tERTRAG\n"
    "21\t40\t2\t6\tUmsatz\n"
    "22\t400\t3\t6\tErlöse\n"
    "23\t4000\t4\t6\tWarenverkauf\n"
    "24\t4010\t4\t6\tDienstleistungen\n";
constexpr int kZeilen = 24;
constexpr int kErsterAufwand = 13;

// Date, amount, debit account, credit account, text.
const char* const kBuchungen[][5] = {
    {"1.7", "5000", "1000", "2800", "Eröffnung Kasse"}, {"15.7", "12345,60", "1100", "4000", "Rechnung Adler"},
    {"1.10", "900", "3100", "1000", "Miete Oktober"},   {"12.10", "1750", "3000", "2000", "Material"},
    {"20.10", "300", "3200", "1000", "Inserat"},        {"3.11", "2500", "1100", "4010", "Beratung"},
    {"10.1", "900", "3100", "1000", "Miete Januar"},
};

class UebersichtCliTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    dir = new test::TempVerzeichnis;
    const std::string vorn = kRegion + "--dir " + dir->Pfad().string() + " ";
    ASSERT_EQ(test::CliFirmaAnlegen(*dir, vorn, kKontenplan, kBuchungen), "");
    PlanungSchreiben();
    MemosSchreiben();
  }
  static void TearDownTestSuite() {
    delete dir;
    dir = nullptr;
  }

  // The planning file: a record per chart line; expense and revenue accounts
  // with a prior year, a budget and an estimate per month.
  static void PlanungSchreiben() {
    std::string inhalt;
    for (int k = 1; k <= kZeilen; ++k) {
      PlanungsSatz s;
      const std::int64_t basis = k >= kErsterAufwand ? (k % 5 + 1) * 1000 : 0;
      for (std::size_t m = 0; m < 12; ++m) {
        s.vorjahr[m] = Geldbetrag::AusRoh((basis * 9 / 10 + static_cast<std::int64_t>(m)) * 10000);
        s.budget[m] = Geldbetrag::AusRoh(basis * 10000);
        s.schaetzung[m] = Geldbetrag::AusRoh((basis + 50) * 10000);
      }
      inhalt += PlanungsSatzSchreiben(s);
    }
    std::ofstream(dir->Pfad() / "FIRMA.PLA", std::ios::binary) << inhalt;
  }

  // Posting 2 with a memo of one long paragraph, posting 3 an open item with
  // a memo of three lines, posting 4 with a memo of one word longer than a
  // line; posting 5 has a memo record but no mark and prints nothing.
  static void MemosSchreiben() {
    std::string lang;
    while (lang.size() < 420) lang += "Die Rechnung wurde nach Absprache mit Herrn Adler geteilt. ";
    const std::pair<int, std::string> memos[] = {
        {2, lang},
        {3, "Mietvertrag Zeile eins\nzweite Zeile: Überweisung\ndritte"},
        {4, std::string(200, 'x')},
        {5, "ohne Zeichen"},
    };
    std::fstream tra(dir->Pfad() / "FIRMA.TRA", std::ios::binary | std::ios::in | std::ios::out);
    for (const auto& [nr, text] : memos) {
      std::uint32_t position = 0;
      std::string fehler;
      ASSERT_TRUE(MemoSpeichern(dir->Pfad() / "FIRMA", 0, nr, text, position, fehler)) << fehler;
      if (nr == 5) continue;
      // Kennzeichen: byte 44 of the 82-byte posting record.
      tra.seekp((nr - 1) * 82 + 44);
      tra.put(nr == 3 ? 'O' : 'M');
    }
  }

  static Lauf Starten(const std::string& argumente) {
    return test::CliStarten(kRegion + "--dir " + dir->Pfad().string() + " " + argumente, true);
  }
  static std::string OhneVerzeichnis(const std::string& text) { return test::OhneVerzeichnis(text, dir->Pfad()); }

  static test::TempVerzeichnis* dir;
};
test::TempVerzeichnis* UebersichtCliTest::dir = nullptr;

struct Fall {
  std::string argumente;
  std::string golden;
};

TEST_F(UebersichtCliTest, UebersichtenWieDieFensterSieZeigen) {
  const Fall faelle[] = {
      // No complete month: "Bisher" 0, "Bisher+" the estimates of the period.
      {"overview year FIRMA", "jahr_stufe4.txt"},
      {"overview year FIRMA --level 2", "jahr_stufe2.txt"},
      {"overview month FIRMA --month 10", "monat_oktober.txt"},
      // The month of the latest posting (January 24).
      {"overview month FIRMA --level 1", "monat_vorgabe_stufe1.txt"},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.argumente);
    const Lauf lauf = Starten(f.argumente);
    EXPECT_EQ(lauf.status, 0) << lauf.ausgabe;
    test::GoldenVergleichen("uebersicht/" + f.golden, OhneVerzeichnis(lauf.ausgabe));
  }
}

// The fields of a line: separators outside quotation marks, plus one.
std::size_t Felder(const std::string& zeile, char trenner) {
  std::size_t n = 1;
  bool innen = false;
  for (char c : zeile) {
    if (c == '"') innen = !innen;
    if (c == trenner && !innen) ++n;
  }
  return n;
}

TEST_F(UebersichtCliTest, ExporteWieDasExportfenster) {
  const Fall faelle[] = {
      {"jahrue FIRMA", "export_jahr_stufe4.txt"},
      {"jahrue FIRMA --level 2 --sep semicolon --quote", "export_jahr_stufe2.txt"},
      {"monue FIRMA --month 10 --sep comma --quote", "export_monat_oktober.txt"},
      {"namen FIRMA --sep semicolon --quote", "export_namen.txt"},
      {"buchmemo FIRMA --quote --dos", "export_buchmemo_dos.txt"},
      {"buchmemo FIRMA", "export_buchmemo.txt"},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.argumente);
    const std::string aus = (dir->Pfad() / "aus.txt").string();
    const Lauf lauf = Starten("export " + f.argumente + " --out " + aus);
    EXPECT_EQ(lauf.status, 0) << lauf.ausgabe;
    const std::string datei = dir->Lesen("aus.txt");
    test::GoldenVergleichen("uebersicht/" + f.golden, OhneVerzeichnis(datei));
    // Amounts in whole units without thousands separators: a "," separator stays unambiguous.
    EXPECT_FALSE(std::regex_search(datei, std::regex("[0-9]\\.[0-9]{3}[,;\"\\t ]")));
  }
  // Every overview row has the fields of the title line, the memo mark's included.
  for (const std::string stufe : {"1", "3", "4"}) {
    ASSERT_EQ(Starten("export jahrue FIRMA --sep semicolon --quote --level " + stufe + " --out " +
                      (dir->Pfad() / "aus.txt").string())
                  .status,
              0);
    std::istringstream zeilen(dir->Lesen("aus.txt"));
    std::string zeile, titel;
    for (int i = 0; std::getline(zeilen, zeile); ++i) {
      if (i == 1) titel = zeile;
      if (i < 3 || zeile.size() <= 1 || zeile.starts_with(";")) continue;  // header, empty lines, block headings
      EXPECT_EQ(Felder(zeile, ';'), Felder(titel, ';')) << stufe << ": " << zeile;
    }
  }
  // Without --out the proposed names.
  EXPECT_EQ(Starten("export namen FIRMA").status, 0);
  EXPECT_TRUE(std::filesystem::exists(dir->Pfad() / "NAMEN.TXT"));
  EXPECT_EQ(Starten("export monue FIRMA --month 11").status, 0);
  EXPECT_TRUE(std::filesystem::exists(dir->Pfad() / "MONUE.TXT"));
}

TEST_F(UebersichtCliTest, FalscheWahlWirdAbgelehnt) {
  struct Ablehnung {
    std::string argumente;
    int status;
    std::string meldung;
  };
  const Ablehnung faelle[] = {
      {"overview year FIRMA --month 3", 2, "monthly overview"},
      {"overview month FIRMA --month 13", 2, "month from 1 to 12"},
      {"overview month FIRMA --level 5", 2, "level from 1 to 4"},
      {"overview week FIRMA", 2, "year or month"},
      {"overview year", 2, "one accounting"},
      {"export namen FIRMA --level 2 --out x.txt", 2, "no --level"},
  };
  for (const Ablehnung& f : faelle) {
    SCOPED_TRACE(f.argumente);
    const Lauf lauf = Starten(f.argumente);
    EXPECT_EQ(lauf.status, f.status) << lauf.ausgabe;
    EXPECT_NE(lauf.ausgabe.find(f.meldung), std::string::npos) << lauf.ausgabe;
  }
}

TEST_F(UebersichtCliTest, DruckeAlsPdf) {
  const std::string pdf = (dir->Pfad() / "aus.pdf").string();
  const std::string ohneAnzeige = "env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM";
  for (const std::string bericht :
       {"jahrue FIRMA --chart", "monue FIRMA --month 10 --level 2", "namen FIRMA", "buchmemo FIRMA"}) {
    SCOPED_TRACE(bericht);
    const Lauf lauf = test::CliStarten(
        kRegion + "--dir " + dir->Pfad().string() + " print " + bericht + " --pdf " + pdf, true, ohneAnzeige);
    if (lauf.ausgabe.find("built with Qt") != std::string::npos) GTEST_SKIP() << "kalvio-cli is built without Qt";
    ASSERT_EQ(lauf.status, 0) << lauf.ausgabe;
    EXPECT_TRUE(dir->Lesen("aus.pdf").starts_with("%PDF"));
    std::filesystem::remove(pdf);
  }
}

}  // namespace
}  // namespace kalvio
