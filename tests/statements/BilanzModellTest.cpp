// The windows of the balance sheet (BilanzForm, BilanzUSA) driven as the
// user drives them: the key date and its default, OK, the account sheet and
// print buttons, the consistency check and the capital line.
#include "statements/BilanzModell.h"

#include <gtest/gtest.h>

#include "BilanzBeispiel.h"
#include "ledger/PeriodenTag.h"

namespace kalvio::test {
namespace {

// The grid row whose name column (2) holds `name`; 0 when none.
int Zeile(const Raster& raster, const std::string& name, int spalte = 2) {
  for (int z = 1; z < raster.Zeilen(); ++z)
    if (raster.Zelle(z, spalte) == name) return z;
  return 0;
}

TEST(BilanzModell, StichtagVorgabeInDerFolgeDerPeriode) {
  struct Fall {
    int startMonat;
    int letzterTag, letzterMonat;  // the latest posting
    std::string feld;              // the key date kept from the last time
    std::string erwartet;
  };
  const Fall faelle[] = {
      // Compared as text "30.06" would sort after "15.12" and stay.
      {1, 15, 12, "30.06", "15.12"},
      // A period from July: January comes after December.
      {7, 10, 1, "15.12", "10.1"},
      {7, 15, 12, "20.01", "20.01"},
      {7, 15, 12, "", "15.12"},
      {7, 15, 12, "99.99", "15.12"},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.feld + " / " + std::to_string(f.startMonat));
    BilanzUmgebung u({Buchung(f.letzterTag, f.letzterMonat, 100, BKasse, BVerkauf)}, f.startMonat);
    u.programm.bilanz.stichtagEingabe = f.feld;
    BilanzModell m(u.programm, u.b);
    m.Laden();
    EXPECT_EQ(m.Stichtag(), f.erwartet);
    EXPECT_EQ(m.stichtagLabel, "Bilanzstichtag, [TT.MM]:");
  }
}

TEST(BilanzModell, FalscherStichtagBautNichts) {
  BilanzUmgebung u({Buchung(1, 8, 100, BKasse, BVerkauf)});
  BilanzModell m(u.programm, u.b);
  m.Laden();
  m.StichtagAendern("31.02");
  u.ui.ErwarteMeldung("");
  EXPECT_FALSE(m.Ok());
  EXPECT_EQ(u.ui.Probleme(), "");
  EXPECT_FALSE(m.RasterSichtbar());
  EXPECT_EQ(m.Fokus(), BilanzSteuerung::Stichtag);
  // At most five characters; a change disables printing what is shown.
  EXPECT_EQ(m.StichtagAendern("31.12.2023"), "31.12");
}

TEST(BilanzModell, KontoblattUndDruckenUeberDasFensterregister) {
  BilanzUmgebung u({Buchung(1, 7, 500, BKasse, BKapital), Buchung(2, 8, 300, BAdler, BVerkauf),
                    Buchung(3, 8, 200, BBerg, BVerkauf)});
  BilanzModell m(u.programm, u.b);
  m.Laden();
  ASSERT_TRUE(m.Ok());
  ASSERT_TRUE(m.RasterSichtbar());
  const int kasse = Zeile(m.raster, "Kasse");
  ASSERT_NE(kasse, 0);
  m.Klick(kasse);
  EXPECT_TRUE(m.KontoblattAktiv());
  m.KontoblattKlick();
  EXPECT_EQ(u.geoeffnet, std::vector<std::string>{"Ansch_Konto_Form"});
  EXPECT_EQ(u.programm.ansicht.kontoNrText, "1000");
  EXPECT_EQ(u.programm.ausgabe.ansichtsAnrufer, "Bilanz");

  // The Debitor summary has no account of its own; nor have the groups of level 2.
  m.ZusfassKlick(true);
  ASSERT_TRUE(m.Ok());
  const int debitoren = Zeile(m.raster, "Zusammengefasste Debitoren-Konten");
  ASSERT_NE(debitoren, 0);
  EXPECT_EQ(m.raster.Zelle(debitoren, 1), " ");
  EXPECT_EQ(m.raster.Zelle(debitoren, 3), "500,00");
  m.Doppelklick(debitoren);
  EXPECT_FALSE(m.KontoblattAktiv());
  m.StufeWaehlen(2);
  EXPECT_FALSE(m.RasterSichtbar());
  ASSERT_TRUE(m.Ok());
  m.Klick(Zeile(m.raster, "Umlauf"));
  EXPECT_FALSE(m.KontoblattAktiv());
  EXPECT_EQ(u.geoeffnet.size(), 1u);

  m.Drucken();
  EXPECT_EQ(u.geoeffnet.back(), "DruckAbbrForm");
  EXPECT_EQ(u.programm.ausgabe.berichtSchluessel, "BILANZ");
  m.Quit();
  EXPECT_EQ(u.programm.ausgabe.berichtSchluessel, "");
  EXPECT_EQ(u.programm.ausgabe.ausgabeZiel, AufBildschirm);
  EXPECT_TRUE(m.Geschlossen());
}

TEST(BilanzModell, DruckUndExportGehenZuIhrenFenstern) {
  struct Fall {
    int ziel;
    std::string schluessel;  // as the menu set it
    Bilanzart art;
    std::string fenster, danach;
  };
  const Fall faelle[] = {
      {AufDrucker, "BILANZ", Bilanzart::Zweispaltig, "DruckAbbrForm", "BILANZ"},
      {AufDrucker, "", Bilanzart::Einspaltig, "DruckAbbrForm", "BILANZUSA"},
      {InTextdatei, "BILANZMONATLICH", Bilanzart::Zweispaltig, "FileExportForm", "BILANZMONATLICH"},
  };
  for (const Fall& f : faelle) {
    BilanzUmgebung u({Buchung(1, 8, 100, BKasse, BVerkauf)});
    u.programm.ausgabe.ausgabeZiel = f.ziel;
    u.programm.ausgabe.berichtSchluessel = f.schluessel;
    BilanzModell m(u.programm, u.b, f.art);
    m.Laden();
    EXPECT_EQ(m.FremdSichtbar(), false);
    m.StufeWaehlen(3);
    ASSERT_TRUE(m.Ok());
    EXPECT_FALSE(m.RasterSichtbar());
    EXPECT_EQ(u.geoeffnet, std::vector<std::string>{f.fenster});
    EXPECT_EQ(u.programm.ausgabe.berichtSchluessel, f.danach);
    EXPECT_EQ(u.programm.bilanz.detailstufe, 3);
    EXPECT_EQ(u.programm.bilanz.standTag, ZuPeriodenTag(KalenderTagAus(1, 8), u.b.periodenBasis));
  }
}

TEST(BilanzModell, StufenUndZusammenfassungNachDemKontenplan) {
  BilanzUmgebung u({});
  u.b.konten.stufeNichtVerwendbar = {0, 1, 0, 0};
  u.b.konten.keineDebitoren = 1;
  BilanzModell m(u.programm, u.b);
  m.Laden();
  EXPECT_TRUE(m.StufeAktiv(1));
  EXPECT_FALSE(m.StufeAktiv(2));
  EXPECT_TRUE(m.StufeAktiv(4));
  EXPECT_TRUE(m.ZusfassAktiv());
  m.StufeWaehlen(2);
  EXPECT_EQ(m.Stufe(), 4);
  u.b.konten.keineKreditoren = 1;
  EXPECT_FALSE(m.ZusfassAktiv());
}

// Postings of the opening-capital account after the key date stay out of
// its line as out of every other: the two results agree.
TEST(BilanzModell, KapitalNurBisZumStichtag) {
  BilanzUmgebung u({Buchung(1, 7, 1000, BKasse, BKapital), Buchung(15, 8, 400, BKasse, BVerkauf),
                    Buchung(20, 10, 250, BBank, BKapital)});
  BilanzModell m(u.programm, u.b);
  m.Laden();
  EXPECT_EQ(m.Stichtag(), "20.10");
  m.StichtagAendern("30.09");
  ASSERT_TRUE(m.Ok());
  EXPECT_EQ(u.ui.Probleme(), "");  // no text 195
  EXPECT_FALSE(m.Stand().abweichung);
  EXPECT_EQ(m.Stand().eroeffnungsKapital, Geldbetrag::AusRoh(-1000 * Geldbetrag::Faktor));
  EXPECT_EQ(m.Stand().bilanzErgebnis, Geldbetrag::AusRoh(-400 * Geldbetrag::Faktor));
  const int reinvermoegen = Zeile(m.raster, "Reinvermögen am 30.09.2023");
  ASSERT_NE(reinvermoegen, 0);
  EXPECT_EQ(m.raster.Zelle(reinvermoegen, 3), "1.400,00");
}

// A posting account without a name is left out of the walk: its postings
// stand on one side only, and the two results disagree.
TEST(BilanzModell, UngleicheErgebnisseMeldenText195) {
  BilanzUmgebung u({Buchung(1, 8, 100, BKasse, BVerkauf), Buchung(2, 8, 40, BBank, BVerkauf)});
  u.b.konten[BBank].kontoBezeichnung.clear();
  BilanzModell m(u.programm, u.b);
  m.Laden();
  u.ui.ErwarteMeldung("Fehler in Buchhaltung! Bilanz und Erfolgsrechnung ergeben nicht denselben Gewinn/Verlust.");
  ASSERT_TRUE(m.Ok());
  EXPECT_EQ(u.ui.Probleme(), "");
  EXPECT_TRUE(m.RasterSichtbar());
  // The one-column layout has no such check.
  BilanzModell usa(u.programm, u.b, Bilanzart::Einspaltig);
  usa.Laden();
  ASSERT_TRUE(usa.Ok());
  EXPECT_EQ(u.ui.Probleme(), "");
}

TEST(BilanzModell, NeuAufbauNachGeaendertenBuchungenUndZaehler) {
  BilanzUmgebung u({Buchung(1, 8, 100, BKasse, BVerkauf)});
  BilanzModell m(u.programm, u.b);
  m.Laden();
  ASSERT_TRUE(m.Ok());
  EXPECT_EQ(u.b.bilanzZeilen[3].zeilenAktiven, 1);
  EXPECT_EQ(u.b.bilanzZeilen[3].zeilenErtrag, 1);
  const int vorher = m.raster.Zeilen();
  u.programm.ansicht.bilanzVeraltet = true;
  m.Aktivieren();
  EXPECT_EQ(m.raster.Zeilen(), vorher);
  EXPECT_FALSE(u.programm.ansicht.bilanzVeraltet);
  // The counters changed: closing keeps them in the structure file.
  m.Quit();
  EXPECT_FALSE(u.b.strukturGeaendert);
  EXPECT_TRUE(std::filesystem::exists(u.b.StrukturDateiPfad()));
}

}  // namespace
}  // namespace kalvio::test

