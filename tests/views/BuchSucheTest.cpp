// The search itself: every kind over all postings and over an account
// sheet's range, whole words and case, the rows and their columns, the blank
// rows and the totals, the grid's limit and the messages.
#include "views/BuchSuche.h"

#include "BuchSuchBeispiel.h"
#include "base/Betraege.h"
#include "ledger/PeriodenTag.h"

namespace kalvio {
namespace {

using namespace test;

// Fixture for each search test: the sample postings are loaded and the columns set up first; each
// test then builds a SuchAuftrag, runs suche.Ausfuehren and reads the rows, totals and flags back
// from suche.
class BuchSucheTest : public SuchUmgebung {
 protected:
  BuchSucheTest() {
    Laden(SuchBeispielPosten());
    // The columns follow the accounting's settings, so a test that changes one (the voucher field
    // below) must call SpaltenSetzen again before searching.
    suche.SpaltenSetzen();
  }

  // A search as the window starts it: the typed text prepared, the amount read.
  SuchAuftrag Auftrag(std::string art, std::string eingabe, bool ganz = false, bool gross = false) {
    SuchAuftrag a;
    a.suchArt = std::move(art);
    a.ganzeWoerter = ganz;
    a.grossKleinBeachten = gross;
    // The term is prepared as the window prepares it: with whole words it is padded by a blank on
    // each side, and without case it is put in capitals, so " Miete " becomes "  MIETE  ".
    a.suchbegriff = SuchbegriffBilden(eingabe, gross, ganz);
    // Text that is no amount leaves a zero amount; the text kinds ignore it, and the amount kind
    // is then given zero.
    a.suchbetrag = BetragLesen(eingabe, programm.ZahlFormat()).value_or(Geldbetrag());
    return a;
  }
  // Over the account sheet of `konto` in mode `schluessel`, from `von` to `bis` (day, month).
  static void Blatt(SuchAuftrag& a, int konto, std::string schluessel, TagMonat von = {}, TagMonat bis = {}) {
    a.bereich = SuchBereich::Kontoblatt;
    a.ansichtKonto = konto;
    a.berichtSchluessel = std::move(schluessel);
    a.vonKalenderTag = KalenderTagAus(von.tag, von.monat);
    a.bisKalenderTag = KalenderTagAus(bis.tag, bis.monat);
  }

