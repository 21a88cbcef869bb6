/*
 * Tests adding, changing and deleting postings, and renumbering accounts, in an accounting whose
 * posting file is held in memory. After each change the accounting is compared with a fresh load
 * of the same file bytes. The index entries, every balance and the posting count must match, and
 * the fresh load must need no writes. Other tests cover refused postings, the last posting number,
 * failed writes that must leave file and memory unchanged, and the mapping from a line's origin to
 * its new number.
 */
#include "ledger/Buchungsaenderung.h"

#include <gtest/gtest.h>

#include "ledger/Buchhaltung.h"
#include "ledger/IndexAufbauen.h"
#include "ledger/IndexSortieren.h"
#include "support/BuchungsBeispiel.h"
#include "support/SkriptOberflaeche.h"

namespace kalvio {
namespace {

using namespace test;

// A file that fails exactly one write (counted from 0) and takes the others.
class EinSchreibfehler final : public Direktzugriff {
 public:
  EinSchreibfehler(std::string inhalt, int fehlerBei) : datei_(std::move(inhalt)), fehlerBei_(fehlerBei) {}
  bool Lesen(std::uint64_t position, std::span<char> ziel) override { return datei_.Lesen(position, ziel); }
  bool Schreiben(std::uint64_t position, std::span<const char> daten) override {
    // versuche_ counts every attempt, including the one that fails. With fehlerBei_ 1, the first
    // write succeeds and the second fails.
    if (versuche_++ == fehlerBei_) return false;
    return datei_.Schreiben(position, daten);
  }
  std::optional<std::uint64_t> Laenge() override { return datei_.Laenge(); }
  bool Kuerzen(std::uint64_t laenge) override { return datei_.Kuerzen(laenge); }
  // Sichern reports success without doing anything.
  bool Sichern() override { return true; }
  // A fixed message, so a test can expect the file name in the error it shows.
  std::string Fehler() const override { return "TEST.TRA: No space left on device"; }
  const std::string& Inhalt() const { return datei_.Inhalt(); }

 private:
  SpeicherDatei datei_;
  int fehlerBei_;
  int versuche_ = 0;
};

// Builds a record from a day, a raw amount and two account lines, and leaves every other field at
// its default.
BuchungsSatz Satz(int datum, std::int64_t betrag, int konto1, int konto2) {
  BuchungsSatz satz;
  satz.datum = static_cast<std::int16_t>(datum);
  satz.betrag = Geldbetrag::AusRoh(betrag);
  satz.konto1 = static_cast<std::int16_t>(konto1);
  satz.konto2 = static_cast<std::int16_t>(konto2);
  return satz;
}

class BuchungsaenderungTest : public ::testing::Test {
 protected:
  BuchungsaenderungTest() { Vorbereiten(b); }
  void TearDown() override { EXPECT_EQ(ui.Probleme(), ""); }

  // The setup is shared, so the comparison accounting has the same chart, period and flags as b.
  // With both flags set, loading neither converts nor zeroes anything.
  static void Vorbereiten(Buchhaltung& buchhaltung) {
    BeispielKontenplan(buchhaltung.konten);
    BeispielPeriode(buchhaltung, 7, "23", "24");
    buchhaltung.traKonvertiert = 1;
    buchhaltung.fremdbetraegeGenullt = 1;
  }
  // Puts the content into b as an in-memory file, which roh then points to, then builds the index
  // and checks it.
  void Laden(const std::string& inhalt) {
    DateiHalten(b, inhalt, roh);
    ASSERT_TRUE(IndexAufbauen(b, ui, Texte()));
    IndexPruefen(b, ui, Texte());
  }
  // The accounting as the next opening of the same posting file finds it:
  // index in account order and every balance the same.
  void WieFrischGeladen() {
    Buchhaltung frisch;
    Vorbereiten(frisch);
    FehlerDatei* frischRoh = nullptr;
    // The fresh load reads the bytes b's file holds now, so every change made through b is what it
    // sees.
    DateiHalten(frisch, roh->Inhalt(), frischRoh);
    ASSERT_TRUE(IndexAufbauen(frisch, ui, Texte()));
    IndexPruefen(frisch, ui, Texte());
    // Both indexes go through IndexPruefen before their entries are compared position by position.
    IndexPruefen(b, ui, Texte());
    EXPECT_EQ(frischRoh->schreibVersuche, 0) << "nothing left for the next opening to repair";
    ASSERT_EQ(b.buchungsIndex.AnzahlEintraege(), frisch.buchungsIndex.AnzahlEintraege());
    for (int i = 1; i <= b.buchungsIndex.AnzahlEintraege(); ++i)
      EXPECT_EQ(b.buchungsIndex[i], frisch.buchungsIndex[i]) << i;
    // Every line of the chart must have the same balance, including lines that no posting uses.
    for (int k = 1; k <= MaxKonten; ++k) EXPECT_EQ(b.KontoSaldo(k), frisch.KontoSaldo(k)) << k;
    EXPECT_EQ(b.anzahlBuchungen, frisch.anzahlBuchungen);
  }

