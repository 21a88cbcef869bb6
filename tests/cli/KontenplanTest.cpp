// `kalvio-cli chart` and `chart-import` on the demo accounting: the chart as
// the store reads it, a chart put in place of an accounting without
// postings, and refusals that write nothing.
#include <gtest/gtest.h>

#include "CliLauf.h"
#include "files/MemoSatz.h"
#include "files/PlanungsSatz.h"
#include "frame/Programm.h"
#include "ledger/Buchhaltung.h"
#include "support/SkriptOberflaeche.h"
#include "support/TempVerzeichnis.h"

namespace kalvio {
namespace {

using test::Lauf;

// A chart with every kind, two group levels, an empty line, a quote and
// leading blanks in names.
const char* const kNeuerPlan =
    "1\t0\t1\t1\tAktiven\n"
    "2\t1000\t4\t1\tKasse\n"
    "3\t1100\t4\t2\tKunde \"Nord\"\n"
    "4\t1101\t4\t2\tKunde Sued\n"
    "5\t1090\t4\t7\tSammelkonto\n"
    "6\t0\t1\t3\tPassiven\n"
    "7\t2000\t4\t4\tLieferant\n"
    "8\t2800\t4\t8\t  Eigenkapital\n"
    "9\t2900\t4\t9\tEquity\n"
    "10\t0\t0\t0\t\n"
    "11\t0\t1\t5\tAufwand\n"
    "12\t4000\t4\t5\tMiete\n"
    "13\t0\t1\t6\tErtrag\n"
    "14\t3000\t4\t6\tErloese\n";

// Each test starts from a fresh demo accounting that the command-line program creates in a
// temporary directory. The fixture also holds a Programm, which StrukturLesen needs, so that the
// store's own reading of the chart can be compared with what the commands print.
class KontenplanTest : public ::testing::Test {
 protected:
  // If creating the demo fails, ASSERT ends the test here, so no test body runs against an empty
  // directory.
  void SetUp() override { ASSERT_EQ(test::CliStarten("demo " + dir.Pfad().string()).status, 0); }
  Lauf Starten(const std::string& argumente) {
    // English is forced so that refusals and warnings can be matched by their English text, such
    // as "has postings" and "Warning".
    return test::CliStarten("--lang en --dir " + dir.Pfad().string() + " " + argumente, true);
  }
  // The accounting as the store reads it.
  void Lesen(Buchhaltung& b) {
    // The header is read before the structure, and the structure is released once it has been
    // read. An ASSERT in this void helper returns only from the helper; the calling test goes on
    // with whatever was read.
    b.buchhaltungsPfad = dir.Pfad() / "DEMO";
    ASSERT_TRUE(b.KopfLesen().Ok());
    ASSERT_TRUE(b.StrukturLesen(programm).Ok());
    b.StrukturFreigeben();
  }

