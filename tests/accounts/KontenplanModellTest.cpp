/*
 * Tests for the chart-of-accounts editor model. SetUp writes the accounting FIRMA into a temporary
 * directory with the sample chart, two postings, one planning record per line, three memos and
 * four posting templates, then opens it as the program does and keeps a copy of the chart in
 * `ausgang`. Modell() builds and loads the model only on first use, so a test can change `b`
 * beforehand. Tippen drives a row as the user does, and OkKlick, GridKlick, LoeschKlick,
 * InsertKlick, EntfKlick and Schliessen commit, delete, insert, remove and close. Each expected
 * message is queued on the scripted UI before the call that shows it, and TearDown fails on any
 * message left unexpected.
 */
#include "accounts/KontenplanModell.h"

#include <gtest/gtest.h>

#include "accounts/KontenplanRegeln.h"
#include "accounts/KontoPruefen.h"
#include "files/MemoSatz.h"
#include "files/PlanungsSatz.h"
#include "ledger/Buchhaltung.h"
#include "store/BuchhaltungOeffnen.h"
#include "support/BuchungsBeispiel.h"
#include "support/SkriptOberflaeche.h"
#include "support/TempVerzeichnis.h"

namespace kalvio {
namespace {

using namespace test;

// A planning record with only the January budget set, as a raw amount. SetUp gives line k the
// value k*10000, so a line that moved can be found again by its budget.
PlanungsSatz Plan(std::int64_t budgetJanuar) {
  PlanungsSatz satz;
  satz.budget[0] = Geldbetrag::AusRoh(budgetJanuar);
  return satz;
}

// A memo record with the given reference. The renumbering test expects the negative references
// (-Miete, -Umsatz) to follow their lines and the positive reference 1 to stay as it is.
MemoSatz Memo(int bezug, const std::string& text) {
  MemoSatz satz;
  satz.memoBezug = static_cast<std::int16_t>(bezug);
  MemoTextSetzen(satz, text);
  return satz;
}

// The sample chart of eight posting accounts as the accounting FIRMA on
// disk, with postings, account memos and planning values, opened as the
// program opens it.
class KontenplanModellTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Buchhaltung neu;
    BeispielKontenplan(neu.konten);
    BeispielPeriode(neu, 1, "24", "24");
    neu.traKonvertiert = 1;
    neu.fremdbetraegeGenullt = 1;
    neu.plaKonvertiert = 1;
    neu.planDateiAngelegt = 1;
    // Two templates point at account 7000 with kinds 2 and 3, one is the amount "12,50" on 7000
    // with kind 0, and one points at 1000. The deletion test depends on this mix.
    neu.buchungsVorlagen = {Vorlage("7.5%", "7000", 2), Vorlage("12,50", "7000", 0), Vorlage("8%", "1000", 2),
                            Vorlage("19%", "7000", 3)};
    // The path must match the name "FIRMA" that Oeffnen passes to BuchhaltungOeffnen.
    neu.buchhaltungsPfad = dir.Pfad() / "FIRMA";
    // A fatal failure here ends SetUp, and gtest then skips the test body.
    ASSERT_TRUE(neu.StrukturSchreiben(programm));
    neu.StrukturFreigeben();
    // Two postings, Kasse against Umsatz and Bank against Miete. These give Kasse, Umsatz, Bank
    // and Miete balances, so those lines count as accounts with postings.
    dir.Schreiben("FIRMA.TRA", Datei({{10, 1000000, Kasse, Umsatz, 0, ""}, {40, 250000, Bank, Miete, 0, ""}}));
    std::string plan;
    for (int k = 1; k <= BeispielKonten; ++k) plan += PlanungsSatzSchreiben(Plan(k * 10000));
    dir.Schreiben("FIRMA.PLA", plan);
    dir.Schreiben("FIRMA.MEM", MemoSatzSchreiben(Memo(-Miete, "Miete")) + MemoSatzSchreiben(Memo(1, "Beleg")) +
                                   MemoSatzSchreiben(Memo(-Umsatz, "Umsatz")));
    Oeffnen(b);
    // The chart as opened. The table-driven commit test restores it before each case.
    ausgang = b.konten;
  }
  void TearDown() override { EXPECT_EQ(ui.Probleme(), ""); }

