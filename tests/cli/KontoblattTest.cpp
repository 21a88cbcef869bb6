// `kalvio-cli sheet` on the sample accounting (three decimals; account 1000
// keeps US dollars with two): the sheet's rows as the window shows them for
// each mode, and the refusals, with the files left as they were.
#include <gtest/gtest.h>

#include "CliLauf.h"
#include "support/RohSatz.h"
#include "support/StrukturBeispiel.h"
#include "support/TempVerzeichnis.h"

namespace kalvio {
namespace {

using test::Lauf;
using test::RohBuchung;

// Indices of accounts 1000, 2800, 6000 and 3000 in the chart table of the sample structure.
constexpr std::int16_t Z1000 = 2, Z2800 = 5, Z6000 = 6, Z3000 = 9;

RohBuchung Buchung(int tag, int monat, std::int64_t betrag, std::int16_t gegen, std::string text, std::int64_t fremd) {
  RohBuchung r;
  // Every month is counted as 31 days, so 10 March gives 2*31+10 = 72 and 5 April gives 3*31+5 =
  // 98. Amounts are held in ten-thousandths, so 1200000 is shown as 120,000.
  r.datum = static_cast<std::int16_t>((monat - 1) * 31 + tag);
  r.betrag = betrag;
  // Account 1000 is always konto1 and the contra account is konto2. A negative amount, like the
  // rent, therefore shows in Haben.
  r.konto1 = Z1000;
  r.konto2 = gegen;
  r.text = std::move(text);
  r.fremdbetrag = fremd;
  return r;
}

// The sheet only reads, so TearDown checks after each test that neither file has changed.
class KontoblattCliTest : public ::testing::Test {
 protected:
  KontoblattCliTest() {
    RohBuchung verkauf = Buchung(10, 3, 1200000, Z3000, "Barverkauf", 1104000);
    // The 'O' mark shows in column M, and --open-items totals only this posting (120,000). Voucher
    // 7 appears only with --vouchers.
    verkauf.kennzeichen = 'O';
    verkauf.belegnummer = 7;
    // Written in this order, the postings get numbers 1 to 4. The April sale lies outside March,
    // so the March range and --month 4 list different postings.
    tra = Buchung(1, 1, 5000000, Z2800, "Einlage", 4600000).Neu() + verkauf.Neu() +
          Buchung(20, 3, -800000, Z6000, "Miete M\xE4rz", -736000).Neu() +
          Buchung(5, 4, 300000, Z3000, "Verkauf", 276000).Neu();
    dir.Schreiben("FIRMA.kal", test::BeispielDatei());
    dir.Schreiben("FIRMA.TRA", tra);
  }
  void TearDown() override {
    EXPECT_EQ(dir.Lesen("FIRMA.TRA"), tra);
    EXPECT_EQ(dir.Lesen("FIRMA.kal"), test::BeispielDatei());
  }
  Lauf Blatt(const std::string& argumente) {
    return test::CliStarten("--lang de --date-format dd.MM.yy --decimal , --thousands . --dir " + dir.Pfad().string() +
                                " sheet FIRMA " + argumente,
                            true);
  }