  test::TempVerzeichnis dir;
  test::SkriptOberflaeche ui;
  FesteUhr uhr{Zeitpunkt{}};
  // Members are initialised in declaration order, so dir, ui and uhr are all built before
  // programm, which is constructed from them.
  Programm programm{ui, uhr, Maschinenfakten{dir.Pfad(), dir.Pfad(), {}, 1.0f}};
};

TEST_F(KontenplanTest, ChartListsEveryLineOfTheTable) {
  std::string erwartet;
  Buchhaltung gelesen;
  Lesen(gelesen);
  // Chart lines are indexed from 1 to anzahlKonten. The expected output puts index, number, level,
  // kind and name on one tab-separated line, for example "2\t1000\t4\t1\tKasse".
  for (int k = 1; k <= gelesen.konten.anzahlKonten; ++k) {
    const KontoZeile& z = gelesen.konten[k];
    erwartet += std::to_string(k) + "\t" + std::to_string(z.kontoNr) + "\t" + std::to_string(z.kontoStufe) + "\t" +
                std::to_string(z.kontoArt) + "\t" + z.kontoBezeichnung + "\n";
  }
  const Lauf chart = test::CliStarten("--dir " + dir.Pfad().string() + " chart DEMO");
  EXPECT_EQ(chart.status, 0);
  EXPECT_EQ(chart.ausgabe, erwartet);
  // A name with a non-ASCII letter comes through unchanged at the end of its line.
  EXPECT_NE(chart.ausgabe.find("\t4\t2\tIngenieurbüro Braun\n"), std::string::npos);
  // A missing name or an unknown accounting counts as a bad call (status 2), not as a refusal
  // (status 1).
  EXPECT_EQ(Starten("chart").status, 2);
  EXPECT_EQ(Starten("chart NICHTDA").status, 2);
}

TEST_F(KontenplanTest, AChartReplacesTheChartOfAnAccountingWithoutPostings) {
  dir.Schreiben("plan.txt", kNeuerPlan);
  const std::string plan = (dir.Pfad() / "plan.txt").string();
  const std::string vorher = dir.Lesen("DEMO.kal");
  // DEMO.TRA still exists at this point, so the import is refused and DEMO.kal must stay byte for
  // byte as it was.
  const Lauf mitBuchungen = Starten("chart-import DEMO " + plan);
  EXPECT_EQ(mitBuchungen.status, 1);
  EXPECT_NE(mitBuchungen.ausgabe.find("DEMO: has postings"), std::string::npos) << mitBuchungen.ausgabe;
  EXPECT_EQ(dir.Lesen("DEMO.kal"), vorher);

  // Without postings there are no memos of postings either.
  std::filesystem::remove(dir.Pfad() / "DEMO.TRA");
  std::filesystem::remove(dir.Pfad() / "DEMO.MEM");
  const Lauf ersetzt = Starten("chart-import DEMO " + plan);
  ASSERT_EQ(ersetzt.status, 0) << ersetzt.ausgabe;
  // kNeuerPlan has a line of each kind the import warns about, so no warning is expected.
  EXPECT_EQ(ersetzt.ausgabe.find("Warning"), std::string::npos) << "every class and special line is there";

  std::string erwartet = kNeuerPlan;
  erwartet.replace(erwartet.find("\"Nord\""), 6, "'Nord'");
  erwartet.replace(erwartet.find("  Eigenkapital"), 14, "Eigenkapital");
  EXPECT_EQ(test::CliStarten("--dir " + dir.Pfad().string() + " chart DEMO").ausgabe, erwartet);

  Buchhaltung b;
  Lesen(b);
  const KontenTabelle& k = b.konten;
  EXPECT_EQ(k.anzahlKonten, 14);
  EXPECT_EQ(k[3].kontoTyp, TypDetail);
  EXPECT_EQ(k[1].kontoTyp, TypGruppe);
  EXPECT_EQ(k.klassenGrenzen, (std::array<int, 12>{1, 5, 6, 9, 11, 12, 13, 14, 3, 4, 7, 7}));
  EXPECT_EQ(k.sammelKontoIndex, 5);
  EXPECT_EQ(k.startKapitalIndex, 8);
  EXPECT_EQ(k.stufeNichtVerwendbar, (std::array<int, 4>{0, 1, 1, 0}));
  EXPECT_EQ(k.keineDebitoren, 0);
  // The first 14 planning records must be all zero bytes, so no value from the replaced chart is
  // left on a new line.
  EXPECT_EQ(dir.Lesen("DEMO.PLA").substr(0, 14 * PlanungsSatzLaenge), std::string(14 * PlanungsSatzLaenge, '\0'))
      << "no planning values of the old chart's lines";
  const std::string memo = dir.Lesen("DEMO.MEM");
  // The memo file is walked one record at a time, and a trailing partial record is not read. No
  // memoBezug may be negative, which the message treats as an account memo.
  for (std::size_t i = 0; i + MemoSatzLaenge <= memo.size(); i += MemoSatzLaenge)
    EXPECT_GE(MemoSatzLesen(std::string_view(memo).substr(i, MemoSatzLaenge)).memoBezug, 0) << "no account memo";

  // Without a Sammel line the warning of the editor's close is given.
  std::string ohneSammel = kNeuerPlan;
  // "4\t7\tSammelkonto" is 15 characters long. After the change no line has kind 7 any more.
  ohneSammel.replace(ohneSammel.find("4\t7\tSammelkonto"), 15, "4\t1\tKassenkonto");
  dir.Schreiben("plan.txt", ohneSammel);
  const Lauf gewarnt = Starten("chart-import DEMO " + plan);
  EXPECT_EQ(gewarnt.status, 0);
  EXPECT_NE(gewarnt.ausgabe.find("No clearing account has been defined"), std::string::npos) << gewarnt.ausgabe;
}

// Pairs a chart file's text with the part of the refusal that is expected after "plan.txt: ".
struct Ablehnung {
  const char* text;
  const char* meldung;
};

TEST_F(KontenplanTest, ABrokenChartIsRefusedWithItsLineAndRuleAndNothingWritten) {
  // With the postings gone, the "has postings" check cannot be what refuses these charts, so each
  // refusal comes from the chart itself.
  std::filesystem::remove(dir.Pfad() / "DEMO.TRA");
  const Ablehnung faelle[] = {
      {"1\t1000\t4\t1\tKasse\n2\t1000\t4\t1\tBank\n", "line 2: rule 1:"},
      {"1\t0\t1\t1\tAktiven\n2\t0\t4\t1\tKasse\n", "line 2: rule 2:"},
      {"1\t100\t2\t2\tKunden\n", "line 1: rule 3:"},
      {"1\t1000\t4\t0\tKasse\n", "line 1: rule 4:"},
      {"1\t3000\t4\t6\tErloese\n\n2\t1000\t4\t1\tKasse\n", "line 3: rule 5:"},
      {"1\t1100\t4\t2\tKunde 1\n2\t1000\t4\t1\tKasse\n3\t1101\t4\t2\tKunde 2\n", "line 2: rule 6:"},
      {"1\t2800\t4\t8\tKapital\n2\t2801\t4\t8\tKapital 2\n", "line 2: rule 7:"},
      {"1\t1000\t4\t1\n", "line 1: format: not five fields"},
      {"2\t1000\t4\t1\tKasse\n2\t1001\t4\t1\tBank\n", "line 2: format: KontoIndex"},
      {"1001\t1000\t4\t1\tKasse\n", "line 1: format: KontoIndex"},
      {"1\t1000000\t4\t1\tKasse\n", "line 1: format: KontoNr"},
      {"1\t-5\t4\t1\tKasse\n", "line 1: format: KontoNr"},
      {"1\t1000\t5\t1\tKasse\n", "line 1: format: KontoStufe"},
      {"1\t1000\t4\t10\tKasse\n", "line 1: format: KontoArt"},
      {"1\t1000\t4\t1\tKasse \xE2\x82\xAC \xE2\x98\x83\n", "line 1: format: KontoBezeichnung"},
      {"1\t1000\t4\t1\tKasse\x7F\n", "line 1: format: KontoBezeichnung"},
      {"", "no posting account"},
      {"1\t0\t1\t1\tAktiven\n2\t0\t2\t1\tUmlauf\n\n", "no posting account"},
  };
  // The file is read once, and every refused import must leave DEMO.kal byte for byte as it was.
  const std::string vorher = dir.Lesen("DEMO.kal");
  for (const Ablehnung& f : faelle) {
    SCOPED_TRACE(f.text);
    dir.Schreiben("plan.txt", f.text);
    const Lauf lauf = Starten("chart-import DEMO " + (dir.Pfad() / "plan.txt").string());
    EXPECT_EQ(lauf.status, 1);
    EXPECT_NE(lauf.ausgabe.find("plan.txt: " + std::string(f.meldung)), std::string::npos) << lauf.ausgabe;
    EXPECT_EQ(dir.Lesen("DEMO.kal"), vorher);
  }
  // A missing chart file or a missing argument is a bad call and ends with status 2.
  EXPECT_EQ(Starten("chart-import DEMO " + (dir.Pfad() / "fehlt.txt").string()).status, 2);
  EXPECT_EQ(Starten("chart-import DEMO").status, 2);
}

}  // namespace
}  // namespace kalvio