  static BuchungsVorlage Vorlage(const std::string& betrag, const std::string& konto, int art) {
    BuchungsVorlage v;
    v.vorlageBetrag = betrag;
    v.vorlageKonto = konto;
    v.vorlageArt = art;
    v.verknuepfteKonten = {8000};
    return v;
  }
  void Oeffnen(Buchhaltung& buchhaltung) {
    ASSERT_TRUE(BuchhaltungOeffnen(programm, buchhaltung, "FIRMA", std::nullopt, {}).Geoeffnet());
  }
  // The model is created and loaded once, so changes made to `b` before the first call are what
  // Laden reads. Resetting modell_ forces a fresh load.
  KontenplanModell& Modell() {
    if (!modell_) {
      modell_ = std::make_unique<KontenplanModell>(programm, b, haken);
      modell_->Laden();
    }
    return *modell_;
  }
  // Types a row as the user does: number, name, the level and kind buttons.
  void Tippen(int zeile, const std::string& nummer, const std::string& name, int stufe, int art) {
    KontenplanModell& m = Modell();
    if (m.AktuelleZeile() != zeile) m.GridKlick(zeile);
    ASSERT_EQ(m.AktuelleZeile(), zeile);
    m.KontoNrAendern(nummer);
    m.KontoNrEnter();
    m.KontoNameAendern(name);
    if (stufe != 0) m.StufeKlick(stufe);
    if (art != 0) m.ArtKlick(art);
  }
  // Warnings are queued in the order closing shows them. The window must end up closed.
  void Schliessen(const std::vector<std::string>& warnungen) {
    for (const std::string& w : warnungen) ui.ErwarteMeldung(w);
    Modell().Schliessen();
    ASSERT_TRUE(Modell().Geschlossen());
  }
  // Cells of rows 1 to `bis` in one column.
  std::vector<std::string> Spalte(int spalte, int bis) {
    std::vector<std::string> zellen;
    for (int z = 1; z <= bis; ++z) zellen.push_back(Modell().Zelle(z, spalte));
    return zellen;
  }

  TempVerzeichnis dir;
  SkriptOberflaeche ui;
  FesteUhr uhr{Zeitpunkt{2024, 6, 1, 9, 0, 0}};
  Programm programm{ui, uhr, Maschinenfakten{dir.Pfad(), dir.Pfad(), {".", "dd.MM.yy", ",", "."}, 1.0f}};
  Buchhaltung b;
  KontenplanAnschluesse haken;
  std::unique_ptr<KontenplanModell> modell_;
  KontenTabelle ausgang;
};

TEST_F(KontenplanModellTest, OpensWithTheTableInTheGridInTheDisplayLanguage) {
  b.konten[1].kontoStufe = 2;  // shown indented, as a heading
  b.konten[1].kontoTyp = TypGruppe;
  KontenplanModell& m = Modell();
  EXPECT_EQ(m.Caption(), "FIRMA - Kontenplan");
  // With eight lines the grid has 15 rows. With 20 lines it has 23, three more than the lines.
  EXPECT_EQ(m.Zeilen(), 15);
  EXPECT_EQ(m.Kopf(1), "Kto.-Nr.");
  EXPECT_EQ(Spalte(0, 3), (std::vector<std::string>{"1", "2", "3"}));
  EXPECT_EQ(Spalte(2, 2), (std::vector<std::string>{"     Konto 1", std::string(15, ' ') + "Konto 2"}));
  EXPECT_EQ(Spalte(4, 2), (std::vector<std::string>{"Gruppe", "Detail"}));
  EXPECT_EQ(Spalte(5, 9), (std::vector<std::string>{"Aktivum", "Aktivum", "Debitor", "Kreditor", "Startkap.", "Aufwand",
                                                    "Aufwand", "Ertrag", ""}));
  EXPECT_EQ(m.Zelle(9, 1), "");
  EXPECT_EQ(m.KontoNrText(), "1000");
  EXPECT_EQ(m.KontoNameText(), "Konto 1");
  EXPECT_TRUE(m.LoeschAktiv());
  EXPECT_FALSE(m.EntfAktiv()) << "only with both boxes empty";
  EXPECT_EQ(m.PlanZeilen(), BeispielKonten);
  // Each line's origin is its own index until lines are inserted or removed.
  EXPECT_EQ(m.Herkunft(5), 5);
  EXPECT_FALSE(m.ZeilenVerschoben());

  // Switching the language changes the shown texts without a reload.
  programm.SpracheSetzen(SprachNrEnglisch);
  EXPECT_EQ(m.Zelle(3, 5), "Debtor");
  EXPECT_EQ(m.Zelle(1, 4), "Group");
  b.konten.anzahlKonten = 20;
  EXPECT_EQ(m.Zeilen(), 23) << "three rows more than lines past 13";
}

