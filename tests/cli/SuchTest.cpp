// `kalvio-cli search` on the sample accounting (three decimals): the rows the
// search window lists for each kind, the totals, nothing found and the bad
// calls, with the files left as they were.
#include <gtest/gtest.h>

#include "CliLauf.h"
#include "support/RohSatz.h"
#include "support/StrukturBeispiel.h"
#include "support/TempVerzeichnis.h"

namespace kalvio {
namespace {

using test::Lauf;
using test::RohBuchung;

// Lines of the sample chart: 1000 asset, 2800 opening capital, 6000
// expense, 3000 revenue.
constexpr std::int16_t Z1000 = 2, Z2800 = 5, Z6000 = 6, Z3000 = 9;

// Makes a posting from 1000 to gegen. The date is the day of the period counted in 31-day months,
// e.g. 10 March gives 2*31+10 = 72.
RohBuchung Buchung(int tag, int monat, std::int64_t betrag, std::int16_t gegen, std::string text) {
  RohBuchung r;
  r.datum = static_cast<std::int16_t>((monat - 1) * 31 + tag);
  r.betrag = betrag;
  r.konto1 = Z1000;
  r.konto2 = gegen;
  r.text = std::move(text);
  return r;
}

// A memo record: the posting's number, then 500 blank-padded bytes.
std::string Memo(std::int16_t bezug, std::string_view text) {
  return test::RohSatz().I16(bezug).Text(text, 500).Bytes();
}

class SuchCliTest : public ::testing::Test {
 protected:
  SuchCliTest() {
    RohBuchung verkauf = Buchung(10, 3, 1200000, Z3000, "Barverkauf");
    // 'O' marks an open item and shows in the Memo column; voucher 7 is what --voucher 7 finds.
    verkauf.kennzeichen = 'O';
    verkauf.belegnummer = 7;
    RohBuchung bar = Buchung(5, 4, 300000, Z3000, "Verkauf");
    // 'M' marks a posting that has a memo.
    bar.kennzeichen = 'M';
    tra = Buchung(1, 1, 5000000, Z2800, "Einlage").Neu() + verkauf.Neu() +
          Buchung(20, 3, -800000, Z6000, "Miete M\xE4rz").Neu() + bar.Neu();
    // Writes a memo for posting 4 and a record with -2. The whole-word search for "bar" lists only
    // posting 4, so the -2 record gives posting 2 no match.
    mem = Memo(4, "Kunde M\xFCller\r\nbar bezahlt") + Memo(-2, "bar");
    dir.Schreiben("FIRMA.kal", test::BeispielDatei());
    dir.Schreiben("FIRMA.TRA", tra);
    dir.Schreiben("FIRMA.MEM", mem);
  }
  // Every search must leave all three files byte for byte as written.
  void TearDown() override {
    EXPECT_EQ(dir.Lesen("FIRMA.TRA"), tra);
    EXPECT_EQ(dir.Lesen("FIRMA.MEM"), mem);
    EXPECT_EQ(dir.Lesen("FIRMA.kal"), test::BeispielDatei());
  }
  Lauf Suchen(const std::string& argumente) {
    // With German settings the sample shows three decimals and a comma, e.g. raw 1200000 as
    // 120,000.
    return test::CliStarten("--lang de --date-format dd.MM.yy --decimal , --thousands . --dir " + dir.Pfad().string() +
                                " search FIRMA " + argumente,
                            true);
  }

  test::TempVerzeichnis dir;
  std::string tra, mem;
};

// The sample accounting keeps voucher numbers: the list has their column.
const std::string kKopf = "Datum\tBuchungstext\tMemo\tKto\tGKto\tSoll\tHaben\tNr.\tBeleg\n";

TEST_F(SuchCliTest, PrintsTheRowsOfEachKind) {
  struct Fall {
    std::string argumente;
    std::string zeilen;
  };
  // Positive amounts go to Soll and the negative rent to Haben without its sign. Nr. is the
  // posting's position in the file.
  const std::string einlage = "1.1\tEinlage\t\t1000\t2800\t500,000\t\t1\t\n";
  const std::string barverkauf = "10.3\tBarverkauf\tO\t1000\t3000\t120,000\t\t2\t7\n";
  const std::string miete = "20.3\tMiete März\t\t1000\t6000\t\t80,000\t3\t\n";
  const std::string verkauf = "5.4\tVerkauf\tM\t1000\t3000\t30,000\t\t4\t\n";
  // "verkauf" ignores case and finds Barverkauf and Verkauf; as a whole word it finds only
  // Verkauf; with --case it finds only Barverkauf, whose inner "verkauf" is lower case. The sum
  // over all four is 500+120+30 = 650 in Soll and 80 in Haben.
  const std::vector<Fall> faelle = {
      {"--text verkauf", kKopf + barverkauf + verkauf},
      {"--text verkauf --whole-words", kKopf + verkauf},
      {"--text verkauf --case", kKopf + barverkauf},
      {"--text MÄRZ", kKopf + miete},
      {"--amount 80", kKopf + miete},
      {"--voucher 7", kKopf + barverkauf},
      {"--memo bar --whole-words", kKopf + verkauf},
      {"--open-items --from 1.3 --to 31,3", kKopf + barverkauf},
      {"--open-items", kKopf + barverkauf},
      {"--text e --sum", kKopf + einlage + barverkauf + miete + verkauf + "\t\t\t\t\t\t\t\t\n" +
                             " \t          Total\t \t \t \t650,000\t80,000\t\t\n"},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.argumente);
    const Lauf lauf = Suchen(f.argumente);
    EXPECT_EQ(lauf.status, 0);
    EXPECT_EQ(lauf.ausgabe, f.zeilen);
  }
}

TEST_F(SuchCliTest, NothingFoundAndBadCalls) {
  // A search that finds nothing ends with status 1; this includes an empty text and voucher
  // numbers not in use.
  for (const char* argumente : {"--amount -80", "--text Pacht", "--text \"\"", "--voucher 0", "--voucher 70"}) {
    SCOPED_TRACE(argumente);
    const Lauf lauf = Suchen(argumente);
    EXPECT_EQ(lauf.status, 1);
  }
  EXPECT_EQ(Suchen("--amount -80").ausgabe, "Mitteilung: Keine Buchungen gefunden.\n");
  // "1,3" as the --from date is refused with a message about the separator, although "31,3" as
  // --to was accepted above.
  Lauf lauf = Suchen("--open-items --from 1,3");
  EXPECT_EQ(lauf.status, 1);
  EXPECT_NE(lauf.ausgabe.find("Separator"), std::string::npos);
  // No criterion, two criteria, a missing value, --from without --open-items and an unknown option
  // are bad calls and end with status 2.
  for (const char* argumente : {"", "--text a --amount 1", "--text", "--text a --from 1.3", "--text a --bold"}) {
    SCOPED_TRACE(argumente);
    EXPECT_EQ(Suchen(argumente).status, 2);
  }
}

}  // namespace
}  // namespace kalvio
