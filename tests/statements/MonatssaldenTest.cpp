// The monthly account balances ("BILANZMONATLICH"): each line's balance at
// the end of every month up to the key date, a summarised Debitor line
// summing the months of all its accounts.
#include <gtest/gtest.h>

#include "BilanzBeispiel.h"
#include "ledger/PeriodenTag.h"
#include "output/ExportFelder.h"

namespace kalvio::test {
namespace {

// The file's line that starts with `anfang`.
std::string Zeile(const std::string& datei, const std::string& anfang) {
  for (std::size_t p = 0; p < datei.size();) {
    const std::size_t ende = datei.find("\r\n", p);
    const std::string zeile = datei.substr(p, ende - p);
    if (zeile.starts_with(anfang)) return zeile;
    if (ende == std::string::npos) break;
    p = ende + 2;
  }
  return "(none)";
}

std::string Exportieren(BilanzUmgebung& u, int stufe, bool debKred, const std::string& stichtag) {
  u.programm.bilanz.detailstufe = stufe;
  u.programm.bilanz.debKredZusammenfassen = debKred;
  const auto tag = TagMonatLesen(stichtag, u.programm.DatumsFormat(), u.b.PeriodeHolen());
  u.programm.bilanz.standTag = ZuPeriodenTag(tag->kalenderTag, u.b.periodenBasis);
  u.programm.bilanz.eroeffnungsTag = 1;
  ExportSchreiber aus(ExportFormat{"\t", false, false});
  BilanzExportieren(aus, u.programm, u.b, Bilanzart::Monatssalden);
  return aus.Inhalt();
}

TEST(Monatssalden, DebitorenzeileSummiertDieMonateJedesKontos) {
  // Adler: January 100, March 50; Berg: February 10.
  BilanzUmgebung u(
      {Buchung(5, 1, 100, BAdler, BVerkauf), Buchung(6, 3, 50, BAdler, BVerkauf), Buchung(7, 2, 10, BBerg, BVerkauf)},
      1);
  const std::string datei = Exportieren(u, 4, true, "31.03");
  // The opening pair, then January to March.
  EXPECT_EQ(Zeile(datei, " \t"),
            " \tZusammengefasste Debitoren-Konten\t0,00\t0,00\t100,00\t0,00\t110,00\t0,00\t160,00\t0,00\t");
  // The header: the period's first day and each month's last day, twice.
  EXPECT_NE(Zeile(datei, u.b.buchhaltungsPfad.string())
                .find(", Kontensalden\t01.01.23\t01.01.23\t31.01.23\t31.01.23\t"
                      "28.02.23\t28.02.23\t31.03.23\t31.03.23\t"),
            std::string::npos)
      << datei;
  // Single accounts, a credit balance in the credit field; every line of the level, 0 as well.
  const std::string ohne = Exportieren(u, 4, false, "31.03");
  EXPECT_EQ(Zeile(ohne, "1101\t"), "1101\tBerg\t0,00\t0,00\t0,00\t0,00\t10,00\t0,00\t10,00\t0,00\t");
  EXPECT_EQ(Zeile(ohne, "4000\t"), "4000\tVerkauf\t0,00\t0,00\t0,00\t100,00\t0,00\t110,00\t0,00\t160,00\t");
  EXPECT_EQ(Zeile(ohne, "1000\t"), "1000\tKasse\t0,00\t0,00\t0,00\t0,00\t0,00\t0,00\t0,00\t0,00\t");
}

// Position 0 holds the opening day's postings of the balance-sheet accounts.
TEST(Monatssalden, EroeffnungNurFuerBilanzkonten) {
  BilanzUmgebung u(
      {Buchung(1, 7, 1000, BKasse, BKapital), Buchung(1, 7, 30, BMiete, BKasse), Buchung(9, 8, 70, BKasse, BVerkauf)});
  const std::string datei = Exportieren(u, 4, false, "31.08");
  EXPECT_EQ(Zeile(datei, "1000\t"), "1000\tKasse\t970,00\t0,00\t970,00\t0,00\t1040,00\t0,00\t");
  EXPECT_EQ(Zeile(datei, "3100\t"), "3100\tMiete\t0,00\t0,00\t30,00\t0,00\t30,00\t0,00\t");
}

}  // namespace
}  // namespace kalvio::test