TEST_F(KontenplanModellTest, LevelAndKindButtonsKeepLevelTypeAndKindTogether) {
  KontenplanModell& m = Modell();
  // Debitor is a line of the sample chart. Pressing level 2 on it is refused in each language
  // tried, and the line stays a detail account.
  m.GridKlick(Debitor);
  for (int sprache : {0, 1, 4}) {
    programm.SpracheSetzen(sprache);
    m.StufeKlick(2);
    EXPECT_EQ(m.Stufe(), StufeDetailkonto) << "a Debitor line stays an account";
  }
  // Row 10 lies past the eight lines. A level-1 line without a number becomes a group.
  Tippen(10, "", "Umlaufvermoegen", 1, 0);
  EXPECT_EQ(m.Zeile(10).typ, TypGruppe);
  // Choosing the collective kind forces the detail level and type, even on a line that was a
  // group.
  m.ArtKlick(ArtSammel);
  EXPECT_EQ(m.Zeile(10).stufe, StufeDetailkonto) << "a collective line is an account";
  EXPECT_EQ(m.Zeile(10).typ, TypDetail);
  EXPECT_TRUE(m.LoeschAktiv());
  m.ArtKlick(ArtErtrag);
  // Level 3 with the revenue kind turns the line back into a group, shown with ten blanks of
  // indent.
  m.StufeKlick(3);
  EXPECT_EQ(m.Zeile(10).stufe, 3);
  EXPECT_EQ(m.Zeile(10).typ, TypGruppe);
  EXPECT_EQ(m.Zelle(10, 2), std::string(10, ' ') + "Umlaufvermoegen");
}

TEST_F(KontenplanModellTest, TheNameBoxTakesNoDoubleQuoteAndStopsAtItsLimit) {
  KontenplanModell& m = Modell();
  // The name box turns double quotes into single quotes and returns the text it keeps.
  EXPECT_EQ(m.KontoNameAendern("Kasse \"Filiale\""), "Kasse 'Filiale'");
  const std::string voll(MaxKontoNameZeichen, 'x');
  EXPECT_EQ(m.KontoNameAendern(voll), voll);
  // One character over MaxKontoNameZeichen is refused, and the box keeps the full-length text.
  EXPECT_EQ(m.KontoNameAendern(voll + "y"), voll) << "input stops at the limit";
  EXPECT_EQ(m.KontoNameAendern("Kasse \xE2\x82\xAC"), "Kasse \xE2\x82\xAC");
  // Input that cannot be taken leaves the box's previous text, and the same holds for the tab
  // below.
  EXPECT_EQ(m.KontoNameAendern("Kasse \xE2\x82\xAC \xE2\x98\x83"), "Kasse \xE2\x82\xAC") << "no Windows-1252 code";
  EXPECT_EQ(m.KontoNameAendern("Kasse\t1"), "Kasse \xE2\x82\xAC");
  // A seven-digit number is refused and the box keeps "1000". An empty number is taken.
  EXPECT_EQ(m.KontoNrAendern("1234567"), "1000");
  EXPECT_EQ(m.KontoNrAendern(""), "");
  m.KontoNameAendern("");
  // With both boxes empty, the line may be removed.
  EXPECT_TRUE(m.EntfAktiv());
}

// One commit case: the row, what is typed, the message of the first commit ("" if the row is
// taken), the resulting error flag, and the message when a click elsewhere commits again.
struct Zeilenfall {
  const char* was;
  int zeile;
  const char* nummer;
  const char* name;
  int stufe;
  int art;
  const char* meldung;  // "" when the row is taken
  int zustand;
  const char* danach;  // the message when the row is committed again
};

