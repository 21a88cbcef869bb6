// The account sheet window's model: the first display, the menu enabling,
// a posting changed, deleted and marked from the sheet (with a real posting
// window behind it) and the rebuild that follows, the contra account's
// name, the search handing a posting back, and closing.
#include "views/KontoblattModell.h"

#include <gtest/gtest.h>

#include "KontoblattBeispiel.h"
#include "base/Textnummern.h"
#include "posting/BuchenModell.h"
#include "posting/MemoModell.h"

namespace kalvio {
namespace {

using namespace test;

// Row of posting n (1 to 28) in the whole sheet of the bank: a blank row
// follows every fifth line.
int Zeile(int n) { return n + (n - 1) / 5; }

class KontoblattModellTest : public ::testing::Test, protected KontoblattUmgebung {
 protected:
  KontoblattModellTest() {
    programm.ansicht.ansichtKonto = Bank;
    programm.ausgabe.berichtSchluessel = "GANZ";
    // The posting window as the program opens it for the sheet.
    programm.buchungBearbeiten = [this](const BuchungsAuftrag& auftrag) {
      auftraege.push_back(auftrag);
      BuchenModell fenster(programm, b);
      if (auftrag.art == BuchungsAuftragsArt::Neu) return;
      fenster.FremdOeffnen(auftrag.nr, auftrag.art == BuchungsAuftragsArt::Kopieren, auftrag.aufrufer);
      fenster.Aktivieren();
      fenster.Eingeben(BuchenFeld::Betrag, neuerBetrag);
      fenster.Verbuchen();
    };
  }
  void TearDown() override { EXPECT_EQ(ui.Probleme(), ""); }

