/*
 * Tests MainMenuModell, the model behind the main menu and toolbar. It covers which entries and
 * buttons are usable for the open accounting, the caption and status text, and the language and
 * amount-display switches. It also checks the output settings each entry or button leaves in
 * programm.ausgabe, the windows it opens, and how activation, closing and starting a new
 * accounting save pending structure changes through the haken callbacks. Windows are fakes
 * registered by Eintragen that record each show and close in protokoll and track the open ones in
 * offen; a window not registered gives a notice instead. A last test checks the progress bar width
 * from FortschrittsBreite.
 */
#include "app/MainMenuModell.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <set>

#include "app/MenueBaum.h"
#include "base/Betraege.h"
#include "base/Fortschritt.h"
#include "base/Textnummern.h"
#include "frame/Fensternamen.h"
#include "support/ScheinBuchhaltung.h"
#include "support/SkriptOberflaeche.h"
#include "support/TempVerzeichnis.h"

namespace kalvio {
namespace {

using Namen = std::set<std::string>;

class MainMenuModellTest : public ::testing::Test {
 protected:
  // Any message the script did not expect fails the test.
  void TearDown() override { EXPECT_EQ(ui.Probleme(), ""); }

  // Registers windows that only record how they were opened and closed.
  void Eintragen(std::initializer_list<const char*> namen) {
    // Each window gets three callbacks. Show appends its name, with " modal" for modal calls, and
    // marks it open; close appends "zu" and the name and unmarks it; the third answers whether it
    // is open. name is captured as a pointer and must outlive the registry, and all callers pass
    // literals.
    for (const char* name : namen) {
      programm.Fenster().Eintragen(name, {[this](const FensterAufruf& aufruf) {
                                            protokoll.push_back(aufruf.name + (aufruf.modal ? " modal" : ""));
                                            offen.insert(aufruf.name);
                                          },
                                          [this, name] {
                                            protokoll.push_back(std::string("zu ") + name);
                                            offen.erase(name);
                                          },
                                          [this, name] { return offen.count(name) != 0; }});
    }
  }

  void Oeffnen(std::int32_t buchungen) {
    // A change to the accounting shows in the model only after MenueAktualisieren.
    test::AlsOffenSetzen(b(), buchungen);
    modell.MenueAktualisieren();
  }

  Buchhaltung& b() { return sitzung.Offene(); }

  Namen BenutzbareEintraege() const {
    Namen namen;
    // Only items of kind Eintrag count; other kinds in MenueBaum are skipped.
    for (const MenueEintrag& eintrag : MenueBaum()) {
      if (eintrag.art == EintragsArt::Eintrag && modell.Benutzbar(eintrag.name)) namen.emplace(eintrag.name);
    }
    return namen;
  }

  Namen AlleEintraege() const {
    Namen namen;
    for (const MenueEintrag& eintrag : MenueBaum()) {
      if (eintrag.art == EintragsArt::Eintrag) namen.emplace(eintrag.name);
    }
    return namen;
  }

  std::set<int> SichtbareKnoepfe() const {
    std::set<int> knoepfe;
    // Buttons are numbered from 0 to AnzahlKnoepfe - 1.
    for (int i = 0; i < AnzahlKnoepfe; ++i) {
      if (modell.Bild().knopfSichtbar[i]) knoepfe.insert(i);
    }
    return knoepfe;
  }

  Namen Abgehakt() const {
    Namen namen;
    for (const auto& [name, zustand] : modell.Bild().eintraege) {
      if (zustand.abgehakt) namen.insert(name);
    }
    return namen;
  }

