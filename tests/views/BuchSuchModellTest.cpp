// The search window's model driven as the user drives it: the values kept
// for the run, choosing a kind and the start check, the keys, a search from
// the main window and from the account sheet, the list's commands with the
// real posting window behind them, and closing.
#include "views/BuchSuchModell.h"

#include "BuchSuchBeispiel.h"
#include "posting/BuchenModell.h"
#include "posting/MemoModell.h"
#include "store/Textnummern.h"

namespace kalvio {
namespace {

using namespace test;

class BuchSuchModellTest : public SuchUmgebung {
 protected:
  BuchSuchModellTest() {
    Laden(SuchBeispielPosten());
    programm.ausgabe.suchAufrufer = AufruferMainMenu;
    // The posting window as the program opens it for the search: here it
    // changes the text (and date) of the posting it is given.
    programm.buchungBearbeiten = [this](const BuchungsAuftrag& auftrag) {
      auftraege.push_back(auftrag);
      BuchenModell buchen(programm, b);
      buchen.FremdOeffnen(auftrag.nr, auftrag.art == BuchungsAuftragsArt::Kopieren, auftrag.aufrufer);
      buchen.Aktivieren();
      if (!neuesDatum.empty()) buchen.Eingeben(BuchenFeld::Datum, neuesDatum);
      buchen.Eingeben(BuchenFeld::Buchungstext, neuerText);
      buchen.Verbuchen();
    };
  }

  BuchSuchModell& Oeffnen(const std::string& aufrufer = AufruferMainMenu) {
    programm.ausgabe.suchAufrufer = aufrufer;
    m = std::make_unique<BuchSuchModell>(programm, b, BuchSuchHaken{[this](MemoAufruf aufruf) {
                                           memoAufrufe.push_back(aufruf.buchungsNr);
                                           memoMarken.push_back(aufruf.kennzeichen);
                                           if (aufruf.kennzeichenSchreiben)
                                             aufruf.kennzeichenSchreiben("O", aufruf.kennzeichen);
                                         }});
    m->Laden();
    m->Aktivieren();
    return *m;
  }
  // The account sheet of Kasse in mode `schluessel` over July.
  BuchSuchModell& VomBlatt(const std::string& schluessel, bool gesamt, int konto = Kasse) {
    programm.ansicht.ansichtKonto = konto;
    programm.ausgabe.berichtSchluessel = schluessel;
    programm.ansicht.vonKalenderTag = KalenderTagAus(1, 7);
    programm.ansicht.bisKalenderTag = KalenderTagAus(31, 7);
    programm.ansicht.gesamtsuche = gesamt;
    programm.ansicht.gesuchteBuchung = 0;
    return Oeffnen(SuchAufruferKontoblatt);
  }
  void TextSuchen(const std::string& text) {
    m->ArtWaehlen(SuchArtText);
    m->TextEingeben(text);
    m->Start();
  }
  // The index in account order, as every account view needs it.
  bool InKontoOrdnung() const {
    const BuchungsIndex& index = b.buchungsIndex;
    for (int i = 1; i < index.AnzahlEintraege(); ++i)
      if (index[i].konto > index[i + 1].konto ||
          (index[i].konto == index[i + 1].konto && index[i].tag > index[i + 1].tag))
        return false;
    return !index.indexUnsortiert;
  }

