// `kalvio-cli plan`, `plan-set` and `plan-import`: the planning rows of an
// account, one month entered as the planning window's input takes it, whole
// rows imported (all or nothing), and what the carry-forward makes of them.
#include <gtest/gtest.h>

#include <map>
#include <sstream>

#include "CliLauf.h"
#include "output/Golden.h"
#include "support/RohSatz.h"
#include "support/TempVerzeichnis.h"

namespace kalvio {
namespace {

using test::Lauf;

class PlanTest : public ::testing::Test {
 protected:
  Lauf Starten(const std::string& argumente) {
    return test::CliStarten("--lang en --date-format dd.MM.yy --dir " + dir.Pfad().string() + " " + argumente, true);
  }
  static std::string Posten(std::int16_t datum, std::int64_t betrag, std::int16_t k1, std::int16_t k2) {
    return test::RohPosten(datum, betrag * 10000, k1, k2).Neu();
  }
  // July to June; rent 300 in September and 200 in January, sales of 1000 in August.
  void Firma() {
    ASSERT_EQ(Starten("new firma --from 1.7.24 --to 30.6.25").status, 0);
    dir.Schreiben("konten.txt",
                  "1\t1000\t4\t1\tKasse\n2\t1020\t4\t1\tBank\n3\t2800\t4\t8\tEigenkapital\n"
                  "4\t4000\t4\t5\tMiete\n5\t3000\t4\t6\tErloese\n");
    ASSERT_EQ(Starten("chart-import FIRMA " + (dir.Pfad() / "konten.txt").string()).status, 0);
    dir.Schreiben("FIRMA.TRA",
                  Posten(187, 5000, 2, 3) + Posten(232, 1000, 1, 5) + Posten(258, -300, 2, 4) + Posten(10, -200, 2, 4));
  }
  std::string Plan(const std::string& name, const std::string& konto) {
    const Lauf lauf = Starten("plan " + name + " " + konto);
    EXPECT_EQ(lauf.status, 0) << lauf.ausgabe;
    return lauf.ausgabe;
  }

