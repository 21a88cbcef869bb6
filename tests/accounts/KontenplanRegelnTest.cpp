/*
 * Tests how chart-of-accounts rules are derived and checked. Plan builds a KontenTabelle from
 * short lines. AbgeleiteteWerteBerechnen derives class boundaries, special lines and level usage
 * from it, and AbgeleiteteWerteSetzen stores them back into the table. KontenplanPruefen,
 * KlassenBereiche, KlassenReihenfolgePruefen and ArtBlockSuchen report broken rules. Positions are
 * 1-based and count blank lines, so every expected index below is a position in the Plan list.
 */
#include "accounts/KontenplanRegeln.h"
#include "accounts/Textnummern.h"

#include <gtest/gtest.h>

#include <initializer_list>

namespace kalvio {
namespace {

// One chart line as number, level and kind.
struct Zeile {
  std::int32_t nr;
  int stufe;
  int art;
};

// A chart from (number, level, kind) lines; names and types follow.
KontenTabelle Plan(std::initializer_list<Zeile> zeilen) {
  KontenTabelle t;
  for (const Zeile& z : zeilen) {
    // The count grows before the skip, so a blank line still takes its position and the lines
    // after it keep their numbers.
    ++t.anzahlKonten;
    // Level 0 with kind 0 marks a blank line, and its row keeps the table's default contents.
    if (z.stufe == 0 && z.art == 0) continue;
    // The first line goes to t[1], so positions start at 1.
    KontoZeile& k = t[t.anzahlKonten];
    k.kontoNr = z.nr;
    k.kontoBezeichnung = "Konto " + std::to_string(z.nr);
    k.kontoStufe = z.stufe;
    // The type follows the level, so only lines at StufeDetailkonto become TypDetail; a type that
    // contradicts its level has to be set by hand afterwards.
    k.kontoTyp = z.stufe == StufeDetailkonto ? TypDetail : TypGruppe;
    k.kontoArt = z.art;
  }
  return t;
}

// Placed inside a list to leave a blank position there.
const Zeile Leer{0, 0, 0};

TEST(KontenplanRegeln, DerivesTheClassBoundariesOfAChart) {
  const KontenTabelle t = Plan({
      {0, 1, ArtAktivum},          // 1
      {1000, 4, ArtAktivum},       // 2
      {1100, 4, ArtDebitor},       // 3
      {1101, 4, ArtDebitor},       // 4
      {1090, 4, ArtSammel},        // 5: between the classes
      {0, 1, ArtPassivum},         // 6
      {2000, 4, ArtKreditor},      // 7
      {2800, 4, ArtStartkapital},  // 8
      {0, 1, ArtAufwand},          // 9
      {6000, 4, ArtAufwand},       // 10
      Leer,                        // 11
      {0, 1, ArtErtrag},           // 12
      {3000, 4, ArtErtrag},        // 13
  });
  const AbgeleiteteWerte w = AbgeleiteteWerteBerechnen(t);
  EXPECT_EQ(w.klassenGrenzen, (std::array<int, 12>{1, 5, 6, 8, 9, 10, 12, 13, 3, 4, 7, 7}));
  // The positions of the one collective line and the one Startkapital line.
  EXPECT_EQ(w.sammelKontoIndex, 5);
  EXPECT_EQ(w.startKapitalIndex, 8);
  // 0 because both a Debitor and a Kreditor line exist; the level test below gets 1 where none
  // does.
  EXPECT_EQ(w.keineDebitoren, 0);
  EXPECT_EQ(w.keineKreditoren, 0);
  // Levels 1 and 4 serve every class; levels 2 and 3 none.
  EXPECT_EQ(w.stufeNichtVerwendbar, (std::array<int, 4>{0, 1, 1, 0}));
  // Every level in use appears in all four classes here.
  EXPECT_TRUE(w.stufenNichtInAllenKlassen.empty());
  // The same chart breaks no rule at all.
  EXPECT_TRUE(KontenplanPruefen(t).empty());

  KontenTabelle gesetzt = t;
  // Once the derived values are set, the table answers class and boundary queries itself; position
  // 5, the collective line, counts as assets.
  AbgeleiteteWerteSetzen(gesetzt, w);
  EXPECT_EQ(gesetzt.KlasseNachPosition(5), Kontenklasse::Aktiven);
  EXPECT_EQ(gesetzt.KlassenGrenze(GrenzeKreditorenEnde), 7);
}

TEST(KontenplanRegeln, ACollectiveLineJoinsTheClassNextToIt) {
  struct Fall {
    const char* wo;
    KontenTabelle plan;
    std::array<int, 8> grenzen;
  };
  // Each case moves the one collective line. Before the assets it joins the class after it, and
  // after liabilities or after revenues it joins the class before it. A class missing from the
  // chart gets 0, 0, and at the end of a chart without revenues the collective line joins no
  // class. Only the first eight boundaries, those of the four classes, are compared.
  const Fall faelle[] = {
      {"before the assets",
       Plan({{1090, 4, ArtSammel},
             {1000, 4, ArtAktivum},
             {2000, 4, ArtPassivum},
             {6000, 4, ArtAufwand},
             {3000, 4, ArtErtrag}}),
       {1, 2, 3, 3, 4, 4, 5, 5}},
      {"between liabilities and expenses",
       Plan({{1000, 4, ArtAktivum},
             {2000, 4, ArtPassivum},
             {1090, 4, ArtSammel},
             {6000, 4, ArtAufwand},
             {3000, 4, ArtErtrag}}),
       {1, 1, 2, 3, 4, 4, 5, 5}},
      {"last line of the chart",
       Plan({{1000, 4, ArtAktivum},
             {2000, 4, ArtPassivum},
             {6000, 4, ArtAufwand},
             {3000, 4, ArtErtrag},
             {1090, 4, ArtSammel}}),
       {1, 1, 2, 2, 3, 3, 4, 5}},
      {"last line of a chart without revenues",
       Plan({{1000, 4, ArtAktivum}, {6000, 4, ArtAufwand}, {1090, 4, ArtSammel}}),
       {1, 1, 0, 0, 2, 2, 0, 0}},
  };
  for (const Fall& fall : faelle) {
    const auto g = AbgeleiteteWerteBerechnen(fall.plan).klassenGrenzen;
    // The case name in the failure message tells which case failed.
    EXPECT_EQ((std::array<int, 8>{g[0], g[1], g[2], g[3], g[4], g[5], g[6], g[7]}), fall.grenzen) << fall.wo;
  }
}

TEST(KontenplanRegeln, GroupLevelsMustServeAllFourClasses) {
  // Level 2 appears only in the assets class.
  const KontenTabelle t = Plan({
      {0, 1, ArtAktivum},
      {0, 2, ArtAktivum},
      {1000, 4, ArtAktivum},  // level 2 only among the assets
      {0, 1, ArtPassivum},
      {2000, 4, ArtPassivum},
      {0, 1, ArtAufwand},
      {6000, 4, ArtAufwand},
      {0, 1, ArtErtrag},
      {3000, 4, ArtErtrag},
  });
  const AbgeleiteteWerte w = AbgeleiteteWerteBerechnen(t);
  // Level 2 is reported as missing from some classes, while stufeNichtVerwendbar marks levels 2
  // and 3 just as in the chart without level 2.
  EXPECT_EQ(w.stufenNichtInAllenKlassen, std::vector<int>{2});
  EXPECT_EQ(w.stufeNichtVerwendbar, (std::array<int, 4>{0, 1, 1, 0}));
  // With no Debitor or Kreditor line at all, both flags are set.
  EXPECT_EQ(w.keineDebitoren, 1);
  EXPECT_EQ(w.keineKreditoren, 1);
}

TEST(KontenplanRegeln, FindsEveryBrokenRuleOfASavedChart) {
  struct Fall {
    const char* was;
    KontenTabelle plan;
    std::vector<Regelverstoss> verstoesse;
  };
  // Plan cannot build these two charts, so they are edited afterwards: one gets a cleared name,
  // the other a group type on a detail-level line.
  KontenTabelle ohneName = Plan({{1000, 4, ArtAktivum}});
  ohneName[1].kontoBezeichnung.clear();
  KontenTabelle typFalsch = Plan({{1000, 4, ArtAktivum}});
  typFalsch[1].kontoTyp = TypGruppe;
  // Each expected violation is a pair. The first value changes with the rule broken, and the
  // second is the position reported: the second of two duplicates, the first line of a broken
  // block, or 0 for a class order that names no line. A blank line, a heading without a number and
  // a collective line before the assets all pass.
  const Fall faelle[] = {
      {"sound", Plan({{1000, 4, ArtAktivum}, Leer, {0, 2, ArtAktivum}, {0, 1, ArtPassivum}}), {}},
      {"same number twice", Plan({{1000, 4, ArtAktivum}, {1000, 4, ArtAktivum}}), {{1, 2}}},
      {"posting account without number", Plan({{0, 4, ArtAktivum}}), {{2, 1}}},
      {"number too large", Plan({{1000000, 4, ArtAktivum}}), {{2, 1}}},
      {"type against level", std::move(typFalsch), {{3, 1}}},
      {"Debitor as a heading", Plan({{0, 2, ArtDebitor}}), {{3, 1}}},
      {"no name", std::move(ohneName), {{4, 1}}},
      {"no kind", Plan({{1000, 4, ArtKeine}}), {{4, 1}}},
      {"expenses before liabilities", Plan({{6000, 4, ArtAufwand}, {2000, 4, ArtPassivum}}), {{5, 0}}},
      {"a collective line may stand anywhere", Plan({{1090, 4, ArtSammel}, {1000, 4, ArtAktivum}}), {}},
      {"Debitor block broken",
       Plan({{1100, 4, ArtDebitor}, {1000, 4, ArtAktivum}, Leer, {1101, 4, ArtDebitor}}),
       {{6, 1}}},
      {"two collective lines", Plan({{1090, 4, ArtSammel}, {1091, 4, ArtSammel}}), {{7, 2}}},
  };
  for (const Fall& fall : faelle) EXPECT_EQ(KontenplanPruefen(fall.plan), fall.verstoesse) << fall.was;
}

TEST(KontenplanRegeln, ReportsWhatTheEditorShows) {
  const KontenTabelle zweiStartkapital =
      Plan({{2000, 4, ArtPassivum}, {2800, 4, ArtStartkapital}, {2801, 4, ArtStartkapital}});
  // With two Startkapital lines, the error names the second one at position 3, and the range in
  // klassen[1] still spans 1..3.
  const KlassenBereicheErgebnis b = KlassenBereiche(zweiStartkapital);
  EXPECT_EQ(b.fehlerText, TextNurEinStartkapitalkonto);
  EXPECT_EQ(b.fehlerZeile, 3);
  EXPECT_EQ(b.klassen[1], (Zeilenbereich{1, 3}));

  // Revenues before assets give the order error text, and the right order gives 0.
  EXPECT_EQ(KlassenReihenfolgePruefen(KlassenBereiche(Plan({{3000, 4, ArtErtrag}, {1000, 4, ArtAktivum}})).klassen),
            TextFalscheKlassenReihenfolge);
  EXPECT_EQ(KlassenReihenfolgePruefen(KlassenBereiche(Plan({{1000, 4, ArtAktivum}, {3000, 4, ArtErtrag}})).klassen), 0);

  // The Kreditor block runs from its first to its last Kreditor line, 1..3, and is not contiguous
  // because the liabilities line at 2 splits it.
  const ArtBlock kreditoren =
      ArtBlockSuchen(Plan({{2000, 4, ArtKreditor}, {2100, 4, ArtPassivum}, {2001, 4, ArtKreditor}}), ArtKreditor);
  EXPECT_EQ(kreditoren.bereich, (Zeilenbereich{1, 3}));
  EXPECT_FALSE(kreditoren.zusammenhaengend);
}

}  // namespace
}  // namespace kalvio
