// The rows of the account sheet against sheets worked out by hand: the whole
// sheet, date ranges with and without a balance carried forward, open
// items, the opening-day rule, the balance alone, voucher numbers and the
// foreign currency.
#include "views/Kontoblatt.h"

#include <gtest/gtest.h>

#include "ledger/Buchhaltung.h"
#include "ledger/IndexAufbauen.h"
#include "ledger/IndexSortieren.h"
#include "platform/Windows1252.h"
#include "support/BuchungsBeispiel.h"
#include "support/SkriptOberflaeche.h"

namespace kalvio {
namespace {

using namespace test;

// One posting as the tests write it: day and month, the home amount (negative for a credit to
// konto1, as the sheets show), both accounts, the text, a marker (' ' for none), a voucher number
// (0 for none) and a foreign amount (0 for none).
struct Satz {
  int tag, monat;
  double betrag;
  int konto1, konto2;
  std::string text;
  char kennzeichen = ' ';
  int beleg = 0;
  double fremd = 0;
};

// Scales to four decimals and rounds half away from zero before the cast truncates: 1000 gives
// 10000000, and -1100.5 gives -11005000.5, cut to -11005000.
std::int64_t Roh(double wert) { return static_cast<std::int64_t>(wert * 10000 + (wert < 0 ? -0.5 : 0.5)); }

// The postings of the sheets below, numbered 1 to 7. Bank (1 line, number
// 2000) runs 1000, 800, 1300, 1250, 1550, 350; posting 7 does not touch it.
const std::vector<Satz> kBuchungen = {
    {1, 1, 1000, Bank, Kapital, "Eröffnung"},
    {15, 1, -200, Bank, Miete, "Miete Januar"},
    {3, 2, 500, Bank, Umsatz, "Verkauf", 'O', 17},
    {20, 2, -50, Bank, Material, "Papier", 'M'},
    {5, 3, 300, Bank, Debitor, "Zahlung Kunde", 'O'},
    {10, 3, -1200, Bank, Kasse, "Bargeld", ' ', 0, -1100.5},
    {2, 2, 80, Kasse, Umsatz, "Barverkauf", ' ', 0, 75.25},
};

// A row as the tab-separated text of its eight (or nine) cells.
std::string Z(std::vector<std::string> zellen, std::size_t spalten = 8) {
  // resize pads with empty cells or drops extra ones, so Z({}) is the blank row: eight empty
  // cells, seven tabs.
  zellen.resize(spalten);
  std::string zeile;
  // A tab goes before every cell but the first and never at the end: {"a","b"} with three columns
  // gives "a\tb\t".
  for (std::size_t i = 0; i < zellen.size(); ++i) zeile += (i ? "\t" : "") + zellen[i];
  return zeile;
}
std::string Leer(std::size_t spalten = 8) { return Z({}, spalten); }
// Underscores of widths 10, 30, 2, 10, 20, 20 and 20 fill the first seven cells; the
// posting-number cell, and the voucher cell with nine columns, stay empty.
std::string Trenner(std::size_t spalten = 8) {
  return Z({"__________", std::string(30, '_'), "__", "__________", std::string(20, '_'), std::string(20, '_'),
            std::string(20, '_')},
           spalten);
}

// Each test builds the sample ledger b, loads postings with Laden and then calls Zeilen, which
// leaves the built grid in raster and the result in ergebnis for later checks.
class KontoblattTest : public ::testing::Test {
 protected:
  KontoblattTest() {
    BeispielKontenplan(b.konten);
    BeispielPeriode(b, 1, "24", "24");
    b.traKonvertiert = 1;
    b.fremdbetraegeGenullt = 1;
  }
  // Fails any test that leaves a problem recorded in the scripted UI, even when its rows match.
  void TearDown() override { EXPECT_EQ(ui.Probleme(), ""); }