  KontoblattModell blatt{programm, b, "Titel"};
  std::vector<BuchungsAuftrag> auftraege;
  std::string neuerBetrag = "999";
};

TEST_F(KontoblattModellTest, FirstDisplayShowsTheEndWithTheLastPostingSelected) {
  blatt.Laden();
  const Raster& r = blatt.Grid();
  // 28 postings and 5 blank rows, separator and total: 35 rows and the header.
  ASSERT_EQ(r.Zeilen(), 36);
  EXPECT_EQ(r.ObersteZeile(), 36 - 26);
  EXPECT_EQ(r.AktuelleZeile(), Zeile(28));
  EXPECT_EQ(r.AuswahlVon(), 0);
  EXPECT_EQ(r.AuswahlBis(), 7);
  EXPECT_EQ(blatt.GewaehlteBuchung(), 28);
  EXPECT_TRUE(blatt.AendernAktiv() && blatt.LoeschenAktiv() && blatt.KopierenAktiv() && blatt.SuchenAktiv());
  EXPECT_EQ(blatt.Caption(), "Titel");

  // A blank row leaves nothing to change; strict bookkeeping still copies.
  blatt.Klick(Zeile(5) + 1, 3, 1);
  EXPECT_EQ(blatt.GewaehlteBuchung(), 0);
  EXPECT_FALSE(blatt.AendernAktiv() || blatt.LoeschenAktiv() || blatt.KopierenAktiv());
  b.strengeRegeln = 1;
  blatt.Klick(Zeile(4), 1, 1);
  EXPECT_EQ(blatt.GewaehlteBuchung(), 4);
  EXPECT_TRUE(blatt.KopierenAktiv());
  EXPECT_FALSE(blatt.AendernAktiv() || blatt.LoeschenAktiv());
  blatt.Doppelklick(Zeile(4), 1, 1);
  blatt.Aendern();
  blatt.Loeschen();
  EXPECT_TRUE(auftraege.empty());
  ui.ErwarteMeldung("Neuberechnung", Antwort::Abbrechen);
  blatt.Kopieren();
  blatt.Hinzufuegen();
  ASSERT_EQ(auftraege.size(), 2u);
  EXPECT_EQ(auftraege[0].art, BuchungsAuftragsArt::Kopieren);
  EXPECT_EQ(auftraege[0].nr, 4);
  EXPECT_EQ(auftraege[0].aufrufer, "Kontoblatt");
  EXPECT_EQ(auftraege[1].art, BuchungsAuftragsArt::Neu);
}

TEST_F(KontoblattModellTest, RangeModesSelectFourRowsFromTheEndAndBalanceModeCannotSearch) {
  programm.ausgabe.berichtSchluessel = "PERIODE";
  programm.ansicht.vonKalenderTag = KalenderTagAus(3, 8);
  programm.ansicht.bisKalenderTag = KalenderTagAus(6, 8);
  KontoblattModell bereich(programm, b, "Bereich");
  bereich.Laden();
  // Saldovortrag, postings 3 to 6 (blank after the fifth line), separator,
  // total, separator, closing total.
  ASSERT_EQ(bereich.Grid().Zeilen(), 11);
  EXPECT_EQ(bereich.Grid().AktuelleZeile(), 7);
  EXPECT_EQ(bereich.Grid().Zelle(7, 0), "__________");

  programm.ausgabe.berichtSchluessel = "STAND";
  KontoblattModell stand(programm, b, "Stand");
  stand.Laden();
  EXPECT_FALSE(stand.SuchenAktiv());
  EXPECT_EQ(stand.GewaehlteBuchung(), 0);
}

TEST_F(KontoblattModellTest, APostingChangedFromTheSheetShowsAfterTheRebuildQuestion) {
  blatt.Laden();
  blatt.Klick(Zeile(3), 4, 2);
  ui.ErwarteMeldung("Neuberechnung", Antwort::Ok);
  blatt.Aendern();
  ASSERT_EQ(auftraege.size(), 1u);
  EXPECT_EQ(auftraege[0].art, BuchungsAuftragsArt::Aendern);
  EXPECT_EQ(auftraege[0].nr, 3);
  const Raster& r = blatt.Grid();
  EXPECT_EQ(r.Zelle(Zeile(3), SpalteSoll), "999,00");
  EXPECT_EQ(r.Zelle(Zeile(3), SpalteSaldo), "1.029,00");  // 10 + 20 + 999
  EXPECT_EQ(r.AktuelleZeile(), Zeile(3));
  EXPECT_EQ(r.ObersteZeile(), 2);
  EXPECT_FALSE(programm.ansicht.kontoblattVeraltet);

  // Declined: the sheet stays as it was, still out of date.
  neuerBetrag = "5";
  ui.ErwarteMeldung("Neuberechnung", Antwort::Abbrechen);
  blatt.Doppelklick(Zeile(3), SpalteSoll, 2);
  EXPECT_EQ(r.Zelle(Zeile(3), SpalteSoll), "999,00");
  EXPECT_TRUE(programm.ansicht.kontoblattVeraltet);
  blatt.Neuberechnen();
  EXPECT_EQ(r.Zelle(Zeile(3), SpalteSoll), "5,00");

  // Never asked: no question and no rebuild.
  b.hinweisNeuberechnung = 1;
  neuerBetrag = "7";
  blatt.Aendern();
  EXPECT_EQ(r.Zelle(Zeile(3), SpalteSoll), "5,00");
  EXPECT_TRUE(programm.ansicht.kontoblattVeraltet);
}

// The confirmation is the only dialog: the sheet is rebuilt at once.
TEST_F(KontoblattModellTest, DeletingAPostingAsksOnceAndMovesTheTopRowUp) {
  blatt.Laden();
  blatt.Klick(Zeile(5), 1, 4);
  ui.ErwarteMeldung("wirklich löschen", Antwort::Abbrechen);
  blatt.Loeschen();
  EXPECT_NE(b.buchungsIndex.Suchen(5), 0);

  ui.ErwarteMeldung("wirklich löschen", Antwort::Ok);
  blatt.Loeschen();
  EXPECT_EQ(blatt.Hinweis(), "");
  EXPECT_EQ(b.buchungsIndex.Suchen(5), 0);
  EXPECT_EQ(b.buchungsdatei->Satz(5).datum, 0);
  const Raster& r = blatt.Grid();
  EXPECT_EQ(r.ObersteZeile(), 3);
  EXPECT_EQ(r.AktuelleZeile(), Zeile(5));
  EXPECT_EQ(r.Zelle(Zeile(5), SpalteNummer), "6");
  EXPECT_EQ(r.Zeilen(), 35);
  EXPECT_TRUE(programm.ansicht.bilanzVeraltet);
}

TEST_F(KontoblattModellTest, DeletingAPostingWithItsTaxPostingDeletesBothAndSaysSoInTheStatusLine) {
  // Posting 29 (cash) is the automatic tax posting of posting 3.
  BuchungsSatz basis = b.buchungsdatei->Satz(3);
  basis.steuerVerweis = 29;
  BuchungsSatz steuer = b.buchungsdatei->Satz(29);
  steuer.istSteuerbuchung = -1;
  steuer.steuerVerweis = 3;
  ASSERT_TRUE(b.buchungsdatei->SatzSchreiben(3, basis, ui, programm.Sprache()));
  ASSERT_TRUE(b.buchungsdatei->SatzSchreiben(29, steuer, ui, programm.Sprache()));
  blatt.Laden();
  blatt.Klick(Zeile(3), 1, 1);
  ui.ErwarteMeldung("wirklich löschen", Antwort::Ok);
  blatt.Loeschen();
  EXPECT_EQ(b.buchungsIndex.Suchen(3), 0);
  EXPECT_EQ(b.buchungsIndex.Suchen(29), 0);
  EXPECT_EQ(b.KontoSaldo(Kasse).Roh(), 0);
  EXPECT_EQ(blatt.Grid().Zelle(Zeile(3), SpalteNummer), "4");
  EXPECT_EQ(blatt.Hinweis(), "Die zugehörige Steuerbuchung wurde auch gelöscht.");
  // The next build has nothing more to say.
  blatt.Neuberechnen();
  EXPECT_EQ(blatt.Hinweis(), "");
}

// The last posting of the range deleted: the empty sheet, and why, in the
// status line rather than a box.
TEST_F(KontoblattModellTest, DeletingTheLastPostingOfTheRangeSaysSoInTheStatusLine) {
  programm.ausgabe.berichtSchluessel = "PERIODE";
  programm.ansicht.vonKalenderTag = programm.ansicht.bisKalenderTag = b.buchungsdatei->Satz(5).datum;
  blatt.Laden();
  ASSERT_TRUE(blatt.Ergebnis().gezeigt);
  for (int zeile = 1; zeile < blatt.Grid().Zeilen(); ++zeile) {
    blatt.Klick(zeile, 1, 1);
    if (blatt.GewaehlteBuchung() == 0) continue;
    ui.ErwarteMeldung("wirklich löschen", Antwort::Ok);
    blatt.Loeschen();
    zeile = 0;
  }
  EXPECT_FALSE(blatt.Ergebnis().gezeigt);
  EXPECT_EQ(blatt.Hinweis(), "Das Konto enthält keine Buchungen für diese Periode!");
}

TEST_F(KontoblattModellTest, DoubleClickOnTheMarkOpensTheMemoAndOnTheContraAccountTellsItsName) {
  blatt.Laden();
  std::vector<MemoAufruf> memos;
  KontoblattModell mitMemo(programm, b, "Titel", {[&](MemoAufruf aufruf) {
                             memos.push_back(aufruf);
                             // The memo window stored an open item.
                             aufruf.kennzeichenSchreiben("O", aufruf.kennzeichen);
                           }});
  mitMemo.Laden();
  ui.ErwarteMeldung("Neuberechnung", Antwort::Ok);
  mitMemo.Doppelklick(Zeile(2), SpalteMarke, 1);
  ASSERT_EQ(memos.size(), 1u);
  EXPECT_EQ(memos[0].aufrufer, "Kontoblatt");
  EXPECT_EQ(memos[0].buchungsNr, 2);
  EXPECT_EQ(memos[0].kennzeichen, "");
  EXPECT_EQ(b.buchungsdatei->Satz(2).kennzeichen, 'O');
  EXPECT_EQ(b.buchungsdatei->Satz(2).betrag.Roh(), 200000);
  EXPECT_EQ(mitMemo.Grid().Zelle(Zeile(2), SpalteMarke), "O");

  ui.ErwarteMeldung("Das Konto heisst: Konto 8");
  mitMemo.Doppelklick(Zeile(2), SpalteGegenkonto, 1);
  EXPECT_EQ(ui.meldungen.back().titelId, TitelMitteilung);
  EXPECT_TRUE(auftraege.empty());
}

TEST_F(KontoblattModellTest, SearchFromTheSheetSelectsThePostingItHandsBack) {
  blatt.Laden();
  programm.ansicht.gesuchteBuchung = 7;  // left over: cleared before the search opens
  programm.Fenster().Eintragen("BuchSuchForm", {[this](const FensterAufruf& aufruf) {
                                                  EXPECT_TRUE(aufruf.modal);
                                                  EXPECT_EQ(programm.ausgabe.suchAufrufer, "Kontoblatt");
                                                  EXPECT_TRUE(programm.ansicht.gesamtsuche);
                                                  EXPECT_EQ(programm.ansicht.gesuchteBuchung, 0);
                                                  programm.ansicht.gesuchteBuchung = 20;
                                                },
                                                {},
                                                {}});
  blatt.SucheGesamt();
  EXPECT_EQ(blatt.Grid().AktuelleZeile(), Zeile(20));
  EXPECT_EQ(blatt.Grid().ObersteZeile(), Zeile(20));
  EXPECT_EQ(blatt.GewaehlteBuchung(), 20);
  EXPECT_EQ(programm.ansicht.gesuchteBuchung, 0);
}

TEST_F(KontoblattModellTest, PrintingHandsOverAndClosingResetsTheSheetsValues) {
  blatt.Laden();
  ui.ErwarteMeldung("noch nicht verfügbar");
  blatt.Drucken();
  EXPECT_EQ(programm.ausgabe.druckUmfang, EinKonto);

  programm.ansicht.fremdAnzeige = FremdBetraege;
  programm.ansicht.kontoblattVeraltet = true;
  b.buchungsIndex.indexUnsortiert = true;
  blatt.Schliessen();
  EXPECT_TRUE(blatt.Geschlossen());
  EXPECT_EQ(programm.ansicht.fremdAnzeige, HeimBetraege);
  EXPECT_FALSE(programm.ansicht.kontoblattVeraltet);
  EXPECT_FALSE(b.buchungsIndex.indexUnsortiert);
}

}  // namespace
}  // namespace kalvio