// Row 9 is the first line past the chart. The opening-capital case shows "Fehlende Artdefinition"
// on the second commit because the refused kind is cleared from the row, as the collective-line
// test shows.
TEST_F(KontenplanModellTest, ACommitChecksTheRowAndTheWholeChart) {
  const Zeilenfall faelle[] = {
      {"digits only", 9, "12a", "Kasse 2", 4, ArtErtrag, "numerisch", FehlerNummer, "numerisch"},
      {"unique number", 9, "2000", "Kasse 2", 4, ArtErtrag, "existiert schon", FehlerNummer, "existiert"},
      {"a name", 9, "9000", "  ", 4, ArtErtrag, "Fehlende Kontobezeichnung", FehlerName, "Kontobezeichnung"},
      {"a level", 9, "9000", "Zins", 0, ArtErtrag, "Fehlende Leveldefinition", FehlerStufe, "Level"},
      {"an account's number range", 9, "0", "Zins", 4, ArtErtrag, "ausserhalb", FehlerKonto, "ausserhalb"},
      {"a kind", 9, "9000", "Zins", 4, 0, "Fehlende Artdefinition", FehlerArt, "Artdefinition"},
      {"class order", 9, "9000", "Kasse 2", 4, ArtAktivum, "Reihenfolge der Kontenklassen", FehlerArt, "Reihenfolge"},
      {"Debitor block", 1, "1000", "Kunde", 4, ArtDebitor, "Debitoren-Konten", FehlerArt, "Debitoren"},
      {"Kreditor block", 6, "6000", "Lieferant 2", 4, ArtKreditor, "Kreditoren-Konten", FehlerArt, "Kreditoren"},
      {"one opening-capital line", 9, "9000", "Kapital 2", 4, ArtStartkapital, "Nur ein Startkapital", FehlerArt,
       "Fehlende Artdefinition"},
      {"a heading without number", 9, "", "Ertraege", 2, ArtErtrag, "", FehlerKeiner, ""},
      {"an account at the end", 9, "9000", "Zins", 4, ArtErtrag, "", FehlerKeiner, ""},
  };
  for (const Zeilenfall& f : faelle) {
    SCOPED_TRACE(f.was);
    // Each case starts from the opened chart, a new model, and a cleared change flag, so
    // strukturGeaendert tells whether this commit was taken.
    b.konten = ausgang;
    modell_.reset();
    Modell().GridKlick(f.zeile);
    b.strukturGeaendert = false;
    Tippen(f.zeile, f.nummer, f.name, f.stufe, f.art);
    // The message must be queued before OkKlick shows it.
    if (*f.meldung != '\0') ui.ErwarteMeldung(f.meldung);
    KontenplanModell& m = Modell();
    m.OkKlick();
    EXPECT_EQ(m.FehlerFlag(), f.zustand);
    EXPECT_EQ(ui.Probleme(), "");
    if (f.zustand == FehlerKeiner) {
      EXPECT_TRUE(b.strukturGeaendert);
      EXPECT_EQ(b.konten.anzahlKonten, 9);
      EXPECT_EQ(b.konten[9].kontoBezeichnung, f.name);
      EXPECT_EQ(b.konten[9].kontoTyp, f.stufe == 4 ? TypDetail : TypGruppe);
    } else {
      EXPECT_FALSE(b.strukturGeaendert);
      EXPECT_FALSE(m.InsertAktiv());
      EXPECT_FALSE(m.EntfAktiv());
      // Number and name errors send the focus to the number box. Level, kind and chart errors
      // leave the focus where it is.
      EXPECT_EQ(m.Fokus(), f.zustand <= FehlerName ? KontenplanFokus::KontoNr : KontenplanFokus::Bleibt);
      // A click elsewhere commits the row first and keeps it.
      ui.ErwarteMeldung(f.danach);
      // Clicking row 1 commits row 9 again. The commit fails, so the current row stays on the
      // failing row.
      m.GridKlick(1);
      EXPECT_EQ(m.AktuelleZeile(), f.zeile);
    }
  }
}

TEST_F(KontenplanModellTest, ASecondCollectiveLineIsRefusedOnTheRowBeingCommitted) {
  Tippen(9, "1090", "Sammel", 0, ArtSammel);
  Modell().OkKlick();
  ASSERT_EQ(Modell().FehlerFlag(), FehlerKeiner);
  Modell().GridKlick(10);
  Tippen(10, "1091", "Sammel 2", 0, ArtSammel);
  ui.ErwarteMeldung("Nur ein Sammelkonto");
  Modell().OkKlick();
  EXPECT_EQ(Modell().FehlerFlag(), FehlerArt);
  // The refusal falls on the row being committed, whose kind is cleared and shown empty.
  EXPECT_EQ(b.konten[9].kontoArt, ArtSammel) << "the existing collective line keeps its kind";
  EXPECT_EQ(b.konten[10].kontoArt, ArtKeine);
  EXPECT_EQ(Modell().Zelle(10, 5), "");
}