  // Declared in the fixture so it is built after the environment's program and accounting, which
  // it is handed.
  BuchSuche suche{programm, b};
};

struct Fall {
  const char* name;
  const char* art;
  const char* eingabe;
  bool ganz, gross;
  // The posting numbers the grid must list; an empty list means the search must fail with the
  // no-hits message.
  std::vector<int> gefunden;  // in day order; empty: 332
};

// "miete" as a piece also hits "Mieter zahlt" (posting 2 of 1.7), so 2 comes before 1 of 3.7.
// Amounts compare without sign, so 100 finds the stored -100 of posting 2.
TEST_F(BuchSucheTest, EachKindOverAllPostingsFindsEachPostingOnceInDayOrder) {
  const Fall faelle[] = {
      {"piece of a word", SuchArtText, "miete", false, false, {2, 1, 3, 6}},
      {"whole word at start and end, not as a prefix", SuchArtText, "miete", true, false, {1, 3, 6}},
      {"case counts", SuchArtText, "miete", false, true, {3, 6}},
      {"umlaut in capitals", SuchArtText, "büro", false, false, {6}},
      {"a phrase as a whole", SuchArtText, "Miete Juli", true, true, {1}},
      {"a phrase of another case", SuchArtText, "Miete juli", true, true, {}},
      {"no such text", SuchArtText, "Pacht", false, false, {}},
      {"amount finds debit and credit", SuchArtBetrag, "100", false, false, {2, 4, 1}},
      {"amount with decimals", SuchArtBetrag, "100,5", false, false, {6}},
      {"a typed minus finds nothing", SuchArtBetrag, "-100", false, false, {}},
      {"voucher 12, not 120", SuchArtBeleg, "12", false, false, {4}},
      {"voucher 0 is no voucher", SuchArtBeleg, "0", false, false, {}},
      {"an empty voucher", SuchArtBeleg, "", false, false, {}},
      {"a voucher is a whole number", SuchArtBeleg, "12,5", false, false, {}},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    // The message is expected before the search that shows it.
    if (f.gefunden.empty()) ui.ErwarteMeldung("Keine Buchungen gefunden.");
    EXPECT_EQ(suche.Ausfuehren(Auftrag(f.art, f.eingabe, f.ganz, f.gross)), !f.gefunden.empty());
    EXPECT_EQ(Nummern(suche.raster), f.gefunden);
    if (f.gefunden.empty()) {
      // A failed search still leaves the header and the empty row, not a stale list.
      EXPECT_EQ(suche.raster.Zeilen(), 2);  // the header and the empty row
    }
  }
  // After a search over all postings the grid is in day order and the index is marked out of
  // account order.
  EXPECT_TRUE(suche.nachTagSortiert);
  EXPECT_TRUE(b.buchungsIndex.indexUnsortiert);
}

TEST_F(BuchSucheTest, RowsShowThePostingFromItsFirstAccountOverAllAndFromTheSheetsAccountOverItsRange) {
  SuchAuftrag a = Auftrag(SuchArtText, "Mieter");
  // Over all postings the row is seen from the first account: Bank 2000 against Kasse 1000, and
  // the negative amount goes to Haben.
  ASSERT_TRUE(suche.Ausfuehren(a));
  // Posting 2 is stored -100 on Bank against Kasse.
  EXPECT_EQ(RasterText(suche.raster, true),
            "Datum\tBuchungstext\tMemo\tKto\tGKto\tSoll\tHaben\tNr.\tBeleg\n"
            "1.7\tMieter zahlt\t\t2000\t1000\t\t100,00\t2\t7\n");
  // The first hit is selected across the row up to the number column.
  EXPECT_EQ(suche.raster.AktuelleZeile(), 1);
  EXPECT_EQ(suche.raster.AuswahlBis(), SuchSpalteNr);

  // On Kasse's sheet the same posting is seen from Kasse: the accounts swap and 100,00 moves to
  // Soll.
  Blatt(a, Kasse, "GANZ");
  ASSERT_TRUE(suche.Ausfuehren(a));
  EXPECT_EQ(RasterText(suche.raster, false), "1.7\tMieter zahlt\t\t1000\t2000\t100,00\t\t2\t7\n");

  // Marks and the voucher column's absence.
  b.belegnummerFeld = 0;
  suche.SpaltenSetzen();
  ASSERT_TRUE(suche.Ausfuehren(Auftrag(SuchArtText, "miete", true)));
  EXPECT_EQ(RasterText(suche.raster, false),
            "3.7\tMiete Juli\tO\t1000\t8000\t100,00\t\t1\n"
            "5.8\tZahlung miete\tM\t1000\t8000\t250,50\t\t3\n"
            "15.1\tBüro miete\tM\t1000\t6000\t100,50\t\t6\n");
}

TEST_F(BuchSucheTest, OverTheSheetsRangeBothSidesOfTheAccountCount) {
  struct BlattFall {
    const char* name;
    const char* schluessel;
    TagMonat von, bis;
    const char* art;
    const char* eingabe;
    std::vector<int> gefunden;
  };
  // 1.8 to 31.1 crosses the year end and finds 3 of 5.8 and 6 of 15.1; "OP" from 1.7 to 30.6 spans
  // the whole period but keeps only postings marked O.
  const BlattFall faelle[] = {
      {"whole sheet", "GANZ", {}, {}, SuchArtText, "miete", {2, 1, 3, 6}},
      {"one month", "MONAT", {1, 7}, {31, 7}, SuchArtText, "miete", {2, 1}},
      {"a range over the turn of the year", "PERIODE", {1, 8}, {31, 1}, SuchArtText, "miete", {3, 6}},
      {"open items: only postings marked O", "OP", {1, 7}, {30, 6}, SuchArtText, "miete", {1}},
      {"open items: amounts too", "OP", {1, 7}, {30, 6}, SuchArtBetrag, "100", {1}},
      {"amount seen from the second account", "GANZ", {}, {}, SuchArtBetrag, "100", {2, 1}},
  };
  for (const BlattFall& f : faelle) {
    SCOPED_TRACE(f.name);
    SuchAuftrag a = Auftrag(f.art, f.eingabe);
    Blatt(a, Kasse, f.schluessel, f.von, f.bis);
    ASSERT_TRUE(suche.Ausfuehren(a));
    EXPECT_EQ(Nummern(suche.raster), f.gefunden);
  }
  // The index stays in account order over the sheet's range.
  EXPECT_FALSE(b.buchungsIndex.indexUnsortiert);
}

TEST_F(BuchSucheTest, TheSheetsRangeIsFoundAgainAfterTheIndexChanged) {
  // A posting entered after the sheet was built: appended to the index,
  // which is then out of order; the range is searched as it stands now.
  b.buchungsIndex.PaarAnhaengen(7, ZuPeriodenTag(KalenderTagAus(10, 7), b.periodenBasis), Kasse, Bank);
  std::string fehler;
  BuchungsWerte neu;
  neu.datum = static_cast<std::int16_t>(KalenderTagAus(10, 7));
  neu.betrag = Geldbetrag::AusRoh(5 * E);
  neu.konto1 = Kasse;
  neu.konto2 = Bank;
  neu.text = "Miete Nachtrag";
  // The record is written so the search can read its text.
  ASSERT_TRUE(b.buchungsdatei->SatzSchreiben(7, SatzBilden(neu, ""), ui, programm.Sprache()));
  SuchAuftrag a = Auftrag(SuchArtText, "miete");
  Blatt(a, Kasse, "PERIODE", {1, 7}, {31, 7});
  ASSERT_TRUE(suche.Ausfuehren(a));
  EXPECT_EQ(Nummern(suche.raster), (std::vector<int>{2, 1, 7}));
}

TEST_F(BuchSucheTest, ASecondWholeSearchFromTheSheetListsAgainInDayOrder) {
  SuchAuftrag a = Auftrag(SuchArtBetrag, "100");
  // A search over all postings started from a sheet ignores the sheet's account and range.
  a.bereich = SuchBereich::KontoblattGesamt;
  a.ansichtKonto = Kasse;
  a.berichtSchluessel = "GANZ";
  // It runs twice to show that the first run's sorting leaves the second in the same day order.
  for (int mal = 0; mal < 2; ++mal) {
    ASSERT_TRUE(suche.Ausfuehren(a));
    EXPECT_EQ(Nummern(suche.raster), (std::vector<int>{2, 4, 1}));
  }
  EXPECT_TRUE(b.buchungsIndex.indexUnsortiert);
}

TEST_F(BuchSucheTest, TheSheetsAccountWithoutPostingsOrAnEmptyRangeIsRefused) {
  SuchAuftrag a = Auftrag(SuchArtText, "miete");
  Blatt(a, Material, "GANZ");
  ui.ErwarteMeldung("Das Konto enthält keine Buchungen!");
  EXPECT_FALSE(suche.Ausfuehren(a));
  // Kasse has postings, but none in September.
  Blatt(a, Kasse, "MONAT", {1, 9}, {30, 9});
  ui.ErwarteMeldung("Das Konto enthält keine Buchungen für diese Periode!");
  EXPECT_FALSE(suche.Ausfuehren(a));
  // A refused search leaves the grid with just its header and empty row.
  EXPECT_EQ(suche.raster.Zeilen(), 2);
}

TEST_F(BuchSucheTest, OpenItemsOfADateRange) {
  SuchAuftrag a = Auftrag(SuchArtOp, "");
  // Open items take period days, not calendar days; up to 2.7 only posting 4 falls in, and
  // extending to 30.6, the period's end, adds 1.
  a.vonTag = ZuPeriodenTag(KalenderTagAus(1, 7), b.periodenBasis);
  a.bisTag = ZuPeriodenTag(KalenderTagAus(2, 7), b.periodenBasis);
  ASSERT_TRUE(suche.Ausfuehren(a));
  EXPECT_EQ(Nummern(suche.raster), (std::vector<int>{4}));
  a.bisTag = ZuPeriodenTag(KalenderTagAus(30, 6), b.periodenBasis);
  ASSERT_TRUE(suche.Ausfuehren(a));
  EXPECT_EQ(Nummern(suche.raster), (std::vector<int>{4, 1}));
}

TEST_F(BuchSucheTest, MemoTextIsSearchedRecordByRecordForPostingsOnly) {
  Memo(3, "Rechnung\nfür die Miete\nvom August");
  Memo(6, "Mieten der Büros");
  // A negative number is an account's memo, which the search skips.
  Memo(-1, "Miete im Plan");  // an account's memo
  Memo(4, "miete");
  std::string fehler;
  // The freed record 4 is no longer a posting's memo, so its "miete" is not found.
  ASSERT_TRUE(MemoFreigeben(b.buchhaltungsPfad, 4, fehler));  // a free record

  // Whole words drop posting 6, whose memo reads "Mieten"; the row shows the memo mark M and the
  // amount 250,50.
  EXPECT_TRUE(suche.Ausfuehren(Auftrag(SuchArtMemotext, "miete", true)));
  EXPECT_EQ(Nummern(suche.raster), (std::vector<int>{3}));
  EXPECT_EQ(suche.raster.Zelle(1, SuchSpalteMemo), "M");
  EXPECT_EQ(suche.raster.Zelle(1, SuchSpalteSoll), "250,50");
  EXPECT_TRUE(suche.Ausfuehren(Auftrag(SuchArtMemotext, "miete")));
  EXPECT_EQ(Nummern(suche.raster), (std::vector<int>{3, 6}));
  // A line break is no blank without whole words.
  ui.ErwarteMeldung("Keine Buchungen gefunden.");
  // The memo's line break does not count as the blank between "Rechnung" and "für".
  EXPECT_FALSE(suche.Ausfuehren(Auftrag(SuchArtMemotext, "Rechnung für")));
  // Over the sheet's range the memo counts from either side.
  SuchAuftrag a = Auftrag(SuchArtMemotext, "büros", false, false);
  // Posting 6 has Miete as its second account, so on Miete's sheet its amount shows under Haben.
  Blatt(a, Miete, "GANZ");
  ASSERT_TRUE(suche.Ausfuehren(a));
  EXPECT_EQ(Nummern(suche.raster), (std::vector<int>{6}));
  EXPECT_EQ(suche.raster.Zelle(1, SuchSpalteHaben), "100,50");
}

TEST_F(BuchSucheTest, BlankRowAfterEveryFifthTotalsFromTwoHitsAndTheGridsLimit) {
  std::vector<SuchPosten> posten;
  // Odd numbers are positive and go to Soll, 1+3+5+7 = 16; even numbers are negative and go to
  // Haben, 2+4+6 = 12.
  for (int i = 1; i <= 7; ++i) posten.push_back({i, 9, (i % 2 ? 1 : -1) * i * E, Kasse, Bank, "Los"});
  Laden(posten);
  SuchAuftrag a = Auftrag(SuchArtText, "los");
  a.betraegeAddieren = true;
  ASSERT_TRUE(suche.Ausfuehren(a));
  std::string erwartet;
  for (int i = 1; i <= 7; ++i) {
    const std::string betrag = std::to_string(i) + ",00";
    erwartet += std::to_string(i) + ".9\tLos\t\t1000\t2000\t" + (i % 2 ? betrag + "\t" : "\t" + betrag) + "\t" +
                std::to_string(i) + "\t\n";
    // A blank row follows each fifth posting row.
    if (i == 5) erwartet += "\t\t\t\t\t\t\t\t\n";
  }
  erwartet += "\t\t\t\t\t\t\t\t\n";
  erwartet += " \t          Total\t \t \t \t16,00\t12,00\t\t\n";
  EXPECT_EQ(RasterText(suche.raster, false), erwartet);
  EXPECT_EQ(suche.trefferSoll, Geldbetrag::AusRoh(16 * E));
  EXPECT_EQ(suche.trefferHaben, Geldbetrag::AusRoh(12 * E));

  // One posting found: no totals.
  a = Auftrag(SuchArtBetrag, "3");
  a.betraegeAddieren = true;
  ASSERT_TRUE(suche.Ausfuehren(a));
  // A single hit gets no totals, only the header and its row.
  EXPECT_EQ(suche.raster.Zeilen(), 2);

  // The limit counts the header and the initial empty row: with room for
  // five rows, three postings fit; the totals still follow.
  suche.zeilenGrenze = 5;
  a = Auftrag(SuchArtText, "los");
  a.betraegeAddieren = true;
  ui.ErwarteMeldung("Darstellung zu gross!");
  ASSERT_TRUE(suche.Ausfuehren(a));
  EXPECT_EQ(Nummern(suche.raster), (std::vector<int>{1, 2, 3}));
  // The totals cover only the rows shown: 1+3 = 4,00 in Soll.
  EXPECT_EQ(suche.raster.Zelle(suche.raster.Zeilen() - 1, SuchSpalteSoll), "4,00");
}

TEST(SuchGrossTest, CapitalsOfTheWindowsLetters) {
  // ß and ÷ have no capital here and stay as they are.
  EXPECT_EQ(SuchGross("abc äöü àÿ ß œšž ÷ 1"), "ABC ÄÖÜ ÀŸ ß ŒŠŽ ÷ 1");
  EXPECT_EQ(SuchbegriffBilden(" Miete ", false, true), "  MIETE  ");
  // When case counts, the term is kept exactly as typed.
  EXPECT_EQ(SuchbegriffBilden("Miete", true, false), "Miete");
}

}  // namespace
}  // namespace kalvio
