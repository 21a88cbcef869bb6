/*
 * Tests BuchperiodeModell, the window that covers four jobs on an accounting. It names a new
 * accounting and sets its period, changes the period of the open one, gives the same chart a new
 * name, and carries a finished year forward into the next accounting, revising it if it exists.
 * The fixture builds FIRMA through the window itself, adds the sample chart, a periodic posting
 * and the postings of 2024, and opens it as the program does. Tests then drive the window with its
 * change methods and Ok or Abbrechen, and read the files back record by record. Each expected
 * message is announced before the step that raises it, and locks are probed by reading the
 * structure file from a second Buchhaltung.
 */
#include "store/BuchperiodeModell.h"

#include <gtest/gtest.h>

#include "files/LetzteDatei.h"
#include "files/PlanungsSatz.h"
#include "files/TextVerschleiern.h"
#include "frame/Fensternamen.h"
#include "ledger/BuchhaltungLeeren.h"
#include "ledger/PeriodenTag.h"
#include "store/BuchhaltungOeffnen.h"
#include "store/FileFormModell.h"
#include "support/BuchungsBeispiel.h"
#include "support/SkriptOberflaeche.h"
#include "support/TempVerzeichnis.h"

namespace kalvio {
namespace {

namespace fs = std::filesystem;
using test::Bank;
using test::Debitor;
using test::Kapital;
using test::Kasse;
using test::Kreditor;
using test::Material;
using test::Miete;
using test::Umsatz;

constexpr std::int64_t E = 10000;  // one unit in ten-thousandths

// FIRMA's year 2024: capital paid in, a sale in cash, rent from the bank,
// material bought in cash and on credit, a sale on credit, the supplier paid.
// Balances: Kasse 900, Bank 4500, Debitor 500, Kreditor 0, Kapital -5000,
// Miete 300 and Material 300 in February, Umsatz -1000 in January and -500
// in March.
std::vector<test::Posten> Jahr2024() {
  // Fields: a calendar day, a raw amount added to the first account and taken from the second, the
  // two accounts, a further value, and a text. Day 41 is 10 February, so rent of −300 from Bank
  // puts Miete at +300 in February. Bank ends at 5000 − 300 − 200 = 4500.
  return {{1, 5000 * E, Bank, Kapital, 0, "Einlage"},        {15, 1000 * E, Kasse, Umsatz, 0, "Verkauf"},
          {41, -300 * E, Bank, Miete, 0, "Miete"},           {46, -100 * E, Kasse, Material, 0, "Material"},
          {50, -200 * E, Kreditor, Material, 0, "Material"}, {67, 500 * E, Debitor, Umsatz, 0, "Verkauf"},
          {82, -200 * E, Bank, Kreditor, 0, "Zahlung"}};
}

// A single Buchhaltung b is shared by the window, the openings and the checks. The clock stands at
// 10 January 2025, inside the next period of the carry-forward tests.
class BuchperiodeTest : public ::testing::Test {
 protected:
  void TearDown() override { EXPECT_EQ(ui.Probleme(), ""); }

