// `kalvio-cli new` and `carry-forward`: a new accounting set up from the
// command line, given a chart and postings, carried into the next period
// and revised; refusals end with status 1 and the message.
#include <gtest/gtest.h>

#include "CliLauf.h"
#include "support/RohSatz.h"
#include "support/TempVerzeichnis.h"

namespace kalvio {
namespace {

using test::Lauf;

class UebertragTest : public ::testing::Test {
 protected:
  // The datum argument sets the date format, so a test can switch to month-first dates.
  Lauf Starten(const std::string& argumente, const std::string& datum = "dd.MM.yy") {
    return test::CliStarten("--lang en --date-format " + datum + " --dir " + dir.Pfad().string() + " " + argumente,
                            true);
  }
  // Builds one posting in whole units; the raw amount is times 10000, e.g. 5000 gives 50000000.
  static std::string Posten(std::int16_t datum, std::int64_t betrag, std::int16_t k1, std::int16_t k2) {
    test::RohBuchung b;
    b.datum = datum;
    b.betrag = betrag * 10000;
    b.konto1 = k1;
    b.konto2 = k2;
    b.text = "Posten";
    return b.Neu();
  }

  test::TempVerzeichnis dir;
};

TEST_F(UebertragTest, NeueBuchhaltungUndAbweisungen) {
  const Lauf neu = Starten("new firma --from 1.7.24 --to 30.6.25 --header 'Muster AG' --strict");
  // The name comes back upper-cased and the period is printed in the date format.
  EXPECT_EQ(neu.ausgabe, "FIRMA: 01.07.24 - 30.06.25\n");
  EXPECT_EQ(neu.status, 0);
  const Lauf info = Starten("info FIRMA");
  EXPECT_NE(info.ausgabe.find("Period: 01.07.24 - 30.06.25"), std::string::npos) << info.ausgabe;
  EXPECT_NE(info.ausgabe.find("Header line: Muster AG"), std::string::npos);

  // Dates in the order of the date format.
  EXPECT_EQ(Starten("new usa --from 7/1/2024 --to 6/30/25", "M/d/yy").ausgabe, "USA: 07/01/24 - 06/30/25\n");

  struct Fall {
    const char* argumente;
    const char* meldung;
  } const abgewiesen[] = {
      {"new Firma --from 1.1.25 --to 31.12.25", "This file is already existing"},
      {"new zulangername --from 1.1.25 --to 31.12.25", "not conforming to DOS rules"},
      {"new b --from 1.7.24 --to 31.7.25", "too long"},
      {"new c --from 01.07.2024 --to 30.6.25", "date format"},
  };
  // Refused with status 1: an existing name in another case, a name that breaks the DOS rules, a
  // period of 13 months, and a four-digit year where dd.MM.yy expects two.
  for (const Fall& fall : abgewiesen) {
    const Lauf lauf = Starten(fall.argumente);
    EXPECT_EQ(lauf.status, 1) << fall.argumente;
    EXPECT_NE(lauf.ausgabe.find(fall.meldung), std::string::npos) << lauf.ausgabe;
  }
  // A missing --to or an unknown option is a bad call with status 2, and no refused accounting
  // leaves a structure file.
  EXPECT_EQ(Starten("new d --from 1.1.25").status, 2);
  EXPECT_EQ(Starten("new e --from 1.1.25 --to 31.12.25 --bogus").status, 2);
  EXPECT_FALSE(std::filesystem::exists(dir.Pfad() / "B.kal"));
}

TEST_F(UebertragTest, UebertragUndRevision) {
  ASSERT_EQ(Starten("new firma --from 1.7.24 --to 30.6.25").status, 0);
  dir.Schreiben("plan.txt",
                "1\t1000\t4\t1\tKasse\n2\t1020\t4\t1\tBank\n3\t2800\t4\t8\tEigenkapital\n"
                "4\t4000\t4\t5\tMiete\n5\t3000\t4\t6\tErloese\n");
  ASSERT_EQ(Starten("chart-import FIRMA " + (dir.Pfad() / "plan.txt").string()).status, 0);
  // Capital paid into the bank on 1.7., a cash sale in August, rent in September.
  dir.Schreiben("FIRMA.TRA", Posten(187, 5000, 2, 3) + Posten(232, 1000, 1, 5) + Posten(258, -300, 2, 4));

  // The postings fall on days 187, 232 and 258, i.e. 1 July, 15 August and 10 September counted in
  // 31-day months.
  const Lauf uebertrag = Starten("carry-forward FIRMA firma25");
  ASSERT_EQ(uebertrag.status, 0) << uebertrag.ausgabe;
  EXPECT_NE(uebertrag.ausgabe.find("FIRMA25: 01.07.25 - 30.06.26, 2 posting record(s)"), std::string::npos);
  // The carried balances are Kasse 1000 and Bank 5000-300 = 4700. The year's result, 1000 revenue
  // less 300 rent = 700, goes to capital: -5000-700 = -5700. The expense and revenue accounts
  // start at zero.
  const char* const salden = "1000\t1000.0000\n1020\t4700.0000\n2800\t-5700.0000\n4000\t0.0000\n3000\t0.0000\n";
  // This run has no format options, so the balances print with a point and four decimals.
  EXPECT_EQ(test::CliStarten("--dir " + dir.Pfad().string() + " balances FIRMA25").ausgabe, salden);

  // Once more: the next period exists and is revised, without a question left open.
  const Lauf revision = Starten("carry-forward FIRMA FIRMA25");
  // The target exists now. The run prints the update question, still ends with 0, and leaves the
  // balances unchanged.
  EXPECT_EQ(revision.status, 0) << revision.ausgabe;
  EXPECT_NE(revision.ausgabe.find("Do you want to update it"), std::string::npos);
  EXPECT_EQ(test::CliStarten("--dir " + dir.Pfad().string() + " balances FIRMA25").ausgabe, salden);

  // The source's own name in another case is refused with status 1; a missing target or an unknown
  // source ends with status 2.
  const Lauf selbst = Starten("carry-forward FIRMA firma");
  EXPECT_EQ(selbst.status, 1);
  EXPECT_NE(selbst.ausgabe.find("You must enter a new system name!"), std::string::npos);
  EXPECT_EQ(Starten("carry-forward FIRMA").status, 2);
  EXPECT_EQ(Starten("carry-forward FEHLT NEXT").status, 2);
}

}  // namespace
}  // namespace kalvio
