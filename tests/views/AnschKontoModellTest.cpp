// The account sheet dialog's model: loading and activation, the enabling of
// OK, the option clicks and date fields, OK's checks and messages, the
// caption and shared values it leaves for the sheet, range printing and the
// hand-over to printing and the export, Abort, and the account list.
#include "views/AnschKontoModell.h"

#include <gtest/gtest.h>

#include "KontoblattBeispiel.h"

namespace kalvio {
namespace {

using namespace test;

// Fixture for the account sheet dialog's model. The members programm, b, ui and dir used here come
// from KontoblattUmgebung. The fixture records the captions of sheets the dialog would show and
// the names of output windows it hands over to.
class AnschKontoModellTest : public ::testing::Test, protected KontoblattUmgebung {
 protected:
  AnschKontoModellTest() {
    // Instead of showing a sheet, the hook records its caption, so tests see which sheet OK would
    // open.
    dialog.blattZeigen = [this](const std::string& caption) { blaetter.push_back(caption); };
    // Both output windows are registered only to log their names, so a hand-over to printing or
    // export appears in ausgaben.
    for (const char* name : {"DruckAbbrForm", "FileExportForm"})
      programm.Fenster().Eintragen(name, {[this, name](const FensterAufruf&) { ausgaben.push_back(name); }, {}, {}});
  }
  void TearDown() override { EXPECT_EQ(ui.Probleme(), ""); }

  // Laden before Aktivieren is the order the dialog goes through when it opens.
  void Oeffnen() {
    dialog.Laden();
    dialog.Aktivieren();
  }
  // This is the accounting path that heads every sheet caption.
  std::string Pfad() const { return (dir.Pfad() / "Firma").string(); }

