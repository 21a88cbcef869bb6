// What kalvio-cli takes from its command line: only what the windows'
// fields could have received as it stands. Amounts, dates (with a year only
// when it is the period's), account numbers and stored texts that a field
// would trim are refused with the message of the field's check, status 1
// and nothing written; bad number separators are a bad call.
#include <gtest/gtest.h>

#include <vector>

#include "CliLauf.h"
#include "support/TempVerzeichnis.h"

namespace kalvio {
namespace {

using test::Lauf;

// An accounting from July 2025 to June 2026 with a bank and a revenue account.
class EingabeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(Starten("new FIRMA --from 1.7.25 --to 30.6.26").status, 0);
    dir.Schreiben("plan.txt", "1\t0\t1\t1\tAktiven\n2\t1000\t4\t1\tBank\n3\t0\t1\t6\tErtrag\n4\t3000\t4\t6\tErloese\n");
    ASSERT_EQ(Starten("chart-import FIRMA " + (dir.Pfad() / "plan.txt").string()).status, 0);
  }
  // English: the opening-day rules do not apply.
  Lauf Starten(const std::string& argumente, const std::string& region = "--decimal , --thousands .") {
    return test::CliStarten(
        "--lang en --date-format dd.MM.yy " + region + " --dir " + dir.Pfad().string() + " " + argumente, true);
  }

  test::TempVerzeichnis dir;
};

// A shell word holding the characters printf makes of `format`.
std::string Gedruckt(const std::string& format) { return "\"$(printf '" + format + "')\""; }

TEST_F(EingabeTest, WhatAFieldWouldTrimIsRefusedAndNothingPosted) {
  struct Fall {
    std::string argumente;  // after "post FIRMA"
    const char* meldung;
  };
  const char* const betrag = "Illegal amount!";
  const char* const format = "Wrong date format!";
  const char* const periode = "Outside accounting period!";
  const char* const steuerzeichen = "'post': TEXT holds a control character";
  const Fall faelle[] = {
      // Amounts: the field drops what is no digit, separator or sign.
      {"5.8 1e30 1000 3000 Sale", betrag},
      {"5.8 1e3 1000 3000 Sale", betrag},
      {"5.8 12a 1000 3000 Sale", betrag},
      {"5.8 0x10 1000 3000 Sale", betrag},
      {"5.8 5% 1000 3000 Sale", betrag},
      {"5.8 ' 5' 1000 3000 Sale", betrag},
      {"5.8 1234567890,123 1000 3000 Sale", betrag},  // longer than the field
      {"5.8 1.2.3 1000 3000 Sale", betrag},           // kept by the field, refused by its check
      // Dates: a year only where the period has it for that month.
      {"1.8.24 10 1000 3000 Sale", periode},
      {"1.8.26 10 1000 3000 Sale", periode},
      {"5.7.26 10 1000 3000 Sale", periode},
      {"5.1.25 10 1000 3000 Sale", periode},
      {"05.07.0025 10 1000 3000 Sale", periode},
      {"5.7.125 10 1000 3000 Sale", format},
      {"-1.1.26 10 1000 3000 Sale", format},
      {"5.7.25.1 10 1000 3000 Sale", format},
      {"5.7x 10 1000 3000 Sale", format},
      {"5/7 10 1000 3000 Sale", "Wrong or missing date separator!"},
      {"31.9 10 1000 3000 Sale", "Illegal day in date"},
      // Account numbers.
      {"5.8 10 1000x 3000 Sale", "Account number outside the permitted range!"},
      {"5.8 10 1000 -3000 Sale", "Account number outside the permitted range!"},
      // Texts: stored as they stand, or not at all.
      {"5.8 10 1000 3000 " + Gedruckt("a\\tb"), steuerzeichen},
      {"5.8 10 1000 3000 " + Gedruckt("a\\nb"), steuerzeichen},
      {"5.8 10 1000 3000 " + Gedruckt("a\\rb"), steuerzeichen},
      {"5.8 10 1000 3000 " + Gedruckt("a\\033[1mb"), steuerzeichen},
      {"5.8 10 1000 3000 'Snow \xE2\x98\x83'", "'post': TEXT holds a character without a Windows-1252 code"},
      {"5.8 10 1000 3000 " + std::string(31, 'x'), "'post': TEXT has more than 30 characters"},
  };
  const std::string vorher = dir.Lesen("FIRMA.TRA");
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.argumente);
    const Lauf lauf = Starten("post FIRMA " + f.argumente);
    EXPECT_EQ(lauf.status, 1);
    EXPECT_NE(lauf.ausgabe.find(f.meldung), std::string::npos) << lauf.ausgabe;
    EXPECT_EQ(dir.Lesen("FIRMA.TRA"), vorher);
  }
}

