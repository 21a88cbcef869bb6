/*
 * Checks the planning arithmetic on records built by hand. The row number passed to
 * PlanEingabeAnwenden and PlanBetragLesen is 1 for the prior year, 2 for the budget and 3 for the
 * estimate, as the copied months in these tests show. PlanEingabeAnwenden writes an amount, or a
 * copy from another row, over a from–to range of months in period order. It returns a PlanFehler
 * that is false on success and leaves the record unchanged on failure. PlanBlattRechnen turns a
 * record and twelve actual amounts into the sheet's months, totals, averages, share of the budget
 * and fixed warning, split at the last complete month.
 */
#include "planning/PlanRechnung.h"

#include <gtest/gtest.h>

#include "base/Textnummern.h"
#include "planning/PlanTextnummern.h"

namespace kalvio {
namespace {

// G(50) is 50 whole units. The parse cases below read "-7" as -70000 raw, so one unit is 10000 raw
// and one cent is 100 raw.
Geldbetrag G(std::int64_t einheiten) { return Geldbetrag::AusRoh(einheiten * Geldbetrag::Faktor); }

// letzter is the last complete month; 0 means no month is complete.
Periode PeriodeVon(int start, int ende, int letzter) {
  Periode p;
  p.startMonat = start;
  p.endMonat = ende;
  p.letzterVollerMonat = letzter;
  return p;
}

// Sets all twelve months of each row to the same value.
PlanungsSatz Satz(std::int64_t vorjahr, std::int64_t budget, std::int64_t schaetzung) {
  PlanungsSatz s;
  s.vorjahr.fill(G(vorjahr));
  s.budget.fill(G(budget));
  s.schaetzung.fill(G(schaetzung));
  return s;
}

PlanEingabe Betrag(std::int64_t einheiten) { return {PlanEingabe::Quelle::Betrag, G(einheiten)}; }

TEST(PlanRechnung, JulyToJuneListsThePeriodAndTakesRangesOverTheTurnOfTheYear) {
  // July to June is listed in period order, so January follows December.
  const Periode juliJuni = PeriodeVon(7, 6, 0);
  EXPECT_EQ(PeriodenMonate(juliJuni), (std::vector<int>{7, 8, 9, 10, 11, 12, 1, 2, 3, 4, 5, 6}));

  PlanungsSatz satz;
  // The range November to February runs in period order across the turn of the year, so it covers
  // Nov, Dec, Jan and Feb.
  ASSERT_FALSE(PlanEingabeAnwenden(satz, 2, 11, 2, Betrag(50), juliJuni));
  for (int m = 1; m <= 12; ++m) EXPECT_EQ(satz.budget[m - 1], (m >= 11 || m <= 2) ? G(50) : G(0)) << "month " << m;

  const PlanungsSatz vorher = satz;
  // In a July-to-June period, February comes before November, so the range 2..11 runs backwards:
  // it is refused and the record is left untouched.
  const PlanFehler verkehrt = PlanEingabeAnwenden(satz, 2, 2, 11, Betrag(70), juliJuni);
  EXPECT_EQ(verkehrt.text, TextVonBisReihenfolge);
  EXPECT_EQ(verkehrt.feld, 2);
  EXPECT_EQ(satz, vorher);

  // From equal to to: exactly one month.
  ASSERT_FALSE(PlanEingabeAnwenden(satz, 1, 3, 3, Betrag(9), juliJuni));
  // Row 1 is the prior year; only March received the amount.
  for (int m = 1; m <= 12; ++m) EXPECT_EQ(satz.vorjahr[m - 1], m == 3 ? G(9) : G(0));
}

TEST(PlanRechnung, AveragesOfANineMonthPeriod) {
  // January to September, the first three months complete.
  PlanungsSatz satz = Satz(90, 180, 30);
  std::array<Geldbetrag, 12> ist{};
  ist.fill(G(40));
  // With months 1–3 complete, the totals are: prior year 9×90 = 810, actuals so far 3×40 = 120,
  // estimate for the other six months 6×30 = 180, and together 300.
  const PlanBlatt blatt = PlanBlattRechnen(satz, ist, PeriodeVon(1, 9, 3), 0);
  ASSERT_EQ(blatt.monate.size(), 9u);
  EXPECT_EQ(blatt.summen.vorjahr, G(810));
  EXPECT_EQ(blatt.summen.bisher, G(120));
  EXPECT_EQ(blatt.summen.schaetzung, G(180));
  EXPECT_EQ(blatt.summen.bishSchaetz, G(300));
  EXPECT_EQ(blatt.schnittVorjahr, G(90));
  EXPECT_EQ(blatt.schnittBudget, G(180));
  EXPECT_EQ(blatt.schnittBisher, G(40));
  EXPECT_EQ(blatt.schnittSchaetzung, G(30));
  // The month of the period on average, not a twelfth of it.
  EXPECT_EQ(blatt.schnittBishSchaetz, Geldbetrag::AusRoh(G(300).Roh() / 9));
  // A complete month has no value in the current column; the first open month, April, shows its
  // actual 40 there.
  EXPECT_TRUE(blatt.monate[2].bisher);
  EXPECT_FALSE(blatt.monate[2].aktuell);
  EXPECT_EQ(blatt.monate[3].aktuell, G(40));
}

TEST(PlanRechnung, LastCompleteMonatAtTheEndsOfThePeriodAndOutsideIt) {
  PlanungsSatz satz = Satz(0, 0, 12);
  std::array<Geldbetrag, 12> ist{};
  ist.fill(G(5));
  // None complete: every month an estimate month, the actual average 0.
  const PlanBlatt keiner = PlanBlattRechnen(satz, ist, PeriodeVon(1, 12, 0), 0);
  EXPECT_EQ(keiner.schnittBisher, G(0));
  EXPECT_EQ(keiner.schnittSchaetzung, G(12));
  PlanungsSatz offen;
  EXPECT_FALSE(PlanEingabeAnwenden(offen, 3, 1, 12, Betrag(1), PeriodeVon(1, 12, 0)));

  // All complete: estimates refused with 1262, the estimate average 0.
  const PlanBlatt alle = PlanBlattRechnen(satz, ist, PeriodeVon(1, 9, 9), 0);
  EXPECT_EQ(alle.schnittSchaetzung, G(0));
  EXPECT_EQ(alle.summen.bisher, G(45));
  EXPECT_EQ(PlanEingabeAnwenden(offen, 3, 9, 9, Betrag(1), PeriodeVon(1, 9, 9)).text, TextBereichBisher);

  // A stored month outside the period counts as none, not as all.
  const PlanBlatt draussen = PlanBlattRechnen(satz, ist, PeriodeVon(1, 9, 11), 0);
  EXPECT_EQ(draussen.summen.bisher, G(0));
  EXPECT_EQ(draussen.summen.schaetzung, G(108));
  EXPECT_EQ(draussen.schnittSchaetzung, G(12));
  EXPECT_FALSE(PlanEingabeAnwenden(offen, 3, 5, 5, Betrag(1), PeriodeVon(1, 9, 11)));
  // PlanPeriode keeps 3 because March lies in July to June, but clears 10, which lies outside
  // January to September.
  EXPECT_EQ(PlanPeriode(PeriodeVon(7, 6, 3)).letzterVollerMonat, 3);
  EXPECT_EQ(PlanPeriode(PeriodeVon(1, 9, 10)).letzterVollerMonat, 0);
}

TEST(PlanRechnung, CurrentColumnOverTheTurnOfTheYearInPeriodOrder) {
  std::array<Geldbetrag, 12> ist{};
  for (int m = 1; m <= 12; ++m) ist[m - 1] = G(m);
  // Months 7–11 are complete. December to June are open and show their actual G(m) in the current
  // column.
  const PlanBlatt blatt = PlanBlattRechnen({}, ist, PeriodeVon(7, 6, 11), 0);
  for (const PlanMonat& zeile : blatt.monate) {
    const bool bisher = zeile.monat >= 7 && zeile.monat <= 11;
    EXPECT_EQ(zeile.bisher, bisher) << zeile.monat;
    // January to June show what they have so far.
    EXPECT_EQ(zeile.aktuell, bisher ? std::optional<Geldbetrag>() : G(zeile.monat)) << zeile.monat;
  }
}

TEST(PlanRechnung, AmountTexts) {
  // The German format takes a decimal comma and a dot as thousands separator; the other format is
  // the reverse.
  const Zahlformat deutsch{",", "."};
  const Zahlformat punkt{".", ","};
  struct Fall {
    const char* text;
    int modus;
    const Zahlformat* format;
    std::optional<PlanEingabe::Quelle> quelle;
    std::int64_t roh = 0;
  };
  // Up to ten digits of whole units are accepted. A copy code is refused in its own row: B in the
  // budget row, V in the prior-year row.
  const Fall faelle[] = {
      {"1234,50", 2, &deutsch, PlanEingabe::Quelle::Betrag, 12345000},
      {"1.234,50", 2, &deutsch, PlanEingabe::Quelle::Betrag, 12345000},
      {"1234.50", 2, &punkt, PlanEingabe::Quelle::Betrag, 12345000},
      {"-7", 1, &punkt, PlanEingabe::Quelle::Betrag, -70000},
      {"9999999999", 1, &punkt, PlanEingabe::Quelle::Betrag, 9999999999LL * 10000},
      {"10000000000", 1, &punkt, std::nullopt},
      {"99999999999999999999", 1, &punkt, std::nullopt},
      {"v", 2, &punkt, PlanEingabe::Quelle::Vorjahr},
      {"L", 3, &punkt, PlanEingabe::Quelle::Vorjahr},
      {"b", 3, &punkt, PlanEingabe::Quelle::Budget},
      {"B", 2, &punkt, std::nullopt},
      {"V", 1, &punkt, std::nullopt},
      {"x", 2, &punkt, std::nullopt},
      {"12abc", 2, &punkt, std::nullopt},
      {"", 2, &punkt, std::nullopt},
  };
  for (const Fall& f : faelle) {
    const auto e = PlanBetragLesen(f.text, f.modus, *f.format);
    // Whether a value was read is checked first; the raw amount is compared only for Betrag.
    ASSERT_EQ(e.has_value(), f.quelle.has_value()) << f.text;
    if (!e) continue;
    EXPECT_EQ(e->quelle, *f.quelle) << f.text;
    if (e->quelle == PlanEingabe::Quelle::Betrag) {
      EXPECT_EQ(e->betrag.Roh(), f.roh) << f.text;
    }
  }
}

TEST(PlanRechnung, CodesCopyThePriorYearAndTheBudget) {
  PlanungsSatz satz;
  for (int m = 1; m <= 12; ++m) satz.vorjahr[m - 1] = G(m), satz.budget[m - 1] = G(100 + m);
  ASSERT_FALSE(PlanEingabeAnwenden(satz, 2, 4, 6, {PlanEingabe::Quelle::Vorjahr, {}}, PeriodeVon(1, 12, 0)));
  // The estimate copies the budget as it stands after the line before; January and February were
  // not touched there, so they copy 101 and 102.
  ASSERT_FALSE(PlanEingabeAnwenden(satz, 3, 1, 2, {PlanEingabe::Quelle::Budget, {}}, PeriodeVon(1, 12, 0)));
  for (int m = 1; m <= 12; ++m) {
    EXPECT_EQ(satz.budget[m - 1], m >= 4 && m <= 6 ? G(m) : G(100 + m)) << m;
    EXPECT_EQ(satz.schaetzung[m - 1], m <= 2 ? satz.budget[m - 1] : G(0)) << m;
  }
}

TEST(PlanRechnung, ShareOfTheBudgetAndTheFixedWarning) {
  struct Fall {
    std::int64_t bisherRoh, budgetRoh;
    std::optional<std::int64_t> prozent;
  };
  // One complete month (January) of a January-to-January period.
  const Fall faelle[] = {
      {10000, 0, std::nullopt},       // no budget
      {99900, 10000, std::nullopt},   // 9.99 times the budget
      {99899, 10000, 999},            // just below: 998.99 % rounds to 999
      {0, 10000, std::nullopt},       // nothing so far
      {10000, 80000, 12},             // 12.5 % to the even neighbour
      {30000, 80000, 38},             // 37.5 %
      {-10000, 80000, std::nullopt},  // below 0
  };
  for (const Fall& f : faelle) {
    PlanungsSatz satz;
    satz.budget[0] = Geldbetrag::AusRoh(f.budgetRoh);
    std::array<Geldbetrag, 12> ist{};
    ist[0] = Geldbetrag::AusRoh(f.bisherRoh);
    EXPECT_EQ(PlanBlattRechnen(satz, ist, PeriodeVon(1, 1, 1), 0).prozent, f.prozent) << f.bisherRoh;
  }

  PlanungsSatz satz = Satz(0, 100, 100);
  // Estimate and budget are equal in every month here, so no warning is shown.
  EXPECT_FALSE(PlanBlattRechnen(satz, {}, PeriodeVon(1, 12, 0), 1).fixWarnung);
  satz.schaetzung[5] = Geldbetrag::AusRoh(satz.schaetzung[5].Roh() - 100);  // one cent less
  // A difference of one cent in one month raises the warning when the last argument is 1, but not
  // when it is 0.
  EXPECT_TRUE(PlanBlattRechnen(satz, {}, PeriodeVon(1, 12, 0), 1).fixWarnung);
  EXPECT_FALSE(PlanBlattRechnen(satz, {}, PeriodeVon(1, 12, 0), 0).fixWarnung);
}

}  // namespace
}  // namespace kalvio