  // The dialog is declared after the base, so the programm and accounting it binds to already
  // exist.
  AnschKontoModell dialog{programm, b};
  std::vector<std::string> blaetter;
  std::vector<std::string> ausgaben;
};

TEST_F(AnschKontoModellTest, LoadsWithTheMonthOfTheLastPostingAndEnablesOkByTheChoice) {
  b.konten[Bank].kontoBezeichnung = "Bank & Post";
  Oeffnen();
  // Laden sets the report month to that of the latest posting: 5 September gives 9.
  EXPECT_EQ(programm.ansicht.berichtsMonat, 9);  // the last posting is dated 5 September
  EXPECT_EQ(dialog.monatsliste[0], "Januar");
  EXPECT_EQ(dialog.caption, "Anschauen Kontoblatt");
  EXPECT_EQ(dialog.kontoLabel, "Konto-Nr.:");
  EXPECT_EQ(dialog.vonDatumLabel, "Von, [TT.MM]:");
  EXPECT_EQ(dialog.bisDatumLabel, "Bis, [TT.MM]:");
  EXPECT_TRUE(dialog.GanzesBlatt());
  EXPECT_EQ(programm.ausgabe.berichtSchluessel, "GANZ");
  EXPECT_TRUE(dialog.StandAktiv());
  EXPECT_FALSE(dialog.OkAktiv());

  dialog.KontoNrAendern("2000");
  // The ampersand comes back doubled, the form a Qt label shows as a single '&'.
  EXPECT_EQ(dialog.Kontoname(), "Bank && Post");
  EXPECT_EQ(programm.ansicht.kontoNrText, "2000");
  EXPECT_TRUE(dialog.OkAktiv());

  // Each step of the table leaves OK as stated.
  struct Schritt {
    const char* was;
    std::function<void()> tun;
    bool ok;
  };
  const std::vector<Schritt> schritte = {
      {"Periode fills the range from the first day to the last posting",
       [&] {
         // The range runs from the period's first day, 1.7, to the latest posting, 5.9.
         dialog.PeriodeKlick();
         EXPECT_EQ(dialog.VonDatum(), "1.7");
         EXPECT_EQ(dialog.BisDatum(), "5.9");
       },
       true},
      {"an empty from date", [&] { dialog.VonDatumAendern(""); }, false},
      {"a comma becomes the separator", [&] { EXPECT_EQ(dialog.VonDatumAendern("3,8"), "3.8"); }, true},
      {"the open-item box keeps Periode and sets OP",
       [&] {
         dialog.OpBoxKlick(true);
         EXPECT_TRUE(dialog.Periode());
         EXPECT_EQ(programm.ausgabe.berichtSchluessel, "OP");
       },
       true},
      {"Ganzes Blatt empties the dates, the ticked box still asks for them",
       [&] {
         // Ganzes Blatt clears the dates while the open-item box stays ticked, so OK waits for
         // dates until the next step clears the box.
         dialog.GanzesBlattKlick();
         EXPECT_EQ(programm.ansicht.vonDatumText, "");
       },
       false},
      {"the box cleared", [&] { dialog.OpBoxKlick(false); }, true},
      {"the focus on the month list selects Monat",
       [&] {
         dialog.Betreten(AnschKontoFeld::Monatsliste);
         EXPECT_TRUE(dialog.Monat());
         // The list is zero-based from Januar, so report month 9 sits at position 8.
         EXPECT_EQ(dialog.MonatslistePosition(), 8);
         EXPECT_EQ(dialog.BisDatum(), "");
       },
       true},
      {"Monat without a month", [&] { programm.ansicht.berichtsMonat = 0; }, false},
      {"a month chosen moves on to OK",
       [&] {
         // Position 7 is August.
         dialog.MonatslisteWahl(7);
         EXPECT_EQ(dialog.Fokus(), AnschKontoFeld::Ok);
       },
       true},
      {"Kontostand", [&] { dialog.StandKlick(); }, true},
      {"no account", [&] { dialog.KontoNrAendern(""); }, false},
  };
  for (const Schritt& s : schritte) {
    // SCOPED_TRACE names the step in any failure inside it.
    SCOPED_TRACE(s.was);
    s.tun();
    EXPECT_EQ(dialog.OkAktiv(), s.ok);
  }
  // None of the steps shows a sheet; only OK does that.
  EXPECT_TRUE(blaetter.empty());
}

TEST_F(AnschKontoModellTest, OkKeepsTheChoiceAndShowsTheSheetWithItsCaption) {
  Oeffnen();
  dialog.KontoNrAendern("2000");
  dialog.Ok();
  const std::string basis = Pfad() + ": Konto 2000 Konto 2";
  ASSERT_EQ(blaetter, std::vector<std::string>{basis});
  EXPECT_EQ(programm.ansicht.ansichtKonto, Bank);
  EXPECT_EQ(programm.ansicht.vonKalenderTag, b.periodenStart);
  EXPECT_EQ(programm.ansicht.bisKalenderTag, b.periodenEnde);
  // The default whole sheet spans the entire period in home amounts.
  EXPECT_EQ(programm.ansicht.fremdAnzeige, HeimBetraege);

  struct Fall {
    const char* was;
    std::function<void()> waehlen;
    std::string caption;
    int von, bis;
  };
  const std::vector<Fall> faelle = {
      {"a month", [&] { dialog.MonatslisteWahl(7); }, basis + ",  Monat August", KalenderTagAus(1, 8),
       KalenderTagAus(31, 8)},
      {"a range",
       [&] {
         dialog.PeriodeKlick();
         dialog.VonDatumAendern("3,8");
         dialog.BisDatumAendern("6.8");
       },
       basis + ", Periode 3.8-6.8", KalenderTagAus(3, 8), KalenderTagAus(6, 8)},
      {"its open items", [&] { dialog.OpBoxKlick(true); }, basis + ", OP 3.8-6.8", KalenderTagAus(3, 8),
       KalenderTagAus(6, 8)},
      {"the balance", [&] { dialog.StandKlick(); }, basis + ",  Kontostand", b.periodenStart, b.periodenEnde},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.was);
    blaetter.clear();
    // A search hit is set before each OK, so the check below shows that OK clears it.
    programm.ansicht.gesuchteBuchung = 5;
    f.waehlen();
    dialog.Ok();
    EXPECT_EQ(blaetter, std::vector<std::string>{f.caption});
    EXPECT_EQ(programm.ansicht.vonKalenderTag, f.von);
    EXPECT_EQ(programm.ansicht.bisKalenderTag, f.bis);
    EXPECT_EQ(programm.ansicht.gesuchteBuchung, 0);
  }
}

TEST_F(AnschKontoModellTest, OkRefusesWithTheMessageAndPutsTheFocusOnTheField) {
  Oeffnen();
  struct Fall {
    const char* was;
    std::function<void()> waehlen;
    const char* meldung;
    AnschKontoFeld fokus;
  };
  // The cases build on each other: the range cases rely on the account and Periode chosen in
  // earlier cases.
  const std::vector<Fall> faelle = {
      {"unknown account", [&] { dialog.KontoNrAendern("7777"); }, "existiert nicht", AnschKontoFeld::KontoNr},
      {"group account", [&] { dialog.KontoNrAendern("9000"); }, "Kein Detailkonto", AnschKontoFeld::KontoNr},
      {"no postings", [&] { dialog.KontoNrAendern("4000"); }, "enthält keine Buchungen!", AnschKontoFeld::KontoNr},
      {"a month without postings",
       [&] {
         dialog.KontoNrAendern("2000");
         // Position 9 is Oktober, after the latest posting on 5 September, so the month holds no
         // postings.
         dialog.MonatslisteWahl(9);
       },
       "keine Buchungen für diese Periode", AnschKontoFeld::Monatsliste},
      {"a from date without separator",
       [&] {
         dialog.PeriodeKlick();
         dialog.VonDatumAendern("38");
       },
       "Separator", AnschKontoFeld::VonDatum},
      {"a to date in a month outside the period",
       [&] {
         dialog.VonDatumAendern("3.8");
         dialog.BisDatumAendern("3.13");
       },
       "", AnschKontoFeld::BisDatum},
      {"a range without postings", [&] { dialog.BisDatumAendern("31.7"); }, "keine Buchungen für diese Periode",
       AnschKontoFeld::VonDatum},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.was);
    f.waehlen();
    // The message is expected only after the choice, so only OK's message is matched; Probleme
    // stays empty only if it came.
    ui.ErwarteMeldung(f.meldung);
    dialog.Ok();
    EXPECT_EQ(ui.Probleme(), "");
    EXPECT_EQ(dialog.Fokus(), f.fokus);
    EXPECT_EQ(dialog.caption, "Anschauen Kontoblatt");
  }
  EXPECT_TRUE(blaetter.empty());
}