  // The window works on programm and b, which the fixture owns. It is activated before it is
  // returned, so tests start from its shown state.
  BuchperiodeModell Fenster(BuchperiodeHaken haken = {}) {
    BuchperiodeModell m(programm, b, std::move(haken));
    m.Aktivieren();
    return m;
  }
  // A new accounting through the window, as NeueBuch_Button leaves it.
  void Neu(const std::string& name, const std::string& von, const std::string& bis) {
    BuchhaltungLeeren(b);
    programm.ausgabe.neueBuchhaltung = true;
    BuchperiodeModell m = Fenster();
    m.NameAendern(name);
    m.StartDatumAendern(von);
    m.EndDatumAendern(bis);
    m.Ok();
    ASSERT_TRUE(m.Geschlossen());
  }
  // FIRMA: the sample chart, the year 2024 and a quarterly periodic posting
  // on the 31st, opened as the program opens it.
  void FirmaAnlegen() {
    // The window writes only the structure. The chart and periodic posting are added afterwards
    // and the structure rewritten, then the posting file is laid down and FIRMA reopened.
    Neu("firma", "1.1.24", "31.12.24");
    test::BeispielKontenplan(b.konten);
    b.periodischeBuchungen = {{"31.1", "100.00", "6000", "2000", "Miete", "31.10", 7}};
    b.strukturGeaendert = true;
    ASSERT_TRUE(b.StrukturSchreiben(programm));
    dir.Schreiben("FIRMA.TRA", test::Datei(Jahr2024()));
    Oeffnen("FIRMA");
  }
  void Oeffnen(const std::string& name) {
    ASSERT_TRUE(BuchhaltungOeffnen(programm, b, name, std::nullopt, {}).Geoeffnet());
  }
  // The carry-forward from the menu into `name` for 2025.
  BuchperiodeModell Uebertragen(const std::string& name, BuchperiodeHaken haken = {}) {
    programm.ausgabe.uebertragsmodus = true;
    programm.ausgabe.aufrufer = AufruferMainMenu;
    BuchperiodeModell m = Fenster(std::move(haken));
    m.NameAendern(name);
    m.StartDatumAendern("1.1.25");
    m.EndDatumAendern("31.12.25");
    m.Ok();
    return m;
  }
  // Records count from 1: record nr starts at (nr − 1) × BuchungsSatzLaenge, so record 5 begins
  // after four records.
  BuchungsSatz Satz(const std::string& name, int nr) {
    return BuchungsSatzLesen(
        dir.Lesen(name + ".TRA").substr(std::size_t(nr - 1) * BuchungsSatzLaenge, BuchungsSatzLaenge));
  }
  int Saetze(const std::string& name) { return int(dir.Lesen(name + ".TRA").size() / BuchungsSatzLaenge); }
  // One planning record per account, placed by account index counting from 1.
  PlanungsSatz Plan(const std::string& name, int konto) {
    return PlanungsSatzLesen(
        dir.Lesen(name + ".PLA").substr(std::size_t(konto - 1) * PlanungsSatzLaenge, PlanungsSatzLaenge));
  }
  // The structure file as another copy of the program reads it; false when
  // it is locked.
  bool Lesen(const std::string& name, Buchhaltung& andere) {
    andere.buchhaltungsPfad = dir.Pfad() / name;
    if (!andere.KopfLesen().Ok()) return false;
    andere.passwort.clear();
    return andere.StrukturLesen(programm).Ok();
  }
  bool Frei(const std::string& name) {
    Buchhaltung andere;
    return Lesen(name, andere);
  }