  test::TempVerzeichnis dir;
  std::string tra;
};

const std::string kKopf = "Datum\tBuchungstext\tM\tGKto\tSoll\tHaben\tSaldo\tNr.\n";
// The underscore widths are 10, 30, 2, 10, 20, 20 and 20, followed by a tab for the number column,
// which has none. With --vouchers one more tab is appended for Beleg.
const std::string kTrenner = "__________\t" + std::string(30, '_') + "\t__\t__________\t" + std::string(20, '_') +
                             "\t" + std::string(20, '_') + "\t" + std::string(20, '_') + "\t";

TEST_F(KontoblattCliTest, PrintsTheRowsOfEachMode) {
  struct Fall {
    std::string argumente;
    std::string zeilen;
  };
  // Running balance 500, 620, 540, 570; total debit 650 = 500+120+30. In March the carried balance
  // is 500, and the total (620/80/540) includes the rent although only open items are listed. In
  // foreign currency the carried balance is (4600000+1104000-736000)/10000 = 496,80. --balance
  // prints only the total, dated with the last posting.
  const std::vector<Fall> faelle = {
      {"1000", kKopf + "1.1\tEinlage\t\t2800\t500,000\t\t500,000\t1\n" +
                   "10.3\tBarverkauf\tO\t3000\t120,000\t\t620,000\t2\n" +
                   "20.3\tMiete März\t\t6000\t\t80,000\t540,000\t3\n" + "5.4\tVerkauf\t\t3000\t30,000\t\t570,000\t4\n" +
                   kTrenner + "\n" + "\tT o t a l :\t\t\t650,000\t80,000\t570,000\t\n" + "\t\t\t\t\t\t\t\n"},
      {"1000 --from 1.3 --to 31,3 --open-items --vouchers",
       "Datum\tBuchungstext\tM\tGKto\tSoll\tHaben\tSaldo\tNr.\tBeleg\n" +
           std::string("1.3\tSaldovortrag:\t\t\t500,000\t0,000\t500,000\t\t\n") +
           "10.3\tBarverkauf\tO\t3000\t120,000\t\t620,000\t2\t7\n" + kTrenner + "\t\n" +
           "\tT o t a l :\t\t\t620,000\t80,000\t540,000\t\t\n" + kTrenner + "\t\n" +
           "31.3\tTotal Offene Posten Periode:\t\t\t120,000\t0,000\t120,000\t\t\n"},
      {"1000 --month 4 --foreign", kKopf + "1.4\tSaldovortrag:\t\t\t496,80\t0,00\t496,80\t\n" +
                                       "5.4\tVerkauf\t\t3000\t27,60\t\t524,40\t4\n" + kTrenner + "\n" +
                                       "\tT o t a l :\t\t\t524,40\t0,00\t524,40\t\n" + kTrenner + "\n" +
                                       "30.4\tUmsatztotal Monat:\t\t\t27,60\t0,00\t27,60\t\n"},
      {"1000 --balance", kKopf + kTrenner + "\n" + "5.4\tT o t a l :\t\t\t650,000\t80,000\t570,000\t\n"},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.argumente);
    const Lauf lauf = Blatt(f.argumente);
    EXPECT_EQ(lauf.status, 0);
    // The whole output is compared, so a change in spacing or in any row fails the test.
    EXPECT_EQ(lauf.ausgabe, f.zeilen);
  }
}

TEST_F(KontoblattCliTest, RefusalsSayWhyAndBadCallsEndWithStatusTwo) {
  struct Fall {
    std::string argumente;
    int status;
    std::string meldung;
  };
  const std::vector<Fall> faelle = {
      {"1100", 1, "Das Konto enthält keine Buchungen!"},
      {"7777", 1, "Das Konto existiert nicht!"},
      {"1000 --from 1.6 --to 30.6", 1, "Das Konto enthält keine Buchungen für diese Periode!"},
      {"1000 --from 1.6 --to 31.6", 1, ""},
      {"", 2, "'sheet' takes"},
      {"1000 --month 13", 2, "--month"},
      {"1000 --month 3 --balance", 2, "choose one"},
      {"1000 --open-items", 2, "--open-items"},
      {"3000 --foreign", 2, "no foreign currency"},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.argumente);
    const Lauf lauf = Blatt(f.argumente);
    EXPECT_EQ(lauf.status, f.status);
    EXPECT_NE(lauf.ausgabe.find(f.meldung), std::string::npos) << lauf.ausgabe;
    // No refusal or bad call may print a total row.
    EXPECT_EQ(lauf.ausgabe.find("T o t a l"), std::string::npos);
  }
}

}  // namespace
}  // namespace kalvio