  test::TempVerzeichnis dir;
};

TEST_F(PlanTest, EntriesAndRefusals) {
  Firma();
  ASSERT_EQ(Starten("plan-set FIRMA 4000 --row prior --month 9 250").status, 0);
  ASSERT_EQ(Starten("plan-set FIRMA 4000 --row budget --month 11 1234.5").status, 0);
  ASSERT_EQ(Starten("plan-set FIRMA 4000 --row budget --month 9 v").status, 0);    // the prior year's value
  ASSERT_EQ(Starten("plan-set FIRMA 4000 --row estimate --month 1 B").status, 0);  // January's budget: 0
  ASSERT_EQ(Starten("plan-set FIRMA 4000 --row estimate --month 2 -99.1234").status, 0);
  const std::string plan = Plan("FIRMA", "4000");
  test::GoldenVergleichen("plan/firma_4000.txt", plan);

  struct Fall {
    const char* argumente;
    const char* meldung;
  } const abgewiesen[] = {
      {"4000 --row budget --month 3 x", "Illegal amount!"},
      {"4000 --row prior --month 3 V", "Illegal amount!"},
      {"4000 --row budget --month 3 B", "Illegal amount!"},
      {"4000 --row budget --month 3 10000000000", "Illegal amount!"},
      {"4000 --row budget --month 3 1,234.50x", "Illegal amount!"},
      {"1000 --row budget --month 3 5", "expense and revenue accounts only"},
      {"9999 --row budget --month 3 5", "does not exist"},
      {"4000 --row budget --month 13 5", "Illegal month"},
  };
  for (const Fall& f : abgewiesen) {
    const Lauf lauf = Starten(std::string("plan-set FIRMA ") + f.argumente);
    EXPECT_EQ(lauf.status, 1) << f.argumente;
    EXPECT_NE(lauf.ausgabe.find(f.meldung), std::string::npos) << f.argumente << ": " << lauf.ausgabe;
  }
  EXPECT_EQ(Plan("FIRMA", "4000"), plan);
  EXPECT_EQ(Starten("plan-set FIRMA 4000 --row guess --month 3 5").status, 2);

  // With a comma before the decimals the amounts are read and shown that way.
  const std::string deutsch = "--decimal , --thousands . --dir " + dir.Pfad().string() + " ";
  ASSERT_EQ(test::CliStarten(deutsch + "plan-set FIRMA 4000 --row prior --month 3 1.234,56").status, 0);
  EXPECT_EQ(test::CliStarten(deutsch + "plan-set FIRMA 4000 --row prior --month 4 1234.56").status, 1);
  EXPECT_NE(test::CliStarten(deutsch + "plan FIRMA 4000").ausgabe.find("\t1234,56\t0,00\t"), std::string::npos);
}

TEST_F(PlanTest, ImportIsAllOrNothingAndSurvivesTheCarryForward) {
  Firma();
  const std::string gut =
      "4000\tprior\t1.00\t2.00\t3.00\t4.00\t5.00\t6.00\t7.00\t8.00\t9.00\t10.00\t11.00\t12.00\n"
      "4000\tbudget\t100.00\t100.00\t100.00\t100.00\t100.00\t100.00\t100.00\t100.00\t100.00\t100.00\t100.00\t"
      "100.00\n"
      "3000\testimate\t0.50\t0.00\t0.00\t0.00\t0.00\t0.00\t0.00\t0.00\t0.00\t0.00\t0.00\t-1234567.8912\n";
  const struct Fall {
    const char* zeile;
    const char* meldung;
  } schlecht[] = {
      {"4000\tbudget\t1\t2\n", "line 4: 14 tab-separated fields expected, found 4"},
      {"1000\tbudget\t1\t1\t1\t1\t1\t1\t1\t1\t1\t1\t1\t1\n", "line 4: 1000: This operation makes sense"},
      {"4000\tbudgets\t1\t1\t1\t1\t1\t1\t1\t1\t1\t1\t1\t1\n", "line 4: row \"budgets\""},
      {"4000\tbudget\t1\t1\t1\t1\t1\tzwei\t1\t1\t1\t1\t1\t1\n", "line 4: month 6 \"zwei\": Illegal amount!"},
      {"4000\tbudget\t1\t1\t1\t1\t1\t1\t1\t1\t1\t1\t1\t99999999999\n", "line 4: month 12"},
  };
  const std::string leer = Plan("FIRMA", "4000") + Plan("FIRMA", "3000");
  for (const Fall& f : schlecht) {
    dir.Schreiben("import.txt", gut + f.zeile);
    const Lauf lauf = Starten("plan-import FIRMA " + (dir.Pfad() / "import.txt").string());
    EXPECT_EQ(lauf.status, 1) << f.zeile;
    EXPECT_NE(lauf.ausgabe.find(f.meldung), std::string::npos) << lauf.ausgabe;
    EXPECT_NE(lauf.ausgabe.find("nothing imported"), std::string::npos) << lauf.ausgabe;
    EXPECT_EQ(Plan("FIRMA", "4000") + Plan("FIRMA", "3000"), leer) << f.zeile;
  }
  dir.Schreiben("import.txt", gut);
  ASSERT_EQ(Starten("plan-import FIRMA " + (dir.Pfad() / "import.txt").string()).status, 0);
  const std::string miete = Plan("FIRMA", "4000");
  EXPECT_EQ(miete.substr(0, miete.find("4000\testimate")), gut.substr(0, gut.find("3000")));
  EXPECT_NE(Plan("FIRMA", "3000").find(gut.substr(gut.find("3000"))), std::string::npos);

  // The actuals of the closed period become the prior year (revenue
  // positive); budget and estimate of a new period start at zero, and a
  // revision keeps what was entered there.
  ASSERT_EQ(Starten("carry-forward FIRMA firma25").status, 0);
  const std::string null = "\t0.00\t0.00\t0.00\t0.00\t0.00\t0.00\t0.00\t0.00\t0.00\t0.00\t0.00\t0.00\n";
  const std::string vortrag =
      "4000\tprior\t200.00\t0.00\t0.00\t0.00\t0.00\t0.00\t0.00\t0.00\t300.00\t0.00\t0.00\t0.00\n"
      "4000\tbudget" +
      null + "4000\testimate" + null;
  EXPECT_EQ(Plan("FIRMA25", "4000"), vortrag);
  EXPECT_EQ(Plan("FIRMA25", "3000").substr(0, Plan("FIRMA25", "3000").find('\n')),
            "3000\tprior\t0.00\t0.00\t0.00\t0.00\t0.00\t0.00\t0.00\t1000.00\t0.00\t0.00\t0.00\t0.00");
  ASSERT_EQ(Starten("plan-set FIRMA25 4000 --row budget --month 3 77").status, 0);
  ASSERT_EQ(Starten("carry-forward FIRMA FIRMA25").status, 0);
  std::string revidiert = vortrag;
  revidiert.replace(revidiert.find("4000\tbudget") + 11, null.size(),
                    "\t0.00\t0.00\t77.00\t0.00\t0.00\t0.00\t0.00\t0.00\t0.00\t0.00\t0.00\t0.00\n");
  EXPECT_EQ(Plan("FIRMA25", "4000"), revidiert);
}

// The planning memo of the rent, a paragraph, a line break and a word
// longer than a line, in the file: lines cut at a fixed measure of
// characters, the long word at the limit.
TEST_F(PlanTest, PlanningMemosInAFile) {
  Firma();
  std::string kal = dir.Lesen("FIRMA.kal");
  const std::string miete = "\"Miete\" 4000  0 ";
  ASSERT_NE(kal.find(miete), std::string::npos);
  kal.replace(kal.find(miete), miete.size(), "\"Miete\" 4000  1 ");
  dir.Schreiben("FIRMA.kal", kal);
  std::string text;
  for (int i = 0; i < 3; ++i) text += "Miete f\xFCr das Lager an der Hafenstrasse, jeden Monat am Ersten f\xE4llig; ";
  text += "\r\nKein" + std::string(140, 'X') + " Ende.";
  text.resize(500, ' ');
  dir.Schreiben("FIRMA.MEM", std::string("\xFC\xFF", 2) + text);  // MemoBezug -4: line 4's planning memo

  const Lauf lauf =
      Starten("export planmemo FIRMA --quote --sep semicolon --out " + (dir.Pfad() / "memo.txt").string());
  ASSERT_EQ(lauf.status, 0) << lauf.ausgabe;
  std::string datei = dir.Lesen("memo.txt");
  const std::string pfad = (dir.Pfad() / "FIRMA").string();
  ASSERT_EQ(datei.find(pfad), 1u);
  datei.replace(1, pfad.size(), "FIRMA");
  test::GoldenVergleichen("plan/planmemo_anf.txt", datei);
}

// Every planning account of the demo accounting gets three rows from one
// import; each reads back as imported, and after the carry-forward each
// prior year adds up to the account's balance of the closed period.
TEST_F(PlanTest, WholeDemoAccountingImportedReadBackAndCarriedForward) {
  ASSERT_EQ(test::CliStarten("demo " + dir.Pfad().string()).status, 0);
  std::map<std::string, std::string> salden;
  {
    std::istringstream zeilen(Starten("balances DEMO").ausgabe);
    for (std::string z; std::getline(zeilen, z);)
      if (const auto tab = z.find('\t'); tab != std::string::npos) salden[z.substr(0, tab)] = z.substr(tab + 1);
  }
  std::string import;
  std::vector<std::string> konten;
  int n = 0;
  for (const auto& [nr, saldo] : salden) {
    if (Starten("plan DEMO " + nr).status != 0) continue;
    konten.push_back(nr);
    for (const char* reihe : {"prior", "budget", "estimate"}) {
      import += nr + "\t" + reihe;
      for (int m = 1; m <= 12; ++m) {
        ++n;
        const std::string ganz = std::to_string((n * 7919) % 100000);
        import += "\t" + std::string(n % 5 == 0 ? "-" : "") + ganz + (n % 3 == 0 ? ".1234" : ".50");
      }
      import += "\n";
    }
  }
  ASSERT_GT(konten.size(), 10u);
  dir.Schreiben("demo.txt", import);
  const Lauf lauf = Starten("plan-import DEMO " + (dir.Pfad() / "demo.txt").string());
  ASSERT_EQ(lauf.status, 0) << lauf.ausgabe;
  std::string gelesen;
  for (const std::string& nr : konten) gelesen += Plan("DEMO", nr);
  EXPECT_EQ(gelesen, import);

  ASSERT_EQ(Starten("carry-forward DEMO demo2").status, 0);
  for (const std::string& nr : konten) {
    std::istringstream zeile(Plan("DEMO2", nr));
    std::string feld;
    std::getline(zeile, feld, '\t');
    std::getline(zeile, feld, '\t');
    ASSERT_EQ(feld, "prior");
    long double summe = 0;
    for (int m = 0; m < 12; ++m) {
      std::getline(zeile, feld, m == 11 ? '\n' : '\t');
      summe += std::stold(feld);
    }
    // Expense accounts carry their debit balance, revenue accounts their credit balance.
    const long double saldo = std::stold(salden[nr]);
    EXPECT_TRUE(std::abs(summe - saldo) < 0.00001L || std::abs(summe + saldo) < 0.00001L)
        << nr << ": " << summe << " vs " << saldo;
  }
}

}  // namespace
}  // namespace kalvio
