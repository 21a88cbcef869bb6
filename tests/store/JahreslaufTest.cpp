// A bookkeeper's year from nothing, through the window models as the user
// drives them: a new accounting, its chart typed into the chart editor,
// postings, memos and planning values, a line inserted and one removed in
// the middle of the chart, the carry-forward into the next year and its
// revision after the next year has postings of its own.
#include <gtest/gtest.h>

#include <map>

#include "accounts/KontenplanModell.h"
#include "files/MemoSatz.h"
#include "files/Planungsdatei.h"
#include "files/Satzdatei.h"
#include "frame/Fensternamen.h"
#include "ledger/Buchungsaenderung.h"
#include "platform/Direktzugriff.h"
#include "store/BuchperiodeModell.h"
#include "store/Sitzung.h"
#include "support/SkriptOberflaeche.h"
#include "support/TempVerzeichnis.h"

namespace kalvio {
namespace {

constexpr std::int64_t E = 10000;  // one unit in ten-thousandths

struct Zeile {
  const char* nummer;
  const char* name;
  int stufe;
  int art;  // 0 with an empty name: an empty line
};

// Forty lines with every kind, the levels 1, 2 and 4 in every class, an
// empty line between the assets and the liabilities.
const Zeile kKontenplan[] = {
    {"", "Aktiven", 1, ArtAktivum},
    {"", "Umlaufvermögen", 2, ArtAktivum},
    {"1000", "Kasse", 4, ArtAktivum},
    {"1020", "Bank", 4, ArtAktivum},
    {"1100", "Kunde Adler", 4, ArtDebitor},
    {"1101", "Kunde Berger", 4, ArtDebitor},
    {"1102", "Kunde Carrel", 4, ArtDebitor},
    {"1190", "Sammelkonto", 4, ArtSammel},
    {"", "Anlagevermögen", 2, ArtAktivum},
    {"1500", "Mobiliar", 4, ArtAktivum},
    {"1510", "Fahrzeuge", 4, ArtAktivum},
    {"", "", 0, 0},
    {"", "Passiven", 1, ArtPassivum},
    {"", "Fremdkapital", 2, ArtPassivum},
    {"2000", "Lieferant Dorn", 4, ArtKreditor},
    {"2001", "Lieferant Ernst", 4, ArtKreditor},
    {"2100", "Bankdarlehen", 4, ArtPassivum},
    {"", "Eigenkapital", 2, ArtPassivum},
    {"2800", "Eigenkapital", 4, ArtStartkapital},
    {"2900", "Gewinnvortrag", 4, ArtEquity},
    {"", "Aufwand", 1, ArtAufwand},
    {"", "Betriebsaufwand", 2, ArtAufwand},
    {"4000", "Material", 4, ArtAufwand},
    {"4200", "Miete", 4, ArtAufwand},
    {"4300", "Strom", 4, ArtAufwand},
    {"4400", "Versicherungen", 4, ArtAufwand},
    {"4500", "Fahrzeugaufwand", 4, ArtAufwand},
    {"4600", "Werbung", 4, ArtAufwand},
    {"", "Personal", 2, ArtAufwand},
    {"5000", "Löhne", 4, ArtAufwand},
    {"5700", "Sozialleistungen", 4, ArtAufwand},
    {"", "Ertrag", 1, ArtErtrag},
    {"", "Erlöse", 2, ArtErtrag},
    {"3000", "Warenverkauf", 4, ArtErtrag},
    {"3200", "Dienstleistungen", 4, ArtErtrag},
    {"3400", "Provisionen", 4, ArtErtrag},
    {"", "Übrige Erträge", 2, ArtErtrag},
    {"3800", "Zinsertrag", 4, ArtErtrag},
    {"3900", "Ausserordentlicher Ertrag", 4, ArtErtrag},
    {"3950", "Rundungsdifferenzen", 4, ArtErtrag},
};
constexpr int kZeilen = int(std::size(kKontenplan));

class JahreslaufTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The chart editor as the menus and the period window open it: the
    // user types the rows in, then closes it.
    programm.Fenster().Eintragen(fensternamen::Kontenplan_Form, {.zeigen =
                                                                     [this](const FensterAufruf&) {
                                                                       KontenplanModell m(programm, sitzung.Offene());
                                                                       m.Laden();
                                                                       if (kontenplanBearbeiten)
                                                                         kontenplanBearbeiten(m);
                                                                       m.Schliessen();
                                                                       EXPECT_TRUE(m.Geschlossen())
                                                                           << "FehlerFlag " << m.FehlerFlag();
                                                                     },
                                                                 .schliessen = {},
                                                                 .offen = {}});
  }
  void TearDown() override { EXPECT_EQ(ui.Probleme(), ""); }