TEST_F(AnschKontoModellTest, ForeignCurrencyAccountOffersItsCurrencyAndNamesItInTheCaption) {
  Waehrung euro;
  euro.waehrungsKuerzel = "EUR";
  euro.waehrungsDezimalen = "3";
  // Only the listed account, 2000, carries the currency, so 8000 hides the currency box.
  euro.waehrungsKonten = {2000};
  b.waehrungen.push_back(euro);
  Oeffnen();
  dialog.KontoNrAendern("8000");
  EXPECT_FALSE(dialog.CurrencySichtbar());
  dialog.KontoNrAendern("2000");
  EXPECT_TRUE(dialog.CurrencySichtbar());
  dialog.CurrencyKlick(true);
  dialog.Ok();
  ASSERT_EQ(blaetter.size(), 1u);
  EXPECT_EQ(blaetter[0], Pfad() + ": Konto 2000 Konto 2 (in EUR)");
  // The ticked box switches the sheet to foreign amounts and adds "(in EUR)" to the caption.
  EXPECT_EQ(programm.ansicht.fremdAnzeige, FremdBetraege);
  // Another account hides and clears the box.
  dialog.KontoNrAendern("8000");
  EXPECT_FALSE(dialog.Currency());
}

TEST_F(AnschKontoModellTest, RangePrintingTakesTheFirstThenTheLastAccountInOrder) {
  programm.ausgabe.ausgabeZiel = AufDrucker;
  programm.ausgabe.druckUmfang = Kontenbereich;
  // Status 1 asks for the first account of the range, in a red label.
  programm.ausgabe.kontenbereichStatus = 1;
  Oeffnen();
  EXPECT_EQ(dialog.caption, "Drucken Kontenbereich");
  EXPECT_EQ(dialog.kontoLabel, "Von Nr.:");
  EXPECT_EQ(dialog.kontoLabelFarbe, LabelFarbe::Rot);
  EXPECT_FALSE(dialog.StandAktiv());

  dialog.KontoNrAendern("8000");
  dialog.Ok();
  // After the first account, status 2 asks for the last one in blue, and nothing is printed yet.
  EXPECT_EQ(programm.ausgabe.kontenbereichStatus, 2);
  EXPECT_EQ(programm.ausgabe.bereichVonKonto, Umsatz);
  EXPECT_EQ(dialog.kontoLabel, "Bis Nr.:");
  EXPECT_EQ(dialog.kontoLabelFarbe, LabelFarbe::Blau);
  EXPECT_TRUE(ausgaben.empty());

  dialog.KontoNrAendern("2000");
  ui.ErwarteMeldung("Falsche Reihenfolge");
  dialog.Ok();
  // A last account below the first restarts the range at status 1.
  EXPECT_EQ(programm.ausgabe.kontenbereichStatus, 1);
  EXPECT_EQ(dialog.kontoLabelFarbe, LabelFarbe::Rot);

  // The 2000 still in the field becomes the new first account, so 8000 then closes the range in
  // order and printing starts.
  dialog.Ok();  // 2000 is now the first
  dialog.KontoNrAendern("8000");
  dialog.Ok();
  EXPECT_EQ(programm.ausgabe.bereichVonKonto, Bank);
  EXPECT_EQ(programm.ausgabe.bereichBisKonto, Umsatz);
  EXPECT_EQ(ausgaben, std::vector<std::string>{"DruckAbbrForm"});
  EXPECT_TRUE(blaetter.empty());

  // The export of one account.
  programm.ausgabe = {};
  programm.ausgabe.ausgabeZiel = InTextdatei;
  // Aktivieren reads the output settings again, giving the export caption.
  dialog.Aktivieren();
  EXPECT_EQ(dialog.caption, "Exportieren Einzel-Konto");
  dialog.Ok();
  EXPECT_EQ(ausgaben.back(), "FileExportForm");
  EXPECT_TRUE(blaetter.empty());
}