  test::TempVerzeichnis dir;
  test::SkriptOberflaeche ui;
  FesteUhr uhr{Zeitpunkt{}};
  Programm programm{ui, uhr, Maschinenfakten{dir.Pfad(), dir.Pfad(), {}, 1.0f}};
  Sitzung sitzung{programm};
  MainMenuModell modell{programm, sitzung};
  std::vector<std::string> protokoll;
  std::set<std::string> offen;
};

TEST_F(MainMenuModellTest, WhatIsUsableFollowsTheAccountingAndItsPostings) {
  // Without an open accounting, only file, options and help entries work.
  EXPECT_EQ(BenutzbareEintraege(),
            (Namen{"Datei_Laden", "Datei_Neu", "Datei_Mandanten", "Datei_Einst", "Datei_Ende",
                   "Optionen_Sprache_Deutsch", "Optionen_Sprache_Englisch", "Optionen_Sprache_Französisch",
                   "Optionen_Sprache_Spanisch", "Optionen_Sprache_Dänisch", "Optionen_ProgStart",
                   "Optionen_Taschenrechner", "Hilfe_Inhalt", "Hilfe_Handbuch", "Hilfe_Ueber"}));
  EXPECT_EQ(SichtbareKnoepfe(), (std::set<int>{0, 6, 8, 9, 10}));
  EXPECT_EQ(modell.Bild().caption, "");

  // With an accounting open but no postings, every entry works except the thirteen removed below.
  Oeffnen(0);
  Namen ohneBuchungen = AlleEintraege();
  for (const char* name : {"Ansch_Konto", "Ansch_Jour", "Ansch_BilErf_Standard_Zwei", "Ansch_BilErf_Standard_Eine",
                           "Ansch_BilErf_Bilanz", "Ansch_BilErf_Erfolg", "Ansch_SumSal", "Ansch_MonEA", "Ansch_Stat",
                           "Ansch_UstVoran", "Ansch_BWA", "Optionen_BuchSuch", "Uebertrag_Uebertrag"}) {
    ohneBuchungen.erase(name);
  }
  EXPECT_EQ(BenutzbareEintraege(), ohneBuchungen);
  // Buttons 1 and 2 come with the open accounting, and 3, 4, 5 and 7 only with postings.
  EXPECT_EQ(SichtbareKnoepfe(), (std::set<int>{0, 1, 2, 6, 8, 9, 10}));
  EXPECT_EQ(modell.Bild().caption, "DEMO");

  Oeffnen(1234);
  EXPECT_EQ(BenutzbareEintraege(), AlleEintraege());
  EXPECT_EQ(SichtbareKnoepfe(), (std::set<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
  // Counts use grouping commas. Entered plus available is 32,700 here and in the English status
  // line below.
  EXPECT_EQ(modell.Bild().statusText, "Eingegebene Buchungen: 1,234    Verfügbare Buchungen: 31,466");
  EXPECT_EQ(modell.Bild().knopfTipp[5], "Bilanz und Erfolgsrechnung anschauen");

  // The caption is the path in upper case, umlauts included.
  b().buchhaltungsPfad = "müller 2026";
  modell.MenueAktualisieren();
  EXPECT_EQ(modell.Bild().caption, "MÜLLER 2026");
}

TEST_F(MainMenuModellTest, PlanningPerAccountNeedsExpenseAndRevenueAccounts) {
  Oeffnen(10);
  // Only the first case has both expense bounds and both revenue bounds nonzero. Zeroing either
  // pair or a single bound disables Planen_Konto, while Planen_MonUe stays usable throughout.
  const std::array<std::array<int, 4>, 5> faelle = {
      {{40, 60, 61, 80}, {0, 0, 61, 80}, {40, 60, 0, 0}, {40, 60, 61, 0}, {0, 60, 61, 80}}};
  for (const auto& grenzen : faelle) {
    test::ErfolgsGrenzenSetzen(b(), grenzen);
    modell.MenueAktualisieren();
    // The failure message shows the first bound of each pair.
    EXPECT_EQ(modell.Benutzbar("Planen_Konto"), grenzen == faelle[0]) << grenzen[0] << " " << grenzen[2];
    EXPECT_TRUE(modell.Benutzbar("Planen_MonUe"));
  }
}

TEST_F(MainMenuModellTest, TheLanguageSwitchRenamesEverythingAndClosesTheWindowsThatKeepTheirTexts) {
  // The switch calls close on all three even though offen holds none of them, in this order.
  Eintragen({"Buchen_Form", "Kontenliste_Form", "Calculator"});
  Oeffnen(5);
  EXPECT_TRUE(modell.Zustand("Datei_Import_UBSPay").sichtbar);
  modell.Eintrag("Optionen_Sprache_Englisch");
  EXPECT_EQ(programm.SprachNr(), 1);
  // The language choice is written to KALVIO.INI at once.
  EXPECT_EQ(dir.Lesen("KALVIO.INI"), std::string("\0\0\0\0\0\x01\0", 7));
  EXPECT_EQ(protokoll, (std::vector<std::string>{"zu Buchen_Form", "zu Kontenliste_Form", "zu Calculator"}));
  EXPECT_EQ(modell.Zustand("Datei").text, "&File");
  EXPECT_EQ(modell.Zustand("Buchen").text, "&Transactions");
  EXPECT_EQ(modell.Zustand("Datei_Import_Standard").text, "Kalvio &Standard");
  // The UBS Pay import entry is hidden in English and visible again after switching back to
  // German.
  EXPECT_FALSE(modell.Zustand("Datei_Import_UBSPay").sichtbar);
  EXPECT_EQ(modell.Bild().knopfTipp[0], "Open file");
  EXPECT_EQ(modell.Bild().statusText, "Transactions entered: 5    Transactions available: 32,695");
  // Exactly one language and one amount display are ticked.
  EXPECT_EQ(Abgehakt(), (Namen{"Optionen_Sprache_Englisch", "Optionen_BetrDarst_ZweiDez"}));

  modell.Eintrag("Optionen_Sprache_Dänisch");
  EXPECT_EQ(programm.SprachNr(), 4);
  EXPECT_EQ(Abgehakt(), (Namen{"Optionen_Sprache_Dänisch", "Optionen_BetrDarst_ZweiDez"}));
  modell.Eintrag("Optionen_Sprache_Deutsch");
  EXPECT_TRUE(modell.Zustand("Datei_Import_UBSPay").sichtbar);
  EXPECT_EQ(modell.Zustand("Datei_Import_UBSPay").text, "Aus einer mit &UBS Pay erzeugten CSV-Datei");
}

TEST_F(MainMenuModellTest, TheAmountDisplayEntriesSetTheModeAndMarkTheStructureChanged) {
  Oeffnen(0);
  EXPECT_EQ(Abgehakt(), (Namen{"Optionen_Sprache_Deutsch", "Optionen_BetrDarst_ZweiDez"}));
  const struct {
    const char* eintrag;
    int art;
  } faelle[] = {{"Optionen_BetrDarst_Ganzzahlig", Ganzzahlig},
                {"Optionen_BetrDarst_DreiDez", DreiDezimalen},
                {"Optionen_BetrDarst_ZweiDez", ZweiDezimalen}};
  for (const auto& fall : faelle) {
    // Cleared first, so each entry has to set the flag itself.
    b().strukturGeaendert = false;
    modell.Eintrag(fall.eintrag);
    EXPECT_EQ(b().betragsDarstellung, fall.art);
    EXPECT_TRUE(b().strukturGeaendert);
    EXPECT_EQ(Abgehakt(), (Namen{"Optionen_Sprache_Deutsch", fall.eintrag}));
  }
}

TEST_F(MainMenuModellTest, EntriesSetTheOutputValuesAndOpenTheirWindow) {
  int sortiert = 0;
  int zurueckgesetzt = 0;
  // The hooks count index sorting and posting-window resets, and each case checks only whether
  // they ran.
  modell.haken.indexPruefen = [&] { ++sortiert; };
  modell.haken.buchenZuruecksetzen = [&] { ++zurueckgesetzt; };
  Eintragen({"Ansch_Konto_Form", "JournalForm", "BilanzForm", "BilanzUSA", "JahrUeberForm", "BWAForm", "SumSalForm",
             "DruckAbbrForm", "FileExportForm", "MonUeberForm", "BilErDefForm", "PlanKtoForm", "Calculator",
             "Buchperiode_Form", "FileForm", "MandantForm"});
  Oeffnen(3);
  // In English, the two-column balance print and button 5 open BilanzUSA, while the viewing entry
  // still opens BilanzForm. Drucken_Bilanz_Standard and Export_Bilanz_Standard open nothing and
  // leave the defaults. Drucken_BWA, Datei_Mandanten and button 0 open non-modally.
  const struct {
    int sprache;
    const char* eintrag;  // or a toolbar button "0".."8"
    const char* fenster;  // as recorded; empty: nothing opened
    int ziel;
    const char* schluessel;
    int umfang;
    int art;
    bool sortieren;
    bool zuruecksetzen;
  } faelle[] = {
      {0, "Drucken_Konto_Einzel", "Ansch_Konto_Form modal", AufDrucker, "GANZ", EinKonto, 0, true, true},
      {0, "Drucken_Konto_Bereich", "Ansch_Konto_Form modal", AufDrucker, "GANZ", Kontenbereich, 0, true, true},
      {0, "Drucken_Konto_Alle", "DruckAbbrForm modal", AufBildschirm, "GANZ", AlleKonten, 0, true, false},
      {0, "Drucken_Bilanz_Standard", "", AufBildschirm, "", AlleKonten, 0, false, false},
      {0, "Drucken_Bilanz_Standard_Zwei", "BilanzForm modal", AufDrucker, "BILANZ", AlleKonten, 0, true, true},
      {1, "Drucken_Bilanz_Standard_Zwei", "BilanzUSA modal", AufDrucker, "BILANZ", AlleKonten, 0, true, true},
      {0, "Drucken_Bilanz_Standard_Eine", "BilanzUSA modal", AufDrucker, "BILANZUSA", AlleKonten, 0, true, true},
      {0, "Drucken_BWA", "BWAForm", AufDrucker, "BWA", AlleKonten, 3, true, true},
      {0, "Drucken_SumSal", "SumSalForm modal", AufDrucker, "SUMSAL", AlleKonten, 0, true, true},
      {0, "Drucken_Journal", "JournalForm modal", AufDrucker, "JOURNAL", AlleKonten, 0, true, false},
      {0, "Drucken_Namenliste", "DruckAbbrForm modal", AufBildschirm, "NAMEN", AlleKonten, 0, false, false},
      {0, "Export_Konto_Einzel", "Ansch_Konto_Form modal", InTextdatei, "GANZ", EinKonto, 0, true, true},
      {0, "Export_Bilanz_Standard", "", AufBildschirm, "", AlleKonten, 0, false, false},
      {0, "Export_Bilanz_Monatlich", "BilanzForm modal", InTextdatei, "BILANZMONATLICH", AlleKonten, 0, true, true},
      {0, "Export_Bilanz_Erfolg", "BWAForm modal", InTextdatei, "BWA", AlleKonten, 2, true, false},
      {0, "Export_SumSal", "SumSalForm modal", InTextdatei, "SUMSAL", AlleKonten, 0, true, true},
      {0, "Export_JahrUe", "JahrUeberForm modal", InTextdatei, "JAHRUE", AlleKonten, 0, true, true},
      {0, "Export_PlanMemos", "FileExportForm modal", AufBildschirm, "PLANMEMO", AlleKonten, 0, true, false},
      {0, "Ansch_BilErf_Standard_Zwei", "BilanzForm modal", AufBildschirm, "", AlleKonten, 0, true, true},
      {1, "Ansch_BilErf_Standard_Zwei", "BilanzForm modal", AufBildschirm, "", AlleKonten, 0, true, true},
      {0, "Ansch_BWA", "BWAForm modal", AufBildschirm, "", AlleKonten, 3, false, false},
      {0, "Ansch_SumSal", "SumSalForm modal", AufBildschirm, "", AlleKonten, 0, true, false},
      {0, "Planen_MonUe", "MonUeberForm modal", AufBildschirm, "", AlleKonten, 0, true, false},
      {0, "Optionen_BilErDef_Erfolg", "BilErDefForm modal", AufBildschirm, "", AlleKonten, 2, false, false},
      {0, "Datei_Mandanten", "MandantForm", AufBildschirm, "", AlleKonten, 0, false, false},
      {0, "0", "FileForm", AufBildschirm, "", AlleKonten, 0, false, false},
      {0, "5", "BilanzForm modal", AufBildschirm, "", AlleKonten, 0, true, true},
      {1, "5", "BilanzUSA modal", AufBildschirm, "", AlleKonten, 0, true, true},
      {0, "6", "JahrUeberForm modal", AufBildschirm, "", AlleKonten, 0, true, true},
      {0, "8", "Calculator modal", AufBildschirm, "", AlleKonten, 0, false, false},
  };
  for (const auto& fall : faelle) {
    SCOPED_TRACE(std::string(fall.eintrag) + " in language " + std::to_string(fall.sprache));
    programm.SpracheSetzen(fall.sprache);
    // Reset before each case, so a value left by an earlier case cannot make it pass.
    programm.ausgabe = {};
    protokoll.clear();
    offen.clear();
    sortiert = zurueckgesetzt = 0;
    // Table entries that start with a digit are toolbar buttons.
    if (std::isdigit(static_cast<unsigned char>(fall.eintrag[0]))) {
      modell.Knopf(std::stoi(fall.eintrag));
    } else {
      modell.Eintrag(fall.eintrag);
    }
    // The last recorded call is compared, and it is empty when nothing was shown or closed.
    const std::string fenster = protokoll.empty() ? "" : protokoll.back();
    EXPECT_EQ(fenster, fall.fenster);
    EXPECT_EQ(programm.ausgabe.ausgabeZiel, fall.ziel);
    EXPECT_EQ(programm.ausgabe.berichtSchluessel, fall.schluessel);
    EXPECT_EQ(programm.ausgabe.druckUmfang, fall.umfang);
    EXPECT_EQ(programm.ausgabe.gliederungsArt, fall.art);
    EXPECT_EQ(sortiert > 0, fall.sortieren);
    EXPECT_EQ(zurueckgesetzt > 0, fall.zuruecksetzen);
  }
  programm.ausgabe = {};
  // A ranged account print also sets the range state and names the main menu as caller of the
  // view.
  modell.Eintrag("Drucken_Konto_Bereich");
  EXPECT_EQ(programm.ausgabe.kontenbereichStatus, 1);
  EXPECT_EQ(programm.ausgabe.ansichtsAnrufer, "MainMenu");
  modell.Eintrag("Planen_Konto");
  EXPECT_EQ(programm.ausgabe.planungsAnrufer, "MainMenu");
  modell.Knopf(8);
  // Button 8 shows the calculator with the main menu as caller.
  EXPECT_EQ(programm.ausgabe.aufrufer, "MainMenu");
  // The toolbar's calculator serves no field, whatever window had it last.
  EXPECT_EQ(programm.Rechnerfelder().AufruferNehmen(), "MainMenu");
  // Across all these calls the test records exactly two hourglass on/off pairs.
  EXPECT_EQ(ui.ereignisse, (std::vector<std::string>{"sanduhr:an", "sanduhr:aus", "sanduhr:an", "sanduhr:aus"}));
}

TEST_F(MainMenuModellTest, AWindowThatIsNotThereYetGivesOneClearNoteAndLeavesNoTargetBehind) {
  Oeffnen(3);
  // A window that is not registered gives a notice naming the menu path, and the target stays on
  // screen.
  ui.ErwarteMeldung("Datei > Drucken > Jahresübersicht\n\nDiese Funktion ist in dieser Version noch nicht");
  modell.Eintrag("Drucken_JahrUe");
  EXPECT_EQ(programm.ausgabe.ausgabeZiel, AufBildschirm);
  EXPECT_EQ(ui.meldungen.back().titelId, TitelMitteilung);

  // Button 2 opens two windows: one note for the click.
  ui.ErwarteMeldung("Buchen\n\n");
  // Button 2 needs two unregistered windows yet gives one message; it keeps the menus active and
  // still sets the account list's target.
  modell.Knopf(2);
  EXPECT_TRUE(modell.Bild().menuesAktiv);
  EXPECT_EQ(programm.ausgabe.kontenlisteZiel, "Buchungsformular");

  ui.ErwarteMeldung("Datei > Datenimport > Aus einer mit UBS Pay erzeugten CSV-Datei");
  modell.Eintrag("Datei_Import_UBSPay");
  ui.ErwarteMeldung("Rechner");  // F4 from an entry field: the same registry
  programm.FensterZeigen({fensternamen::Calculator, true}, "Rechner");
}

TEST_F(MainMenuModellTest, MenusAndToolbarAreOffWhileThePostingWindowIsOpen) {
  Eintragen({"Buchen_Form", "Kontenliste_Form", "BilanzForm"});
  Oeffnen(3);
  // The posting window forgets its remembered fields before it shows.
  modell.haken.buchenNeuBeginnen = [this] { protokoll.push_back("neu"); };
  modell.Knopf(2);
  // The hook runs first, then the account list and the posting window open non-modally.
  EXPECT_EQ(protokoll, (std::vector<std::string>{"neu", "Kontenliste_Form", "Buchen_Form"}));
  // The end entry goes off with the rest of the menus.
  EXPECT_FALSE(modell.Bild().menuesAktiv);
  EXPECT_FALSE(modell.Benutzbar("Datei_Ende"));
  // While the posting window is open, button 5 and menu entries open nothing.
  modell.Knopf(5);
  modell.Eintrag("Ansch_BilErf_Standard_Eine");
  EXPECT_EQ(protokoll.size(), 3u);
  EXPECT_EQ(programm.ausgabe.buchungsformularAufrufer, "MainMenu");

  // Only offen changes here; Aktivieren then finds the window gone and turns the menus back on.
  offen.erase("Buchen_Form");
  modell.Aktivieren();
  EXPECT_TRUE(modell.Bild().menuesAktiv);
  modell.Knopf(5);
  EXPECT_EQ(protokoll.back(), "BilanzForm modal");
}

TEST_F(MainMenuModellTest, ActivationSavesResetsTheTargetAndShowsTheAccountingListOnce) {
  std::vector<std::string> ablauf;
  bool schreibenGelingt = true;
  modell.haken.strukturSchreiben = [&] {
    ablauf.push_back("schreiben");
    return schreibenGelingt;
  };
  modell.haken.aktiviert = [&] { ablauf.push_back("aktiviert"); };
  Eintragen({"FileForm"});
  programm.dateiDialogBeimStart = true;
  b().strukturGeaendert = true;
  programm.ausgabe.ausgabeZiel = AufDrucker;
  programm.ausgabe.druckUmfang = Kontenbereich;
  // Activation writes the pending structure before the activated hook and clears the flag. It
  // resets the printer target and range to screen and all accounts, and opens FileForm once
  // because of dateiDialogBeimStart.
  modell.Aktivieren();
  EXPECT_EQ(ablauf, (std::vector<std::string>{"schreiben", "aktiviert"}));
  EXPECT_FALSE(b().strukturGeaendert);
  EXPECT_EQ(programm.ausgabe.ausgabeZiel, AufBildschirm);
  EXPECT_EQ(programm.ausgabe.druckUmfang, AlleKonten);
  EXPECT_EQ(protokoll, (std::vector<std::string>{"FileForm"}));
  // Cleared, so a later activation opens no second FileForm.
  EXPECT_FALSE(programm.dateiDialogBeimStart);

  // An export keeps its target while its windows come and go.
  programm.ausgabe.ausgabeZiel = InTextdatei;
  modell.Aktivieren();
  EXPECT_EQ(programm.ausgabe.ausgabeZiel, InTextdatei);
  EXPECT_EQ(protokoll.size(), 1u);
  EXPECT_EQ(ablauf.size(), 3u);  // nothing to write

  // A failed write is not retried by the activation its message causes,
  // only after the user did something.
  schreibenGelingt = false;
  b().strukturGeaendert = true;
  // After a failed write, the first activation writes and the second does not, so activating for
  // the error message cannot loop.
  modell.Aktivieren();
  modell.Aktivieren();
  EXPECT_EQ(std::count(ablauf.begin(), ablauf.end(), "schreiben"), 2);
  // Any menu entry counts as user action and allows the next write.
  modell.Eintrag("Optionen_Sprache_Deutsch");
  modell.Aktivieren();
  EXPECT_EQ(std::count(ablauf.begin(), ablauf.end(), "schreiben"), 3);
  // The flag stays set while writing fails.
  EXPECT_TRUE(b().strukturGeaendert);
}

TEST_F(MainMenuModellTest, ClosingAsksAndOnlyOkSavesAndEnds) {
  std::vector<std::string> ablauf;
  bool schreibenGelingt = true;
  modell.haken.strukturSchreiben = [&] {
    ablauf.push_back("schreiben");
    return schreibenGelingt;
  };
  modell.haken.dateienSchliessen = [&] { ablauf.push_back("dateien zu"); };
  modell.haken.beenden = [&] { ablauf.push_back("ende"); };
  Oeffnen(3);
  b().strukturGeaendert = true;

  ui.ErwarteMeldung("Kalvio beenden?", Antwort::Abbrechen);
  // Cancel writes and ends nothing, and the question carries the question title with OK and
  // Cancel.
  EXPECT_FALSE(modell.SchliessenAnfragen());
  EXPECT_TRUE(ablauf.empty());
  EXPECT_TRUE(b().strukturGeaendert);
  EXPECT_EQ(ui.meldungen.back().titelId, TitelFrage);
  EXPECT_EQ(ui.meldungen.back().knoepfe, Knoepfe::OkAbbrechen);

  // The changes cannot be written: the user may stay.
  schreibenGelingt = false;
  // When the write fails, a second question asks whether to end anyway, and Cancel keeps the
  // program running.
  ui.ErwarteMeldung("Kalvio beenden?", Antwort::Ok).ErwarteMeldung("trotzdem beenden?", Antwort::Abbrechen);
  EXPECT_FALSE(modell.SchliessenAnfragen());
  EXPECT_EQ(ablauf, (std::vector<std::string>{"schreiben"}));

  schreibenGelingt = true;
  ui.ErwarteMeldung("Kalvio beenden?", Antwort::Ok);
  EXPECT_TRUE(modell.SchliessenAnfragen());
  // OK with a good write: write, close files, end, in that order.
  EXPECT_EQ(ablauf, (std::vector<std::string>{"schreiben", "schreiben", "dateien zu", "ende"}));

  // The menu's end and button 10 end without asking.
  ablauf.clear();
  modell.Eintrag("Datei_Ende");
  modell.Knopf(10);
  // Neither asks, so no message is scripted.
  EXPECT_EQ(ablauf, (std::vector<std::string>{"dateien zu", "ende", "dateien zu", "ende"}));
}

TEST_F(MainMenuModellTest, ANewAccountingStartsOnlyAfterTheOpenOnesChangesAreSavedAndKeepsItOpen) {
  std::vector<std::string> ablauf;
  bool schreibenGelingt = false;
  modell.haken.strukturSchreiben = [&] {
    ablauf.push_back("schreiben");
    return schreibenGelingt;
  };
  Oeffnen(3);
  b().strukturGeaendert = true;

  ui.ErwarteMeldung("Diese Funktion ist in dieser Version noch nicht");
  // Without the period window registered, Datei_Neu stops at the notice before trying to write.
  modell.Eintrag("Datei_Neu");
  EXPECT_TRUE(ablauf.empty());

  Eintragen({"Buchperiode_Form", "Buchen_Form"});
  // With the windows registered, a failed write closes the posting window but starts no new
  // accounting.
  modell.Eintrag("Datei_Neu");
  EXPECT_EQ(ablauf, (std::vector<std::string>{"schreiben"}));
  EXPECT_EQ(protokoll, (std::vector<std::string>{"zu Buchen_Form"}));
  EXPECT_FALSE(programm.ausgabe.neueBuchhaltung);

  schreibenGelingt = true;
  // After a good write the period window opens modally in new-accounting mode, not transfer mode.
  modell.Eintrag("Datei_Neu");
  EXPECT_EQ(ablauf, (std::vector<std::string>{"schreiben", "schreiben"}));
  EXPECT_EQ(protokoll.back(), "Buchperiode_Form modal");
  EXPECT_TRUE(programm.ausgabe.neueBuchhaltung);
  EXPECT_FALSE(programm.ausgabe.uebertragsmodus);
  EXPECT_EQ(programm.ausgabe.aufrufer, "MainMenu");
  // The period window forgets it once the new one exists.
  EXPECT_TRUE(sitzung.Offen());
  EXPECT_EQ(b().anzahlBuchungen, 3);

  programm.ausgabe = {};
  // The transfer entry sets transfer mode instead, and the accounting stays open here too.
  modell.Eintrag("Uebertrag_Uebertrag");
  EXPECT_TRUE(sitzung.Offen());
  EXPECT_TRUE(programm.ausgabe.uebertragsmodus);
  EXPECT_FALSE(programm.ausgabe.neueBuchhaltung);
}

TEST_F(MainMenuModellTest, TheManualOfTheDisplayLanguageIsOpenedFromTheStartDirectory) {
  std::vector<std::filesystem::path> geoeffnet;
  bool oeffnenGelingt = true;
  modell.haken.dokumentOeffnen = [&](const std::filesystem::path& pfad) {
    geoeffnet.push_back(pfad);
    return oeffnenGelingt;
  };
  // No manual document: the help's contents page, without a message.
  modell.Eintrag("Hilfe_Handbuch");
  EXPECT_TRUE(ui.meldungen.empty());
  EXPECT_TRUE(geoeffnet.empty());
  // The German help file, topic 0.
  EXPECT_EQ(ui.hilfeAufrufe, (std::vector<std::pair<std::string, int>>{{"KALHGER.HLP", 0}}));

  dir.Schreiben("HANDBUCH.DOC", "doc");
  dir.Schreiben("manual.doc", "doc");
  // Manuals are looked up in the start directory by display language: HANDBUCH.DOC in German,
  // manual.doc in English.
  modell.Eintrag("Hilfe_Handbuch");
  modell.Eintrag("Optionen_Sprache_Englisch");
  modell.Eintrag("Hilfe_Handbuch");
  EXPECT_EQ(geoeffnet, (std::vector<std::filesystem::path>{dir.Pfad() / "HANDBUCH.DOC", dir.Pfad() / "manual.doc"}));

  oeffnenGelingt = false;
  // A failed open names the full path in the display language.
  ui.ErwarteMeldung("The user manual cannot be opened: " + (dir.Pfad() / "manual.doc").string());
  modell.Eintrag("Hilfe_Handbuch");
}

TEST_F(MainMenuModellTest, HelpEntries) {
  // About shows the version in a notice with only an OK button.
  ui.ErwarteMeldung("Kalvio für Linux\nVersion 6.76");
  modell.Eintrag("Hilfe_Ueber");
  EXPECT_EQ(ui.meldungen.back().knoepfe, Knoepfe::Ok);
  modell.Eintrag("Hilfe_Inhalt");
  // Contents opens the same help file and topic as the manual does without a document.
  EXPECT_EQ(ui.hilfeAufrufe, (std::vector<std::pair<std::string, int>>{{"KALHGER.HLP", 0}}));
}

TEST(FortschrittTest, TheBarMovesOnlyEveryStepAndStaysInsideItsFrame) {
  // Each case gives items done n, total t, and the expected width, or nullopt when the bar does
  // not move. The width is 1 + (n - 1) / t × 6400, kept within 0..6400. The cases fit a step of t
  // / 8 + 1 items, for example 12501 for 100000, where 100008 is its eighth multiple. Totals of 0
  // or below never move the bar.
  const struct {
    std::int32_t n, t;
    std::optional<int> breite;
  } faelle[] = {
      {13, 100, 769},  // step 13: 1 + 12 / 100 * 6400
      {12, 100, std::nullopt},
      {26, 100, 1601},
      {100, 100, std::nullopt},
      {8, 8, 5601},  // step 2
      {7, 8, std::nullopt},
      {7, 7, 5486},  // step 1: every item
      {1, 1, 1},
      {0, 100, 0},  // before the first item: not below 0
      {5, 0, std::nullopt},
      {5, -16, std::nullopt},
      {5, -8, std::nullopt},
      {100008, 100000, 6400},  // past the end: not beyond the frame
  };
  for (const auto& fall : faelle) {
    EXPECT_EQ(FortschrittsBreite(fall.n, fall.t), fall.breite) << fall.n << " of " << fall.t;
  }
  test::SkriptOberflaeche ui;
  // The event shows the width as a whole percent of 6400: 769 gives 12, and 5601 gives 87. 14 of
  // 100 is not a step, so it adds no event.
  FortschrittZeigen(ui, 13, 100);
  FortschrittZeigen(ui, 14, 100);
  FortschrittZeigen(ui, 8, 8);
  EXPECT_EQ(ui.ereignisse, (std::vector<std::string>{"fortschritt:12", "fortschritt:87"}));
}

}  // namespace
}  // namespace kalvio
