/*
 * Tests building the posting index and the account balances when a posting file is opened, and the
 * rule that exchanges a record's two accounts. IndexAufbauen reads each record, checks it,
 * exchanges accounts where KontenTauschen says so, and writes changed records back. It adds two
 * index entries per live posting and sums the balances, and an optional BuchungsVergleich counts
 * what it changed. Old files are converted once and foreign amounts are zeroed once. A read or
 * write failure leaves the accounting with no posting file, index or balances.
 */
#include "ledger/IndexAufbauen.h"

#include <gtest/gtest.h>

#include "ledger/Buchhaltung.h"
#include "ledger/IndexSortieren.h"
#include "support/BuchungsBeispiel.h"
#include "support/SkriptOberflaeche.h"
#include "support/TempVerzeichnis.h"

namespace kalvio {
namespace {

using namespace test;

// Exchanging puts the second account in front and negates both the amount and the foreign amount.
// Pairs already in order, two accounts of the same kind, and the same account on both sides stay
// as they are.
TEST(KontenTauschen, RulesAAndBPutTheAccountsInReportOrder) {
  KontenTabelle konten;
  BeispielKontenplan(konten);
  struct Fall {
    int konto1, konto2;
    bool getauscht;
  };
  const Fall faelle[] = {
      {Miete, Bank, true},       // A: expense against an asset
      {Umsatz, Kasse, true},     // A: revenue against an asset
      {Umsatz, Kreditor, true},  // A: revenue against a liability
      {Kreditor, Kasse, true},   // B: liability against an asset
      {Kapital, Debitor, true},  // B
      {Bank, Miete, false},     {Kasse, Kreditor, false},   {Miete, Umsatz, false},
      {Miete, Miete, false},    {Kapital, Kreditor, false}, {Kasse, Bank, false},
  };
  for (const Fall& f : faelle) {
    BuchungsSatz satz;
    satz.datum = 10;
    satz.konto1 = static_cast<std::int16_t>(f.konto1);
    satz.konto2 = static_cast<std::int16_t>(f.konto2);
    satz.betrag = Geldbetrag::AusRoh(1234500);
    satz.fremdbetrag = Geldbetrag::AusRoh(-700);
    // The return value tells whether the accounts were exchanged. The amounts change sign only in
    // that case.
    EXPECT_EQ(KontenTauschen(satz, konten), f.getauscht) << f.konto1 << "/" << f.konto2;
    const int vorn = f.getauscht ? f.konto2 : f.konto1;
    const int hinten = f.getauscht ? f.konto1 : f.konto2;
    const int vorzeichen = f.getauscht ? -1 : 1;
    EXPECT_EQ(satz.konto1, vorn);
    EXPECT_EQ(satz.konto2, hinten);
    EXPECT_EQ(satz.betrag.Roh(), vorzeichen * 1234500) << f.konto1 << "/" << f.konto2;
    EXPECT_EQ(satz.fremdbetrag.Roh(), vorzeichen * -700) << f.konto1 << "/" << f.konto2;
  }
  // A sign in an account field goes along with it.
  BuchungsSatz satz;
  satz.konto1 = -Miete;
  satz.konto2 = Bank;
  // The account moves together with its sign: -Miete lands in konto2 unchanged.
  EXPECT_TRUE(KontenTauschen(satz, konten));
  EXPECT_EQ(satz.konto1, Bank);
  EXPECT_EQ(satz.konto2, -Miete);
  // A chart without classes exchanges nothing.
  satz = BuchungsSatz{};
  satz.konto1 = Miete;
  satz.konto2 = Bank;
  EXPECT_FALSE(KontenTauschen(satz, KontenTabelle()));
}

class IndexAufbauenTest : public ::testing::Test {
 protected:
  IndexAufbauenTest() {
    BeispielKontenplan(b.konten);
    // A one-year period with both flags set, so these tests see no conversion or zeroing unless
    // they clear a flag.
    BeispielPeriode(b, 1, "24", "24");
    b.traKonvertiert = 1;
    b.fremdbetraegeGenullt = 1;
  }
  void TearDown() override { EXPECT_EQ(ui.Probleme(), ""); }

