// `kalvio-cli journal` on the sample accounting (three decimals, voucher
// numbers in use): the rows
// of the three orders over their ranges as the window lists them, and the
// refusals, with the files left as they were.
#include <gtest/gtest.h>

#include "CliLauf.h"
#include "support/RohSatz.h"
#include "support/StrukturBeispiel.h"
#include "support/TempVerzeichnis.h"

namespace kalvio {
namespace {

using test::Lauf;
using test::RohBuchung;

// Chart lines of the sample structure file.
constexpr std::int16_t Z1000 = 2, Z2800 = 5, Z6000 = 6, Z3000 = 9;

RohBuchung Buchung(int tag, int monat, std::int64_t betrag, std::int16_t gegen, std::string text) {
  RohBuchung r;
  r.datum = static_cast<std::int16_t>((monat - 1) * 31 + tag);
  r.betrag = betrag;
  r.konto1 = Z1000;
  r.konto2 = gegen;
  r.text = std::move(text);
  return r;
}

class JournalCliTest : public ::testing::Test {
 protected:
  JournalCliTest() {
    RohBuchung verkauf = Buchung(10, 3, 1200000, Z3000, "Barverkauf");
    verkauf.kennzeichen = 'O';
    verkauf.belegnummer = 7;
    tra = Buchung(1, 1, 5000000, Z2800, "Einlage").Neu() + verkauf.Neu() +
          Buchung(20, 3, -800000, Z6000, "Miete M\xE4rz").Neu() + Buchung(5, 2, 300000, Z3000, "Verkauf").Neu() +
          RohBuchung{}.Neu();  // 5: deleted
    dir.Schreiben("FIRMA.kal", test::BeispielDatei());
    dir.Schreiben("FIRMA.TRA", tra);
  }
  void TearDown() override {
    EXPECT_EQ(dir.Lesen("FIRMA.TRA"), tra);
    EXPECT_EQ(dir.Lesen("FIRMA.kal"), test::BeispielDatei());
  }
  Lauf Journal(const std::string& argumente) {
    return test::CliStarten("--lang de --date-format dd.MM.yy --decimal , --thousands . --dir " + dir.Pfad().string() +
                                " journal FIRMA " + argumente,
                            true);
  }

  test::TempVerzeichnis dir;
  std::string tra;
};

const std::string kKopf = "Datum\tBuchungstext\tM\tSollkonto\tHabenkonto\tBetrag\tNr.\tBeleg\n";
const std::string kEinlage = "1.1\tEinlage\t\t1000\t2800\t500,000\t1\t\n";
const std::string kBarverkauf = "10.3\tBarverkauf\tO\t1000\t3000\t120,000\t2\t7\n";
// Stored negative: the contra account is debited, the amount shown positive.
const std::string kMiete = "20.3\tMiete März\t\t6000\t1000\t80,000\t3\t\n";
const std::string kVerkauf = "5.2\tVerkauf\t\t1000\t3000\t30,000\t4\t\n";
const std::string kLeer = "\t\t\t\t\t\t\t\n";

TEST_F(JournalCliTest, PrintsTheRowsOfEachOrder) {
  struct Fall {
    std::string argumente;
    std::string zeilen;
  };
  const std::vector<Fall> faelle = {
      {"", kKopf + kEinlage + kBarverkauf + kMiete + kVerkauf},
      {"--order number --from 2 --to 3", kKopf + kBarverkauf + kMiete},
      // Numbers beyond the postings are taken as the first and the last.
      {"--order number --from 0 --to 99", kKopf + kEinlage + kBarverkauf + kMiete + kVerkauf},
      {"--order date", kKopf + kEinlage + kVerkauf + kBarverkauf + kMiete},
      {"--order date --from 1,2 --to 31.3", kKopf + kVerkauf + kBarverkauf + kMiete},
      // Each posting under both of its accounts, in table order, a blank row after every fifth.
      {"--order account",
       kKopf + kEinlage + kVerkauf + kBarverkauf + kMiete + kEinlage + kLeer + kMiete + kVerkauf + kBarverkauf},
      {"--order account --from 2800 --to 6000", kKopf + kEinlage + kMiete},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.argumente);
    const Lauf lauf = Journal(f.argumente);
    EXPECT_EQ(lauf.status, 0);
    EXPECT_EQ(lauf.ausgabe, f.zeilen);
  }
}

TEST_F(JournalCliTest, RefusalsSayWhyAndBadCallsEndWithStatusTwo) {
  struct Fall {
    std::string argumente;
    int status;
    std::string meldung;
  };
  const std::vector<Fall> faelle = {
      {"--order date --from 1.6 --to 30.6", 1, "Keine Buchungen in dieser Periode!"},
      {"--order date --from 1.3 --to 1-4", 1, "Separator"},
      {"--order account --from 1100", 1, "Das Konto enthält keine Buchungen. Wählen Sie ein anderes Konto!"},
      {"--order account --to 7777", 1, "Das Konto existiert nicht!"},
      {"--order account --from 1", 1, "Das Konto existiert nicht!"},
      {"--order size", 2, "--order"},
      {"--order date --from", 2, "--from needs"},
      {"--sum", 2, "unknown option"},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.argumente);
    const Lauf lauf = Journal(f.argumente);
    EXPECT_EQ(lauf.status, f.status);
    EXPECT_NE(lauf.ausgabe.find(f.meldung), std::string::npos) << lauf.ausgabe;
    EXPECT_EQ(lauf.ausgabe.find("Datum\tBuchungstext"), std::string::npos);
  }
  const Lauf ohneName = test::CliStarten("--dir " + dir.Pfad().string() + " journal", true);
  EXPECT_EQ(ohneName.status, 2);
}

}  // namespace
}  // namespace kalvio
