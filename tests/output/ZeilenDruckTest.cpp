// The print renderer's own rules, on a plan of two columns.
#include "output/ZeilenDruck.h"

#include <gtest/gtest.h>

#include "DruckBeispiel.h"

namespace kalvio::test {
namespace {

TEST(ZeilenDruck, BuchungstextWirdGekuerztSummentextNicht) {
  DruckUmgebung u({});
  Druckauftrag auftrag = u.Auftrag();
  ASSERT_TRUE(DruckSchrift(auftrag, "Arial", 9));
  DruckPlan plan;
  plan.spalten = {{.feld = 0, .spalte = 2, .breite = 600}, {.feld = 1, .spalte = 40, .format = FormatNummer}};
  ZeilenDruck druck(auftrag, plan, {}, [] { return 0; });
  const std::string lang = "Total partidas pendientes periodo:";
  BerichtZeile buchung{ZeilenArt::Buchung, {lang, std::int64_t{7}}, false};
  BerichtZeile summe{ZeilenArt::Summe, {lang, std::int64_t{0}}, false};
  EXPECT_TRUE(druck.Zeile(buchung));
  EXPECT_TRUE(druck.Zeile(summe));

  const std::vector<std::string> zeilen = u.drucker.Zeilen();
  ASSERT_EQ(zeilen.size(), 2u);
  const std::string trenner = "¦ ";
  ASSERT_TRUE(zeilen[0].starts_with(trenner) && zeilen[0].ends_with(trenner + "7"));
  const std::string gekuerzt = zeilen[0].substr(trenner.size(), zeilen[0].size() - 2 * trenner.size() - 1);
  EXPECT_FALSE(gekuerzt.empty());
  EXPECT_LT(gekuerzt.size(), lang.size());
  EXPECT_TRUE(lang.starts_with(gekuerzt));
  EXPECT_LT(u.drucker.TextBreite(gekuerzt), 600);
  EXPECT_EQ(zeilen[1], "¦ " + lang + "¦ ");
}

// Columns closer than their widths (a narrow font): a right-aligned value
// still ends one blank before the separator of the next column.
TEST(ZeilenDruck, BetragBeruehrtDenNaechstenTrennerNicht) {
  DruckUmgebung u({});
  Druckauftrag auftrag = u.Auftrag();
  ASSERT_TRUE(DruckSchrift(auftrag, "Arial", 10));
  DruckPlan plan;
  for (const auto& [feld, spalte] : {std::pair{0, 2}, {1, 14}, {2, 26}})
    plan.spalten.push_back(
        {.feld = std::size_t(feld), .spalte = spalte, .breite = 1300, .ausrichtung = Ausrichtung::Rechts});
  plan.spalten.back().trenner = false;
  plan.spalten.back().vor = std::string(TrennZeichen);
  ZeilenDruck druck(auftrag, plan, {}, [] { return 0; });
  EXPECT_TRUE(druck.Zeile({ZeilenArt::Buchung, {"6.052,03", "350,00", "1,00"}, false}));

  std::vector<const DruckOperation*> texte = u.drucker.Texte();
  std::erase_if(texte, [](const DruckOperation* op) { return op->text.find_first_not_of(" ") == std::string::npos; });
  ASSERT_EQ(texte.size(), 6u);  // separator, value, separator, value, separator, value
  const int blank = u.drucker.TextBreite(" ");
  for (std::size_t i = 1; i + 1 < texte.size(); i += 2) {
    const DruckOperation& wert = *texte[i];
    const DruckOperation& trenner = *texte[i + 1];
    ASSERT_TRUE(trenner.text.starts_with(TrennZeichen)) << trenner.text;
    EXPECT_LE(wert.x + u.drucker.TextBreite(wert.text) + blank, trenner.x) << wert.text;
  }
}

}  // namespace
}  // namespace kalvio::test

namespace kalvio::test {
namespace {

struct Plan {
  DruckUmgebung u{{}};
  Druckauftrag auftrag = u.Auftrag();
  int koepfe = 0;

