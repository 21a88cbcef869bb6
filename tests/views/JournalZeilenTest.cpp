// The journal's rows: the three orders over their ranges, what a row shows,
// the blank rows and the first display, and the reading of the range fields
// with their refusals.
#include "views/JournalZeilen.h"

#include <gtest/gtest.h>

#include "views/JournalBeispiel.h"
#include "views/JournalBereich.h"

namespace kalvio {
namespace {

using namespace test;

class JournalZeilenTest : public ::testing::Test {
 protected:
  JournalZeilenTest() { JournalLaden(b, ui, JournalBuchungen()); }
  void TearDown() override { EXPECT_EQ(ui.Probleme(), ""); }

  JournalDarstellung Darstellung() const {
    return JournalDarstellungFuer(b, texte, Zahlformat{",", "."}, Datumsformat{".", "DMY"});
  }
  // Reads the range as the OK button does and builds the rows; the posting
  // number of every row (0 for a blank row), or nothing when refused.
  std::vector<int> Liste(JournalOrdnung ordnung, std::string von, std::string bis) {
    const JournalBereichErgebnis e = JournalBereichLesen(ordnung, von, bis, b, sortiert, ui, texte, {".", "DMY"});
    if (!e.ok) return {-1};
    Kontodurchlauf lauf(b, ui, texte);
    EXPECT_TRUE(JournalAufbauen(raster, b, lauf, e.bereich, Darstellung(), ui, texte));
    std::vector<int> nummern;
    for (int z = 1; z < raster.Zeilen(); ++z) nummern.push_back(raster.Zeile(z).nr);
    return nummern;
  }
  std::vector<std::string> Zellen(int zeile) const {
    std::vector<std::string> zellen;
    for (int s = 0; s < raster.Spaltenzahl(); ++s) zellen.push_back(raster.Zelle(zeile, s));
    return zellen;
  }

