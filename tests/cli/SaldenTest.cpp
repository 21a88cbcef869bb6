// `kalvio-cli balances` and `info` on accountings written byte for byte from
// the layouts, the balances checked against sums of the records themselves.
#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <map>
#include <random>

#include "CliLauf.h"
#include "platform/DateiSperre.h"
#include "support/RohSatz.h"
#include "support/StrukturBeispiel.h"
#include "support/TempVerzeichnis.h"

namespace kalvio {
namespace {

using test::Lauf;
using test::RohBuchung;

// The sample chart: line -> account number of its posting accounts (level 4).
const std::map<int, int> kKonten = {{2, 1000}, {3, 1090}, {4, 1100}, {5, 2800}, {6, 6000}, {7, 6500}, {9, 3000}};

// Runs the tool on dir with English texts and two-digit years. With mitFehlern true, its
// "kalvio-cli:" messages appear in ausgabe as well, and umgebung is handed on to test::CliStarten.
Lauf Starten(const test::TempVerzeichnis& dir, const std::string& argumente, bool mitFehlern,
             const std::string& umgebung = "") {
  return test::CliStarten("--lang en --date-format dd.MM.yy --dir " + dir.Pfad().string() + " " + argumente, mitFehlern,
                          umgebung);
}

// Prints a raw amount with four implied decimals the way the balances command does, e.g. -300000
// gives "-30.0000" and 123456 gives "12.3456". The sign is written on its own so that quotient and
// remainder stay positive.
std::string Dezimal(std::int64_t roh) {
  const std::int64_t betrag = roh < 0 ? -roh : roh;
  std::array<char, 40> text{};
  std::snprintf(text.data(), text.size(), "%s%lld.%04lld", roh < 0 ? "-" : "", static_cast<long long>(betrag / 10000),
                static_cast<long long>(betrag % 10000));
  return text.data();
}

// The chart of 1000 asset lines: line n has the number 100000 + n.
std::map<int, int> GrosseKonten() {
  std::map<int, int> konten;
  for (int zeile = 1; zeile <= 1000; ++zeile) konten[zeile] = 100000 + zeile;
  return konten;
}

// The expected state of a generated accounting: the chart, the bytes of the posting file, and what
// the tool must report about them.
struct Bestand {
  std::map<int, int> konten;
  std::string tra;
  std::map<int, std::int64_t> salden;  // by line, summed from the records
  int tausch = 0;                      // records the exchange rules turn round
  // Builds one line per chart entry in line order: the account number, a tab and the balance. A
  // line without postings prints 0.0000, so the text has exactly as many lines as konten.
  std::string Erwartet() const {
    std::string text;
    for (const auto& [zeile, nummer] : konten) {
      const auto it = salden.find(zeile);
      text += std::to_string(nummer) + "\t" + Dezimal(it == salden.end() ? 0 : it->second) + "\n";
    }
    return text;
  }
};

// Postings over all posting accounts of `konten`: both signs, account fields
// with a sign, the same account on both sides, deleted records, and one
// record that fails the record check. `tauschen` tells whether the exchange
// rules turn a record with these two lines round.
Bestand Erzeugen(
    int anzahl, std::map<int, int> konten = kKonten, bool (*tauschen)(int, int) = [](int a, int g) {
      // Rule A: expense or revenue first, asset or liability
      // second; rule B: liability first, asset second (lines 1-4
      // assets, 5 liabilities, 6-9 expenses and revenues).
      return (a >= 6 && g <= 5) || (a == 5 && g <= 4);
    }) {
  // The seed is fixed, so every run writes the same records and the counts checked in the tests
  // stay the same.
  std::mt19937 zufall(4711);
  std::vector<int> zeilen;
  for (const auto& eintrag : konten) zeilen.push_back(eintrag.first);
  auto ziehen = [&](std::size_t n) { return static_cast<int>(zufall() % n); };
  Bestand bestand;
  bestand.konten = std::move(konten);
  for (int i = 1; i <= anzahl; ++i) {
    RohBuchung b;
    // Every 97th record gets date 0, a deleted record. The others fall on day 1 to 372, the twelve
    // 31-day months of the period.
    b.datum = static_cast<std::int16_t>(i % 97 == 0 ? 0 : 1 + ziehen(372));
    // Raw amounts run from -10000000 to 10000000, i.e. up to 1000.0000 either way, zero included.
    b.betrag = static_cast<std::int64_t>(ziehen(20000001)) - 10000000;
    const int a = zeilen[static_cast<std::size_t>(ziehen(zeilen.size()))];
    // Every 50th record uses the same line on both sides, which moves no balance because the +=
    // and -= below cancel.
    const int g = i % 50 == 0 ? a : zeilen[static_cast<std::size_t>(ziehen(zeilen.size()))];
    // Every 13th record stores the first account negated, yet its sum still goes to the plain line
    // a. So the balances only match if the tool books it to line a.
    b.konto1 = static_cast<std::int16_t>(i % 13 == 0 ? -a : a);
    b.konto2 = static_cast<std::int16_t>(g);
    b.text = "Posten " + std::to_string(i);
    // Day 400 lies beyond day 372, so record 333 counts neither as an exchange nor in the sums,
    // and the tool must report it as unreadable.
    if (i == 333) b.datum = 400;  // discarded when loading
    bestand.tra += b.Neu();
    if (b.datum > 372) continue;
    if (tauschen(a, g)) ++bestand.tausch;  // deleted records are turned round as well
    // A deleted record moves no balance, though it was counted as an exchange above.
    if (b.datum <= 0) continue;
    bestand.salden[a] += b.betrag;
    bestand.salden[g] -= b.betrag;
  }
  return bestand;
}

TEST(SaldenTest, BalancesAgreeWithTheSumsOfTheRecordsAndTheOpeningIsToldOnce) {
  const Bestand bestand = Erzeugen(3000);
  // Makes sure the seed yields enough exchanges for the reported count to be a real check.
  ASSERT_GT(bestand.tausch, 100);
  test::TempVerzeichnis nurAusgabe;
  test::TempVerzeichnis mitMeldungen;
  // Both directories get identical files: one run is read only for its output, the other for its
  // messages, so the rewritten posting files can be compared afterwards.
  for (const auto* dir : {&nurAusgabe, &mitMeldungen}) {
    dir->Schreiben("FIRMA.kal", test::BeispielDatei());
    dir->Schreiben("FIRMA.TRA", bestand.tra);
  }

  // The first run turns the records round in the file; without messages its output must be exactly
  // the balances.
  const Lauf salden = Starten(nurAusgabe, "balances FIRMA", false);
  EXPECT_EQ(salden.status, 0);
  EXPECT_EQ(salden.ausgabe, bestand.Erwartet());
  // The exchanges are in the file now: the same balances, nothing more to tell.
  const Lauf zweiter = Starten(nurAusgabe, "balances FIRMA.kal", true);
  EXPECT_EQ(zweiter.status, 0);
  EXPECT_EQ(zweiter.ausgabe, bestand.Erwartet());
  // The first run rewrote the posting file, and naming the structure file with ".kal" opens the
  // same accounting.
  EXPECT_NE(nurAusgabe.Lesen("FIRMA.TRA"), bestand.tra);

  // The same files in the other directory, now with the messages: the count of exchanges, the
  // unreadable record 333, and one discarded record.
  const Lauf gemeldet = Starten(mitMeldungen, "balances FIRMA", true);
  EXPECT_EQ(gemeldet.status, 0);
  const std::string tausch = "kalvio-cli: FIRMA: " + std::to_string(bestand.tausch) +
                             " posting record(s) with the two accounts exchanged and the amount negated\n";
  EXPECT_NE(gemeldet.ausgabe.find(tausch), std::string::npos) << gemeldet.ausgabe.substr(0, 2000);
  EXPECT_NE(gemeldet.ausgabe.find("Error reading transaction no.  333"), std::string::npos);
  EXPECT_NE(gemeldet.ausgabe.find("kalvio-cli: FIRMA: 1 posting record(s) discarded as unreadable\n"),
            std::string::npos);
  // The rewritten posting file is the same whether or not messages were shown.
  EXPECT_EQ(mitMeldungen.Lesen("FIRMA.TRA"), nurAusgabe.Lesen("FIRMA.TRA"));
  EXPECT_EQ(mitMeldungen.Lesen("FIRMA.kal"), test::BeispielDatei()) << "nothing in the structure changed";
  // Reading balances leaves no LASTSYS.NAM behind.
  EXPECT_FALSE(std::filesystem::exists(mitMeldungen.Pfad() / "LASTSYS.NAM"));
}

TEST(SaldenTest, TheLargestAccountingAgreesAccountByAccount) {
  // Writes 32700 records, the whole capacity (3 entered plus 32697 available in the info test),
  // over 1000 asset lines. No exchange applies, so the expected output has 1000 lines.
  const Bestand bestand = Erzeugen(32700, GrosseKonten(), [](int, int) { return false; });
  test::TempVerzeichnis dir;
  dir.Schreiben("GROSS.kal", test::BeispielDatei(test::KopfOhnePasswort(), test::GrosserKontenBlock()));
  dir.Schreiben("GROSS.TRA", bestand.tra);
  const Lauf salden = Starten(dir, "balances GROSS", false);
  EXPECT_EQ(salden.status, 0);
  EXPECT_EQ(salden.ausgabe, bestand.Erwartet());
  // Makes sure the highest line is really reached by the random draws.
  EXPECT_NE(bestand.salden.count(1000), 0u) << "the last line has postings";
}

TEST(SaldenTest, AnEmptyAccountingHasZeroBalancesAndInfoTellsWhatItIs) {
  test::TempVerzeichnis dir;
  dir.Schreiben("FIRMA.kal", test::BeispielDatei());
  std::string leer;
  // Without a posting file, every posting account of kKonten shows 0.0000, in line order.
  for (const auto& eintrag : kKonten) leer += std::to_string(eintrag.second) + "\t0.0000\n";
  EXPECT_EQ(Starten(dir, "balances FIRMA", false).ausgabe, leer);

  // Records 1 to 3 are none of the special cases (97, 50, 13, 333), so all three are plain
  // postings.
  dir.Schreiben("FIRMA.TRA", Erzeugen(3).tra);
  const Lauf info = Starten(dir, "info FIRMA", false);
  EXPECT_EQ(info.status, 0);
  // "Postings available" is 32700 less the three entered. "Account lines" counts all 9 chart
  // lines, not only the 7 posting accounts in kKonten.
  EXPECT_EQ(info.ausgabe,
            "Accounting: FIRMA\n"
            "Period: 01.01.24 - 31.12.24\n"
            "Header line: Muster AG\n"
            "Account lines: 9\n"
            "Postings entered: 3\n"
            "Postings available: 32697\n"
            "Amount display: 3 decimals\n"
            "Protected: no\n");
}

TEST(SaldenTest, AProtectedAccountingOpensOnlyWithItsPassword) {
  test::TempVerzeichnis dir;
  const std::string struktur =
      test::BeispielDatei(test::KopfMitPasswortZ(), test::KontenBlock(test::NamenMitPasswortZ()));
  dir.Schreiben("GEHEIM.kal", struktur);
  // Without a password the run stops with status 2 and names both ways to give one.
  const Lauf ohne = Starten(dir, "info GEHEIM", true);
  EXPECT_EQ(ohne.status, 2);
  EXPECT_NE(ohne.ausgabe.find("give --password or KALVIO_PASSWORD"), std::string::npos) << ohne.ausgabe;
  const Lauf falsch = Starten(dir, "--password y balances GEHEIM", true);
  EXPECT_EQ(falsch.status, 2);
  EXPECT_NE(falsch.ausgabe.find("Wrong password!"), std::string::npos) << falsch.ausgabe;
  // The password comes through the environment. The run also creates the missing posting file and
  // leaves the structure file byte for byte unchanged.
  const Lauf richtig = Starten(dir, "info GEHEIM", true, "KALVIO_PASSWORD=z");
  EXPECT_EQ(richtig.status, 0);
  EXPECT_NE(richtig.ausgabe.find("Protected: yes\n"), std::string::npos) << richtig.ausgabe;
  EXPECT_NE(richtig.ausgabe.find("kalvio-cli: GEHEIM: empty posting file created\n"), std::string::npos);
  EXPECT_EQ(dir.Lesen("GEHEIM.kal"), struktur);
}

TEST(SaldenTest, WhatCannotBeOpenedEndsWithStatusTwo) {
  test::TempVerzeichnis dir;
  dir.Schreiben("FIRMA.kal", test::BeispielDatei());
  DateiSperre sperre;
  // Holds the lock on the structure file, so the tool finds the accounting in use.
  ASSERT_EQ(sperre.Nehmen(dir.Pfad() / "FIRMA.kal"), DateiSperre::Status::Gesperrt);
  const Lauf belegt = Starten(dir, "balances FIRMA", true);
  EXPECT_EQ(belegt.status, 2);
  EXPECT_NE(belegt.ausgabe.find("This system is in use"), std::string::npos) << belegt.ausgabe;
  // The lock is released first, so the calls below fail for their arguments alone.
  sperre.Freigeben();

  // An unknown name, a name with a directory part, no name and two names all end with status 2.
  for (const char* aufruf : {"balances NOWHERE", "balances ../FIRMA", "info", "balances A B"}) {
    SCOPED_TRACE(aufruf);
    EXPECT_EQ(Starten(dir, aufruf, false).status, 2);
  }
}

TEST(SaldenTest, AnOldPostingFileIsConvertedAndTheStructureSaved) {
  test::TempVerzeichnis dir;
  dir.Schreiben("ALT.kal", test::FruehereVersion(0));
  RohBuchung miete;
  miete.datum = 100;
  miete.betrag = 300000;
  miete.konto1 = 6;
  miete.konto2 = 2;
  dir.Schreiben("ALT.TRA", miete.Alt());
  const Lauf lauf = Starten(dir, "balances ALT", true);
  EXPECT_EQ(lauf.status, 0) << lauf.ausgabe;
  for (const char* zeile :
       {"kalvio-cli: ALT: posting file converted to the current record layout; the old one is kept as ALT.TRA.ALT\n",
        "kalvio-cli: ALT: 1 posting record(s) with the two accounts exchanged and the amount negated\n",
        "kalvio-cli: ALT: structure file written\n", "1000\t-30.0000\n", "6000\t30.0000\n"}) {
    EXPECT_NE(lauf.ausgabe.find(zeile), std::string::npos) << zeile << lauf.ausgabe;
  }
  // After conversion the file holds exactly one record of the current 82-byte layout.
  EXPECT_EQ(dir.Lesen("ALT.TRA").size(), 82u);
  const Lauf wieder = Starten(dir, "balances ALT", true);
  // The second run finds everything converted and saved, and prints no message at all.
  EXPECT_EQ(wieder.ausgabe.find("kalvio-cli:"), std::string::npos) << wieder.ausgabe;
}

}  // namespace
}  // namespace kalvio