  void Drucken(const DruckPlan& plan, const std::vector<BerichtZeile>& zeilen) {
    ASSERT_TRUE(DruckSchrift(auftrag, "Arial", 10));
    ZeilenDruck druck(auftrag, plan, {}, [this] {
      ++koepfe;
      return 0;
    });
    druck.Kopf();
    druck.Drucken(zeilen);
  }
  const DruckOperation* Text(const std::string& text) const { return u.Text(text); }
};

BerichtZeile Zeile(ZeilenArt art, std::vector<BerichtWert> werte) { return {art, std::move(werte), false}; }

// Headings in bold with their own texts only; rules by the plan's kind;
// empty rows as the plan says, never at the top of a page.
TEST(ZeilenDruck, UeberschriftenRegelnUndLeerzeilenNachPlan) {
  DruckPlan plan;
  plan.spalten = {{.feld = 0, .spalte = 5, .trenner = false}, {.feld = 1, .spalte = 30, .trenner = false, .vor = "|"}};
  plan.gruppe = 0;
  plan.leer = LeerDruck::Leerzeile;
  plan.regel = DruckRegel{10, "-", "=", 0, 0};
  Plan p;
  p.Drucken(plan,
            {Zeile(ZeilenArt::Leer, {}), Zeile(ZeilenArt::Titel, {std::string("KOPF")}), Zeile(ZeilenArt::Leer, {}),
             Zeile(ZeilenArt::Buchung, {std::string("a"), std::string("b")}), Zeile(ZeilenArt::Trenner, {}),
             Zeile(ZeilenArt::Summe, {std::string("t"), {}}), Zeile(ZeilenArt::Doppelt, {})});
  const auto zeilen = p.u.drucker.Zeilen();
  ASSERT_EQ(zeilen.size(), 5u);
  EXPECT_EQ(zeilen[0], "KOPF");  // the empty row before it was the page's first
  EXPECT_TRUE(p.Text("KOPF")->schrift.fett);
  EXPECT_FALSE(p.Text("a")->schrift.fett);
  EXPECT_EQ(zeilen[1], "a|b");
  EXPECT_EQ(p.Text("a")->y - p.Text("KOPF")->y, 2 * p.u.drucker.TextHoehe());
  EXPECT_EQ(zeilen[2], "-");
  EXPECT_EQ(p.Text("-")->x, p.u.drucker.SpaltenX(10));
  EXPECT_EQ(zeilen[3], "t|");  // a total prints the column's mark without a value
  EXPECT_EQ(zeilen[4], "=");
}

// A rule of the shortest run at least so wide, ending at its width; a
// column at 0 continues where the one before ended; a column only with a
// value.
TEST(ZeilenDruck, RegellaengeFortsetzungUndSpalteNurMitWert) {
  DruckPlan plan;
  plan.spalten = {{.feld = 0, .spalte = 10, .trenner = false, .breite = 1300, .ausrichtung = Ausrichtung::Rechts},
                  {.feld = 1, .spalte = 0, .trenner = false, .vor = "  ", .nurMitWert = true},
                  {.feld = 2, .spalte = 40, .nurMitWert = true}};
  plan.gruppe = 0;
  plan.regel = DruckRegel{10, "_", "=", 1250, 1300};
  Plan p;
  p.Drucken(plan, {Zeile(ZeilenArt::Trenner, {}), Zeile(ZeilenArt::Buchung, {std::string("123"), std::string("USD")}),
                   Zeile(ZeilenArt::Buchung, {std::string("456"), {}, std::string("x")})});
  const DruckOperation* regel = p.u.drucker.Texte().front();
  const int breite = p.u.drucker.TextBreite(regel->text);
  EXPECT_GE(breite, 1250);
  EXPECT_LT(p.u.drucker.TextBreite(regel->text.substr(1)), 1250);
  EXPECT_EQ(regel->x + breite, p.u.drucker.SpaltenX(10) + 1300);
  const DruckOperation* usd = p.Text("USD");
  ASSERT_NE(usd, nullptr);
  EXPECT_EQ(usd->x, p.u.drucker.SpaltenX(10) + 1300 + p.u.drucker.TextBreite("  "));
  const auto zeilen = p.u.drucker.Zeilen();
  EXPECT_EQ(zeilen[1], "123  USD");
  EXPECT_EQ(zeilen[2], "456\xC2\xA6 x");  // the separator of the third column only where it has a value
}

// A row that carries a page limit turns the page once printed at or below it.
TEST(ZeilenDruck, SeitengrenzeEinerZeile) {
  DruckPlan plan;
  plan.spalten = {{.feld = 0, .spalte = 5, .trenner = false}};
  plan.gruppe = 0;
  plan.seitenGrenzeFeld = 1;
  plan.freiZeilen = 2;
  std::vector<BerichtZeile> zeilen;
  for (int i = 0; i < 40; ++i)
    zeilen.push_back(Zeile(ZeilenArt::Buchung, {std::string("z") + std::to_string(i), std::int64_t{2000}}));
  Plan p;
  p.Drucken(plan, zeilen);
  const int hoehe = p.u.drucker.TextHoehe();
  // Rows from the top: the page turns after the row printed at 2000 or lower.
  const int jeSeite = (2000 + hoehe - 1) / hoehe;
  EXPECT_EQ(p.Text("z" + std::to_string(jeSeite - 1))->seite, 1);
  EXPECT_EQ(p.Text("z" + std::to_string(jeSeite))->seite, 2);
  EXPECT_EQ(p.koepfe, p.u.drucker.Seiten());
}

}  // namespace
}  // namespace kalvio::test