TEST_F(AnschKontoModellTest, AbortForgetsModeOutputAndCurrency) {
  programm.ausgabe.ausgabeZiel = AufDrucker;
  programm.ausgabe.druckUmfang = Kontenbereich;
  programm.ausgabe.kontenbereichStatus = 2;
  programm.ansicht.fremdAnzeige = FremdBetraege;
  Oeffnen();
  dialog.Abort();
  EXPECT_TRUE(dialog.Geschlossen());
  // Abort resets the shared output to the screen and all accounts, whatever mode it was opened in.
  EXPECT_EQ(programm.ausgabe.ausgabeZiel, AufBildschirm);
  EXPECT_EQ(programm.ausgabe.druckUmfang, AlleKonten);
  EXPECT_EQ(programm.ausgabe.kontenbereichStatus, 0);
  EXPECT_EQ(programm.ausgabe.berichtSchluessel, "");
  EXPECT_EQ(programm.ansicht.fremdAnzeige, HeimBetraege);
}

TEST_F(AnschKontoModellTest, TheAccountListHandsItsAccountToTheField) {
  Oeffnen();
  programm.ansicht.kontoNrText = "1000";
  KontenlisteFolge folge = KontenlisteFolge::Offen;
  programm.Fenster().Eintragen(
      "Kontenliste_Form", {[&](const FensterAufruf&) {
                             // KontenlisteClick stores the dialog's target name before opening the
                             // list, so the lookup finds the dialog. A failing ASSERT_NE returns
                             // only from this lambda.
                             const auto* ziel = programm.KontenlistenZiele().Suchen(programm.ausgabe.kontenlisteZiel);
                             ASSERT_NE(ziel, nullptr);
                             folge = ziel->uebernehmen({8000, "Konto 8", "", "x"});
                           },
                           {},
                           {}});
  dialog.KontenlisteKlick();
  EXPECT_EQ(programm.ausgabe.kontenlisteZiel, "AnschKontoForm");
  // After the hand-over the list is told to hide. The field, the name and the shared account text
  // all take 8000.
  EXPECT_EQ(folge, KontenlisteFolge::Verbergen);
  EXPECT_EQ(dialog.KontoNr(), "8000");
  EXPECT_EQ(dialog.Kontoname(), "Konto 8");
  EXPECT_EQ(programm.ansicht.kontoNrText, "8000");
}

}  // namespace
}  // namespace kalvio