  test::TempVerzeichnis dir;
  test::SkriptOberflaeche ui;
  FesteUhr uhr{Zeitpunkt{2025, 1, 10, 9, 0, 0}};
  Programm programm{ui, uhr, Maschinenfakten{dir.Pfad(), dir.Pfad(), {".", "dd.MM.yy", ",", "."}, 1.0f}};
  Buchhaltung b;
};

TEST_F(BuchperiodeTest, UebertragSchreibtEroeffnungUndVorjahrswerte) {
  FirmaAnlegen();
  const std::string alteStruktur = dir.Lesen("FIRMA.kal");
  ui.ErwarteMeldung("Die Buchhaltung wurde übertragen");
  BuchperiodeModell m = Uebertragen("firma25");
  ASSERT_TRUE(m.Geschlossen());
  EXPECT_FALSE(programm.ausgabe.uebertragsmodus);

  // One opening posting per balance-sheet account but the capital, the
  // zero balance of Kreditor included, in table order.
  EXPECT_EQ(b.buchhaltungsPfad.filename(), "FIRMA25");
  // Record number equals account index here, so Kasse, Bank, Debitor and Kreditor are 1 to 4 in
  // the sample chart.
  ASSERT_EQ(Saetze("FIRMA25"), 4);
  const std::int64_t salden[] = {900 * E, 4500 * E, 500 * E, 0};
  for (int nr = 1; nr <= 4; ++nr) {
    SCOPED_TRACE(nr);
    const BuchungsSatz satz = Satz("FIRMA25", nr);
    EXPECT_EQ(satz.datum, KalenderTagAus(1, 1));
    EXPECT_EQ(satz.betrag.Roh(), salden[nr - 1]);
    EXPECT_EQ(satz.konto1, nr);
    EXPECT_EQ(satz.konto2, Kapital);
    // Read with an empty password, since FIRMA25 has none at this point.
    EXPECT_EQ(SatzWerte(satz, "").text, "Saldovortrag: Konto " + std::to_string(nr));
  }
  // The new accounting is open with those balances.
  EXPECT_EQ(b.KontoSaldo(Bank).Roh(), 4500 * E);
  // The openings against Kapital sum to 900 + 4500 + 500 + 0 = 5900. That is the paid-in 5000 plus
  // the year's result of 1500 − 300 − 300 = 900.
  EXPECT_EQ(b.KontoSaldo(Kapital).Roh(), -5900 * E);
  // Expense and revenue accounts start the new period at zero; their year survives only in the
  // plan's vorjahr values.
  EXPECT_EQ(b.KontoSaldo(Miete).Roh(), 0);
  EXPECT_EQ(b.startDatumText, "01.01.25");
  EXPECT_EQ(b.endJahr, "25");

  // Prior-year values by calendar month, expenses and revenues positive.
  EXPECT_EQ(Plan("FIRMA25", Miete).vorjahr[1].Roh(), 300 * E);
  EXPECT_EQ(Plan("FIRMA25", Material).vorjahr[1].Roh(), 300 * E);
  EXPECT_EQ(Plan("FIRMA25", Umsatz).vorjahr[0].Roh(), 1000 * E);
  EXPECT_EQ(Plan("FIRMA25", Umsatz).vorjahr[2].Roh(), 500 * E);
  EXPECT_EQ(Plan("FIRMA25", Umsatz).vorjahr[1].Roh(), 0);
  EXPECT_EQ(b.planDateiAngelegt, 1);

  // The quarterly posting on the 31st moves on to 31.5.25, nothing handled yet.
  ASSERT_EQ(b.periodischeBuchungen.size(), 1u);
  EXPECT_EQ(b.periodischeBuchungen[0].periErstmals, "31.5");
  EXPECT_EQ(b.periodischeBuchungen[0].periZuletzt, "");

  // The old accounting is let go and unchanged, the new one locked.
  EXPECT_EQ(dir.Lesen("FIRMA.kal"), alteStruktur);
  EXPECT_TRUE(Frei("FIRMA"));
  EXPECT_FALSE(Frei("FIRMA25"));
  EXPECT_EQ(LetzteDateiLesen(dir.Pfad()), "FIRMA25.kal");
}

TEST_F(BuchperiodeTest, RevisionBehaeltDieBuchungenDerNeuenPeriode) {
  FirmaAnlegen();
  ui.ErwarteMeldung("übertragen");
  ASSERT_TRUE(Uebertragen("FIRMA25").Geschlossen());
  // In the new period: a posting and a budget value.
  BuchungsWerte neu;
  neu.datum = 20;
  neu.betrag = Geldbetrag::AusRoh(70 * E);
  neu.konto1 = Kasse;
  neu.konto2 = Umsatz;
  neu.text = "Januar 2025";
  // Record 5 follows the four openings; day 20 falls in January. It is written through the open
  // posting file with the accounting's password.
  ASSERT_TRUE(b.buchungsdatei->SatzSchreiben(5, SatzBilden(neu, b.passwort), ui, programm.Sprache()));
  PlanungsSatz plan = Plan("FIRMA25", Umsatz);
  plan.budget[0] = Geldbetrag::AusRoh(77 * E);
  std::string pla = dir.Lesen("FIRMA25.PLA");
  // The January budget is written straight into Umsatz's planning record, to check that the
  // revision keeps it.
  pla.replace(std::size_t(Umsatz - 1) * PlanungsSatzLaenge, PlanungsSatzLaenge, PlanungsSatzSchreiben(plan));
  dir.Schreiben("FIRMA25.PLA", pla);
  // Every byte from record 5 on is kept for comparison after the revision.
  const std::string satz5 = dir.Lesen("FIRMA25.TRA").substr(4 * BuchungsSatzLaenge);

  // A late posting in the old period: a sale of 50 in December.
  BuchhaltungLeeren(b);
  auto posten = Jahr2024();
  posten.push_back({KalenderTagAus(1, 12), 50 * E, Kasse, Umsatz, 0, "Nachtrag"});
  dir.Schreiben("FIRMA.TRA", test::Datei(posten));
  Oeffnen("FIRMA");

  // Carrying into an existing FIRMA25 asks whether to revise it; Ok leads on to the carry-forward
  // message.
  ui.ErwarteMeldung("Soll sie revidiert werden", Antwort::Ok).ErwarteMeldung("übertragen");
  ASSERT_TRUE(Uebertragen("FIRMA25").Geschlossen());
  ASSERT_EQ(Saetze("FIRMA25"), 5);
  // Kasse's opening grows from 900 to 950. The records after the opening block stay unchanged,
  // December's 50 lands in vorjahr[11], and the budget survives.
  EXPECT_EQ(Satz("FIRMA25", 1).betrag.Roh(), 950 * E);
  EXPECT_EQ(dir.Lesen("FIRMA25.TRA").substr(4 * BuchungsSatzLaenge), satz5);
  EXPECT_EQ(Plan("FIRMA25", Umsatz).vorjahr[11].Roh(), 50 * E);
  EXPECT_EQ(Plan("FIRMA25", Umsatz).budget[0].Roh(), 77 * E);
  // Kasse in FIRMA25 is the 950 opening plus the 70 of record 5, which makes 1020.
  EXPECT_EQ(b.KontoSaldo(Kasse).Roh(), 1020 * E);
  // The periodic postings are the next period's, not moved again.
  EXPECT_EQ(b.periodischeBuchungen[0].periErstmals, "31.5");
}

TEST_F(BuchperiodeTest, RevisionFragtNachDemPasswortDerNaechstenBuchhaltung) {
  FirmaAnlegen();
  ui.ErwarteMeldung("übertragen");
  ASSERT_TRUE(Uebertragen("FIRMA25").Geschlossen());
  // FIRMA25 gets a password and is saved, then cleared, so the revision below starts from FIRMA.
  b.passwort = PasswortForm("geheim");
  b.strukturGeaendert = true;
  ASSERT_TRUE(b.StrukturSchreiben(programm));
  BuchhaltungLeeren(b);
  Oeffnen("FIRMA");

  // A wrong password, then the entry given up: nothing is carried forward.
  const std::string vorher = dir.Lesen("FIRMA25.TRA");
  BuchperiodeHaken haken;
  // One wrong answer, then none. The revision stops with the window open, the focus on the name,
  // FIRMA still open and FIRMA25's postings unchanged.
  haken.passwortAbfrage = PasswortAntworten({"falsch"});
  ui.ErwarteMeldung("revidiert", Antwort::Ok).ErwarteMeldung("Falsches Passwort");
  BuchperiodeModell m = Uebertragen("FIRMA25", haken);
  EXPECT_FALSE(m.Geschlossen());
  EXPECT_EQ(m.Fokus(), BuchperiodeFeld::BuchName);
  EXPECT_EQ(b.buchhaltungsPfad.filename(), "FIRMA");
  EXPECT_EQ(dir.Lesen("FIRMA25.TRA"), vorher);

  // GEHEIM typed in upper case is accepted for a password set as geheim. Afterwards b holds
  // FIRMA25's password.
  haken.passwortAbfrage = PasswortAntworten({"GEHEIM"});
  ui.ErwarteMeldung("revidiert", Antwort::Ok).ErwarteMeldung("übertragen");
  ASSERT_TRUE(Uebertragen("FIRMA25", haken).Geschlossen());
  EXPECT_EQ(b.passwort, PasswortForm("geheim"));
  // The rewritten opening texts read correctly only with that password; read with an empty one
  // they differ.
  EXPECT_EQ(SatzWerte(Satz("FIRMA25", 2), b.passwort).text, "Saldovortrag: Konto 2");
  EXPECT_NE(SatzWerte(Satz("FIRMA25", 2), "").text, "Saldovortrag: Konto 2");
}

TEST_F(BuchperiodeTest, UebertragAbgewiesen) {
  FirmaAnlegen();
  const std::string firma = dir.Lesen("FIRMA.kal");
  // Each refusal must leave FIRMA open and locked, with its 2024 period and seven postings, and
  // the window open on the name field.
  auto abgewiesen = [&](const std::string& name, const std::string& meldung) {
    SCOPED_TRACE(name);
    ui.ErwarteMeldung(meldung);
    BuchperiodeModell m = Uebertragen(name);
    EXPECT_FALSE(m.Geschlossen());
    EXPECT_EQ(m.Fokus(), BuchperiodeFeld::BuchName);
    EXPECT_EQ(b.buchhaltungsPfad.filename(), "FIRMA");
    EXPECT_EQ(b.startJahr, "24");
    EXPECT_EQ(b.anzahlBuchungen, 7);
    EXPECT_FALSE(Frei("FIRMA"));
  };
  // The target may not be the open accounting's own name.
  abgewiesen("firma", "Sie müssen einen neuen Buchhaltungsnamen verwenden");
  // An existing ALT.MEM blocks the name ALT: the message names that file and no structure file is
  // made.
  dir.Schreiben("ALT.MEM", "");
  abgewiesen("alt", "ALT.MEM");
  EXPECT_FALSE(fs::exists(dir.Pfad() / "ALT.kal"));

  // With no capital account index the openings have no counter account. The index is restored
  // afterwards.
  const int kapital = b.konten.startKapitalIndex;
  b.konten.startKapitalIndex = 0;
  abgewiesen("neu25", "kein Konto für das Eröffnungskapital");
  b.konten.startKapitalIndex = kapital;

  // A next period whose chart differs, or that does not start with the
  // opening postings, cannot be revised.
  ui.ErwarteMeldung("übertragen");
  ASSERT_TRUE(Uebertragen("FIRMA25").Geschlossen());
  // A changed account number makes FIRMA's chart differ from FIRMA25's.
  b.konten[Material].kontoNr = 7100;
  b.strukturGeaendert = true;
  ASSERT_TRUE(b.StrukturSchreiben(programm));
  Oeffnen("FIRMA");
  ui.ErwarteMeldung("revidiert", Antwort::Ok);
  abgewiesen("FIRMA25", "Die Dateistrukturen stimmen nicht überein");

  // FIRMA25 is opened to undo the number change, then closed before its posting file is edited
  // directly.
  Oeffnen("FIRMA25");
  b.konten[Material].kontoNr = 7000;
  b.strukturGeaendert = true;
  ASSERT_TRUE(b.StrukturSchreiben(programm));
  BuchhaltungLeeren(b);
  std::string tra = dir.Lesen("FIRMA25.TRA");
  tra.replace(12, 2, std::string("\x07\x00", 2));  // the first opening posting against Material
  dir.Schreiben("FIRMA25.TRA", tra);
  Oeffnen("FIRMA");
  ui.ErwarteMeldung("revidiert", Antwort::Ok);
  abgewiesen("FIRMA25", "Die Dateistrukturen stimmen nicht überein");
  // Cancel at the question: nothing happens.
  ui.ErwarteMeldung("revidiert", Antwort::Abbrechen);
  EXPECT_FALSE(Uebertragen("FIRMA25").Geschlossen());
  EXPECT_EQ(dir.Lesen("FIRMA25.TRA"), tra);
  EXPECT_EQ(dir.Lesen("FIRMA.kal"), firma);
}

TEST_F(BuchperiodeTest, MisslungenerUebertragLaesstDieAlteBuchhaltungOffen) {
  FirmaAnlegen();
  // The planning file of the next period cannot be made: a directory has its name.
  std::filesystem::create_directory(dir.Pfad() / "FIRMA25.PLA");
  ui.ErwarteMeldung("FIRMA25.PLA");
  // The failure comes after the name and period checks, and the message names FIRMA25.PLA.
  BuchperiodeModell m = Uebertragen("FIRMA25");
  EXPECT_FALSE(m.Geschlossen());
  // b keeps FIRMA's path, its start year and period start, its unmoved periodic posting and its
  // balances.
  EXPECT_EQ(b.buchhaltungsPfad.filename(), "FIRMA");
  EXPECT_EQ(b.startJahr, "24");
  EXPECT_EQ(b.periodenStart, KalenderTagAus(1, 1));
  EXPECT_EQ(b.periodischeBuchungen[0].periErstmals, "31.1");
  EXPECT_EQ(b.KontoSaldo(Bank).Roh(), 4500 * E);
  EXPECT_FALSE(Frei("FIRMA"));
  // No structure or posting file of FIRMA25 is left behind, and the blocking directory stays.
  EXPECT_FALSE(fs::exists(dir.Pfad() / "FIRMA25.kal"));
  EXPECT_FALSE(fs::exists(dir.Pfad() / "FIRMA25.TRA"));
  EXPECT_TRUE(fs::is_directory(dir.Pfad() / "FIRMA25.PLA"));
}

TEST_F(BuchperiodeTest, FehlerInNameUndDatumLassenDasFensterOffen) {
  FirmaAnlegen();
  // ANDERE is created so the duplicate-name case finds an existing file; FIRMA is reopened after
  // it.
  Neu("andere", "1.1.24", "31.12.24");
  Oeffnen("FIRMA");
  // Each case holds the input, part of the expected message and the field that gets the focus.
  // 31.4.25 fails on the day because April has 30. 1.1.24 to 31.1.25 spans 13 months and is
  // refused as too long, with the focus on the start date. 1.1.2050 lies outside 1950 to 2049.
  struct Fall {
    const char* name;
    const char* von;
    const char* bis;
    const char* meldung;
    BuchperiodeFeld fokus;
  } const faelle[] = {
      {"", "1.1.24", "31.12.24", "Unzulässiger Buchhaltungsname", BuchperiodeFeld::BuchName},
      {"A*", "1.1.24", "31.12.24", "nicht DOS-konform", BuchperiodeFeld::BuchName},
      {"A.B", "1.1.24", "31.12.24", "keinen Punkt", BuchperiodeFeld::BuchName},
      {"ANDERE", "1.1.24", "31.12.24", "existiert bereits", BuchperiodeFeld::BuchName},
      {"FIRMA", "1.13.24", "31.12.24", "Monat", BuchperiodeFeld::StartDatum},
      {"FIRMA", "1/1/24", "31.12.24", "Falsches Format", BuchperiodeFeld::StartDatum},
      {"FIRMA", "1.1.24", "31.4.25", "Tag", BuchperiodeFeld::EndDatum},
      {"FIRMA", "1.1.24", "31.1.25", "Zu lange", BuchperiodeFeld::StartDatum},
      {"FIRMA", "1.1.2050", "31.12.50", "1950 und 2049", BuchperiodeFeld::StartDatum},
  };
  // After every refused case FIRMA.kal and b's period are as before, and b is not marked changed.
  const std::string firma = dir.Lesen("FIRMA.kal");
  for (const Fall& fall : faelle) {
    SCOPED_TRACE(fall.name + std::string(" ") + fall.von + " " + fall.bis);
    ui.ErwarteMeldung(fall.meldung);
    BuchperiodeModell m = Fenster();
    m.NameAendern(fall.name);
    m.StartDatumAendern(fall.von);
    m.EndDatumAendern(fall.bis);
    m.Ok();
    EXPECT_FALSE(m.Geschlossen());
    EXPECT_EQ(m.Fokus(), fall.fokus);
    EXPECT_EQ(b.startJahr, "24");
    EXPECT_EQ(b.startDatumText, "01.01.24");
  }
  EXPECT_EQ(dir.Lesen("FIRMA.kal"), firma);
  EXPECT_FALSE(b.strukturGeaendert);
}

TEST_F(BuchperiodeTest, NeueBuchhaltungMitFlagsUndFrageNachDemKontenplan) {
  std::vector<std::string> gezeigt;
  // Kontenplan_Form is registered with a show callback that records its name, so the test sees the
  // chart window opened after Ok.
  programm.Fenster().Eintragen(fensternamen::Kontenplan_Form,
                               {[&](const FensterAufruf& a) { gezeigt.push_back(a.name); }, {}, {}});
  programm.ausgabe.aufrufer = AufruferDateiliste;
  ui.ErwarteMeldung("Als nächstes müssen Sie einen Kontenplan eingeben", Antwort::Ok);
  BuchhaltungLeeren(b);
  programm.ausgabe.neueBuchhaltung = true;
  BuchperiodeModell m = Fenster();
  EXPECT_EQ(m.caption, "Buchungsperiode");
  EXPECT_EQ(m.BuchName(), "");
  // The name is upper-cased and cut to 8 characters: neu2025xyz becomes NEU2025X.
  m.NameAendern("neu2025xyz");
  EXPECT_EQ(m.BuchName(), "NEU2025X");
  m.NameAendern("neu25");
  m.StartDatumAendern("1,7,2024");  // a comma is the date separator
  EXPECT_EQ(m.StartDatum(), "1.7.2024");
  m.EndDatumAendern("30.06.2025");  // the field holds 8 characters
  EXPECT_EQ(m.EndDatum(), "30.06.20");
  m.EndDatumAendern("30.6.25");
  // Double quotes in the header text come back as single quotes.
  m.DetailAendern("Muster \"AG\"");
  m.StrengeRegelnKlick(true);
  m.Ok();
  ASSERT_TRUE(m.Geschlossen());
  EXPECT_EQ(gezeigt, std::vector<std::string>{"Kontenplan_Form"});
  EXPECT_EQ(ui.meldungen.back().titel, "Neue Buchhaltung");

  Buchhaltung neu;
  // Reading fails while b holds the lock and succeeds once b is cleared.
  ASSERT_FALSE(Lesen("NEU25", neu));  // locked by the open accounting
  BuchhaltungLeeren(b);
  ASSERT_TRUE(Lesen("NEU25", neu));
  // A new accounting is written with all three conversion flags set, so a later opening has
  // nothing to convert.
  EXPECT_EQ(neu.plaKonvertiert, 1);
  EXPECT_EQ(neu.traKonvertiert, 1);
  EXPECT_EQ(neu.fremdbetraegeGenullt, 1);
  EXPECT_FALSE(neu.neueBuchhaltung);
  EXPECT_EQ(neu.startDatumText, "01.07.24");
  EXPECT_EQ(neu.endDatumText, "30.06.25");
  // A period starting 1 July sets the period base to that calendar day.
  EXPECT_EQ(neu.periodenBasis, KalenderTagAus(1, 7));
  EXPECT_EQ(neu.kopfzeile, "Muster 'AG'");
  EXPECT_EQ(neu.strengeRegeln, 1);
}

TEST_F(BuchperiodeTest, AbbrechenInNeuerBuchhaltungSchreibtNichts) {
  BuchhaltungLeeren(b);
  programm.ausgabe.neueBuchhaltung = true;
  programm.ausgabe.aufrufer = AufruferMainMenu;
  BuchperiodeModell m = Fenster();
  m.NameAendern("neu");
  m.StartDatumAendern("1.1.25");
  m.EndDatumAendern("31.12.25");
  m.DetailAendern("Kopf");
  // Cancelling clears the new-accounting flag and the caller and leaves b without a path.
  // StrukturSchreiben then reports false, and the directory stays empty.
  m.Abbrechen();
  EXPECT_TRUE(m.Geschlossen());
  EXPECT_FALSE(programm.ausgabe.neueBuchhaltung);
  EXPECT_EQ(programm.ausgabe.aufrufer, "");
  EXPECT_FALSE(b.strukturGeaendert);
  EXPECT_TRUE(b.buchhaltungsPfad.empty());
  EXPECT_FALSE(b.StrukturSchreiben(programm));
  EXPECT_TRUE(fs::is_empty(dir.Pfad()));
}

// Datei_Neu leaves the open accounting open: cancelling or a refused name
// keeps it as it was; only the written new accounting replaces it.
TEST_F(BuchperiodeTest, NeueBuchhaltungLaesstDieOffeneBisZumAnlegenOffen) {
  FirmaAnlegen();
  int vergessen = 0;
  BuchperiodeHaken haken;
  // The clearing hook counts how often the open accounting is forgotten; it must stay at 0 until a
  // new accounting is written.
  haken.buchhaltungLeeren = [&] {
    ++vergessen;
    BuchhaltungLeeren(b);
  };
  // Each new window starts with an empty name and start date, even with FIRMA open.
  auto neu = [&](const std::string& name, bool abbrechen) {
    programm.ausgabe.neueBuchhaltung = true;
    programm.ausgabe.aufrufer = AufruferMainMenu;
    BuchperiodeModell m = Fenster(haken);
    EXPECT_EQ(m.BuchName(), "");
    EXPECT_EQ(m.StartDatum(), "");
    m.NameAendern(name);
    m.StartDatumAendern("1.1.25");
    m.EndDatumAendern("31.12.25");
    m.StrengeRegelnKlick(true);
    if (abbrechen) {
      m.Abbrechen();
    } else {
      m.Ok();
    }
    return m.Geschlossen();
  };
  auto firmaOffen = [&] {
    EXPECT_EQ(b.buchhaltungsPfad.filename(), "FIRMA");
    EXPECT_EQ(b.anzahlBuchungen, 7);
    EXPECT_EQ(b.konten.anzahlKonten, test::BeispielKonten);
    EXPECT_EQ(b.strengeRegeln, 0);
    EXPECT_FALSE(Frei("FIRMA"));
    EXPECT_EQ(vergessen, 0);
  };

  EXPECT_TRUE(neu("neu", true));
  firmaOffen();
  EXPECT_FALSE(fs::exists(dir.Pfad() / "NEU.kal"));

  ui.ErwarteMeldung("Diese Datei existiert bereits");
  EXPECT_FALSE(neu("firma", false));
  firmaOffen();

  // Abbrechen at the chart question still closes the window, since the new accounting is already
  // written and open.
  ui.ErwarteMeldung("Als nächstes müssen Sie einen Kontenplan eingeben", Antwort::Abbrechen);
  EXPECT_TRUE(neu("neu", false));
  // FIRMA was forgotten exactly once and unlocked, and NEU is open with strengeRegeln taken from
  // the checkbox.
  EXPECT_EQ(vergessen, 1);
  EXPECT_TRUE(Frei("FIRMA"));
  EXPECT_EQ(b.buchhaltungsPfad.filename(), "NEU");
  EXPECT_EQ(b.anzahlBuchungen, 0);
  EXPECT_EQ(b.konten.anzahlKonten, 0);
  EXPECT_EQ(b.strengeRegeln, 1);
  EXPECT_EQ(b.startDatumText, "01.01.25");
  EXPECT_FALSE(Frei("NEU"));  // the new one is open and locked
}

TEST_F(BuchperiodeTest, GleicherKontenplanUnterNeuemNamen) {
  FirmaAnlegen();
  const std::string firma = dir.Lesen("FIRMA.kal");
  std::vector<std::string> geschlossen;
  // Buchen_Form's close callback is recorded, to check that the posting window closes when the
  // accounting switches.
  programm.Fenster().Eintragen(fensternamen::Buchen_Form, {{}, [&] { geschlossen.push_back("Buchen_Form"); }, {}});
  auto neuerName = [&](const std::string& name) {
    BuchperiodeModell m = Fenster();
    m.NameAendern(name);
    m.Ok();
    return m.Geschlossen();
  };
  // With FIRMA open, typing only a new name asks whether to use the existing chart; Abbrechen
  // keeps FIRMA with its seven postings.
  ui.ErwarteMeldung("unter Verwendung des bestehenden Kontenplans", Antwort::Abbrechen);
  EXPECT_FALSE(neuerName("neu"));
  EXPECT_EQ(b.anzahlBuchungen, 7);
  // An existing NEU.TRA refuses the name, and the message names that file.
  dir.Schreiben("NEU.TRA", "");
  ui.ErwarteMeldung("NEU.TRA");
  EXPECT_FALSE(neuerName("neu"));
  fs::remove(dir.Pfad() / "NEU.TRA");

  ui.ErwarteMeldung("unter Verwendung des bestehenden Kontenplans", Antwort::Ok);
  EXPECT_TRUE(neuerName("neu"));
  EXPECT_EQ(geschlossen, std::vector<std::string>{"Buchen_Form"});
  EXPECT_EQ(b.buchhaltungsPfad.filename(), "NEU");
  EXPECT_EQ(b.anzahlBuchungen, 0);
  EXPECT_EQ(b.buchungsIndex.AnzahlEintraege(), 0);
  EXPECT_EQ(b.KontoSaldo(Bank).Roh(), 0);
  EXPECT_EQ(LetzteDateiLesen(dir.Pfad()), "NEU.kal");
  EXPECT_EQ(dir.Lesen("FIRMA.kal"), firma);
  EXPECT_TRUE(Frei("FIRMA"));
  EXPECT_FALSE(Frei("NEU"));
  BuchhaltungLeeren(b);
  Buchhaltung neu;
  ASSERT_TRUE(Lesen("NEU", neu));
  // NEU keeps FIRMA's chart and period start but has no postings, periodic postings or planning
  // file.
  EXPECT_EQ(neu.konten.anzahlKonten, test::BeispielKonten);
  EXPECT_EQ(neu.konten[Umsatz].kontoBezeichnung, "Konto 8");
  EXPECT_TRUE(neu.periodischeBuchungen.empty());
  EXPECT_EQ(neu.planDateiAngelegt, 0);
  EXPECT_EQ(neu.startDatumText, "01.01.24");
  EXPECT_FALSE(fs::exists(dir.Pfad() / "NEU.TRA"));
}

TEST_F(BuchperiodeTest, NeuePeriodeBasiertDenIndexUm) {
  FirmaAnlegen();
  // With FIRMA open the window starts on its name, and only the period changes.
  BuchperiodeModell m = Fenster();
  EXPECT_EQ(m.BuchName(), "FIRMA");
  m.StartDatumAendern("1.7.24");
  m.EndDatumAendern("30.6.25");
  m.Ok();
  ASSERT_TRUE(m.Geschlossen());
  // The index is rebuilt on the new base: seven postings give 14 entries, one per account of each
  // posting.
  EXPECT_EQ(b.periodenBasis, KalenderTagAus(1, 7));
  const BuchungsIndex& index = b.buchungsIndex;
  ASSERT_EQ(index.AnzahlEintraege(), 14);
  for (int i = 1; i <= index.AnzahlEintraege(); ++i) {
    // The sign of ref is dropped to reach the record. Each entry's day is recomputed from the
    // record's calendar date against the new base, and entries are ordered by account, then by
    // day.
    const BuchungsSatz& satz = b.buchungsdatei->Satz(std::abs(index[i].ref));
    EXPECT_EQ(index[i].tag, ZuPeriodenTag(satz.datum, b.periodenBasis));
    if (i == 1) continue;
    EXPECT_GE(index[i].konto, index[i - 1].konto);
    if (index[i].konto == index[i - 1].konto) {
      EXPECT_GE(index[i].tag, index[i - 1].tag);
    }
  }
  Buchhaltung gelesen;
  // b's lock is released so Lesen can read the structure file.
  b.StrukturFreigeben();
  ASSERT_TRUE(Lesen("FIRMA", gelesen));
  EXPECT_EQ(gelesen.startMonat, 7);
  EXPECT_EQ(gelesen.endJahr, "25");
}

TEST_F(BuchperiodeTest, Label8SchaltetStrengeRegelnWiederAb) {
  FirmaAnlegen();
  // With strengeRegeln set, the window shows the box ticked but not active, so clicking it changes
  // nothing until StrengeRegelnAufheben enables and unticks it.
  b.strengeRegeln = 1;
  BuchperiodeModell m = Fenster();
  EXPECT_TRUE(m.StrengeRegeln());
  EXPECT_FALSE(m.StrengeRegelnAktiv());
  m.StrengeRegelnKlick(false);
  EXPECT_TRUE(m.StrengeRegeln());
  m.StrengeRegelnAufheben();
  EXPECT_TRUE(m.StrengeRegelnAktiv());
  EXPECT_FALSE(m.StrengeRegeln());
  m.Ok();
  ASSERT_TRUE(m.Geschlossen());
  b.StrukturFreigeben();
  Buchhaltung gelesen;
  ASSERT_TRUE(Lesen("FIRMA", gelesen));
  EXPECT_EQ(gelesen.strengeRegeln, 0);
}

TEST(DatumsMuster, NachDatumsreihenfolge) {
  // The hint follows the order letters and the separator, with German TT.MM.JJ and English
  // DD/MM/YY letters. An empty order gives an empty hint.
  const Texte deutsch, englisch(Texttabelle::Eingebaut(), SprachNrEnglisch);
  EXPECT_EQ(DatumsMuster("DMY", ".", deutsch), " [TT.MM.JJ]:");
  EXPECT_EQ(DatumsMuster("MDY", "/", englisch), " [MM/DD/YY]:");
  EXPECT_EQ(DatumsMuster("YMD", "-", deutsch), " [JJ-MM-TT]:");
  EXPECT_EQ(DatumsMuster("", ".", deutsch), "");
}

}  // namespace
}  // namespace kalvio