  // Writes the records in vector order, so the postings are numbered 1, 2, … as the last cell of
  // each row shows. Texts are stored as Windows-1252 and amounts go through Roh.
  void Laden(const std::vector<Satz>& saetze) {
    std::string inhalt;
    for (const Satz& s : saetze) {
      RohBuchung r;
      // The ranges below use the same day count, which the expected dates bear out as (month − 1)
      // · 31 + day: 3 · 31 is 31 March and 31 + 29 is 29 February.
      r.datum = static_cast<std::int16_t>(KalenderTagAus(s.tag, s.monat));
      r.betrag = Roh(s.betrag);
      r.konto1 = static_cast<std::int16_t>(s.konto1);
      r.konto2 = static_cast<std::int16_t>(s.konto2);
      r.text = Utf8ZuCp1252(s.text);
      r.kennzeichen = s.kennzeichen;
      r.belegnummer = s.beleg;
      r.fremdbetrag = Roh(s.fremd);
      inhalt += r.Neu();
    }
    DateiHalten(b, inhalt, roh);
    ASSERT_TRUE(IndexAufbauen(b, ui, Texte()));
    IndexPruefen(b, ui, Texte());
  }

  // Dates print as day.month and amounts with a decimal comma and a thousands dot, as in
  // "1.000,00"; von and bis stay 0 for modes without a range.
  KontoblattAuswahl Auswahl(int konto, KontoblattModus modus, int von = 0, int bis = 0) const {
    KontoblattAuswahl a;
    a.konto = konto;
    a.modus = modus;
    a.vonKalenderTag = von;
    a.bisKalenderTag = bis;
    a.datum = {".", "DMY"};
    a.zahl = {",", "."};
    return a;
  }

  // The grid is read without its header row (false), so zeilen[0] is the first row under it. Every
  // row ends in '\n', so no empty last entry appears, and a grid holding only its header yields an
  // empty vector.
  std::vector<std::string> Zeilen(const KontoblattAuswahl& a) {
    ergebnis = KontoblattAufbauen(raster, b, a, ui, Texte());
    std::vector<std::string> zeilen;
    const std::string text = RasterText(raster, false);
    for (std::size_t p = 0; p < text.size();) {
      const std::size_t ende = text.find('\n', p);
      zeilen.push_back(text.substr(p, ende - p));
      p = ende + 1;
    }
    return zeilen;
  }