// Enter in the number box moves to the name box. Enter in the name box commits and moves to the
// next row's number box.
TEST_F(KontenplanModellTest, EnterMovesFromNumberToNameToTheNextRowButNotBeyond999) {
  KontenplanModell& m = Modell();
  m.GridKlick(9);
  m.KontoNrAendern("9000");
  m.KontoNrEnter();
  EXPECT_EQ(m.Fokus(), KontenplanFokus::KontoName);
  EXPECT_EQ(m.Zelle(9, 1), "9000");
  m.KontoNameAendern("Zins");
  m.StufeKlick(4);
  m.ArtKlick(ArtErtrag);
  m.KontoNameEnter();
  EXPECT_EQ(m.AktuelleZeile(), 10);
  EXPECT_EQ(m.Fokus(), KontenplanFokus::KontoNr);
  EXPECT_EQ(b.konten[9].kontoNr, 9000);

  // Row 999 is the last one the grid has (Zeilen equals MaxKonten). Enter there commits but stays
  // on the row, and the planning file grows to one record per line.
  Tippen(999, "9999", "Letzte", 4, ArtErtrag);
  m.KontoNameEnter();
  EXPECT_EQ(m.AktuelleZeile(), 999);
  EXPECT_EQ(b.konten.anzahlKonten, 999);
  EXPECT_EQ(m.Zeilen(), MaxKonten);
  EXPECT_EQ(dir.Lesen("FIRMA.PLA").size(), 999 * PlanungsSatzLaenge) << "a planning record for every line";

  // A failing row keeps the row; the focus goes to the number.
  m.KontoNameAendern("");
  ui.ErwarteMeldung("Fehlende Kontobezeichnung");
  m.KontoNameEnter();
  EXPECT_EQ(m.AktuelleZeile(), 999);
  EXPECT_EQ(m.Fokus(), KontenplanFokus::KontoNr);
}

TEST_F(KontenplanModellTest, AnAccountWithPostingsStaysAnAccountAndCannotBeDeleted) {
  KontenplanModell& m = Modell();
  m.GridKlick(Umsatz);
  // Umsatz has postings, so level 2 is refused with a message. The kind change in the same commit
  // is still taken.
  m.StufeKlick(2);
  m.ArtKlick(ArtAufwand);  // changed in the same commit: kept
  ui.ErwarteMeldung("muss ein Detailkonto bleiben");
  m.OkKlick();
  EXPECT_EQ(b.konten[Umsatz].kontoStufe, StufeDetailkonto);
  EXPECT_EQ(b.konten[Umsatz].kontoTyp, TypDetail);
  // Column 3 shows the level, still 4.
  EXPECT_EQ(m.Zelle(Umsatz, 3), "4");
  EXPECT_EQ(b.konten[Umsatz].kontoArt, ArtAufwand) << "the rest of the commit ran";
  m.ArtKlick(ArtErtrag);
  m.OkKlick();
  ASSERT_EQ(m.FehlerFlag(), FehlerKeiner);

  // A line with postings cannot be deleted, and its number stays in the grid.
  ui.ErwarteMeldung("Löschung unzulässig");
  m.LoeschKlick();
  EXPECT_EQ(b.konten[Umsatz].kontoNr, 8000);
  EXPECT_EQ(m.Zelle(Umsatz, 1), "8000");
  // An account without postings can be given a group level.
  m.GridKlick(Material);
  m.StufeKlick(3);
  m.ArtKlick(ArtAufwand);
  m.OkKlick();
  EXPECT_EQ(b.konten[Material].kontoStufe, 3);
}

TEST_F(KontenplanModellTest, DeletingAnAccountRemovesItsAutomaticTemplatesOnly) {
  // Material gets number 7000, the account of three templates.
  b.konten[Material].kontoNr = 7000;
  KontenplanModell& m = Modell();
  m.GridKlick(Material);
  m.LoeschKlick();
  EXPECT_TRUE(b.konten[Material].IstLeer());
  EXPECT_TRUE(m.Zeile(Material) == KontenplanZeile{});
  EXPECT_EQ(m.KontoNrText(), "");
  EXPECT_FALSE(m.LoeschAktiv());
  EXPECT_TRUE(m.EntfAktiv());
  EXPECT_TRUE(b.strukturGeaendert);
  // Templates on 7000 with kinds 2 and 3 are cleared. The first slot becomes empty, and the last
  // one is dropped, leaving 3. The kind-0 amount on 7000 and the template on 1000 stay.
  ASSERT_EQ(b.buchungsVorlagen.size(), 3u) << "the last template was the account's: the list shrinks";
  EXPECT_EQ(b.buchungsVorlagen[0], BuchungsVorlage{}) << "the VAT automatic of the account";
  EXPECT_EQ(b.buchungsVorlagen[1].vorlageBetrag, "12,50") << "a standard posting stays";
  EXPECT_EQ(b.buchungsVorlagen[2].vorlageKonto, "1000") << "another account's automatic stays";
}

