// The planning window's account on the sample accounting: the transfer of
// budgets into estimates with its questions, the last complete month, and
// the planning sheet on the recording printer (the print window's job keeps
// the accounting locked); memo lines that end at a blank or at the limit.
#include <gtest/gtest.h>

#include "../output/DruckBeispiel.h"
#include "frame/Fensternamen.h"
#include "output/DruckAbbrModell.h"
#include "planning/PlanBerichte.h"
#include "planning/PlanKonto.h"
#include "planning/PlanMemo.h"

namespace kalvio::test {
namespace {

TEST(PlanDruck, SheetOfTheShownAccountWithTheLockKept) {
  // Sales of 10,00 to 100,00 from 1 to 10 August.
  DruckUmgebung u(Verkaeufe(10));
  PlanBerichteEintragen(Berichte());
  ASSERT_TRUE(u.b.StrukturSperren().Ok());
  PlanKonto konto(u.programm, u.b);
  ASSERT_EQ(konto.KontoZeigen("8000"), 0);
  // German regional settings: a comma before the decimals.
  ASSERT_FALSE(konto.Eingeben(2, "1.234,50", 11, 2));
  ASSERT_FALSE(konto.Eingeben(3, "100", 12, 12));
  EXPECT_EQ(konto.Eingeben(2, "1234.50", 3, 3, true).text, TextUnzulaessigerBetrag);
  EXPECT_EQ(u.ui.Probleme(), "");

  bool gesperrt = true;
  std::optional<DruckErgebnis> ergebnis;
  u.programm.Fenster().Eintragen(fensternamen::DruckAbbrForm,
                                 {[&](const FensterAufruf&) {
                                    DruckHaken haken;
                                    haken.druckerOeffnen = [&] {
                                      return std::shared_ptr<Drucker>(&u.drucker, [](Drucker*) {});
                                    };
                                    haken.warten = [&] { gesperrt = gesperrt && u.b.StrukturGesperrt(); };
                                    DruckAbbrModell job(u.programm, u.b, haken);
                                    job.Laden();
                                    ergebnis = job.Ausfuehren();
                                  },
                                  {},
                                  {}});
  konto.Drucken();
  ASSERT_EQ(ergebnis, DruckErgebnis::Gedruckt);
  EXPECT_TRUE(gesperrt);
  EXPECT_TRUE(u.b.StrukturGesperrt());
  const auto zeilen = u.drucker.Zeilen();
  std::string alles;
  for (const std::string& z : zeilen) alles += z + "\n";
  // Jul ... Jun, the budget of November to February in whole units, the
  // actual 550,00 of August in the current column.
  EXPECT_LT(alles.find("Jul"), alles.find("Jun")) << alles;
  EXPECT_EQ(u.Zaehlen("1.235"), 4) << alles;
  EXPECT_EQ(u.Zaehlen("550,00"), 1) << alles;  // August, a month still to come
  EXPECT_EQ(u.Zaehlen("4.938"), 1) << alles;   // the budget's total
  EXPECT_EQ(u.Zaehlen("\xC3\x98"), 1) << alles;
  EXPECT_EQ(u.Zaehlen("412"), 1) << alles;  // the budget's monthly average, 4.938 / 12
  // The totals box: label and value on one line.
  EXPECT_EQ(u.Zaehlen("Total Sch\xC3\xA4tzung:"), 1) << alles;
  for (const std::string& z : zeilen) {
    if (z.find("Total Sch\xC3\xA4tzung:") != std::string::npos) {
      EXPECT_NE(z.find("100"), std::string::npos) << z;
    }
  }
}

TEST(PlanKonto, BudgetsBecomeEstimatesAskingWhereAnEstimateWouldBeLost) {
  DruckUmgebung u(Verkaeufe(1));
  PlanKonto miete(u.programm, u.b), umsatz(u.programm, u.b);
  ASSERT_EQ(miete.KontoZeigen("6000"), 0);
  ASSERT_EQ(umsatz.KontoZeigen("8000"), 0);
  ASSERT_FALSE(miete.Eingeben(2, "100", 7, 6));
  ASSERT_FALSE(umsatz.Eingeben(2, "500", 7, 6));
  ASSERT_FALSE(umsatz.Eingeben(3, "7", 1, 1));
  const auto schaetzung = [&](int k) { return PlanSatzLesen(u.programm, u.b, k).schaetzung; };
  std::vector<int> gefragt;
  const auto antwort = [&](UebernahmeAntwort a) {
    return [&gefragt, a](int k) {
      gefragt.push_back(k);
      return a;
    };
  };

  // "No" keeps the sales' estimate; rent and material had none and are not asked about.
  EXPECT_EQ(Budgetuebernahme(u.programm, u.b, antwort(UebernahmeAntwort::Nein)), 2);  // rent and material
  EXPECT_EQ(gefragt, std::vector<int>{Umsatz});
  EXPECT_EQ(schaetzung(Miete), PlanSatzLesen(u.programm, u.b, Miete).budget);
  EXPECT_EQ(schaetzung(Umsatz)[0], Geldbetrag::AusRoh(70000));
  EXPECT_EQ(schaetzung(Umsatz)[1], Geldbetrag());

  // Now the rent has an estimate too: "all" answers both.
  gefragt.clear();
  EXPECT_EQ(Budgetuebernahme(u.programm, u.b, antwort(UebernahmeAntwort::Alle)), 3);
  EXPECT_EQ(gefragt, std::vector<int>{Miete});
  EXPECT_EQ(schaetzung(Umsatz), PlanSatzLesen(u.programm, u.b, Umsatz).budget);

  // "Cancel" ends at the first question.
  ASSERT_FALSE(miete.Eingeben(3, "1", 7, 7));
  EXPECT_EQ(Budgetuebernahme(u.programm, u.b, antwort(UebernahmeAntwort::Abbrechen)), 0);
  EXPECT_EQ(schaetzung(Miete)[6], Geldbetrag::AusRoh(10000));
  EXPECT_EQ(u.ui.Probleme(), "");
}

TEST(PlanKonto, LastCompleteMonthOnlyWithinThePeriod) {
  DruckUmgebung u(Verkaeufe(1));
  // A period of July to March.
  u.b.endMonat = 3;
  EXPECT_EQ(LetzterMonatAuswahl(u.b.PeriodeHolen()), (std::vector<int>{0, 7, 8, 9, 10, 11, 12, 1, 2, 3}));
  EXPECT_FALSE(LetztenMonatSetzen(u.b, 5));
  EXPECT_FALSE(u.b.strukturGeaendert);
  EXPECT_TRUE(LetztenMonatSetzen(u.b, 2));
  EXPECT_TRUE(u.b.strukturGeaendert);
  EXPECT_EQ(u.b.letzterVollerMonatText, "2");
  // A month outside the period, as an older file may hold it, counts as none.
  u.b.letzterVollerMonat = 5;
  EXPECT_EQ(u.b.PeriodeHolen().letzterVollerMonat, 0);
  PlanKonto umsatz(u.programm, u.b);
  ASSERT_EQ(umsatz.KontoZeigen("8000"), 0);
  EXPECT_FALSE(umsatz.Eingeben(3, "5", 7, 3));
  EXPECT_EQ(u.ui.Probleme(), "");
}

TEST(PlanDruck, MemoLinesEndAtABlankOrAtTheLimit) {
  const auto zeichen = [](std::string_view s) { return static_cast<int>(s.size()) * 100; };
  struct Fall {
    std::string text;
    std::vector<std::string> zeilen;
  } const faelle[] = {
      {"ab\r\ncd", {"ab", "cd"}},
      {"aaaa bbbb cccc", {"aaaa ", "bbbb ", "cccc"}},  // limit 500: five characters
      {"abcde fgh", {"abcde", "fgh"}},                 // the blank after a full line is dropped
      {"abcdefghijkl", {"abcde", "fghij", "kl"}},      // no blank: cut at the limit
      {"", {""}},
  };
  for (const Fall& f : faelle) EXPECT_EQ(MemoZeilen(f.text, zeichen, 500), f.zeilen) << f.text;
}

}  // namespace
}  // namespace kalvio::test