  Buchhaltung b;
  SkriptOberflaeche ui;
  FehlerDatei* roh = nullptr;
  Raster raster;
  KontoblattErgebnis ergebnis;
};

// Bank over the whole period: debits 1000 + 500 + 300 = 1800, credits 200 + 50 + 1200 = 1450,
// balance 350. A blank row follows the fifth posting.
TEST_F(KontoblattTest, WholeSheetListsEveryPostingWithRunningBalanceBlankRowAndTotal) {
  Laden(kBuchungen);
  const std::vector<std::string> erwartet = {
      Z({"1.1", "Eröffnung", "", "5000", "1.000,00", "", "1.000,00", "1"}),
      Z({"15.1", "Miete Januar", "", "6000", "", "200,00", "800,00", "2"}),
      Z({"3.2", "Verkauf", "O", "8000", "500,00", "", "1.300,00", "3"}),
      Z({"20.2", "Papier", "M", "7000", "", "50,00", "1.250,00", "4"}),
      Z({"5.3", "Zahlung Kunde", "O", "3000", "300,00", "", "1.550,00", "5"}),
      Leer(),
      Z({"10.3", "Bargeld", "", "1000", "", "1.200,00", "350,00", "6"}),
      Trenner(),
      Z({"", "T o t a l :", "", "", "1.800,00", "1.450,00", "350,00"}),
  };
  EXPECT_EQ(Zeilen(Auswahl(Bank, KontoblattModus::Ganz)), erwartet);
  EXPECT_TRUE(ergebnis.gezeigt);
  // Eight columns without vouchers; the text column is 2950 wide here and 2350 with the voucher
  // column.
  ASSERT_EQ(raster.Spaltenzahl(), 8);
  EXPECT_EQ(raster.Spalten()[SpalteText].titel, "Buchungstext");
  EXPECT_EQ(raster.Spalten()[SpalteText].breite, 2950);
  EXPECT_EQ(raster.Spalten()[SpalteSaldo].ausrichtung, Ausrichtung::Rechts);
  // Grid row 0 is the header, so row 1 is posting 1, row 6 the blank row, row 8 the separator and
  // row 9 the total, whose number is 0.
  EXPECT_EQ(raster.Zeile(1).art, ZeilenArt::Buchung);
  EXPECT_EQ(raster.Zeile(1).nr, 1);
  EXPECT_EQ(raster.Zeile(6).art, ZeilenArt::Leer);
  EXPECT_EQ(raster.Zeile(8).art, ZeilenArt::Trenner);
  EXPECT_EQ(raster.Zeile(9).art, ZeilenArt::Summe);
  EXPECT_EQ(raster.Zeile(9).nr, 0);
}

// Each range of Bank as the sheet shows it, from the carried balance to the
// closing total; the closing total adds only the range (in "OP" only the
// open items) and never a posting dated on the period's first day.
TEST_F(KontoblattTest, RangesCarryTheBalanceForwardAndCloseWithTheirOwnTotal) {
  // In the range 15 to 93, 1000 is carried forward and the turnover is 500 + 300 = 800 against
  // 1450, giving −650. From day 1, posting 1 is listed but left out of the turnover, so 500
  // against 200 + 50 gives 250. February carries 800 forward. In open items, the total still adds
  // posting 4's unlisted 50, giving 800 + 500 + 300 = 1600, while the open total is 500 + 300.
  Laden(kBuchungen);
  struct Fall {
    const char* name;
    KontoblattModus modus;
    int von, bis;  // KalenderTag
    std::vector<std::string> zeilen;
  };
  const std::vector<Fall> faelle = {
      {"range from the second entry: the first is carried forward",
       KontoblattModus::Periode,
       15,
       3 * 31,
       {Z({"15.1", "Saldovortrag:", "", "", "1.000,00", "0,00", "1.000,00"}),
        Z({"15.1", "Miete Januar", "", "6000", "", "200,00", "800,00", "2"}),
        Z({"3.2", "Verkauf", "O", "8000", "500,00", "", "1.300,00", "3"}),
        Z({"20.2", "Papier", "M", "7000", "", "50,00", "1.250,00", "4"}),
        Z({"5.3", "Zahlung Kunde", "O", "3000", "300,00", "", "1.550,00", "5"}), Leer(),
        Z({"10.3", "Bargeld", "", "1000", "", "1.200,00", "350,00", "6"}), Trenner(),
        Z({"", "T o t a l :", "", "", "1.800,00", "1.450,00", "350,00"}), Trenner(),
        Z({"31.3", "Umsatztotal Periode:", "", "", "800,00", "1.450,00", "-650,00"})}},
      {"range from the first posting, dated on the opening day: no carried balance, not in the turnover",
       KontoblattModus::Periode,
       1,
       31 + 20,
       {Z({"1.1", "Eröffnung", "", "5000", "1.000,00", "", "1.000,00", "1"}),
        Z({"15.1", "Miete Januar", "", "6000", "", "200,00", "800,00", "2"}),
        Z({"3.2", "Verkauf", "O", "8000", "500,00", "", "1.300,00", "3"}),
        Z({"20.2", "Papier", "M", "7000", "", "50,00", "1.250,00", "4"}), Trenner(),
        Z({"", "T o t a l :", "", "", "1.500,00", "250,00", "1.250,00"}), Leer(), Trenner(),
        Z({"20.2", "Umsatztotal Periode:", "", "", "500,00", "250,00", "250,00"})}},
      {"a range inside the run, one month",
       KontoblattModus::Monat,
       32,
       31 + 29,
       {Z({"1.2", "Saldovortrag:", "", "", "800,00", "0,00", "800,00"}),
        Z({"3.2", "Verkauf", "O", "8000", "500,00", "", "1.300,00", "3"}),
        Z({"20.2", "Papier", "M", "7000", "", "50,00", "1.250,00", "4"}), Trenner(),
        Z({"", "T o t a l :", "", "", "1.300,00", "50,00", "1.250,00"}), Trenner(),
        Z({"29.2", "Umsatztotal Monat:", "", "", "500,00", "50,00", "450,00"}), Leer()}},
      {"open items: every posting in the totals, only those marked O listed and in the closing total",
       KontoblattModus::OffenePosten,
       32,
       2 * 31 + 5,
       {Z({"1.2", "Saldovortrag:", "", "", "800,00", "0,00", "800,00"}),
        Z({"3.2", "Verkauf", "O", "8000", "500,00", "", "1.300,00", "3"}),
        Z({"5.3", "Zahlung Kunde", "O", "3000", "300,00", "", "1.550,00", "5"}), Trenner(),
        Z({"", "T o t a l :", "", "", "1.600,00", "50,00", "1.550,00"}), Trenner(),
        Z({"5.3", "Total Offene Posten Periode:", "", "", "800,00", "0,00", "800,00"}), Leer()}},
  };
  for (const Fall& fall : faelle) {
    SCOPED_TRACE(fall.name);
    EXPECT_EQ(Zeilen(Auswahl(Bank, fall.modus, fall.von, fall.bis)), fall.zeilen);
  }
}

// Debitor's range, 63 to 93, holds only posting 5. Umsatz's range, 32 to 33, holds only posting 7
// on 2 February; posting 3 on 3 February (day 34) falls outside, so the turnover is a credit of
// 80, giving −80.
TEST_F(KontoblattTest, OpenItemsOfABalanceSheetAccountsOnlyFirstPostingAreSetBackToZero) {
  Laden(kBuchungen);
  // Debitor's first posting is no.5 (5 March): a range holding only it shows
  // no open items on the balance-sheet account ...
  EXPECT_EQ(Zeilen(Auswahl(Debitor, KontoblattModus::Periode, 2 * 31 + 1, 3 * 31)).back(),
            Z({"31.3", "Umsatztotal Periode:", "", "", "0,00", "0,00", "0,00"}));
  // ... while the revenue account's only posting in its range counts.
  EXPECT_EQ(Zeilen(Auswahl(Umsatz, KontoblattModus::Periode, 32, 33)).back(),
            Z({"2.2", "Umsatztotal Periode:", "", "", "0,00", "80,00", "-80,00"}));
}

// Stand lists no postings, only the separator and the whole-period total, dated 10.3, the day of
// Bank's last posting (no. 6).
TEST_F(KontoblattTest, BalanceModeShowsOnlyTheTotalDatedByTheLastPosting) {
  Laden(kBuchungen);
  EXPECT_EQ(
      Zeilen(Auswahl(Bank, KontoblattModus::Stand)),
      (std::vector<std::string>{Trenner(), Z({"10.3", "T o t a l :", "", "", "1.800,00", "1.450,00", "350,00"})}));
}

// The voucher column narrows the text column by 600, from 2950 to 2350. A voucher of 0 leaves its
// cell empty, as posting 1 shows.
TEST_F(KontoblattTest, VoucherColumnCutsLongTextsAndLeavesPostingsWithoutVoucherEmpty) {
  std::vector<Satz> saetze = kBuchungen;
  saetze[1].text = "Miete Januar Büro Zürich Nord!";  // 30 characters
  saetze[1].beleg = 99999;
  Laden(saetze);
  KontoblattAuswahl a = Auswahl(Bank, KontoblattModus::Ganz);
  a.belegeAnzeigen = true;
  const std::vector<std::string> zeilen = Zeilen(a);
  ASSERT_EQ(raster.Spaltenzahl(), 9);
  EXPECT_EQ(raster.Spalten()[SpalteBeleg].titel, "Beleg");
  EXPECT_EQ(raster.Spalten()[SpalteText].breite, 2350);
  EXPECT_EQ(zeilen[0], Z({"1.1", "Eröffnung", "", "5000", "1.000,00", "", "1.000,00", "1", ""}, 9));
  // 30 characters estimated wider than the column: the last one goes.
  EXPECT_EQ(zeilen[1],
            Z({"15.1", "Miete Januar Büro Zürich Nord", "", "6000", "", "200,00", "800,00", "2", "99999"}, 9));
  EXPECT_EQ(zeilen[2], Z({"3.2", "Verkauf", "O", "8000", "500,00", "", "1.300,00", "3", "17"}, 9));
  EXPECT_EQ(zeilen.back(), Z({"", "T o t a l :", "", "", "1.800,00", "1.450,00", "350,00", "", ""}, 9));

  // A font that measures 200 twips a character keeps eleven of them.
  a.textBreite = [](std::string_view t) {
    int n = 0;
    // Counts every byte that is not a UTF-8 continuation byte (10xxxxxx), so "ü" counts as one
    // character.
    for (const char c : t) n += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    return n * 200;
  };
  // 2350 / 200 = 11.75, so eleven characters fit: "Miete Janua".
  EXPECT_EQ(Zeilen(a)[1], Z({"15.1", "Miete Janua", "", "6000", "", "200,00", "800,00", "2", "99999"}, 9));
}

// Kasse holds posting 7 (80 home, 75.25 foreign) and, from the other side, posting 6 (1200 home,
// 1100.5 foreign, shown as a debit). Foreign total: 75.25 + 1100.5 = 1175.75; home total: 80 +
// 1200 = 1280.
TEST_F(KontoblattTest, ForeignDisplayShowsTheForeignAmountsInTheCurrencysDecimals) {
  Laden(kBuchungen);
  b.waehrungen = {Waehrung{"Euro", "EUR", "3", "1,1", "", {1000}}};
  KontoblattAuswahl a = Auswahl(Kasse, KontoblattModus::Ganz);
  a.fremdAnzeige = FremdBetraege;
  // Only Kasse with foreign amounts gets three decimals; Bank, and Kasse shown in home amounts,
  // keep the ledger's own display.
  a.darstellung = KontoblattDarstellung(b, Kasse, FremdBetraege);
  EXPECT_EQ(a.darstellung, DreiDezimalen);
  EXPECT_EQ(KontoblattDarstellung(b, Bank, FremdBetraege), b.betragsDarstellung);
  EXPECT_EQ(KontoblattDarstellung(b, Kasse, HeimBetraege), b.betragsDarstellung);
  EXPECT_EQ(Zeilen(a), (std::vector<std::string>{
                           Z({"2.2", "Barverkauf", "", "8000", "75,250", "", "75,250", "7"}),
                           Z({"10.3", "Bargeld", "", "2000", "1.100,500", "", "1.175,750", "6"}),
                           Trenner(),
                           Z({"", "T o t a l :", "", "", "1.175,750", "0,000", "1.175,750"}),
                       }));
  // The same account in the home currency.
  EXPECT_EQ(Zeilen(Auswahl(Kasse, KontoblattModus::Ganz)).back(),
            Z({"", "T o t a l :", "", "", "1.280,00", "0,00", "1.280,00"}));
}

// The period runs from July to June, so 20 December comes before 15 January. The range is 361 (20
// December) to 31: posting 2 comes first with 40, then posting 1 brings the balance to 140.
TEST_F(KontoblattTest, PeriodOverTheTurnOfTheYearListsDecemberBeforeJanuary) {
  BeispielPeriode(b, 7, "23", "24");
  Laden({{15, 1, 100, Bank, Umsatz, "Januar"}, {20, 12, 40, Bank, Umsatz, "Dezember"}});
  const std::vector<std::string> zeilen = Zeilen(Auswahl(Bank, KontoblattModus::Periode, 12 * 31 - 11, 31));
  EXPECT_EQ(zeilen[0], Z({"20.12", "Dezember", "", "8000", "40,00", "", "40,00", "2"}));
  EXPECT_EQ(zeilen[1], Z({"15.1", "Januar", "", "8000", "100,00", "", "140,00", "1"}));
  EXPECT_EQ(zeilen.back(), Z({"31.1", "Umsatztotal Periode:", "", "", "140,00", "0,00", "140,00"}));
}

// Miete's only posting is no. 2; once that pair leaves the index, the sheet keeps only its header
// row and ergebnis reports nothing shown.
TEST_F(KontoblattTest, AnAccountWhosePostingsAreGoneShowsTheHeaderAlone) {
  Laden(kBuchungen);
  EXPECT_TRUE(Zeilen(Auswahl(Miete, KontoblattModus::Ganz)).size() > 1);
  EXPECT_TRUE(b.buchungsIndex.PaarEntfernen(2));
  EXPECT_TRUE(Zeilen(Auswahl(Miete, KontoblattModus::Ganz)).empty());
  EXPECT_FALSE(ergebnis.gezeigt);
  EXPECT_EQ(raster.Zeilen(), 1);
  // A range left without postings says so.
  ui.ErwarteMeldung("keine Buchungen für diese Periode");
  // May (125 to 155) holds no Bank posting; the message is expected before the call that gives it.
  EXPECT_TRUE(Zeilen(Auswahl(Bank, KontoblattModus::Periode, 4 * 31 + 1, 5 * 31)).empty());
  EXPECT_FALSE(ergebnis.gezeigt);
}

}  // namespace
}  // namespace kalvio