TEST_F(KontenplanModellTest, InsertingAndRemovingEmptyLinesMovesTheLinesAndTheirOrigin) {
  KontenplanModell& m = Modell();
  m.GridKlick(3);
  m.InsertKlick();
  EXPECT_EQ(b.konten.anzahlKonten, 9);
  EXPECT_TRUE(b.konten[3].IstLeer());
  EXPECT_EQ(b.konten[4].kontoNr, 3000);
  EXPECT_EQ(b.konten.startKapitalIndex, 6);
  EXPECT_EQ(m.Herkunft(3), 0);
  EXPECT_EQ(m.Herkunft(4), 3);
  EXPECT_EQ(m.Herkunft(9), 8);
  EXPECT_TRUE(m.ZeilenVerschoben());
  EXPECT_EQ(m.Zelle(4, 1), "3000");
  EXPECT_EQ(m.KontoNrText(), "");
  EXPECT_EQ(m.PlanZeilen(), 9);

  m.GridKlick(4);
  // Only an empty line can be removed.
  ui.ErwarteMeldung("Keine Leerzeile");
  m.EntfKlick();
  EXPECT_EQ(b.konten.anzahlKonten, 9);

  // Removing an empty line: the emptied last line has no origin, so a new
  // account there does not find the postings of the account moved up.
  m.GridKlick(3);
  m.EntfKlick();
  EXPECT_EQ(b.konten.anzahlKonten, 8);
  EXPECT_EQ(b.konten[3].kontoNr, 3000);
  EXPECT_EQ(m.Herkunft(3), 3);
  // Material's account is deleted and its line removed. Umsatz moves up into Material's index with
  // origin Umsatz, and the emptied last line has origin 0.
  m.GridKlick(Material);
  m.LoeschKlick();
  m.EntfKlick();
  EXPECT_EQ(b.konten[Material].kontoNr, 8000);
  EXPECT_EQ(m.Herkunft(Material), Umsatz);
  EXPECT_EQ(m.Herkunft(Umsatz), 0);
  Tippen(Umsatz, "9000", "Neu", 2, ArtErtrag);
  m.OkKlick();
  EXPECT_EQ(m.FehlerFlag(), FehlerKeiner);
  // The new account on the emptied line takes level 2, which is only allowed without postings, so
  // no postings were found under the line.
  EXPECT_EQ(b.konten[Umsatz].kontoStufe, 2) << "no postings under the emptied line";

  // Nothing happens beyond the last line, nor in a full table.
  m.GridKlick(12);
  m.InsertKlick();
  m.EntfKlick();
  EXPECT_EQ(b.konten.anzahlKonten, 8);
  b.konten.anzahlKonten = MaxKonten;
  m.GridKlick(1);
  m.InsertKlick();
  EXPECT_EQ(b.konten[2].kontoNr, 2000);
}