namespace kalvio::test {
namespace {

// The foreign-currency column: each line of an account with a currency shows
// its balance in that currency with the currency's decimals.
TEST(BilanzModell, FremdwaehrungsSpalte) {
  Posten verkauf = Buchung(5, 8, 100, BKasse, BVerkauf);
  verkauf.fremdbetrag = 1085000;  // 108.5 in the currency
  BilanzUmgebung u({verkauf});
  Waehrung dollar;
  dollar.waehrungsName = "US-Dollar";
  dollar.waehrungsKuerzel = "USD";
  dollar.waehrungsDezimalen = "3";
  dollar.waehrungsKonten = {1000};
  u.b.waehrungen = {dollar};
  for (const Bilanzart art : {Bilanzart::Zweispaltig, Bilanzart::Einspaltig}) {
    BilanzModell m(u.programm, u.b, art);
    m.Laden();
    ASSERT_TRUE(m.FremdSichtbar());
    m.FremdKlick(true);
    ASSERT_TRUE(m.Ok());
    const int kasse = Zeile(m.raster, "Kasse");
    ASSERT_NE(kasse, 0);
    EXPECT_EQ(m.raster.Zelle(kasse, 5), "108,500");
    EXPECT_EQ(m.raster.Zelle(kasse, 4), art == Bilanzart::Einspaltig ? "USD" : "");
    EXPECT_EQ(m.raster.Spalten()[5].titel, "In Fremdwährung");
    EXPECT_EQ(m.raster.Zelle(Zeile(m.raster, "Verkauf"), 5), "");
  }
}

}  // namespace
}  // namespace kalvio::test