  Buchhaltung b;
  SkriptOberflaeche ui;
  FehlerDatei* roh = nullptr;
};

TEST_F(BuchungsaenderungTest, NewChangedAndDeletedPostingsKeepIndexAndBalancesAsTheFileHasThem) {
  Laden(Datei({{190, 100000, Kasse, Kapital, 0, ""}, {200, 5000, Miete, Bank, 0, ""}}));

  // The new posting gets number 3, the next after the two in the file. Its added index entries
  // leave the index marked unsorted.
  EXPECT_EQ(BuchungHinzufuegen(b, Satz(210, 7000, Bank, Umsatz), ui, Texte()), 3);
  EXPECT_TRUE(b.buchungsIndex.indexUnsortiert);
  EXPECT_EQ(b.anzahlBuchungen, 3);
  // The second account takes the amount with a minus sign, so Umsatz ends at -7000.
  EXPECT_EQ(b.KontoSaldo(Umsatz).Roh(), -7000);
  WieFrischGeladen();

  // The amount alone: the order stays valid.
  ASSERT_TRUE(BuchungAendern(b, 3, Satz(210, 9000, Bank, Umsatz), ui, Texte()));
  EXPECT_FALSE(b.buchungsIndex.indexUnsortiert);
  EXPECT_EQ(b.KontoSaldo(Umsatz).Roh(), -9000);
  WieFrischGeladen();
  // Another day and other accounts.
  ASSERT_TRUE(BuchungAendern(b, 3, Satz(15, 9000, Debitor, Umsatz), ui, Texte()));
  EXPECT_TRUE(b.buchungsIndex.indexUnsortiert);
  // Once posting 3 moves to Debitor, which now holds 9000, Bank keeps only the -5000 from posting
  // 2.
  EXPECT_EQ(b.KontoSaldo(Bank).Roh(), -5000);
  EXPECT_EQ(b.KontoSaldo(Debitor).Roh(), 9000);
  WieFrischGeladen();

  ASSERT_TRUE(BuchungEntfernen(b, 1, ui, Texte()));
  EXPECT_TRUE(b.KontoSaldo(Kasse).IstNull());
  EXPECT_TRUE(b.KontoSaldo(Kapital).IstNull());
  // The deleted record is overwritten with the blank record that RohBuchung{} produces.
  EXPECT_EQ(roh->Inhalt().substr(0, BuchungsSatzLaenge), RohBuchung{}.Neu());
  EXPECT_EQ(b.anzahlBuchungen, 3) << "a deleted posting keeps its number";
  WieFrischGeladen();

  // A deleted posting can be neither deleted nor changed again.
  EXPECT_FALSE(BuchungEntfernen(b, 1, ui, Texte()));
  EXPECT_FALSE(BuchungAendern(b, 1, Satz(200, 1, Kasse, Bank), ui, Texte()));
  // Number 4 was never given out.
  EXPECT_FALSE(BuchungEntfernen(b, 4, ui, Texte()));
  WieFrischGeladen();
}

TEST_F(BuchungsaenderungTest, WhatIsNoPostingIsRefusedAndNothingWritten) {
  Laden(Datei({{190, 100000, Kasse, Kapital, 0, ""}}));
  const BuchungsSatz faelle[] = {
      Satz(0, 100, Kasse, Bank), Satz(373, 100, Kasse, Bank), Satz(-5, 100, Kasse, Bank),
      Satz(10, 100, 0, Bank),    Satz(10, 100, Kasse, 1001),
  };
  for (const BuchungsSatz& satz : faelle) {
    EXPECT_EQ(BuchungHinzufuegen(b, satz, ui, Texte()), 0) << satz.datum << " " << satz.konto1 << " " << satz.konto2;
    EXPECT_FALSE(BuchungAendern(b, 1, satz, ui, Texte()));
  }
  // No refusal writes to the file, and the index keeps the two entries of its one posting.
  EXPECT_EQ(roh->schreibVersuche, 0);
  EXPECT_EQ(b.buchungsIndex.AnzahlEintraege(), 2);

  Buchhaltung ohneDatei;
  // An accounting without a posting file refuses every addition.
  EXPECT_EQ(BuchungHinzufuegen(ohneDatei, Satz(10, 100, Kasse, Bank), ui, Texte()), 0);
}

TEST_F(BuchungsaenderungTest, TheCapacityEndsAtTheLastPostingNumber) {
  // MaxBuchungen - 1 blank records fill the file, so the next addition takes the last number and
  // the one after it is refused.
  Laden(std::string(static_cast<std::size_t>(MaxBuchungen - 1) * BuchungsSatzLaenge, '\0'));
  EXPECT_EQ(BuchungHinzufuegen(b, Satz(10, 100, Kasse, Bank), ui, Texte()), MaxBuchungen);
  EXPECT_EQ(BuchungHinzufuegen(b, Satz(10, 100, Kasse, Bank), ui, Texte()), 0);
  EXPECT_EQ(b.anzahlBuchungen, MaxBuchungen);
  EXPECT_EQ(b.buchungsIndex.AnzahlEintraege(), 2);
}

TEST_F(BuchungsaenderungTest, AFailedWriteChangesNothing) {
  Laden(Datei({{190, 100000, Kasse, Kapital, 0, ""}, {200, 5000, Miete, Bank, 0, ""}}));
  const std::string vorher = roh->Inhalt();
  roh->schreibFehlerAb = 0;
  // Three write failures are expected, one for each call below. The third is matched by a shorter
  // start of the same text.
  ui.ErwarteMeldung("Fehler beim Schreiben").ErwarteMeldung("Fehler beim Schreiben").ErwarteMeldung("Fehler beim");
  EXPECT_EQ(BuchungHinzufuegen(b, Satz(210, 7000, Bank, Umsatz), ui, Texte()), 0);
  EXPECT_FALSE(BuchungAendern(b, 2, Satz(210, 7000, Bank, Umsatz), ui, Texte()));
  EXPECT_FALSE(BuchungEntfernen(b, 2, ui, Texte()));
  EXPECT_EQ(roh->Inhalt(), vorher);
  EXPECT_EQ(b.anzahlBuchungen, 2);
  // -1 turns write failures off again, so the comparison load can run.
  roh->schreibFehlerAb = -1;
  WieFrischGeladen();
}

// herkunft gives, for each new line, the old line it came from, or 0 when the line was inserted.
// NeueKontoIndizes turns this into old-to-new, with 0 for an old line that no longer appears.
TEST(NeueKontoIndizes, FirstNewLineThatCameFromTheOldOne) {
  std::vector<int> herkunft(MaxKonten + 1, 0);
  herkunft[1] = 0;  // inserted
  herkunft[2] = 1;
  herkunft[3] = 3;  // line 2 removed, 3 moved up
  herkunft[4] = 3;  // a second line from 3: the first one counts
  herkunft[5] = 1000;
  const std::vector<int> neu = NeueKontoIndizes(herkunft);
  ASSERT_EQ(neu.size(), static_cast<std::size_t>(MaxKonten + 1));
  EXPECT_EQ(neu[0], 0);
  EXPECT_EQ(neu[1], 2);
  EXPECT_EQ(neu[2], 0);
  EXPECT_EQ(neu[3], 3);
  EXPECT_EQ(neu[1000], 5);
  EXPECT_EQ(neu[4], 0);
}

TEST_F(BuchungsaenderungTest, RenumberingMovesRecordsEntriesAndBalancesWithTheirLines) {
  // A line is inserted before the chart: every line moves down by one.
  std::vector<int> herkunft(MaxKonten + 1, 0);
  for (int n = 2; n <= MaxKonten; ++n) herkunft[static_cast<std::size_t>(n)] = n - 1;
  const std::vector<int> neuVonAlt = NeueKontoIndizes(herkunft);

  // This record is built by hand so its first account field can carry a minus sign.
  RohBuchung vorzeichen = Posten{200, 300, Bank, Umsatz, 0, ""}.Roh();
  vorzeichen.konto1 = -Bank;  // a sign in the field stays
  // The empty second entry leaves a deleted record in the file between the two live ones.
  const std::string inhalt =
      Datei({{190, 100000, Kasse, Kapital, 0, ""}, {}, {200, 5000, Miete, Bank, 0, ""}}) + vorzeichen.Neu();
  Laden(inhalt);
  const std::vector<IndexEintrag> vorher(b.buchungsIndex.Eintraege().begin(), b.buchungsIndex.Eintraege().end());

  // A write that fails half-way puts back what was written already.
  b.buchungsdatei = std::make_unique<Buchungsdatei>(
      std::make_unique<Satzdatei>(std::make_unique<EinSchreibfehler>(inhalt, 1), BuchungsSatzLaenge));
  // b's file is reloaded through the wrapper, so the second write of the renumbering fails.
  ASSERT_TRUE(b.buchungsdatei->Laden(ui, Texte()));
  ui.ErwarteMeldung("Fehler beim Schreiben der Datei TEST.TRA");
  // After the failure, each record, the index and the balances are back to their state before the
  // call.
  EXPECT_FALSE(KontenUmnummerieren(b, neuVonAlt, ui, Texte()));
  // Each record is turned back into its stored form and compared with the start of its slot in the
  // original content.
  for (int nr = 1; nr <= 4; ++nr)
    EXPECT_EQ(BuchungsSatzSchreiben(b.buchungsdatei->Satz(nr)), inhalt.substr((nr - 1) * BuchungsSatzLaenge, 82));
  EXPECT_TRUE(std::equal(vorher.begin(), vorher.end(), b.buchungsIndex.Eintraege().begin()));
  EXPECT_EQ(b.KontoSaldo(Kasse).Roh(), 100000);

  // A fresh in-memory copy without the wrapper lets the renumbering succeed.
  DateiHalten(b, inhalt, roh);
  ASSERT_TRUE(b.buchungsdatei->Laden(ui, Texte()));
  ASSERT_TRUE(KontenUmnummerieren(b, neuVonAlt, ui, Texte()));
  // The account fields of the entries change, so the index is marked unsorted.
  EXPECT_TRUE(b.buchungsIndex.indexUnsortiert);
  // The sign stays with the field while the number moves one up: -Bank becomes -(Bank + 1).
  vorzeichen.konto1 = -(Bank + 1);
  vorzeichen.konto2 = Umsatz + 1;
  EXPECT_EQ(roh->Inhalt(),
            Datei({{190, 100000, Kasse + 1, Kapital + 1, 0, ""}, {}, {200, 5000, Miete + 1, Bank + 1, 0, ""}}) +
                vorzeichen.Neu());
  for (std::size_t i = 0; i < vorher.size(); ++i) {
    const IndexEintrag& e = b.buchungsIndex.Eintraege()[i];
    // Each entry keeps its day and reference, and both of its accounts move one line down.
    EXPECT_EQ(e, (IndexEintrag{vorher[i].tag, static_cast<std::int16_t>(vorher[i].konto + 1),
                               static_cast<std::int16_t>(vorher[i].gegenkonto + 1), vorher[i].ref}));
  }
  // KontoSaldo follows its account to the new line.
  EXPECT_EQ(b.KontoSaldo(Kasse + 1).Roh(), 100000);
  EXPECT_TRUE(b.KontoSaldo(Kasse).IstNull());
  // The minus sign in the signed record's field does not change its side. Bank + 1 gets -5000 from
  // posting 3 plus 300, and Umsatz + 1 gets -300.
  EXPECT_EQ(b.KontoSaldo(Bank + 1).Roh(), -5000 + 300);
  EXPECT_EQ(b.KontoSaldo(Umsatz + 1).Roh(), -300);
}

}  // namespace
}  // namespace kalvio