  std::unique_ptr<BuchSuchModell> m;
  std::vector<BuchungsAuftrag> auftraege;
  std::string neuerText = "geändert", neuesDatum;
  std::vector<int> memoAufrufe;
  std::vector<std::string> memoMarken;
};

TEST_F(BuchSuchModellTest, LoadShowsTheCaptionsAndPutsTheKeptValuesBack) {
  Oeffnen();
  EXPECT_EQ(m->caption, (dir.Pfad() / "FIRMA").string() + ": Buchungen suchen");
  EXPECT_EQ(m->vonDatumLabel, "Von, [TT.MM]:");
  EXPECT_EQ(m->bisDatumLabel, "Bis, [TT.MM]:");
  EXPECT_TRUE(m->OpOptionAktiv());
  EXPECT_TRUE(m->BelegOptionSichtbar());
  EXPECT_EQ(m->Art(), "");
  EXPECT_FALSE(m->StartAktiv());
  EXPECT_FALSE(m->RasterSichtbar());
  EXPECT_EQ(m->FensterHoehe(), 2400);
  EXPECT_EQ(m->Treffer().Spaltenzahl(), 9);

  m->ArtWaehlen(SuchArtBetrag);
  m->BetragEingeben("250,5");
  m->GanzWortKlick(true);
  m->BetrAddKlick(true);
  m->Schliessen();

  // Opened again from the sheet over its range: the kind, the amount and
  // the boxes are back; the caption names the sheet's account.
  VomBlatt("GANZ", false);
  EXPECT_EQ(m->caption, (dir.Pfad() / "FIRMA").string() + ": Kto.  1000 Konto 1: Buchungen suchen");
  EXPECT_FALSE(m->OpOptionAktiv());
  EXPECT_EQ(m->Art(), SuchArtBetrag);
  EXPECT_EQ(m->Betrag(), "250,5");
  EXPECT_TRUE(m->GanzeWoerter());
  EXPECT_FALSE(m->GrossKleinBeachten());
  EXPECT_TRUE(m->BetraegeAddieren());
  EXPECT_TRUE(m->StartAktiv());
  EXPECT_EQ(m->Fokus(), BuchSuchFeld::Betrag);
}

TEST_F(BuchSuchModellTest, ChoosingAKindAndTheStartCheck) {
  Oeffnen();
  m->ArtWaehlen(SuchArtText);
  EXPECT_FALSE(m->StartAktiv());
  EXPECT_EQ(m->Fokus(), BuchSuchFeld::Buchungstext);
  m->TextEingeben("x");
  EXPECT_TRUE(m->StartAktiv());
  m->ArtWaehlen(SuchArtMemotext);
  EXPECT_TRUE(m->StartAktiv());
  // A click into the text field keeps the memo kind ...
  m->TextfeldKlick();
  EXPECT_EQ(m->Art(), SuchArtMemotext);
  // ... a click into the amount field takes the amount kind, without an amount.
  m->BetragfeldKlick();
  EXPECT_EQ(m->Art(), SuchArtBetrag);
  EXPECT_FALSE(m->StartAktiv());
  m->ArtWaehlen(SuchArtBeleg);
  m->BetragfeldKlick();
  EXPECT_EQ(m->Art(), SuchArtBeleg);
  m->TextfeldKlick();
  EXPECT_EQ(m->Art(), SuchArtText);

  // Open items: the date fields show the period's first day and the latest
  // posting date.
  m->ArtWaehlen(SuchArtOp);
  EXPECT_TRUE(m->DatumSichtbar());
  EXPECT_EQ(m->VonDatum(), "1.7");
  EXPECT_EQ(m->BisDatum(), "15.1");
  EXPECT_TRUE(m->StartAktiv());
  EXPECT_EQ(m->Fokus(), BuchSuchFeld::VonDatum);
  m->VonDatumEingeben("");
  EXPECT_FALSE(m->StartAktiv());
  // Only the to-date turns a typed comma into the date separator; both
  // hold five characters.
  EXPECT_EQ(m->VonDatumEingeben("1,7"), "1,7");
  EXPECT_EQ(m->BisDatumEingeben("31,12"), "31.12");
  EXPECT_EQ(m->VonDatumEingeben("01.07.23"), "01.07");
}

TEST_F(BuchSuchModellTest, OpenItemsFromTheMainWindowAndABadDate) {
  Oeffnen();
  m->ArtWaehlen(SuchArtOp);
  m->VonDatumEingeben("1,7");  // no separator replacement here
  ui.ErwarteMeldung("Separator");
  m->Start();
  EXPECT_EQ(m->Fokus(), BuchSuchFeld::VonDatum);
  EXPECT_FALSE(m->RasterSichtbar());

  m->VonDatumEingeben("2.7");
  m->BisDatumEingeben("3.7");
  m->Start();
  ASSERT_TRUE(m->RasterSichtbar());
  EXPECT_EQ(Nummern(m->Treffer()), (std::vector<int>{4, 1}));
  // The days read go to the account sheet's dialog.
  EXPECT_EQ(programm.ansicht.vonKalenderTag, KalenderTagAus(2, 7));
  EXPECT_EQ(programm.ansicht.bisKalenderTag, KalenderTagAus(3, 7));
  EXPECT_EQ(programm.ansicht.gesuchteBuchung, 4);
}

TEST_F(BuchSuchModellTest, FromTheSheetOpenItemsAreNoChoiceAndTheSheetsRangeStays) {
  programm.ansicht.suchArt = SuchArtOp;
  VomBlatt("MONAT", false);
  EXPECT_EQ(m->Art(), "");
  EXPECT_FALSE(m->StartAktiv());
  EXPECT_FALSE(m->Taste(BuchSuchFeld::Betrag, 'x'));
  EXPECT_TRUE(m->Taste(BuchSuchFeld::Betrag, 'o'));
  EXPECT_EQ(m->Art(), "");
  EXPECT_EQ(programm.ansicht.suchArt, SuchArtOp);  // kept for the main window

  TextSuchen("miete");
  EXPECT_EQ(Nummern(m->Treffer()), (std::vector<int>{2, 1}));
  EXPECT_EQ(programm.ansicht.vonKalenderTag, KalenderTagAus(1, 7));
  EXPECT_EQ(programm.ansicht.bisKalenderTag, KalenderTagAus(31, 7));
  m->RasterKlick(2, 1);
  EXPECT_EQ(programm.ansicht.gesuchteBuchung, 1);
  // Over the sheet's range the sheet gets the chosen posting back.
  m->Schliessen();
  EXPECT_EQ(programm.ansicht.gesuchteBuchung, 1);

  // Over all postings from the sheet it does not.
  VomBlatt("MONAT", true);
  EXPECT_EQ(m->caption, (dir.Pfad() / "FIRMA").string() + ": Buchungen suchen");
  TextSuchen("miete");
  EXPECT_EQ(Nummern(m->Treffer()), (std::vector<int>{2, 1, 3, 6}));
  m->Schliessen();
  EXPECT_EQ(programm.ansicht.gesuchteBuchung, 0);
  EXPECT_FALSE(programm.ansicht.gesamtsuche);
  EXPECT_TRUE(InKontoOrdnung());
}

TEST_F(BuchSuchModellTest, NothingFoundAndTheAmountKeptOrEmptied) {
  Oeffnen();
  m->ArtWaehlen(SuchArtBetrag);
  m->BetragEingeben("abc");
  ui.ErwarteMeldung("Keine Buchungen gefunden.");
  m->Start();
  EXPECT_FALSE(m->RasterSichtbar());
  EXPECT_FALSE(m->AendernAktiv());
  EXPECT_FALSE(m->KopierenAktiv());
  EXPECT_EQ(programm.ansicht.gesuchteBuchung, 0);
  EXPECT_EQ(programm.ansicht.suchBetragText, "");  // read as 0
  EXPECT_EQ(m->FensterHoehe(), 2 * 240 + 2500);

  m->BetragEingeben("100");
  m->Start();
  EXPECT_EQ(programm.ansicht.suchBetragText, "100");
  EXPECT_EQ(m->Treffer().Zeilen(), 4);
  EXPECT_EQ(m->RasterHoehe(), 4 * 240);
  EXPECT_EQ(m->FensterHoehe(), 4 * 240 + 2500);
  EXPECT_TRUE(m->AendernAktiv());
  EXPECT_TRUE(m->KopierenAktiv());
}

TEST_F(BuchSuchModellTest, KeysInTheFields) {
  Oeffnen();
  EXPECT_TRUE(m->Taste(BuchSuchFeld::Betrag, 'B'));
  EXPECT_EQ(m->Art(), SuchArtBetrag);
  EXPECT_TRUE(m->Taste(BuchSuchFeld::TextOption, 'w'));
  EXPECT_TRUE(m->GanzeWoerter());
  EXPECT_TRUE(m->Taste(BuchSuchFeld::VonDatum, 'G'));
  EXPECT_TRUE(m->GrossKleinBeachten());
  EXPECT_TRUE(m->Taste(BuchSuchFeld::OpOption, 'o'));
  EXPECT_EQ(m->Art(), SuchArtOp);
  EXPECT_TRUE(m->Taste(BuchSuchFeld::Betrag, 't'));
  EXPECT_EQ(m->Art(), SuchArtText);
  // In the text field letters are typed; Enter starts when it can.
  EXPECT_FALSE(m->Taste(BuchSuchFeld::Buchungstext, 'a'));
  EXPECT_TRUE(m->Taste(BuchSuchFeld::Buchungstext, TasteEnter));
  EXPECT_FALSE(m->RasterSichtbar());
  m->TextEingeben("Miete Juli");
  EXPECT_TRUE(m->Taste(BuchSuchFeld::Buchungstext, TasteEnter));
  EXPECT_EQ(Nummern(m->Treffer()), (std::vector<int>{1}));
  // K copies, A changes; both through the posting window.
  EXPECT_TRUE(m->Taste(BuchSuchFeld::Betrag, 'k'));
  EXPECT_TRUE(m->Taste(BuchSuchFeld::Betrag, 'A'));
  ASSERT_EQ(auftraege.size(), 2u);
  EXPECT_EQ(auftraege[0].art, BuchungsAuftragsArt::Kopieren);
  EXPECT_EQ(auftraege[1].art, BuchungsAuftragsArt::Aendern);
  EXPECT_TRUE(m->Taste(BuchSuchFeld::Buchungstext, TasteEscape));
  EXPECT_TRUE(m->Geschlossen());
}

TEST_F(BuchSuchModellTest, AChangedPostingsRowIsRebuiltAndTheIndexGoesBackIntoAccountOrder) {
  Oeffnen();
  TextSuchen("miete");
  ASSERT_EQ(Nummern(m->Treffer()), (std::vector<int>{2, 1, 3, 6}));
  EXPECT_FALSE(InKontoOrdnung());

  // A double click on the text of posting 3 changes it in the posting window.
  neuesDatum = "6.8";
  m->RasterDoppelklick(3, SuchSpalteText);
  ASSERT_EQ(auftraege.size(), 1u);
  EXPECT_EQ(auftraege[0].nr, 3);
  EXPECT_EQ(auftraege[0].art, BuchungsAuftragsArt::Aendern);
  EXPECT_EQ(auftraege[0].aufrufer, "BuchSuchForm");
  EXPECT_EQ(m->Treffer().Zelle(3, SuchSpalteDatum), "6.8");
  EXPECT_EQ(m->Treffer().Zelle(3, SuchSpalteText), "geändert");
  EXPECT_EQ(programm.ansicht.gesuchteBuchung, 3);

  // A copy: the new posting is written, the row stays that of the original.
  neuesDatum.clear();
  neuerText = "Kopie";
  m->RasterKlick(2, 0);
  m->Kopieren();
  EXPECT_EQ(b.anzahlBuchungen, 7);
  EXPECT_EQ(m->Treffer().Zelle(2, SuchSpalteNr), "1");
  EXPECT_EQ(m->Treffer().Zelle(2, SuchSpalteText), "Miete Juli");

  // The next search sorts again: the copy and the changed date in their places.
  TextSuchen("e");
  EXPECT_EQ(Nummern(m->Treffer()), (std::vector<int>{2, 4, 1, 7, 3, 6}));
  m->Schliessen();
  EXPECT_TRUE(InKontoOrdnung());
  EXPECT_EQ(programm.ansicht.gesuchteBuchung, 0);
}

TEST_F(BuchSuchModellTest, OverTheSheetsRangeARebuiltRowIsStillSeenFromTheSheetsAccount) {
  VomBlatt("GANZ", false, Miete);
  TextSuchen("büro");
  EXPECT_EQ(RasterText(m->Treffer(), false), "15.1\tBüro miete\tM\t6000\t1000\t\t100,50\t6\t120\n");
  m->Aendern();
  EXPECT_EQ(RasterText(m->Treffer(), false), "15.1\tgeändert\tM\t6000\t1000\t\t100,50\t6\t120\n");
  m->Schliessen();
  EXPECT_EQ(programm.ansicht.gesuchteBuchung, 6);
  EXPECT_TRUE(InKontoOrdnung());
}

TEST_F(BuchSuchModellTest, DoubleClickByColumnAndStrictRules) {
  Oeffnen();
  m->BetrAddKlick(true);
  TextSuchen("miete");
  // The memo of posting 3 ("M"); the memo window marks it as an open item.
  m->RasterDoppelklick(3, SuchSpalteMemo);
  EXPECT_EQ(memoAufrufe, (std::vector<int>{3}));
  EXPECT_EQ(memoMarken, (std::vector<std::string>{"M"}));
  EXPECT_EQ(b.buchungsdatei->Satz(3).kennzeichen, 'O');
  EXPECT_TRUE(programm.ansicht.kontoblattVeraltet);
  EXPECT_EQ(m->Treffer().Zelle(3, SuchSpalteMemo), "O");

  ui.ErwarteMeldung("Das Konto heisst: Konto 8");
  m->RasterDoppelklick(2, SuchSpalteGkto);
  // The blank row, the totals and a row beyond the grid are no postings.
  m->RasterDoppelklick(5, SuchSpalteText);
  m->RasterDoppelklick(6, SuchSpalteSoll);
  EXPECT_FALSE(m->KopierenAktiv());
  m->RasterDoppelklick(9, SuchSpalteText);
  EXPECT_TRUE(auftraege.empty());

  b.strengeRegeln = 1;
  m->RasterKlick(2, 0);
  EXPECT_FALSE(m->AendernAktiv());
  EXPECT_TRUE(m->KopierenAktiv());
  m->RasterDoppelklick(2, SuchSpalteText);
  m->Aendern();
  EXPECT_TRUE(auftraege.empty());
  m->Kopieren();
  EXPECT_EQ(auftraege.size(), 1u);
}

}  // namespace
}  // namespace kalvio
