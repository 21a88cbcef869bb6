/*
 * Tests how amounts are formatted, read back and rounded in the three display modes (two decimals,
 * whole numbers, three decimals), with German and English number formats. The raw value of
 * Geldbetrag keeps four decimals, as the raw cases show: 10050 is 1.005. Pictures are adapted to
 * the mode, entry and export texts leave out grouping, and the two rounding functions treat
 * negative halves differently.
 */
#include "base/Betraege.h"

#include <gtest/gtest.h>

#include <limits>
#include <optional>

namespace kalvio {
namespace {

// The decimal separator comes first and the grouping separator second, as "1.234,568" under the
// German format shows.
const Zahlformat kDeutsch{",", "."};
const Zahlformat kEnglisch{".", ","};

Geldbetrag G(double wert) { return *Geldbetrag::AusDouble(wert); }

TEST(BetragsFormat, AdaptsThePictureToTheDisplaySetting) {
  struct Fall {
    const char* bild;
    int darstellung;
    const char* ergebnis;
  };
  // In whole-number mode the decimals go and the picture is regrouped with at least ten digit
  // positions; pictures of 14 to 16 characters keep three fewer digits than they have, and 17
  // characters give an empty result.
  const Fall faelle[] = {
      {"##,###,##0.00", ZweiDezimalen, "##,###,##0.00"},
      {"##,###,##0.00", Ganzzahlig, "#,###,###,##0"},
      {"#########0.00", Ganzzahlig, "#,###,###,##0"},
      {"#######0.00", Ganzzahlig, "#,###,###,##0"},
      {"##,###,##0", Ganzzahlig, "#,###,###,##0"},
      {"##############", Ganzzahlig, "##,###,###,##0"},
      {"###############", Ganzzahlig, "###,###,###,##0"},
      {"################", Ganzzahlig, "#,###,###,###,##0"},
      {"#################", Ganzzahlig, ""},
      {"#######0.00", DreiDezimalen, "##,###,###,##0.000"},
      {"##,###,##0", DreiDezimalen, "##,###,###,##0.000"},
  };
  for (const auto& fall : faelle) {
    EXPECT_EQ(BetragsFormat(fall.bild, fall.darstellung), fall.ergebnis) << fall.bild << " " << fall.darstellung;
  }
}

TEST(BetragsFormat, ExportPicturesNeverGroupThousands) {
  for (int darstellung : {ZweiDezimalen, Ganzzahlig, DreiDezimalen}) {
    const std::string bild = ExportBetragsFormat("#######0.00", darstellung);
    EXPECT_EQ(bild.find(','), std::string::npos) << darstellung;
    EXPECT_EQ(ZahlFormatieren(G(1234567.5).Roh(), bild, kEnglisch).find(','), std::string::npos);
  }
  // 1234567.5 rounds half up to 1234568 and, without grouping, comes out as one run of digits.
  EXPECT_EQ(ZahlFormatieren(G(1234567.5).Roh(), ExportBetragsFormat("#######0.00", Ganzzahlig), kEnglisch), "1234568");
}

TEST(BetragsFormat, WholeNumberModeShowsEntryAmountsGrouped) {
  // Whole-number mode groups even though the picture has none, so 1234.56 shows as "1,235";
  // two-decimal mode keeps the ungrouped picture.
  EXPECT_EQ(BetragZeigen(G(1234.56), "#########0.00", Ganzzahlig, kEnglisch), "1,235");
  EXPECT_EQ(BetragZeigen(G(1234.56), "#########0.00", ZweiDezimalen, kDeutsch), "1234,56");
  EXPECT_EQ(BetragZeigen(G(1234.5678), "##,###,##0.00", DreiDezimalen, kDeutsch), "1.234,568");
}

TEST(EingabeFormat, FormatsForAnEntryFieldWithoutGrouping) {
  struct Fall {
    const char* text;
    int darstellung;
    const char* ergebnis;
  };
  // Zero in whole-number mode and the unknown mode 7 give an empty text; text that is no number
  // comes back unchanged.
  const Fall faelle[] = {
      {"1234,5", ZweiDezimalen, "1234,50"}, {"1.234", Ganzzahlig, "1234"}, {"0", Ganzzahlig, ""},
      {"12,3456", DreiDezimalen, "12,346"}, {"abc", ZweiDezimalen, "abc"}, {"5", 7, ""},
  };
  for (const auto& fall : faelle) {
    EXPECT_EQ(EingabeFormat(fall.text, fall.darstellung, kDeutsch), fall.ergebnis) << fall.text;
  }
  EXPECT_EQ(EingabeFormat(G(-0.5), ZweiDezimalen, kEnglisch), "-0.50");
}

TEST(BetragLesen, ReadsTheRegionalFormatOrShowsWhatItTook) {
  struct Fall {
    const char* eingabe;
    std::optional<double> wert;
    const char* textDanach;
  };
  // The text is passed by reference: a good reading leaves it as typed, spaces included, while a
  // failed one replaces it with what was taken, "12" of "12abc", or "0" when nothing was.
  const Fall faelle[] = {
      {"1.234,50", 1234.5, "1.234,50"},
      {"-0,01", -0.01, "-0,01"},
      {" 17 ", 17, " 17 "},
      {"12abc", std::nullopt, "12"},
      {"1.5", std::nullopt, "1,5"},  // a point is no decimal separator here
      {"", std::nullopt, "0"},
      {"abc", std::nullopt, "0"},
      {"99999999999999999999", std::nullopt, "0"},  // out of range: nothing overflows
  };
  for (const auto& fall : faelle) {
    std::string text = fall.eingabe;
    const auto wert = BetragLesen(text, kDeutsch);
    if (fall.wert) {
      ASSERT_TRUE(wert.has_value()) << fall.eingabe;
      EXPECT_EQ(*wert, G(*fall.wert)) << fall.eingabe;
    } else {
      EXPECT_EQ(wert, std::nullopt) << fall.eingabe;
    }
    EXPECT_EQ(text, fall.textDanach) << fall.eingabe;
  }
}

TEST(BetragRunden, RoundsHalvesUpInEveryMode) {
  struct Fall {
    double betrag;
    int darstellung;
    double ergebnis;
  };
  // Halves go up toward larger values, so -1.005 becomes -1.00 and -2.5 becomes -2; mode 9 rounds
  // nothing.
  const Fall faelle[] = {
      {1.005, ZweiDezimalen, 1.01},
      {-1.005, ZweiDezimalen, -1.00},
      {1.0049, ZweiDezimalen, 1.00},
      {-1.0051, ZweiDezimalen, -1.01},
      {2.5, Ganzzahlig, 3},
      {-2.5, Ganzzahlig, -2},
      {-2.5001, Ganzzahlig, -3},
      {1.0005, DreiDezimalen, 1.001},
      {-1.0005, DreiDezimalen, -1.000},
      {1.2345, 9, 1.2345},
  };
  for (const auto& fall : faelle) {
    EXPECT_EQ(BetragRunden(G(fall.betrag), fall.darstellung), G(fall.ergebnis))
        << fall.betrag << " in mode " << fall.darstellung;
  }
  // The largest amount stays as it is here, while AnteilRunden of it times one in two-decimal mode
  // drops to kMax - 7.
  EXPECT_EQ(BetragRunden(Geldbetrag::Max(), ZweiDezimalen), Geldbetrag::Max());
}

// The ends of the range: the product of the largest amount and a factor of
// twenty digits, factors far beyond or below any unit; halves up in
// magnitude, also at four decimals.
TEST(AnteilRunden, ExactAtTheEndsOfTheRange) {
  constexpr auto kMax = Geldbetrag::Max().Roh();
  constexpr auto kVielZiffern = std::numeric_limits<std::uint64_t>::max();
  struct Fall {
    std::int64_t roh;
    Dezimalzahl faktor;
    int darstellung;
    std::optional<std::int64_t> ergebnis;
  };
  // A factor is ziffern times ten to the exponent, so {5, -1} is 0.5, and a raw 1 times it is half
  // a raw unit, which goes up to 1. AnteilRunden works on the magnitude: raw -25000 is -2.5 and
  // yields a positive 3, unlike BetragRunden.
  const Fall faelle[] = {
      {10050, {1, -2}, ZweiDezimalen, 100},     // 1.005 x 0.1: 0.1005, below the half of a cent
      {-25000, {1, 0}, Ganzzahlig, 30000},      // |-2.5|: the half goes up
      {1, {5, -1}, 9, 1},                       // half a ten-thousandth
      {kMax, {1, 0}, 9, kMax},                  // unchanged without a unit
      {kMax, {1, 0}, ZweiDezimalen, kMax - 7},  // ...77.5807 to ...77.58
      {kMax, {2, 0}, ZweiDezimalen, std::nullopt},
      {1, {1, 300}, ZweiDezimalen, std::nullopt},
      {kMax, {1, -300}, ZweiDezimalen, 0},
      {kMax, {kVielZiffern, -19}, ZweiDezimalen, std::nullopt},  // 1.8 x the largest amount
      // (2^63 - 1) x (2^64 - 1): a product of 127 bits, 170141183460469.2...
      {kMax, {kVielZiffern, -20}, Ganzzahlig, 170141183460469'0000},
      {kMax, {kVielZiffern, -40}, ZweiDezimalen, 0},
      {0, {kVielZiffern, 300}, ZweiDezimalen, 0},
  };
  // An empty result means the product left the range; zero times even a factor of ten to the 300th
  // is still 0.
  for (const Fall& f : faelle) {
    const auto ergebnis = AnteilRunden(Geldbetrag::AusRoh(f.roh), f.faktor, f.darstellung);
    EXPECT_EQ(ergebnis ? std::optional(ergebnis->Roh()) : std::nullopt, f.ergebnis)
        << f.roh << " x " << f.faktor.ziffern << "e" << f.faktor.exponent << " in mode " << f.darstellung;
  }
}

// Stored texts take a comma or a point as decimal separator; shown again they follow the regional
// format without grouping, so 1234.7 is "1235" in whole-number mode, where BetragZeigen would
// group.
TEST(KommaZuPunkt, StoredAmountTextsShowInTheCurrentMode) {
  EXPECT_EQ(KommaZuPunkt("1,5,6"), "1.5.6");
  EXPECT_EQ(GespeicherterBetrag("12,5"), G(12.5));
  EXPECT_EQ(GespeicherterBetrag("7.7"), G(7.7));
  EXPECT_EQ(GespeichertenBetragZeigen("12,5", ZweiDezimalen, kDeutsch), "12,50");
  EXPECT_EQ(GespeichertenBetragZeigen("1234.7", Ganzzahlig, kDeutsch), "1235");
  EXPECT_EQ(GespeichertenBetragZeigen("1234.7", DreiDezimalen, kEnglisch), "1234.700");
}

}  // namespace
}  // namespace kalvio