  Buchhaltung b;
  SkriptOberflaeche ui;
  FehlerDatei* roh = nullptr;
};

TEST_F(IndexAufbauenTest, BuildsEntriesAndBalancesAndWritesExchangedRecordsBack) {
  const std::vector<Posten> posten = {
      {1, 5000000, Kasse, Kapital, 0, "Eroeffnung"},
      {15, 800000, Miete, Bank, 20000, "Miete"},    // exchanged and negated, foreign amount too
      {0, 0, 0, 0, 0, ""},                          // deleted
      {20, 300000, Kreditor, Kasse, 0, "Zahlung"},  // exchanged
      {400, 100, Kasse, Bank, 0, "kaputt"},         // fails the check: blanked
      {31, 50000, Bank, Bank, 0, "Umbuchung"},      // the same account on both sides
      {-3, 999, Miete, Bank, 0, "alt"},             // no live posting, yet exchanged like any record
  };
  DateiHalten(b, Datei(posten), roh);
  // Record 5 fails on its day, so two messages are expected: the reason and the reading notice.
  ui.ErwarteMeldung("Buchung Nr.  5: Unzulässiges Datum").ErwarteMeldung("Beim Lesen der Buchung Nr.  5");
  BuchungsVergleich aenderungen;
  ASSERT_TRUE(IndexAufbauen(b, ui, Texte(), &aenderungen));
  // What the opening tells: the deleted record exchanged too, the blanked one discarded.
  EXPECT_EQ(aenderungen.getauscht, 3);
  EXPECT_EQ(aenderungen.verworfen, 1);
  EXPECT_EQ(aenderungen.geaendert, 0);

  std::vector<Posten> erwartet = posten;
  erwartet[1] = {15, -800000, Bank, Miete, -20000, "Miete"};
  erwartet[3] = {20, -300000, Kasse, Kreditor, 0, "Zahlung"};
  erwartet[4] = Posten{};
  erwartet[6] = {-3, -999, Bank, Miete, 0, "alt"};
  EXPECT_EQ(roh->Inhalt(), Datei(erwartet));

  // anzahlBuchungen counts records, including deleted and blanked ones. The index holds two
  // entries for each of the four live postings.
  EXPECT_EQ(b.anzahlBuchungen, 7);
  EXPECT_EQ(b.buchungsIndex.AnzahlEintraege(), 8);
  EXPECT_TRUE(b.buchungsIndex.indexUnsortiert);
  // Posting 2 after the exchange gives two entries: Bank with reference 2 and Miete with reference
  // -2. The minus marks the entry of the second account.
  EXPECT_EQ(b.buchungsIndex[3], (IndexEintrag{15, Bank, Miete, 2}));
  EXPECT_EQ(b.buchungsIndex[4], (IndexEintrag{15, Miete, Bank, -2}));
  // The opening 5000000 less the payment 300000 gives Kasse 4700000. Posting 6 has Bank on both
  // sides and nets to nothing.
  const std::pair<int, std::int64_t> salden[] = {
      {Kasse, 5000000 - 300000}, {Bank, -800000}, {Kapital, -5000000}, {Miete, 800000},
      {Kreditor, 300000},        {Debitor, 0},    {Umsatz, 0},
  };
  for (const auto& [konto, saldo] : salden) EXPECT_EQ(b.KontoSaldo(konto).Roh(), saldo) << konto;
  // The wait window opens first and the hourglass is switched off last.
  EXPECT_EQ(ui.ereignisse.front(), "warten:Lade Buchhaltung...");
  EXPECT_EQ(ui.ereignisse.back(), "sanduhr:aus");
}

TEST_F(IndexAufbauenTest, PostingsOffTheChartStayOutOfIndexAndBalancesAndTheirRecordsAsTheyAre) {
  // Level 2 makes Debitor a heading rather than a posting account, so posting 3 falls off the
  // chart.
  b.konten[Debitor].kontoStufe = 2;  // a heading now
  const std::vector<Posten> posten = {
      {5, 100, Kasse, Bank, 0, "a"},
      {6, 200, Miete, BeispielKonten + 1, 0, "past the chart"},  // rule A would exchange it
      {7, 300, Debitor, Kasse, 0, "heading"},
      {8, 400, Umsatz, Kasse, 0, "b"},                         // exchanged
      {9, 500, Kasse, MaxKonten, 0, "line 1000, not in use"},  // passes the record check
  };
  DateiHalten(b, Datei(posten), roh);
  // One message lists the numbers of all off-chart postings.
  ui.ErwarteMeldung(
      "stehen auf keinem Buchungskonto des Kontenplans. Sie bleiben ausserhalb der Salden, ihre Sätze "
      "bleiben unverändert: 2, 3, 5");
  ASSERT_TRUE(IndexAufbauen(b, ui, Texte()));

  std::vector<Posten> erwartet = posten;
  erwartet[3] = {8, -400, Kasse, Umsatz, 0, "b"};
  EXPECT_EQ(roh->Inhalt(), Datei(erwartet));
  // Only posting 4 is exchanged and written back. Off-chart record 2 keeps its order even though
  // rule A fits it, so there is exactly one write.
  EXPECT_EQ(roh->schreibVersuche, 1);
  EXPECT_EQ(b.anzahlBuchungen, 5);
  EXPECT_EQ(b.buchungsIndex.AnzahlEintraege(), 4);
  Geldbetrag summe;
  for (int k = 1; k <= MaxKonten; ++k) summe += b.KontoSaldo(k);
  // Off-chart postings are left out on both sides, so the balances still add up to zero.
  EXPECT_TRUE(summe.IstNull());
  EXPECT_EQ(b.KontoSaldo(Kasse).Roh(), 100 - 400);
  EXPECT_TRUE(b.KontoSaldo(Debitor).IstNull());
  EXPECT_TRUE(b.KontoSaldo(BeispielKonten + 1).IstNull());
}

TEST_F(IndexAufbauenTest, ForeignAmountsAreZeroedOnce) {
  // With the flag cleared, the load zeroes the foreign amounts, rewriting only record 1, and sets
  // both the flag and strukturGeaendert.
  b.fremdbetraegeGenullt = 0;
  DateiHalten(b, Datei({{5, 100, Kasse, Bank, 777, "a"}, {6, 100, Kasse, Bank, 0, "b"}}), roh);
  BuchungsVergleich aenderungen;
  ASSERT_TRUE(IndexAufbauen(b, ui, Texte(), &aenderungen));
  EXPECT_EQ(roh->Inhalt(), Datei({{5, 100, Kasse, Bank, 0, "a"}, {6, 100, Kasse, Bank, 0, "b"}}));
  EXPECT_EQ(roh->schreibVersuche, 1);
  EXPECT_EQ(b.fremdbetraegeGenullt, 1);
  EXPECT_TRUE(b.strukturGeaendert);
  EXPECT_EQ(aenderungen.geaendert, 1);
  EXPECT_EQ(aenderungen.getauscht + aenderungen.verworfen, 0);
  // Loaded again, nothing changes and nothing is counted.
  aenderungen = {};
  // Now that the flag is set, a second load writes nothing and counts nothing.
  ASSERT_TRUE(IndexAufbauen(b, ui, Texte(), &aenderungen));
  EXPECT_EQ(aenderungen.getauscht + aenderungen.verworfen + aenderungen.geaendert, 0);
}

TEST_F(IndexAufbauenTest, AFileThatCannotBeReadOrWrittenStopsTheOpening) {
  const std::string inhalt = Datei({{5, 100, Kasse, Bank, 0, "a"}, {6, 100, Miete, Bank, 0, "b"}});
  // Runs once with a read failure and once with a failure on the first write. Both must undo the
  // whole opening.
  for (const bool leseFehler : {true, false}) {
    DateiHalten(b, inhalt, roh);
    roh->leseFehler = leseFehler;
    roh->schreibFehlerAb = leseFehler ? -1 : 0;
    ui.ErwarteMeldung(leseFehler ? "Fehler beim Lesen der Datei TEST.TRA" : "Fehler beim Schreiben der Datei TEST.TRA");
    EXPECT_FALSE(IndexAufbauen(b, ui, Texte()));
    // The posting file is dropped together with the index, the count and the balances.
    EXPECT_EQ(b.buchungsdatei, nullptr);
    EXPECT_EQ(b.buchungsIndex.AnzahlEintraege(), 0);
    EXPECT_EQ(b.anzahlBuchungen, 0);
    EXPECT_TRUE(b.KontoSaldo(Kasse).IstNull());
    EXPECT_EQ(ui.ereignisse.back(), "sanduhr:aus") << "the wait window is closed";
  }
}

class IndexAufbauenVonDisk : public IndexAufbauenTest {
 protected:
  // On disk, the posting file is FIRMA.TRA in the temporary directory, next to the accounting
  // path.
  IndexAufbauenVonDisk() { b.buchhaltungsPfad = dir.Pfad() / "FIRMA"; }
  TempVerzeichnis dir;
};

TEST_F(IndexAufbauenVonDisk, AnOldFileIsConvertedOnceAndThePostingFileHeld) {
  std::string alt;
  for (const Posten& p : std::vector<Posten>{{3, 100, Kasse, Bank, 0, "eins"}, {4, 200, Miete, Kasse, 0, "zwei"}})
    alt += p.Roh().Alt();
  dir.Schreiben("FIRMA.TRA", alt);
  b.traKonvertiert = 0;
  BuchungsVergleich aenderungen;
  ASSERT_TRUE(IndexAufbauen(b, ui, Texte(), &aenderungen));
  // The exchange after the conversion is counted.
  EXPECT_EQ(aenderungen.getauscht, 1);
  EXPECT_EQ(aenderungen.verworfen + aenderungen.geaendert, 0);
  EXPECT_EQ(b.traKonvertiert, 1);
  EXPECT_TRUE(b.strukturGeaendert);
  ASSERT_NE(b.buchungsdatei, nullptr);
  EXPECT_EQ(b.buchungsdatei->AnzahlBuchungen(), 2);
  // Posting 2 comes out exchanged in the new layout: Miete, Kasse becomes Kasse, Miete with -200.
  EXPECT_EQ(dir.Lesen("FIRMA.TRA"), Datei({{3, 100, Kasse, Bank, 0, "eins"}, {4, -200, Kasse, Miete, 0, "zwei"}}));
  // The old content is kept unchanged in FIRMA.TRA.ALT.
  EXPECT_EQ(dir.Lesen("FIRMA.TRA.ALT"), alt);
  EXPECT_EQ(b.KontoSaldo(Miete).Roh(), 200);
}

TEST_F(IndexAufbauenVonDisk, NoPostingFileIsAnEmptyAccounting) {
  // Without FIRMA.TRA, the opening succeeds with an empty index and still holds a posting file.
  ASSERT_TRUE(IndexAufbauen(b, ui, Texte()));
  EXPECT_EQ(b.anzahlBuchungen, 0);
  EXPECT_EQ(b.buchungsIndex.AnzahlEintraege(), 0);
  ASSERT_NE(b.buchungsdatei, nullptr);
  IndexPruefen(b, ui, Texte());
  EXPECT_EQ(b.buchungsIndex.AnzahlEintraege(), 0);
}

TEST_F(IndexAufbauenVonDisk, AFileOfUnclearLayoutIsLeftAloneAndNotOpened) {
  // 100 bytes of 'x' fit no layout the conversion can be sure of. The file is neither changed nor
  // opened, and the flag stays 0.
  const std::string unklar(100, 'x');
  dir.Schreiben("FIRMA.TRA", unklar);
  b.traKonvertiert = 0;
  ui.ErwarteMeldung("Das Satzformat dieser Datei lässt sich nicht sicher bestimmen");
  EXPECT_FALSE(IndexAufbauen(b, ui, Texte()));
  EXPECT_EQ(dir.Lesen("FIRMA.TRA"), unklar);
  EXPECT_EQ(b.traKonvertiert, 0);
  EXPECT_EQ(b.buchungsdatei, nullptr);
}

}  // namespace
}  // namespace kalvio
