// `kalvio-cli check` on accountings written byte for byte from the layouts.
#include <gtest/gtest.h>

#include "CliLauf.h"
#include "platform/DateiSperre.h"
#include "support/RohSatz.h"
#include "support/StrukturBeispiel.h"
#include "support/TempVerzeichnis.h"

namespace kalvio {
namespace {

using test::Lauf;

// Fixes English and the dd.MM.yy date format, so the expected messages and the period line below
// match. `umgebung` goes before the program as environment settings, and stderr is read together
// with stdout.
Lauf Pruefen(const test::TempVerzeichnis& dir, const std::string& argumente, const std::string& umgebung = "") {
  return test::CliStarten("--lang en --date-format dd.MM.yy --dir " + dir.Pfad().string() + " " + argumente, true,
                          umgebung);
}

// Builds one record in which only the day and the two account lines vary; the amount and the text
// are fixed.
std::string Buchung(std::int16_t datum, std::int16_t k1, std::int16_t k2) {
  test::RohBuchung b;
  b.datum = datum;
  b.betrag = 1234500;
  b.konto1 = k1;
  b.konto2 = k2;
  b.text = "Miete";
  return b.Neu();
}

// Anlegen writes both files of the accounting FIRMA. ErwarteUnveraendert compares them byte for
// byte afterwards, which shows that check wrote nothing back.
class CheckTest : public ::testing::Test {
 protected:
  void Anlegen(const std::string& struktur, const std::string& buchungen) {
    dir.Schreiben("FIRMA.kal", struktur);
    dir.Schreiben("FIRMA.TRA", buchungen);
  }
  void ErwarteUnveraendert(const std::string& struktur, const std::string& buchungen) {
    EXPECT_EQ(dir.Lesen("FIRMA.kal"), struktur);
    EXPECT_EQ(dir.Lesen("FIRMA.TRA"), buchungen);
  }
  test::TempVerzeichnis dir;
};

TEST_F(CheckTest, ACleanAccounting) {
  const std::string struktur = test::BeispielDatei();
  const std::string buchungen = Buchung(67, 2, 9) + Buchung(100, 2, 3);
  Anlegen(struktur, buchungen);
  const Lauf lauf = Pruefen(dir, "check FIRMA");
  EXPECT_EQ(lauf.status, 0) << lauf.ausgabe;
  EXPECT_NE(lauf.ausgabe.find("Period: 01.01.24 - 31.12.24\n"), std::string::npos) << lauf.ausgabe;
  EXPECT_NE(lauf.ausgabe.find("Account lines: 9\n"), std::string::npos) << lauf.ausgabe;
  EXPECT_NE(lauf.ausgabe.find("Postings: 2\n"), std::string::npos) << lauf.ausgabe;
  // The accounting can be named with or without its .kal ending.
  EXPECT_EQ(Pruefen(dir, "check FIRMA.kal").status, 0);
  ErwarteUnveraendert(struktur, buchungen);
}

TEST_F(CheckTest, RecordsThatWouldFailAreListedAndNothingIsRepaired) {
  const std::string struktur = test::BeispielDatei();
  const std::string buchungen = Buchung(67, 2, 9) + Buchung(400, 2, 3) + Buchung(70, 2, 1001) + "cut";
  Anlegen(struktur, buchungen);
  const Lauf lauf = Pruefen(dir, "check FIRMA");
  EXPECT_EQ(lauf.status, 1) << lauf.ausgabe;
  EXPECT_NE(lauf.ausgabe.find("Record 2: "), std::string::npos) << lauf.ausgabe;
  EXPECT_NE(lauf.ausgabe.find("Record 3: "), std::string::npos) << lauf.ausgabe;
  EXPECT_EQ(lauf.ausgabe.find("Record 1: "), std::string::npos) << lauf.ausgabe;
  EXPECT_NE(lauf.ausgabe.find("ends inside a record"), std::string::npos) << lauf.ausgabe;
  EXPECT_NE(lauf.ausgabe.find("3 problem(s) found."), std::string::npos) << lauf.ausgabe;
  ErwarteUnveraendert(struktur, buchungen);
}

TEST_F(CheckTest, AProtectedAccountingNeedsItsPassword) {
  // Both the header and the account names come in their password-protected form.
  const std::string struktur =
      test::BeispielDatei(test::KopfMitPasswortZ(), test::KontenBlock(test::NamenMitPasswortZ()));
  const std::string buchungen = Buchung(67, 2, 9);
  Anlegen(struktur, buchungen);
  // Without a password and with a wrong one, the run ends with status 2. Lowercase z given as an
  // option and uppercase Z given through KALVIO_PASSWORD both open it.
  EXPECT_EQ(Pruefen(dir, "check FIRMA").status, 2);
  const Lauf falsch = Pruefen(dir, "--password y check FIRMA");
  EXPECT_EQ(falsch.status, 2);
  EXPECT_NE(falsch.ausgabe.find("Wrong password!"), std::string::npos) << falsch.ausgabe;
  EXPECT_EQ(Pruefen(dir, "--password z check FIRMA").status, 0);
  EXPECT_EQ(Pruefen(dir, "check FIRMA", "KALVIO_PASSWORD=Z").status, 0);
  ErwarteUnveraendert(struktur, buchungen);
}

TEST_F(CheckTest, UnreadableAccountingsEndWithStatusTwo) {
  EXPECT_EQ(Pruefen(dir, "check NOWHERE").status, 2);
  // A file too short to be a layout is refused with status 2 and left byte for byte as written.
  dir.Schreiben("DAMAGED.kal", "\"WINKAL\"\n\"short\",1\n");
  const Lauf beschaedigt = Pruefen(dir, "check DAMAGED");
  EXPECT_EQ(beschaedigt.status, 2);
  EXPECT_EQ(dir.Lesen("DAMAGED.kal"), "\"WINKAL\"\n\"short\",1\n");
  // A check call without a name is a bad call as well.
  EXPECT_EQ(Pruefen(dir, "check").status, 2);
}

TEST_F(CheckTest, AnAccountingOpenElsewhereIsNotRead) {
  Anlegen(test::BeispielDatei(), "");
  // The lock taken here stands for another process holding the accounting. The check fails with 2
  // while the lock is held and succeeds once it is released.
  DateiSperre sperre;
  ASSERT_EQ(sperre.Nehmen(dir.Pfad() / "FIRMA.kal"), DateiSperre::Status::Gesperrt);
  const Lauf lauf = Pruefen(dir, "check FIRMA");
  EXPECT_EQ(lauf.status, 2) << lauf.ausgabe;
  sperre.Freigeben();
  EXPECT_EQ(Pruefen(dir, "check FIRMA").status, 0);
}

}  // namespace
}  // namespace kalvio