TEST_F(KontenplanModellTest, ClosingDerivesTheValuesWarnsAndWritesTheStructure) {
  std::vector<std::string> ablauf;
  // A registered account list window whose close callback records its closing. Closing the editor
  // must close it before focusing the posting window.
  programm.Fenster().Eintragen(
      "Kontenliste_Form", {[](const FensterAufruf&) {}, [&ablauf] { ablauf.push_back("Kontenliste_Form zu"); }, {}});
  // Opened as a new accounting from the posting window. Closing clears both settings and hands
  // focus back through buchungsfensterFokus.
  programm.ausgabe.neueBuchhaltung = true;
  programm.ausgabe.aufrufer = AufruferBuchungsformular;
  haken.buchungsfensterFokus = [&ablauf] { ablauf.push_back("Buchungsformular"); };
  // The posting file is let go here. Closing must take it up again: two postings, and two index
  // entries per posting.
  b.buchungsdatei.reset();  // let go by the posting window: taken up again for it
  Tippen(9, "", "Erloese", 2, ArtErtrag);
  Schliessen({"Kontengruppen der Stufe 2 wurden nicht in allen Kontenklassen", "Es wurde kein Sammelkonto definiert"});
  EXPECT_EQ(b.konten.KlassenGrenze(GrenzeErtragAnfang), 8);
  EXPECT_EQ(b.konten.KlassenGrenze(GrenzeErtragEnde), 9);
  EXPECT_EQ(b.konten.stufeNichtVerwendbar, (std::array<int, 4>{1, 1, 1, 0}));
  EXPECT_EQ(ablauf, (std::vector<std::string>{"Kontenliste_Form zu", "Buchungsformular"}));
  EXPECT_FALSE(programm.ausgabe.neueBuchhaltung);
  EXPECT_EQ(programm.ausgabe.aufrufer, "");
  EXPECT_FALSE(b.strukturGeaendert);
  ASSERT_NE(b.buchungsdatei, nullptr);
  EXPECT_EQ(b.buchungsdatei->AnzahlBuchungen(), 2);
  EXPECT_EQ(b.buchungsIndex.AnzahlEintraege(), 4);

  // Reopening from disk confirms that closing wrote the structure.
  Buchhaltung wieder;
  b.StrukturFreigeben();
  b.BuchungenLeeren();
  Oeffnen(wieder);
  EXPECT_EQ(wieder.konten.anzahlKonten, 9);
  EXPECT_EQ(wieder.konten[9].kontoBezeichnung, "Erloese");
  EXPECT_EQ(wieder.konten.KlassenGrenze(GrenzeErtragEnde), 9);
}

TEST_F(KontenplanModellTest, ClosingWarnsAboutMissingClassesAndSpecialLines) {
  KontenplanModell& m = Modell();
  // Kapital has no postings and is deleted. Umsatz has postings, so its deletion is refused with a
  // message.
  for (int zeile : {Kapital, Umsatz}) {
    m.GridKlick(zeile);
    if (zeile == Umsatz) ui.ErwarteMeldung("Löschung unzulässig");
    m.LoeschKlick();
  }
  // The revenue account has postings and stays; the opening-capital line goes.
  Schliessen({"kein Startkapitalkonto", "kein Sammelkonto"});
  // Without an opening-capital line the index becomes 0.
  EXPECT_EQ(b.konten.startKapitalIndex, 0);

  modell_.reset();
  // With Umsatz turned into an expense there is no revenue class left, so a class warning joins
  // the others and the revenue boundary is 0.
  b.konten[Umsatz].kontoArt = ArtAufwand;
  Schliessen({"nicht alle Kontenklassen", "kein Startkapitalkonto", "kein Sammelkonto"});
  EXPECT_EQ(b.konten.KlassenGrenze(GrenzeErtragAnfang), 0);
}