  static void Eintippen(KontenplanModell& m) {
    for (const Zeile& z : kKontenplan) {
      m.KontoNrAendern(z.nummer);
      m.KontoNrEnter();
      m.KontoNameAendern(z.name);
      if (z.stufe) m.StufeKlick(z.stufe);
      if (z.art) m.ArtKlick(z.art);
      m.KontoNameEnter();
      ASSERT_EQ(m.FehlerFlag(), 0) << z.name;
    }
  }

  // The period window in its mode, the fields typed and OK pressed.
  void Periode(const std::string& name, const std::string& von, const std::string& bis) {
    BuchperiodeModell m(programm, sitzung.Offene());
    m.Aktivieren();
    m.NameAendern(name);
    m.StartDatumAendern(von);
    m.EndDatumAendern(bis);
    m.Ok();
    ASSERT_TRUE(m.Geschlossen());
  }

  Buchhaltung& B() { return sitzung.Offene(); }
  int Index(std::int32_t nr) { return B().konten.KontoSuchen(nr); }
  std::int64_t Saldo(std::int32_t nr) { return B().KontoSaldo(Index(nr)).Roh(); }

  int Buchen(int tag, int monat, std::int64_t betrag, std::int32_t soll, std::int32_t haben, const std::string& text) {
    BuchungsWerte w;
    w.datum = static_cast<std::int16_t>(KalenderTagAus(tag, monat));
    w.betrag = Geldbetrag::AusRoh(betrag);
    w.konto1 = static_cast<std::int16_t>(Index(soll));
    w.konto2 = static_cast<std::int16_t>(Index(haben));
    w.text = text;
    return BuchungHinzufuegen(B(), SatzBilden(w, B().passwort), ui, programm.Sprache());
  }

  // The records of the open accounting's data files.
  std::vector<BuchungsWerte> Buchungen() {
    std::vector<BuchungsWerte> alle;
    const std::string tra = dir.Lesen(B().buchhaltungsPfad.filename().string() + ".TRA");
    for (std::size_t p = 0; p + BuchungsSatzLaenge <= tra.size(); p += BuchungsSatzLaenge)
      alle.push_back(SatzWerte(BuchungsSatzLesen(tra.substr(p, BuchungsSatzLaenge)), B().passwort));
    return alle;
  }
  PlanungsSatz Plan(int kontoIndex) {
    const std::string pla = dir.Lesen(B().buchhaltungsPfad.filename().string() + ".PLA");
    return PlanungsSatzLesen(pla.substr(std::size_t(kontoIndex - 1) * PlanungsSatzLaenge, PlanungsSatzLaenge));
  }
  MemoSatz Memo(int nr) {
    const std::string mem = dir.Lesen(B().buchhaltungsPfad.filename().string() + ".MEM");
    return MemoSatzLesen(mem.substr(std::size_t(nr - 1) * MemoSatzLaenge, MemoSatzLaenge));
  }

  test::TempVerzeichnis dir;
  test::SkriptOberflaeche ui;
  FesteUhr uhr{Zeitpunkt{2025, 1, 10, 9, 0, 0}};
  Programm programm{ui, uhr, Maschinenfakten{dir.Pfad(), dir.Pfad(), {".", "dd.MM.yy", ",", "."}, 1.0f}};
  Sitzung sitzung{programm};
  std::function<void(KontenplanModell&)> kontenplanBearbeiten;
};

