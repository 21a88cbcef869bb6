/*
 * Checks sorting and checking of the posting index. Each appended posting adds two entries: ref nr
 * for its first account and -nr for its second, held at positions counted from 1. IndexAus builds
 * an index from Paar rows. Refs and NachRef read back the order and each entry by ref, so a test
 * can see that a sort only moves whole entries. IndexSortieren is run per mode and compared with
 * std::sort on a full shuffled index. IndexPruefen is run on a Buchhaltung, and the run walks and
 * PaarEntfernen are covered too.
 */
#include "ledger/IndexSortieren.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <map>
#include <random>
#include <tuple>

#include "ledger/Buchhaltung.h"
#include "support/BuchungsBeispiel.h"
#include "support/SkriptOberflaeche.h"

namespace kalvio {
namespace {

// One posting as PaarAnhaengen takes it: konto1 goes to the entry with ref nr, konto2 to the entry
// with ref -nr.
struct Paar {
  int nr, tag, konto1, konto2;
};

BuchungsIndex IndexAus(const std::vector<Paar>& paare) {
  BuchungsIndex index;
  for (const Paar& p : paare) index.PaarAnhaengen(p.nr, p.tag, p.konto1, p.konto2);
  return index;
}

std::vector<int> Refs(const BuchungsIndex& index) {
  std::vector<int> refs;
  for (const IndexEintrag& e : index.Eintraege()) refs.push_back(e.ref);
  return refs;
}

// Refs are unique, so no entry overwrites another. The maps compare equal only if every ref kept
// its own day and account.
std::map<int, IndexEintrag> NachRef(const BuchungsIndex& index) {
  std::map<int, IndexEintrag> eintraege;
  for (const IndexEintrag& e : index.Eintraege()) eintraege[e.ref] = e;
  return eintraege;
}

// Counts only the sort hints, which all start with "hinweis:S". An rfind at position 0 is a
// starts-with test.
int Hinweise(const test::SkriptOberflaeche& ui) {
  return static_cast<int>(std::count_if(ui.ereignisse.begin(), ui.ereignisse.end(),
                                        [](const std::string& e) { return e.rfind("hinweis:S", 0) == 0; }));
}

TEST(IndexSortieren, EachModeGivesItsOrderAndMovesEntriesWhole) {
  // Posting 4 has the same account on both sides.
  const std::vector<Paar> paare = {{1, 5, 2, 6}, {2, 3, 2, 8}, {3, 5, 1, 2}, {4, 1, 6, 6}};
  // Traced from paare. By account, account 2 holds 2 (day 3), then 1 and -3 (day 5). The key
  // (number, positive side first) puts 1 before -3. Account 6 holds 4 and -4 (day 1), then -1 (day
  // 5). By date, the order is 4, -4 (day 1), then 2, -2 (day 3), then 1, -1, 3, -3 (day 5).
  const struct {
    int modus;
    std::vector<int> refs;
    const char* hinweis;
  } faelle[] = {
      {NachKonto, {3, 2, 1, -3, 4, -4, -1, -2}, "hinweis:Sortiere nach Konto, Datum und Buchungsnummer..."},
      {NachDatum, {4, -4, 2, -2, 1, -1, 3, -3}, "hinweis:Sortiere nach Datum und Buchungsnummer..."},
      {NachNummer, {1, -1, 2, -2, 3, -3, 4, -4}, "hinweis:Sortiere nach Buchungsnummer..."},
  };
  for (const auto& fall : faelle) {
    BuchungsIndex index = IndexAus(paare);
    const auto vorher = NachRef(index);
    // Cleared beforehand, so the later check shows that IndexSortieren itself sets
    // indexUnsortiert.
    index.indexUnsortiert = false;
    test::SkriptOberflaeche ui;
    ASSERT_TRUE(IndexSortieren(index, fall.modus, ui, Texte()));
    EXPECT_EQ(Refs(index), fall.refs) << fall.modus;
    EXPECT_EQ(NachRef(index), vorher) << fall.modus;
    EXPECT_TRUE(index.indexUnsortiert);
    EXPECT_EQ(ui.ereignisse, (std::vector<std::string>{"sanduhr:an", fall.hinweis, "hinweis:zu", "sanduhr:aus"}));
  }
  BuchungsIndex index = IndexAus(paare);
  test::SkriptOberflaeche ui;
  // 4 is no sort mode, so the call returns false and the entries keep their append order.
  EXPECT_FALSE(IndexSortieren(index, 4, ui, Texte()));
  EXPECT_EQ(Refs(index), (std::vector<int>{1, -1, 2, -2, 3, -3, 4, -4}));
}

TEST(IndexSortieren, AFullIndexEndsInOrderWithEveryEntryKept) {
  // Every mode against a comparison sort of the same entries, from a
  // shuffled start (days before the period too).
  unsigned zufall = 12345;
  // The fixed seed gives the same postings on every run. The result lies in 1..bis, so days run
  // from -19 to 380.
  auto naechste = [&zufall](int bis) {
    zufall = zufall * 1103515245u + 12345u;
    return static_cast<int>((zufall >> 8) % static_cast<unsigned>(bis)) + 1;
  };
  // (|ref|, -ref) orders by posting number and, within one number, puts nr before -nr; for example
  // (3,-3) < (3,3).
  const auto nummer = [](const IndexEintrag& e) { return std::tuple(std::abs(e.ref), -e.ref); };
  const struct {
    int modus;
    std::function<bool(const IndexEintrag&, const IndexEintrag&)> vor;
  } faelle[] = {
      {NachKonto,
       [&](auto& a, auto& b) { return std::tuple(a.konto, a.tag, nummer(a)) < std::tuple(b.konto, b.tag, nummer(b)); }},
      {NachDatum, [&](auto& a, auto& b) { return std::tuple(a.tag, nummer(a)) < std::tuple(b.tag, nummer(b)); }},
      {NachNummer, [&](auto& a, auto& b) { return nummer(a) < nummer(b); }},
  };
  for (const auto& fall : faelle) {
    BuchungsIndex index;
    for (int nr = 1; nr <= MaxBuchungen; ++nr)
      index.PaarAnhaengen(nr, naechste(400) - 20, naechste(1000), naechste(1000));
    std::shuffle(index.Eintraege().begin(), index.Eintraege().end(), std::minstd_rand(fall.modus));
    auto erwartet = std::vector<IndexEintrag>(index.Eintraege().begin(), index.Eintraege().end());
    // Every ref is unique, so this comparator is a strict total order and std::sort's instability
    // cannot change the expected sequence.
    std::sort(erwartet.begin(), erwartet.end(), fall.vor);

    test::SkriptOberflaeche ui;
    ASSERT_TRUE(IndexSortieren(index, fall.modus, ui, Texte()));
    ASSERT_EQ(index.AnzahlEintraege(), MaxEintraege);
    EXPECT_TRUE(std::equal(erwartet.begin(), erwartet.end(), index.Eintraege().begin())) << fall.modus;
  }
}

class IndexPruefenTest : public ::testing::Test {
 protected:
  IndexPruefenTest() { test::BeispielKontenplan(b.konten); }
  Buchhaltung b;
  test::SkriptOberflaeche ui;
};

TEST_F(IndexPruefenTest, SortsOnlyWhenFlaggedAndOutOfOrder) {
  b.buchungsIndex = IndexAus({{1, 5, test::Kasse, test::Umsatz}, {2, 3, test::Bank, test::Miete}});
  b.buchungsIndex.indexUnsortiert = false;
  IndexPruefen(b, ui, Texte());
  EXPECT_EQ(Refs(b.buchungsIndex), (std::vector<int>{1, -1, 2, -2})) << "flag clear: nothing done";

  // With the flag set, IndexPruefen sorts by account. In the sample chart's order Kasse, Bank,
  // Miete, Umsatz this gives 1, 2, -2, -1; it also clears the flag and shows one hint.
  b.buchungsIndex.indexUnsortiert = true;
  IndexPruefen(b, ui, Texte());
  EXPECT_EQ(Refs(b.buchungsIndex), (std::vector<int>{1, 2, -2, -1}));
  EXPECT_FALSE(b.buchungsIndex.indexUnsortiert);
  EXPECT_EQ(Hinweise(ui), 1);

  // In order already: checked in one pass, not sorted again.
  b.buchungsIndex.indexUnsortiert = true;
  IndexPruefen(b, ui, Texte());
  EXPECT_EQ(Hinweise(ui), 1);
  EXPECT_FALSE(b.buchungsIndex.indexUnsortiert);
}

TEST_F(IndexPruefenTest, OpeningCapitalRunByDayThenContraAccountThenNumber) {
  using namespace test;
  // The Kapital run is ordered by day, then by the other side's account, then by number. Day 1
  // gives Kasse (-2), Bank (-1, -6) and Debitor (-3); -4 follows on day 40.
  b.buchungsIndex = IndexAus({
      {1, 1, Bank, Kapital},
      {2, 1, Kasse, Kapital},
      {3, 1, Debitor, Kapital},
      {4, 40, Kasse, Kapital},
      {5, 1, Miete, Bank},
      {6, 1, Bank, Kapital},
  });
  IndexPruefen(b, ui, Texte());
  Lauf lauf;
  LaufSuchen(b.buchungsIndex, Kapital, lauf);
  LaufEndeSuchen(b.buchungsIndex, Kapital, lauf);
  std::vector<int> kapital;
  for (int i = lauf.laufAnfang; i <= lauf.laufEnde; ++i) kapital.push_back(b.buchungsIndex[i].ref);
  EXPECT_EQ(kapital, (std::vector<int>{-2, -1, -6, -3, -4}));
  // Other runs keep the number order on a day.
  LaufSuchen(b.buchungsIndex, Bank, lauf = {});
  LaufEndeSuchen(b.buchungsIndex, Bank, lauf);
  std::vector<int> bank;
  for (int i = lauf.laufAnfang; i <= lauf.laufEnde; ++i) bank.push_back(b.buchungsIndex[i].ref);
  EXPECT_EQ(bank, (std::vector<int>{1, -5, 6}));

  // The capital run's own order passes the check: no second sort.
  const int hinweise = Hinweise(ui);
  b.buchungsIndex.indexUnsortiert = true;
  IndexPruefen(b, ui, Texte());
  EXPECT_EQ(Hinweise(ui), hinweise);
  EXPECT_EQ(kapital.size(), 5u);
}

TEST_F(IndexPruefenTest, EmptyIndexNeedsNoWork) {
  b.buchungsIndex.indexUnsortiert = true;
  IndexPruefen(b, ui, Texte());
  EXPECT_TRUE(ui.ereignisse.empty());
  EXPECT_EQ(b.buchungsIndex.AnzahlEintraege(), 0);
}

TEST(BuchungsIndex, RunsOfAWalkInAccountOrder) {
  // Accounts 2, 5 and 8, in account order.
  BuchungsIndex index = IndexAus({{1, 1, 2, 5}, {2, 2, 5, 8}, {3, 3, 5, 2}});
  test::SkriptOberflaeche ui;
  IndexSortieren(index, NachKonto, ui, Texte());
  for (const bool unsortiert : {true, false}) {
    index.indexUnsortiert = unsortiert;
    Lauf lauf;
    std::vector<std::tuple<int, int, int>> gefunden;  // account, first, last
    for (int konto = 1; konto <= 9; ++konto) {
      LaufSuchen(index, konto, lauf);
      if (lauf.keineBuchungen) continue;
      LaufEndeSuchen(index, konto, lauf);
      gefunden.emplace_back(konto, lauf.laufAnfang, lauf.laufEnde);
    }
    EXPECT_EQ(gefunden, (std::vector<std::tuple<int, int, int>>{{2, 1, 2}, {5, 3, 5}, {8, 6, 6}})) << unsortiert;
  }
  // Unsorted, a search finds an account wherever it stands after LaufEnde.
  BuchungsIndex roh = IndexAus({{1, 1, 5, 2}});
  Lauf lauf;
  // Ref 1 (account 5) sits at position 1 and ref -1 (account 2) at position 2. A fresh Lauf still
  // finds account 2, at position 2.
  LaufSuchen(roh, 2, lauf);
  EXPECT_FALSE(lauf.keineBuchungen);
  EXPECT_EQ(lauf.laufAnfang, 2);
}

TEST(BuchungsIndex, RemovingAPostingFillsItsHolesFromTheEnd) {
  // Entries 1, -1, 2, -2, 3, -3 fill positions 1-6. Removing posting 1 frees positions 1 and 2;
  // they take the last entry, -3, then 3, leaving four entries.
  BuchungsIndex index = IndexAus({{1, 1, 1, 2}, {2, 1, 3, 4}, {3, 1, 5, 6}});
  index.indexUnsortiert = false;
  ASSERT_TRUE(index.PaarEntfernen(1));
  EXPECT_EQ(Refs(index), (std::vector<int>{-3, 3, 2, -2}));
  EXPECT_TRUE(index.indexUnsortiert);
  EXPECT_FALSE(index.PaarEntfernen(1));
  EXPECT_EQ(index.Suchen(-3), 1);
  EXPECT_EQ(index.Suchen(7), 0);
  // Valid positions run from 1 to the count, so 0 and 5 both throw here.
  EXPECT_THROW(index[5], std::out_of_range);
  EXPECT_THROW(index[0], std::out_of_range);
}

}  // namespace
}  // namespace kalvio