// Trace of the lines. Inserting at 2 gives Kasse 1, empty 2, Bank 3, Debitor 4, Kreditor 5,
// Kapital 6, Miete 7, Material 8, Umsatz 9. Inserting at Miete+1 (7) gives Kapital 6, empty 7,
// Miete 8. Deleting Kapital at Kapital+1 (6) and removing its line brings Miete back to 7 and
// Umsatz to 9.
TEST_F(KontenplanModellTest, MovedLinesTakeTheirPostingsMemosAndPlanningValuesAlong) {
  const Geldbetrag miete = b.KontoSaldo(Miete);
  const Geldbetrag umsatz = b.KontoSaldo(Umsatz);
  KontenplanModell& m = Modell();
  m.GridKlick(2);
  m.InsertKlick();  // everything from the bank account down moves by one
  m.GridKlick(Miete + 1);
  m.InsertKlick();
  m.GridKlick(Kasse);
  ui.ErwarteMeldung("Löschung unzulässig");
  m.LoeschKlick();  // has postings: stays
  m.GridKlick(Kapital + 1);
  m.LoeschKlick();                          // the opening-capital account goes ...
  m.EntfKlick();                            // ... and its line with it
  Tippen(11, "9100", "Neu", 4, ArtErtrag);  // a new account at the end
  Schliessen({"kein Startkapitalkonto", "kein Sammelkonto"});
  // Lines: 1 Kasse, 2 -, 3 Bank, 4 Debitor, 5 Kreditor, 6 -, 7 Miete, 8 Material, 9 Umsatz, 10 -, 11 Neu.
  EXPECT_FALSE(m.ZeilenVerschoben());
  EXPECT_EQ(b.konten[7].kontoNr, 6000);
  EXPECT_EQ(b.KontoSaldo(7), miete);
  EXPECT_EQ(b.KontoSaldo(9), umsatz);
  EXPECT_FALSE(b.buchungsIndex.indexUnsortiert);

  std::vector<std::int16_t> bezuege;
  const std::string memo = dir.Lesen("FIRMA.MEM");
  for (std::size_t i = 0; i + MemoSatzLaenge <= memo.size(); i += MemoSatzLaenge)
    bezuege.push_back(MemoSatzLesen(std::string_view(memo).substr(i, MemoSatzLaenge)).memoBezug);
  EXPECT_EQ(bezuege, (std::vector<std::int16_t>{-7, 1, -9}));

  const std::string plan = dir.Lesen("FIRMA.PLA");
  ASSERT_EQ(plan.size(), 11 * PlanungsSatzLaenge);
  const auto budget = [&plan](int zeile) {
    return PlanungsSatzLesen(std::string_view(plan).substr((zeile - 1) * PlanungsSatzLaenge, PlanungsSatzLaenge))
        .budget[0]
        .Roh();
  };
  const std::vector<std::int64_t> erwartet = {10000, 0, 20000, 30000, 40000, 0, 60000, 70000, 80000, 0, 0};
  for (int zeile = 1; zeile <= 11; ++zeile) EXPECT_EQ(budget(zeile), erwartet[zeile - 1]) << zeile;
  // No FIRMA.PLT file remains after closing.
  EXPECT_FALSE(DateiVorhanden(dir.Pfad() / "FIRMA.PLT"));

  // The next opening finds every posting under its account.
  Buchhaltung wieder;
  b.StrukturFreigeben();
  b.BuchungenLeeren();
  Oeffnen(wieder);
  EXPECT_EQ(wieder.KontoSaldo(7), miete);
  EXPECT_EQ(wieder.KontoSaldo(9), umsatz);
  // Kasse appears only in the posting against Umsatz, so its balance is the negative of Umsatz's.
  EXPECT_EQ(wieder.KontoSaldo(1), -umsatz);
  EXPECT_EQ(wieder.konten[11].kontoNr, 9100);
}

TEST_F(KontenplanModellTest, WhenTheReferencesCannotBeRenumberedTheWindowStaysAndNothingIsWritten) {
  FehlerDatei* roh = nullptr;
  // The posting file is held through a FehlerDatei, and `roh` points at it to switch write
  // failures on and off.
  DateiHalten(b, dir.Lesen("FIRMA.TRA"), roh);
  ASSERT_TRUE(b.buchungsdatei->Laden(ui, Texte()));
  // From here every write fails, as the queued "No space left" message shows.
  roh->schreibFehlerAb = 0;
  const std::string kal = dir.Lesen("FIRMA.kal");
  const std::string memo = dir.Lesen("FIRMA.MEM");
  KontenplanModell& m = Modell();
  m.InsertKlick();
  ui.ErwarteMeldung("kein Sammelkonto").ErwarteMeldung("No space left").ErwarteMeldung("nicht umnummeriert");
  m.Schliessen();
  // The window stays open with the lines still moved. The calendar file, the memo file and the
  // posting index stay untouched.
  EXPECT_FALSE(m.Geschlossen());
  EXPECT_TRUE(m.ZeilenVerschoben());
  EXPECT_EQ(dir.Lesen("FIRMA.kal"), kal);
  EXPECT_EQ(dir.Lesen("FIRMA.MEM"), memo);
  EXPECT_EQ(b.buchungsIndex[1].konto, Kasse);

  // Once the file takes writes again, closing renumbers and writes.
  roh->schreibFehlerAb = -1;
  Schliessen({"kein Sammelkonto"});
  EXPECT_EQ(b.buchungsdatei->Satz(1).konto1, Kasse + 1);
  EXPECT_NE(dir.Lesen("FIRMA.kal"), kal);
  EXPECT_EQ(MemoSatzLesen(std::string_view(dir.Lesen("FIRMA.MEM")).substr(0, MemoSatzLaenge)).memoBezug, -Miete - 1);
}

}  // namespace
}  // namespace kalvio