TEST_F(JahreslaufTest, FromANewAccountingThroughTheYearIntoTheNext) {
  // --- A new accounting from the main window, its chart typed in. --------
  sitzung.BuchhaltungLeeren();
  programm.ausgabe.neueBuchhaltung = true;
  programm.ausgabe.aufrufer = AufruferMainMenu;
  kontenplanBearbeiten = [](KontenplanModell& m) { Eintippen(m); };
  ui.ErwarteMeldung("Als nächstes müssen Sie einen Kontenplan eingeben", Antwort::Ok);
  Periode("jahr24", "1.1.24", "31.12.24");
  EXPECT_FALSE(programm.ausgabe.neueBuchhaltung);

  ASSERT_TRUE(sitzung.Oeffnen("JAHR24", "JAHR24.kal").Geoeffnet());
  const KontenTabelle& k = B().konten;
  ASSERT_EQ(k.anzahlKonten, kZeilen);
  EXPECT_EQ(B().plaKonvertiert, 1);
  EXPECT_EQ(k.startKapitalIndex, Index(2800));
  EXPECT_EQ(k.sammelKontoIndex, Index(1190));
  EXPECT_EQ(k.KlassenGrenze(GrenzeDebitorenAnfang), Index(1100));
  EXPECT_EQ(k.KlassenGrenze(GrenzeKreditorenEnde), Index(2001));
  EXPECT_EQ(k.KlassenGrenze(GrenzeErtragEnde), kZeilen);
  EXPECT_EQ(k[Index(2900)].kontoArt, ArtEquity);
  EXPECT_EQ(k[Index(5000)].kontoBezeichnung, "Löhne");

  // --- The year's postings, an account memo and planning values. ---------
  ASSERT_GT(Buchen(1, 1, 20000 * E, 1020, 2800, "Einlage"), 0);
  ASSERT_GT(Buchen(1, 1, 3000 * E, 1500, 2800, "Mobiliar eingebracht"), 0);
  ASSERT_GT(Buchen(20, 1, 1200 * E, 1000, 3000, "Verkauf bar"), 0);
  ASSERT_GT(Buchen(5, 2, 800 * E, 4200, 1020, "Miete Februar"), 0);
  ASSERT_GT(Buchen(10, 3, 2500 * E, 1101, 3200, "Beratung Berger"), 0);
  ASSERT_GT(Buchen(15, 3, 600 * E, 4000, 2001, "Material Ernst"), 0);
  ASSERT_GT(Buchen(30, 6, 3000 * E, 5000, 1020, "Löhne Juni"), 0);
  ASSERT_GT(Buchen(2, 11, 40 * E, 1020, 3800, "Zins"), 0);
  EXPECT_EQ(Saldo(1020), (20000 - 800 - 3000 + 40) * E);
  EXPECT_EQ(Saldo(2800), -23000 * E);

  const int miete = Index(4200);
  {
    std::string fehler;
    auto mem = MemoOeffnen(B().buchhaltungsPfad, Zugriffsart::LesenSchreiben, fehler);
    ASSERT_TRUE(mem) << fehler;
    MemoSatz notiz;
    notiz.memoBezug = static_cast<std::int16_t>(-miete);
    MemoTextSetzen(notiz, "Mietvertrag bis 2026");
    ASSERT_TRUE(mem->Schreiben(1, MemoSatzSchreiben(notiz)));
    ASSERT_TRUE(PlanungAnlegen(B().buchhaltungsPfad, k.anzahlKonten, ui, programm.Sprache()));
    B().planDateiAngelegt = 1;
    B().strukturGeaendert = true;
    auto pla = PlaOeffnen(B().buchhaltungsPfad, Zugriffsart::LesenSchreiben, fehler);
    ASSERT_TRUE(pla) << fehler;
    Planungsdatei plan(std::move(pla));
    PlanungsSatz satz;
    satz.budget.fill(Geldbetrag::AusRoh(800 * E));
    ASSERT_TRUE(plan.PlanungSchreiben(miete, satz, ui, programm.Sprache()));
  }

  // --- A line inserted above the rent, the empty line removed. -----------
  std::map<std::int32_t, std::int64_t> salden;
  for (int i = 1; i <= k.anzahlKonten; ++i)
    if (k[i].kontoStufe == StufeDetailkonto) salden[k[i].kontoNr] = B().KontoSaldo(i).Roh();
  const int leer = Index(1510) + 1;
  kontenplanBearbeiten = [&](KontenplanModell& m) {
    m.GridKlick(miete);
    m.InsertKlick();
    m.KontoNrAendern("4100");
    m.KontoNrEnter();
    m.KontoNameAendern("Reinigung");
    m.StufeKlick(4);
    m.ArtKlick(ArtAufwand);
    m.KontoNameEnter();
    ASSERT_EQ(m.FehlerFlag(), 0);
    m.GridKlick(leer);
    m.EntfKlick();
    EXPECT_TRUE(m.ZeilenVerschoben());
  };
  ASSERT_TRUE(programm.FensterZeigen({fensternamen::Kontenplan_Form, true}));
  ASSERT_EQ(k.anzahlKonten, kZeilen);
  // The rent stays where it was (one line removed above it, one put in
  // before it); everything between the two moved up by one.
  EXPECT_EQ(Index(4200), miete);
  EXPECT_EQ(Index(2800), k.startKapitalIndex);
  EXPECT_EQ(Index(2800), 18);
  EXPECT_EQ(Index(4100), miete - 1);
  for (const auto& [nr, saldo] : salden) EXPECT_EQ(Saldo(nr), saldo) << nr;
  // The records name the accounts by their new lines; the memo and the
  // planning values followed their account.
  for (const BuchungsWerte& w : Buchungen()) {
    EXPECT_NE(k[w.konto1].kontoNr, 0);
    EXPECT_NE(k[w.konto2].kontoNr, 0);
    if (w.text == "Einlage") {
      EXPECT_EQ(w.konto2, Index(2800));
    }
  }
  EXPECT_EQ(Memo(1).memoBezug, -miete);
  EXPECT_EQ(MemoText(Memo(1)), "Mietvertrag bis 2026");
  EXPECT_EQ(Plan(miete).budget[0].Roh(), 800 * E);
  EXPECT_EQ(Plan(Index(4100)), PlanungsSatz{});

  // --- The carry-forward into 2025. ---------------------------------------
  programm.ausgabe.uebertragsmodus = true;
  programm.ausgabe.aufrufer = AufruferMainMenu;
  ui.ErwarteMeldung("Die Buchhaltung wurde übertragen");
  Periode("jahr25", "1.1.25", "31.12.25");
  ASSERT_EQ(B().buchhaltungsPfad.filename(), "JAHR25");
  // One opening posting per balance-sheet posting account but the capital,
  // in table order, zero balances included.
  std::vector<std::int32_t> vortragsKonten;
  for (int i = 1; i <= k.KlassenGrenze(GrenzePassivenEnde); ++i) {
    if (k[i].kontoStufe == StufeDetailkonto && i != k.startKapitalIndex) vortragsKonten.push_back(k[i].kontoNr);
  }
  const std::vector<BuchungsWerte> eroeffnung = Buchungen();
  ASSERT_EQ(eroeffnung.size(), vortragsKonten.size());
  for (std::size_t n = 0; n < eroeffnung.size(); ++n) {
    SCOPED_TRACE(vortragsKonten[n]);
    EXPECT_EQ(k[eroeffnung[n].konto1].kontoNr, vortragsKonten[n]);
    EXPECT_EQ(eroeffnung[n].konto2, k.startKapitalIndex);
    EXPECT_EQ(eroeffnung[n].datum, KalenderTagAus(1, 1));
    EXPECT_EQ(eroeffnung[n].betrag.Roh(), salden[vortragsKonten[n]]);
  }
  EXPECT_EQ(Saldo(1020), salden[1020]);
  EXPECT_EQ(Saldo(4200), 0);
  // Prior-year values by calendar month: the rent in February, the revenue
  // of January as a positive value; the budget of the old year stays behind.
  EXPECT_EQ(Plan(miete).vorjahr[1].Roh(), 800 * E);
  EXPECT_EQ(Plan(Index(3000)).vorjahr[0].Roh(), 1200 * E);
  EXPECT_EQ(Plan(Index(3800)).vorjahr[10].Roh(), 40 * E);
  EXPECT_EQ(Plan(miete).budget[0].Roh(), 0);

  // --- 2025 gets postings; a late invoice for 2024; revision. -----------
  ASSERT_GT(Buchen(15, 1, 500 * E, 1000, 3000, "Verkauf 2025"), 0);
  const std::size_t mitNeuer = Buchungen().size();
  ASSERT_TRUE(sitzung.Oeffnen("JAHR24", "JAHR24.kal").Geoeffnet());
  ASSERT_GT(Buchen(20, 12, 700 * E, 1102, 3200, "Nachtrag Carrel"), 0);
  programm.ausgabe.uebertragsmodus = true;
  ui.ErwarteMeldung("Soll sie revidiert werden", Antwort::Ok).ErwarteMeldung("Die Buchhaltung wurde übertragen");
  Periode("JAHR25", "1.1.25", "31.12.25");
  ASSERT_EQ(B().buchhaltungsPfad.filename(), "JAHR25");
  const std::vector<BuchungsWerte> revidiert = Buchungen();
  ASSERT_EQ(revidiert.size(), mitNeuer);
  EXPECT_EQ(revidiert.back().text, "Verkauf 2025");
  for (const BuchungsWerte& w : revidiert) {
    if (k[w.konto1].kontoNr == 1102 && w.konto2 == k.startKapitalIndex) {
      EXPECT_EQ(w.betrag.Roh(), 700 * E);
    }
  }
  EXPECT_EQ(Saldo(1102), 700 * E);
  EXPECT_EQ(Saldo(1000), (1200 + 500) * E);
  EXPECT_EQ(Plan(Index(3200)).vorjahr[11].Roh(), 700 * E);
  EXPECT_EQ(Plan(Index(3200)).vorjahr[2].Roh(), 2500 * E);
}

}  // namespace
}  // namespace kalvio