  Buchhaltung b;
  SkriptOberflaeche ui;
  Texte texte;
  Raster raster;
  int sortiert = 0;
};

TEST_F(JournalZeilenTest, EachOrderListsItsRangeWithABlankRowAfterEveryFifth) {
  struct Fall {
    JournalOrdnung ordnung;
    std::string von, bis;
    std::vector<int> nummern;
  };
  const Fall faelle[] = {
      // By number: each posting once, the deleted one missing.
      {JournalOrdnung::NachNr, "1", "7", {1, 2, 3, 5, 6, 0, 7}},
      {JournalOrdnung::NachNr, "3", "5", {3, 5}},
      // From above the to-number: the walk stops at once.
      {JournalOrdnung::NachNr, "6", "3", {}},
      // By day, then number: each posting once; January follows August.
      {JournalOrdnung::NachDatNr, "1.7", "15.1", {5, 2, 7, 1, 3, 0, 6}},
      {JournalOrdnung::NachDatNr, "2.7", "3.7", {2, 7}},
      // By account: each posting under both of its accounts.
      {JournalOrdnung::NachKtoDatNr, "1000", "1000", {5, 7, 1}},
      {JournalOrdnung::NachKtoDatNr, "1000", "2000", {5, 7, 1, 2, 7, 0, 6}},
      {JournalOrdnung::NachKtoDatNr, "6000", "8000", {2, 3, 1, 6}},
      // A from-account after the to-account lists nothing.
      {JournalOrdnung::NachKtoDatNr, "2000", "1000", {}},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(JournalOrdnungText(f.ordnung) + " " + f.von + "-" + f.bis);
    EXPECT_EQ(Liste(f.ordnung, f.von, f.bis), f.nummern.empty() ? std::vector<int>{0} : f.nummern);
  }
}

TEST_F(JournalZeilenTest, RowsShowDebitAndCreditByTheSignSeenFromTheEntry) {
  Liste(JournalOrdnung::NachNr, "1", "7");
  ASSERT_EQ(raster.Spaltenzahl(), 7);
  // Stored as Bank to Miete, -50: Miete is debited.
  EXPECT_EQ(Zellen(2), (std::vector<std::string>{"3.7", "Miete Juli", "", "6000", "2000", "50,00", "2"}));
  // Stored as Material to Kreditor, turned round on loading: still Material debited.
  EXPECT_EQ(Zellen(3), (std::vector<std::string>{"10.8", "Material", "", "7000", "4000", "20,00", "3"}));
  EXPECT_EQ(Zellen(4), (std::vector<std::string>{"1.7", "Eroeffnung", "", "1000", "5000", "1.000,00", "5"}));
  // The marks: M for a memo, O for an open item.
  EXPECT_EQ(raster.Zelle(1, JournalSpalteMarke), "M");
  EXPECT_EQ(raster.Zelle(5, JournalSpalteMarke), "O");
  EXPECT_EQ(raster.Zeile(6).art, ZeilenArt::Leer);

  // By account, both entries of every posting give the same columns.
  Liste(JournalOrdnung::NachKtoDatNr, "1000", "8000");
  std::map<int, std::vector<std::string>> gesehen;
  int zeilen = 0;
  for (int z = 1; z < raster.Zeilen(); ++z) {
    const int nr = raster.Zeile(z).nr;
    if (nr == 0) continue;
    ++zeilen;
    const auto [stelle, neu] = gesehen.emplace(nr, Zellen(z));
    if (!neu) {
      EXPECT_EQ(stelle->second, Zellen(z)) << "posting " << nr;
    }
  }
  EXPECT_EQ(zeilen, 12);
  EXPECT_EQ(gesehen.size(), 6u);
}

TEST_F(JournalZeilenTest, VoucherColumnOnlyWithVoucherNumbersAndNotForZero) {
  b.belegnummerFeld = 1;
  Liste(JournalOrdnung::NachNr, "1", "7");
  ASSERT_EQ(raster.Spaltenzahl(), 8);
  EXPECT_EQ(raster.Zelle(1, JournalSpalteBeleg), "42");
  EXPECT_EQ(raster.Zelle(2, JournalSpalteBeleg), "");
  EXPECT_EQ(raster.Zelle(7, JournalSpalteBeleg), "7");
  // The voucher column narrows the two account columns and the number.
  EXPECT_EQ(raster.Spalten()[JournalSpalteSoll].breite, 1060);
  EXPECT_EQ(raster.Spalten()[JournalSpalteNr].breite, 600);
  EXPECT_EQ(raster.Spalten()[JournalSpalteBeleg].titel, "Beleg");

  b.belegnummerFeld = 0;
  Liste(JournalOrdnung::NachNr, "1", "7");
  EXPECT_EQ(raster.Spaltenzahl(), 7);
  EXPECT_EQ(raster.Spalten()[JournalSpalteSoll].breite, 1360);
  EXPECT_EQ(raster.Spalten()[JournalSpalteNr].breite, 800);
}

TEST_F(JournalZeilenTest, FirstDisplayShowsTheLastRowOnTopAndSelected) {
  Liste(JournalOrdnung::NachNr, "1", "7");
  JournalErsteAnzeige(raster);
  EXPECT_EQ(raster.ObersteZeile(), 7);
  EXPECT_EQ(raster.AktuelleZeile(), 7);
  EXPECT_EQ(raster.AuswahlVon(), JournalSpalteDatum);
  EXPECT_EQ(raster.AuswahlBis(), JournalSpalteNr);
  // A list of one row keeps it on top: the top row is never lowered below 2.
  Liste(JournalOrdnung::NachNr, "7", "7");
  JournalErsteAnzeige(raster);
  EXPECT_EQ(raster.ObersteZeile(), 1);
  EXPECT_EQ(raster.AktuelleZeile(), 1);
}

TEST_F(JournalZeilenTest, RangeFieldsAreFilledAndNumbersClampedIntoThePostings) {
  struct Fall {
    JournalOrdnung ordnung;
    std::string von, bis;    // typed
    std::string vonG, bisG;  // what the fields then hold
  };
  const Fall faelle[] = {
      {JournalOrdnung::NachNr, "", "", "1", "7"},
      {JournalOrdnung::NachNr, "0", "99", "1", "7"},
      {JournalOrdnung::NachNr, "-3", "x", "1", "7"},
      {JournalOrdnung::NachNr, "4", "5", "4", "5"},
      // The latest posting date lies in the following calendar year.
      {JournalOrdnung::NachDatNr, "", "", "1.7", "15.1"},
      {JournalOrdnung::NachDatNr, "3.7", "", "3.7", "15.1"},
      // First and last posting account in table order that has postings.
      {JournalOrdnung::NachKtoDatNr, "", "", "1000", "8000"},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(JournalOrdnungText(f.ordnung) + " " + f.von + "-" + f.bis);
    std::string von = f.von, bis = f.bis;
    EXPECT_TRUE(JournalBereichLesen(f.ordnung, von, bis, b, sortiert, ui, texte, {".", "DMY"}).ok);
    EXPECT_EQ(von, f.vonG);
    EXPECT_EQ(bis, f.bisG);
  }
}

TEST_F(JournalZeilenTest, RangesThatCannotBeListedAreRefusedWithTheFieldToCorrect) {
  // Debitor (3000) has no postings; 9000 is a group heading.
  struct Fall {
    JournalOrdnung ordnung;
    std::string von, bis;
    std::string meldung;
    JournalFeld feld;
  };
  const Fall faelle[] = {
      {JournalOrdnung::NachDatNr, "1.9", "30.9", "Keine Buchungen in dieser Periode", JournalFeld::Keins},
      {JournalOrdnung::NachDatNr, "5.7", "1.7", "Keine Buchungen in dieser Periode", JournalFeld::Keins},
      {JournalOrdnung::NachDatNr, "32.7", "31.7", "Tag", JournalFeld::Von},
      {JournalOrdnung::NachDatNr, "1.7", "1-8", "Separator", JournalFeld::Bis},
      {JournalOrdnung::NachKtoDatNr, "3000", "8000", "Wählen Sie ein anderes Konto", JournalFeld::Von},
      {JournalOrdnung::NachKtoDatNr, "1000", "3000", "Wählen Sie ein anderes Konto", JournalFeld::Bis},
      {JournalOrdnung::NachKtoDatNr, "1234", "8000", "existiert nicht", JournalFeld::Von},
      {JournalOrdnung::NachKtoDatNr, "1000", "9000", "Kein Detailkonto", JournalFeld::Bis},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(JournalOrdnungText(f.ordnung) + " " + f.von + "-" + f.bis);
    ui.ErwarteMeldung(f.meldung);
    std::string von = f.von, bis = f.bis;
    const JournalBereichErgebnis e = JournalBereichLesen(f.ordnung, von, bis, b, sortiert, ui, texte, {".", "DMY"});
    EXPECT_FALSE(e.ok);
    EXPECT_EQ(e.fehlerFeld, f.feld);
    EXPECT_EQ(ui.Probleme(), "");
  }
}

TEST_F(JournalZeilenTest, TheIndexIsSortedOnlyWhenNotInTheOrderAlready) {
  const auto sortierungen = [this] {
    int n = 0;
    for (const std::string& e : ui.ereignisse) n += e.rfind("hinweis:Sortiere", 0) == 0 && e != "hinweis:zu";
    return n;
  };
  ui.ereignisse.clear();  // the opening's sort
  b.buchungsIndex.indexUnsortiert = false;
  Liste(JournalOrdnung::NachDatNr, "1.7", "15.1");
  EXPECT_EQ(sortiert, NachDatum);
  EXPECT_TRUE(b.buchungsIndex.indexUnsortiert);
  Liste(JournalOrdnung::NachDatNr, "2.7", "3.7");
  EXPECT_EQ(sortierungen(), 1);
  Liste(JournalOrdnung::NachNr, "1", "7");
  EXPECT_EQ(sortiert, NachNummer);
  EXPECT_EQ(sortierungen(), 2);
  // Once the flags are forgotten (after a change or a deletion) the order is made again.
  sortiert = 0;
  Liste(JournalOrdnung::NachNr, "1", "7");
  EXPECT_EQ(sortierungen(), 3);
}

}  // namespace
}  // namespace kalvio