TEST_F(EingabeTest, AYearOfThePeriodIsTakenOnTheDayItNames) {
  const std::pair<const char*, const char*> faelle[] = {
      {"5.7.25", "5.7"},   {"06.07.2025", "6.7"}, {"7.1.26", "7.1"},
      {"8.1.2026", "8.1"}, {"9.8", "9.8"},        {"10,8", "10.8"},  // the field's comma for the separator
  };
  std::vector<std::string> zeilen;
  for (const auto& [datum, tag] : faelle) {
    const Lauf lauf = Starten(std::string("post FIRMA ") + datum + " 1.000,50 1000 3000 Sale");
    EXPECT_EQ(lauf.status, 0) << datum << ": " << lauf.ausgabe;
    zeilen.push_back(std::string(tag) + "\tSale\t\t1000\t3000\t1.000,50\t" + std::to_string(zeilen.size() + 1));
    EXPECT_EQ(lauf.ausgabe, std::to_string(zeilen.size()) + "\n");
  }
  const std::string journal = Starten("journal FIRMA").ausgabe;
  for (const std::string& zeile : zeilen) EXPECT_NE(journal.find(zeile), std::string::npos) << zeile << "\n" << journal;
}

TEST_F(EingabeTest, NumberSeparatorsAreOneCharacterEachAndNotTheSame) {
  const std::pair<const char*, const char*> faelle[] = {
      {"--decimal ,, --thousands .", "option --decimal takes one character"},
      {"--decimal , --thousands ''", "option --thousands takes one character"},
      {"--decimal 0 --thousands .", "option --decimal takes one character"},
      {"--decimal - --thousands .", "option --decimal takes one character"},
      {"--decimal , --thousands ,", "the decimal separator ',' is the thousands separator too"},
  };
  const std::string vorher = dir.Lesen("FIRMA.TRA");
  for (const auto& [region, meldung] : faelle) {
    SCOPED_TRACE(region);
    const Lauf lauf = Starten("post FIRMA 5.8 10 1000 3000 Sale", region);
    EXPECT_EQ(lauf.status, 2);
    EXPECT_NE(lauf.ausgabe.find(meldung), std::string::npos) << lauf.ausgabe;
    EXPECT_EQ(dir.Lesen("FIRMA.TRA"), vorher);
  }
  // One character of several bytes is one character.
  EXPECT_EQ(Starten("balances FIRMA", "--decimal , --thousands \xC2\xB7").status, 0);
}

TEST_F(EingabeTest, AHeaderLineWithAControlCharacterSetsNothingUp) {
  const Lauf lauf = Starten("new NEU --from 1.1.25 --to 31.12.25 --header " + Gedruckt("Firma\\nZeile 2"));
  EXPECT_EQ(lauf.status, 1);
  EXPECT_NE(lauf.ausgabe.find("'new': --header holds a control character"), std::string::npos) << lauf.ausgabe;
  EXPECT_FALSE(std::filesystem::exists(dir.Pfad() / "NEU.kal"));
}

}  // namespace
}  // namespace kalvio
