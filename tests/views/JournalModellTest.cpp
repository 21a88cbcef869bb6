// The journal window's model driven as the user drives it: choosing the
// order and the range, OK with its refusals and hand-overs, the row
// commands with a real posting window behind the journal, the memo's mark,
// the deletion with a tax posting and the order the index is left in.
#include "views/JournalModell.h"

#include <gtest/gtest.h>

#include "posting/BuchenModell.h"
#include "posting/MemoModell.h"
#include "support/TempVerzeichnis.h"
#include "views/JournalBeispiel.h"

namespace kalvio {
namespace {

using namespace test;

// True when the index is in account order (account, day, posting number).
bool InKontoOrdnung(const BuchungsIndex& index) {
  for (int i = 1; i < index.AnzahlEintraege(); ++i) {
    const IndexEintrag &a = index[i], &n = index[i + 1];
    if (a.konto != n.konto ? a.konto > n.konto : a.tag != n.tag ? a.tag > n.tag : std::abs(a.ref) > std::abs(n.ref))
      return false;
  }
  return true;
}

class JournalModellTest : public ::testing::Test {
 protected:
  JournalModellTest() {
    std::vector<RohBuchung> buchungen = JournalBuchungen();
    // 8: a base posting with its tax posting 9 (stored turned round).
    RohBuchung basis = JournalPosten(6, 7, 110, Kasse, Umsatz, "Verkauf mit Steuer");
    basis.steuerVerweis = 9;
    RohBuchung steuer = JournalPosten(6, 7, 10, Umsatz, Kreditor, "MWST zu Nr. 8");
    steuer.istSteuer = -1;
    steuer.steuerVerweis = 8;
    buchungen.push_back(basis);
    buchungen.push_back(steuer);
    JournalLaden(b, ui, buchungen);
    b.buchhaltungsPfad = dir.Pfad() / "Mandant";
    programm.buchungBearbeiten = [this](const BuchungsAuftrag& auftrag) {
      auftraege.push_back(auftrag);
      kontoOrdnungBeimAufruf = InKontoOrdnung(b.buchungsIndex);
      BuchenModell fenster(programm, b);
      fenster.FremdOeffnen(auftrag.nr, auftrag.art == BuchungsAuftragsArt::Kopieren, auftrag.aufrufer);
      fenster.Aktivieren();
      if (eingaben) eingaben(fenster);
      fenster.Verbuchen();
    };
  }
  void TearDown() override { EXPECT_EQ(ui.Probleme(), ""); }

  // The journal opened and listed in `ordnung` with its default range.
  void Zeigen(JournalOrdnung ordnung) {
    m.Laden();
    m.OrdnungWaehlen(ordnung);
    ASSERT_TRUE(m.Ok());
  }
  int ZeileVon(int nr) const {
    for (int z = 1; z < m.raster.Zeilen(); ++z)
      if (m.raster.Zeile(z).nr == nr) return z;
    return 0;
  }

