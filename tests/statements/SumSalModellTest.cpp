// The trial balance window (SumSalForm): the month and its default, the
// columns of a month, the capital line and the liabilities' own totals.
#include "statements/SumSalModell.h"

#include <gtest/gtest.h>

#include "BilanzBeispiel.h"
#include "ledger/PeriodenTag.h"

namespace kalvio::test {
namespace {

enum Spalte {
  Nr,
  Name,
  LB,
  EroeffnungSoll,
  EroeffnungHaben,
  MonatSoll,
  MonatHaben,
  SummeSoll,
  SummeHaben,
  Soll,
  Haben
};

// The grid row whose column `spalte` holds `text`, the n-th of them; 0 when none.
int Zeile(const Raster& raster, const std::string& text, int spalte = Name, int n = 1) {
  for (int z = 1; z < raster.Zeilen(); ++z)
    if (raster.Zelle(z, spalte) == text && --n == 0) return z;
  return 0;
}

struct Monatsbild {
  BilanzUmgebung u;
  SumSalModell m{u.programm, u.b};
  Monatsbild(const std::vector<Posten>& posten, int monat) : u(posten) {
    m.Laden();
    m.MonatWaehlen(monat - 1);
    EXPECT_TRUE(m.Ok());
  }
  std::string Zelle(const std::string& name, int spalte, int n = 1) const {
    const int z = Zeile(m.raster, name, Name, n);
    return z == 0 ? "(no row)" : m.raster.Zelle(z, spalte);
  }
};

const std::string kTotal = std::string(35, ' ') + "Total";

TEST(SumSalModell, SpaltenEinesMonats) {
  const std::vector<Posten> posten = {Buchung(1, 7, 1000, BKasse, BKapital), Buchung(15, 7, 200, BKasse, BVerkauf),
                                      Buchung(3, 10, 50, BKasse, BVerkauf), Buchung(10, 9, 80, BBank, BVerkauf)};
  // The opening posting: opening and period sums in every month, the month's sums in its own month only.
  Monatsbild juli(posten, 7);
  EXPECT_EQ(juli.Zelle("Kasse", EroeffnungSoll), "1.000,00");
  EXPECT_EQ(juli.Zelle("Kasse", MonatSoll), "1.200,00");
  EXPECT_EQ(juli.Zelle("Kasse", SummeSoll), "1.200,00");
  Monatsbild august(posten, 8);
  EXPECT_EQ(august.Zelle("Kasse", EroeffnungSoll), "1.000,00");
  EXPECT_EQ(august.Zelle("Kasse", MonatSoll), "");
  EXPECT_EQ(august.Zelle("Kasse", SummeSoll), "1.200,00");
  EXPECT_EQ(august.Zelle("Kasse", Soll), "1.200,00");
  // The month of the account's latest posting, which lies after August.
  EXPECT_EQ(august.Zelle("Kasse", LB), "10");
  // All of its postings lie after the month: no row.
  EXPECT_EQ(august.Zelle("Bank", Name), "(no row)");
  // The header names the month and its last day with the year.
  EXPECT_EQ(august.m.raster.Spalten()[MonatHaben].titel, "August");
  EXPECT_EQ(august.m.raster.Spalten()[Haben].titel, "31.08.2023");
  EXPECT_EQ(august.m.raster.Zelle(1, Soll), "Soll");
  EXPECT_EQ(august.m.caption, august.u.b.buchhaltungsPfad.string() + ": Summen und Salden für August");
}

// The liabilities' total shows their own opening values and balances, not
// those of the assets carried on.
TEST(SumSalModell, PassivenTotalMitDenZahlenDerPassiven) {
  Monatsbild m({Buchung(1, 7, 1000, BKasse, BKapital), Buchung(1, 7, 300, BKapital, BXaver),
                Buchung(5, 8, 200, BKasse, BVerkauf)},
               8);
  EXPECT_EQ(m.Zelle(kTotal, EroeffnungSoll, 1), "1.000,00");  // the assets
  EXPECT_EQ(m.Zelle(kTotal, EroeffnungSoll, 2), "");
  EXPECT_EQ(m.Zelle(kTotal, EroeffnungHaben, 2), "300,00");
  EXPECT_EQ(m.Zelle(kTotal, Soll, 2), "");
  EXPECT_EQ(m.Zelle(kTotal, Haben, 2), "300,00");
  // Both sides together, the capital and the result included, balance.
  EXPECT_EQ(m.Zelle(kTotal, Soll, 3), "1.200,00");
  EXPECT_EQ(m.Zelle(kTotal, Haben, 3), "1.200,00");
  EXPECT_EQ(m.Zelle(kTotal, EroeffnungSoll, 3), "1.000,00");
  EXPECT_EQ(m.Zelle(kTotal, EroeffnungHaben, 3), "1.000,00");
  EXPECT_EQ(m.Zelle(kTotal, MonatSoll, 3), "");
}

// The capital line: its opening value up to the period's first day, its
// balance up to the month's end, like every other line.
TEST(SumSalModell, KapitalzeileWieJedeAndere) {
  Monatsbild m({Buchung(1, 7, 1000, BKasse, BKapital), Buchung(1, 9, 500, BBank, BKapital),
                Buchung(15, 10, 300, BBank, BKapital)},
               9);
  const std::string kapital = "Reinvermögen am 01.07.2023";
  EXPECT_EQ(m.Zelle(kapital, Nr), "2800");
  EXPECT_EQ(m.Zelle(kapital, EroeffnungHaben), "1.000,00");
  EXPECT_EQ(m.Zelle(kapital, Haben), "1.500,00");
  EXPECT_EQ(m.Zelle(kapital, MonatHaben), "");
  EXPECT_FALSE(m.m.Stand().abweichung);
}

TEST(SumSalModell, MonatVorgabeUndPruefung) {
  BilanzUmgebung u({Buchung(3, 12, 10, BKasse, BVerkauf), Buchung(4, 3, 10, BKasse, BVerkauf)});
  SumSalModell m(u.programm, u.b);
  m.Laden();
  EXPECT_EQ(m.Monat(), 3);  // the latest posting in the period's order
  EXPECT_EQ(m.monatsliste[0], "Januar");
  // A period of three months refuses October.
  u.b.endMonat = 9;
  u.b.endTag = 30;
  u.b.periodenEnde = KalenderTagAus(30, 9);
  m.MonatWaehlen(9);
  u.ui.ErwarteMeldung("");
  EXPECT_FALSE(m.Ok());
  EXPECT_EQ(u.ui.Probleme(), "");
  EXPECT_FALSE(m.RasterSichtbar());
  EXPECT_EQ(m.Fokus(), BilanzSteuerung::Monatsliste);
}

TEST(SumSalModell, KontoblattAusDerNummernspalte) {
  BilanzUmgebung u({Buchung(1, 7, 1000, BKasse, BKapital)});
  SumSalModell m(u.programm, u.b);
  m.Laden();
  m.MonatWaehlen(6);
  ASSERT_TRUE(m.Ok());
  m.Doppelklick(Zeile(m.raster, "Kasse"));
  EXPECT_EQ(u.geoeffnet, std::vector<std::string>{"Ansch_Konto_Form"});
  EXPECT_EQ(u.programm.ansicht.kontoNrText, "1000");
  EXPECT_EQ(u.programm.ausgabe.ansichtsAnrufer, "SumSalForm");
}

}  // namespace
}  // namespace kalvio::test