  TempVerzeichnis dir;
  SkriptOberflaeche ui;
  FesteUhr uhr{Zeitpunkt{2023, 8, 15}};
  Programm programm{ui, uhr, Maschinenfakten{dir.Pfad(), dir.Pfad(), {".", "dd.MM.yy", ",", "."}, 1.0f}};
  Buchhaltung b;
  std::vector<MemoAufruf> memos;
  JournalModell m{programm, b, [this] {
                    JournalHaken h;
                    h.memoOeffnen = [this](MemoAufruf aufruf) { memos.push_back(std::move(aufruf)); };
                    return h;
                  }()};
  std::vector<BuchungsAuftrag> auftraege;
  bool kontoOrdnungBeimAufruf = false;
  std::function<void(BuchenModell&)> eingaben;
};

TEST_F(JournalModellTest, LoadShowsNothingButTheOptionsAndCaptionsByPurpose) {
  programm.ansicht.journalOrdnung = "NACHNR";
  programm.ansicht.importformatExport = true;
  m.Laden();
  EXPECT_EQ(m.caption, "Anschauen Journal");
  EXPECT_EQ(m.Ordnung(), JournalOrdnung::Keine);
  EXPECT_FALSE(m.NummernSichtbar() || m.DatenSichtbar() || m.KontenSichtbar() || m.RasterSichtbar());
  EXPECT_FALSE(m.OkAktiv() || m.AendernAktiv() || m.DruckenAktiv() || m.KontenlisteAktiv());
  EXPECT_FALSE(m.AccountFormatBoxSichtbar());
  EXPECT_EQ(m.vonDatumLabel, "Von, [TT.MM]:");
  EXPECT_EQ(m.raster.Spaltenzahl(), 7);

  programm.ausgabe.ausgabeZiel = AufDrucker;
  m.Laden();
  EXPECT_EQ(m.caption, "Drucken Journal");
  programm.ausgabe.ausgabeZiel = InTextdatei;
  m.Laden();
  EXPECT_EQ(m.caption, "Exportieren Journal");
  EXPECT_TRUE(m.AccountFormatBoxSichtbar());
  EXPECT_FALSE(m.AccountFormatBox());
  m.AccountFormatBoxKlick(true);
  EXPECT_TRUE(programm.ansicht.importformatExport);
}

TEST_F(JournalModellTest, ChoosingAnOrderFillsItsFieldsAndOkNeedsBoth) {
  m.Laden();
  m.OrdnungWaehlen(JournalOrdnung::NachNr);
  EXPECT_TRUE(m.NummernSichtbar());
  EXPECT_FALSE(m.DatenSichtbar() || m.KontenSichtbar() || m.KontenlisteAktiv());
  EXPECT_EQ(m.Feld(JournalSteuerung::VonNummer), "1");
  EXPECT_EQ(m.Feld(JournalSteuerung::BisNummer), "9");
  EXPECT_EQ(m.Fokus(), JournalSteuerung::VonNummer);
  EXPECT_TRUE(m.OkAktiv());
  m.Eingeben(JournalSteuerung::BisNummer, "");
  EXPECT_FALSE(m.OkAktiv());
  EXPECT_EQ(m.Eingeben(JournalSteuerung::BisNummer, "1234567"), "12345");
  EXPECT_TRUE(m.OkAktiv());

  // A click into a date field chooses the date order; the focus stays there.
  m.FeldKlick(JournalSteuerung::BisDatum);
  EXPECT_EQ(programm.ansicht.journalOrdnung, "NACHDATNR");
  EXPECT_EQ(m.Fokus(), JournalSteuerung::BisDatum);
  EXPECT_EQ(m.Feld(JournalSteuerung::VonDatum), "1.7");
  EXPECT_EQ(m.Feld(JournalSteuerung::BisDatum), "15.1");
  EXPECT_EQ(m.Eingeben(JournalSteuerung::VonDatum, "3,7"), "3.7");
  m.Enter(JournalSteuerung::VonDatum);
  EXPECT_EQ(m.Fokus(), JournalSteuerung::BisDatum);
  m.Enter(JournalSteuerung::BisDatum);
  EXPECT_EQ(m.Fokus(), JournalSteuerung::Ok);
  EXPECT_FALSE(m.RasterSichtbar());

  m.OrdnungWaehlen(JournalOrdnung::NachKtoDatNr);
  EXPECT_EQ(m.Feld(JournalSteuerung::VonKonto), "1000");
  EXPECT_EQ(m.Feld(JournalSteuerung::BisKonto), "8000");
  EXPECT_TRUE(m.KontenlisteAktiv());
  EXPECT_EQ(programm.ausgabe.kontenlisteZiel, "JournalVonKto");
  m.Betreten(JournalSteuerung::BisKonto);
  EXPECT_EQ(programm.ausgabe.kontenlisteZiel, "JournalBisKto");
  // The account list hands its choice to the field that had the focus.
  const KontenlisteZiele::Ziel* ziel = programm.KontenlistenZiele().Suchen("JournalBisKto");
  ASSERT_NE(ziel, nullptr);
  EXPECT_EQ(ziel->uebernehmen({6000, "Konto 6", "", "x"}), KontenlisteFolge::Verbergen);
  EXPECT_EQ(m.Feld(JournalSteuerung::BisKonto), "6000");
  EXPECT_EQ(m.Fokus(), JournalSteuerung::VonKonto);

  // The range texts are kept for the next opening; the order is not.
  m.Laden();
  EXPECT_EQ(m.Ordnung(), JournalOrdnung::Keine);
  m.OrdnungWaehlen(JournalOrdnung::NachDatNr);
  EXPECT_EQ(m.Feld(JournalSteuerung::VonDatum), "3.7");
}

TEST_F(JournalModellTest, OkListsWithThePathInTheCaptionAndEnablesTheRowCommands) {
  b.buchungsIndex.indexUnsortiert = true;
  Zeigen(JournalOrdnung::NachDatNr);
  EXPECT_EQ(m.caption, (dir.Pfad() / "Mandant").string() + ": Journal nach Datum/Buchungsnummer geordnet");
  EXPECT_TRUE(m.RasterSichtbar());
  EXPECT_TRUE(m.DruckenAktiv() && m.KontenlisteAktiv());
  EXPECT_EQ(m.Fokus(), JournalSteuerung::Raster);
  EXPECT_EQ(m.Sortiert(), NachDatum);
  // The last row, posting 6 of January, is on top and selected.
  const int letzte = m.raster.Zeilen() - 1;
  EXPECT_EQ(m.raster.Zeile(letzte).nr, 6);
  EXPECT_EQ(m.raster.AktuelleZeile(), letzte);
  EXPECT_EQ(m.raster.ObersteZeile(), letzte);
  EXPECT_TRUE(m.AendernAktiv() && m.LoeschenAktiv());
  // A blank row is no posting row.
  m.Klick(6, 1);
  EXPECT_FALSE(m.AendernAktiv());
  m.Klick(2, 1);
  EXPECT_TRUE(m.AendernAktiv());
  // The top row is where the user had scrolled the grid.
  EXPECT_EQ(m.raster.ObersteZeile(), 1);

  // The next OK keeps the row the user chose.
  ASSERT_TRUE(m.Ok());
  EXPECT_EQ(m.raster.AktuelleZeile(), 2);
  EXPECT_EQ(m.raster.ObersteZeile(), 1);

  // Strict bookkeeping: never changed or deleted from here.
  b.strengeRegeln = 1;
  ASSERT_TRUE(m.Ok());
  EXPECT_FALSE(m.AendernAktiv());
  m.Doppelklick(2, JournalSpalteText, 1);
  m.Aendern();
  m.Loeschen();
  EXPECT_TRUE(auftraege.empty());
  EXPECT_EQ(b.anzahlBuchungen, 9);
}

TEST_F(JournalModellTest, RefusedRangesLeaveTheGridHiddenAndTheFocusOnTheField) {
  m.Laden();
  m.OrdnungWaehlen(JournalOrdnung::NachDatNr);
  m.Eingeben(JournalSteuerung::VonDatum, "1.9");
  m.Eingeben(JournalSteuerung::BisDatum, "30.9");
  ui.ErwarteMeldung("Keine Buchungen in dieser Periode");
  EXPECT_FALSE(m.Ok());
  EXPECT_EQ(m.caption, "Anschauen Journal");
  EXPECT_FALSE(m.RasterSichtbar());

  m.OrdnungWaehlen(JournalOrdnung::NachKtoDatNr);
  m.Eingeben(JournalSteuerung::BisKonto, "3000");
  ui.ErwarteMeldung("Wählen Sie ein anderes Konto");
  EXPECT_FALSE(m.Ok());
  EXPECT_EQ(m.Fokus(), JournalSteuerung::BisKonto);
  EXPECT_EQ(programm.ausgabe.kontenlisteZiel, "JournalBisKto");
}

TEST_F(JournalModellTest, UnknownDateOrderKeepsOkDisabled) {
  // A pattern without day and month: no order the date fields know.
  Programm fremd{ui, uhr, Maschinenfakten{dir.Pfad(), dir.Pfad(), {".", "..", ",", "."}, 1.0f}};
  JournalModell j{fremd, b};
  j.Laden();
  EXPECT_EQ(j.vonDatumLabel, "");
  j.OrdnungWaehlen(JournalOrdnung::NachNr);
  EXPECT_FALSE(j.OkAktiv());
  EXPECT_FALSE(j.Ok());
  EXPECT_FALSE(j.RasterSichtbar());
}

TEST_F(JournalModellTest, PrintAndExportHandOverInsteadOfListing) {
  std::vector<std::string> gezeigt;
  for (const char* name : {"DruckAbbrForm", "FileExportForm"})
    programm.Fenster().Eintragen(name, {[&gezeigt, this](const FensterAufruf& a) {
                                          gezeigt.push_back(a.name + ":" + programm.ausgabe.berichtSchluessel + ":" +
                                                            programm.ansicht.journalOrdnung);
                                        },
                                        {},
                                        {}});
  programm.ausgabe.ausgabeZiel = AufDrucker;
  programm.ausgabe.berichtSchluessel = "JOURNAL";
  Zeigen(JournalOrdnung::NachNr);
  programm.ausgabe.ausgabeZiel = InTextdatei;
  Zeigen(JournalOrdnung::NachKtoDatNr);
  EXPECT_EQ(gezeigt, (std::vector<std::string>{"DruckAbbrForm:JOURNAL:NACHNR", "FileExportForm:JOURNAL:NACHKTODATNR"}));
  EXPECT_FALSE(m.RasterSichtbar());

  // The list shown on screen is printed by DruckenButton.
  programm.ausgabe.ausgabeZiel = AufBildschirm;
  programm.ausgabe.berichtSchluessel.clear();
  Zeigen(JournalOrdnung::NachNr);
  m.Drucken();
  EXPECT_EQ(gezeigt.back(), "DruckAbbrForm:JOURNAL:NACHNR");

  // Without a print dialog yet the user is told so.
  programm.Fenster().Austragen("DruckAbbrForm");
  ui.ErwarteMeldung("Drucken Journal");
  m.Drucken();
}

TEST_F(JournalModellTest, ResizingClosesTheCalculatorAndThePostingWindowWhenOpen) {
  std::vector<std::string> geschlossen;
  for (const char* name : {"Calculator", "Buchen_Form", "Kontenliste_Form"})
    programm.Fenster().Eintragen(name,
                                 {[](const FensterAufruf&) {}, [&geschlossen, name] { geschlossen.push_back(name); },
                                  [name] { return std::string(name) != "Buchen_Form"; }});
  m.Laden();
  m.GroesseGeaendert();
  EXPECT_EQ(geschlossen, std::vector<std::string>{"Calculator"});
}

TEST_F(JournalModellTest, DoubleClickOnAnAccountNamesIt) {
  Zeigen(JournalOrdnung::NachNr);
  const int zeile = ZeileVon(2);
  ui.ErwarteMeldung("Das Konto heisst: Konto 6");
  m.Doppelklick(zeile, JournalSpalteSoll, 1);
  ui.ErwarteMeldung("Das Konto heisst: Konto 2");
  m.Doppelklick(zeile, JournalSpalteHaben, 1);
  EXPECT_TRUE(auftraege.empty());
}

TEST_F(JournalModellTest, TheMemoWritesTheMarkAndTheRowShowsIt) {
  Zeigen(JournalOrdnung::NachKtoDatNr);
  const int zeile = ZeileVon(1);
  m.Doppelklick(zeile, JournalSpalteMarke, 1);
  ASSERT_EQ(memos.size(), 1u);
  EXPECT_EQ(memos[0].aufrufer, "Journal");
  EXPECT_EQ(memos[0].buchungsNr, 1);
  EXPECT_EQ(memos[0].kennzeichen, "M");
  // The memo window stores an open item: the record gets the mark at once.
  memos[0].kennzeichenSchreiben("O", "M");
  EXPECT_EQ(b.buchungsdatei->Satz(1).kennzeichen, 'O');
  EXPECT_EQ(b.buchungsdatei->Satz(1).text.substr(0, 7), "Verkauf");
  EXPECT_TRUE(programm.ansicht.journalZeileVeraltet);
  m.Aktivieren();
  EXPECT_FALSE(programm.ansicht.journalZeileVeraltet);
  // Both rows of the posting (under Kasse and under Umsatz) show it.
  for (int z = 1; z < m.raster.Zeilen(); ++z) {
    if (m.raster.Zeile(z).nr == 1) {
      EXPECT_EQ(m.raster.Zelle(z, JournalSpalteMarke), "O");
    }
  }
}

TEST_F(JournalModellTest, AChangeSortsIntoAccountOrderFirstAndRefreshesTheRowOnReturn) {
  Zeigen(JournalOrdnung::NachDatNr);
  const int zeile = ZeileVon(2);
  m.Klick(zeile, 1);
  eingaben = [](BuchenModell& fenster) {
    fenster.Eingeben(BuchenFeld::Datum, "20.8");
    fenster.Eingeben(BuchenFeld::Buchungstext, "Miete August");
  };
  m.Aendern();
  ASSERT_EQ(auftraege.size(), 1u);
  EXPECT_EQ(auftraege[0].art, BuchungsAuftragsArt::Aendern);
  EXPECT_EQ(auftraege[0].nr, 2);
  EXPECT_EQ(auftraege[0].aufrufer, "Journal");
  EXPECT_TRUE(kontoOrdnungBeimAufruf);
  EXPECT_EQ(m.raster.AktuelleSpalte(), JournalSpalteText);
  // The list keeps its order until OK; the changed row shows the change.
  EXPECT_EQ(ZeileVon(2), zeile);
  EXPECT_EQ(m.raster.Zelle(zeile, JournalSpalteDatum), "20.8");
  EXPECT_EQ(m.raster.Zelle(zeile, JournalSpalteText), "Miete August");
  EXPECT_FALSE(programm.ansicht.journalZeileVeraltet);
  EXPECT_EQ(m.Sortiert(), 0);

  // The next OK sorts by day again: posting 2 now follows posting 3 of 10.8.
  ASSERT_TRUE(m.Ok());
  EXPECT_EQ(m.Sortiert(), NachDatum);
  EXPECT_EQ(ZeileVon(2), ZeileVon(3) + 1);

  // A double click on the text changes as well; in account order the
  // posting is listed under both accounts, both rows refreshed.
  m.OrdnungWaehlen(JournalOrdnung::NachKtoDatNr);
  ASSERT_TRUE(m.Ok());
  eingaben = [](BuchenModell& fenster) { fenster.Eingeben(BuchenFeld::Buchungstext, "Miete"); };
  m.Doppelklick(ZeileVon(2), JournalSpalteBetrag, 1);
  ASSERT_EQ(auftraege.size(), 2u);
  EXPECT_TRUE(kontoOrdnungBeimAufruf);
  int zeilen = 0;
  for (int z = 1; z < m.raster.Zeilen(); ++z)
    if (m.raster.Zeile(z).nr == 2) {
      ++zeilen;
      EXPECT_EQ(m.raster.Zelle(z, JournalSpalteText), "Miete");
    }
  EXPECT_EQ(zeilen, 2);

  // Account order after a change is not trusted either: the next OK sorts again.
  ui.ereignisse.clear();
  ASSERT_TRUE(m.Ok());
  EXPECT_NE(
      std::find(ui.ereignisse.begin(), ui.ereignisse.end(), "hinweis:Sortiere nach Konto, Datum und Buchungsnummer..."),
      ui.ereignisse.end());
}

TEST_F(JournalModellTest, DeletingABaseDeletesItsTaxPostingAndEmptiesBothRows) {
  Zeigen(JournalOrdnung::NachNr);
  m.Klick(ZeileVon(8), 1);
  // Cancelled: nothing happens.
  ui.ErwarteMeldung("wirklich löschen", Antwort::Abbrechen);
  m.Loeschen();
  EXPECT_NE(ZeileVon(8), 0);
  EXPECT_TRUE(m.AendernAktiv());

  const int basis = ZeileVon(8), steuer = ZeileVon(9);
  ui.ErwarteMeldung("wirklich löschen");
  ui.ErwarteMeldung("Steuerbuchung wurde auch gelöscht");
  m.Loeschen();
  EXPECT_EQ(b.buchungsIndex.Suchen(8), 0);
  EXPECT_EQ(b.buchungsIndex.Suchen(9), 0);
  for (const int z : {basis, steuer}) {
    EXPECT_EQ(m.raster.Zeile(z).nr, 0);
    for (int s = 0; s < m.raster.Spaltenzahl(); ++s) EXPECT_EQ(m.raster.Zelle(z, s), "");
  }
  EXPECT_FALSE(m.AendernAktiv() || m.LoeschenAktiv());
  EXPECT_EQ(m.Sortiert(), 0);
  EXPECT_TRUE(programm.ansicht.kontoblattVeraltet && programm.ansicht.bilanzVeraltet);

  // A deleted posting is gone from the next list in every order.
  m.OrdnungWaehlen(JournalOrdnung::NachKtoDatNr);
  ASSERT_TRUE(m.Ok());
  EXPECT_EQ(ZeileVon(8), 0);
  EXPECT_EQ(ZeileVon(9), 0);
  EXPECT_EQ(ZeileVon(1) != 0, true);
}

TEST_F(JournalModellTest, QuitMarksTheIndexUnsortedOnlyAfterAJournalOrder) {
  struct Fall {
    JournalOrdnung ordnung;
    bool unsortiert;
  };
  for (const Fall f : {Fall{JournalOrdnung::NachNr, true}, Fall{JournalOrdnung::NachDatNr, true},
                       Fall{JournalOrdnung::NachKtoDatNr, false}}) {
    SCOPED_TRACE(JournalOrdnungText(f.ordnung));
    programm.ausgabe.ausgabeZiel = AufBildschirm;
    Zeigen(f.ordnung);
    b.buchungsIndex.indexUnsortiert = false;
    programm.ausgabe.berichtSchluessel = "JOURNAL";
    m.Quit();
    EXPECT_TRUE(m.Geschlossen());
    EXPECT_EQ(b.buchungsIndex.indexUnsortiert, f.unsortiert);
    EXPECT_EQ(programm.ausgabe.berichtSchluessel, "");
    EXPECT_EQ(programm.ausgabe.ausgabeZiel, AufBildschirm);
  }
  // The next account view puts the index back into account order.
  IndexPruefen(b, ui, Texte());
  EXPECT_TRUE(InKontoOrdnung(b.buchungsIndex));
}

}  // namespace
}  // namespace kalvio
