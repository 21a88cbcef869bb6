/*
 * Checks the rules behind automatic template kinds. A typed percentage becomes the effective rate
 * a kind stores, and some combinations yield no rate at all. The typed percentage comes back from
 * the stored rate with the kind's rounding. The tests also cover which kind numbers are automatic,
 * discounts or linkable, which label each uses, and how a template's amount field and account text
 * are read.
 */
#include "posting/AutomatikArten.h"

#include <gtest/gtest.h>

#include <cmath>

namespace kalvio {
namespace {

TEST(AutomatikArtenTest, EffectiveRateByKindAndRatesThatCannotWork) {
  struct Fall {
    int art;
    double p;
    std::optional<double> r;
  };
  // Gross kinds divide by 100 + p, so 7.5 gives 750 / 107.5, and net discounts divide by 100 - p,
  // so 2 gives 200 / 98. Saldosteuer, user net and gross discounts keep p unchanged. No rate
  // results when the divisor is zero or has the other sign (100 - 150, 100 - 250), for NaN, or for
  // kinds 0 and 1.
  const Fall faelle[] = {
      {VorlageVorsteuer, 7.5, 750.0 / 107.5},
      {VorlageMwSt, 7.5, 750.0 / 107.5},
      {VorlageBenutzerBrutto, 8, 800.0 / 108},
      {VorlageSaldosteuer, 6.1, 6.1},
      {VorlageBenutzerNetto, 8, 8},
      {VorlageGewSkontiNetto, 2, 200.0 / 98},
      {VorlageErhSkontiNetto, 2, 200.0 / 98},
      {VorlageGewSkontiBrutto, 2, 2},
      {VorlageErhSkontiBrutto, 3, 3},
      {VorlageMwSt, -7.5, -750.0 / 92.5},  // a negative rate keeps its formula
      // Division by zero, or a divisor of the other sign.
      {VorlageGewSkontiNetto, 100, std::nullopt},
      {VorlageErhSkontiNetto, 150, std::nullopt},
      {VorlageMwSt, -100, std::nullopt},
      {VorlageVorsteuer, -250, std::nullopt},
      {VorlageBenutzerNetto, NAN, std::nullopt},
      {0, 5, std::nullopt},
      {1, 5, std::nullopt},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(testing::Message() << "kind " << f.art << " p " << f.p);
    const auto r = EffektiverSatz(f.art, f.p);
    ASSERT_EQ(r.has_value(), f.r.has_value());
    if (r) {
      EXPECT_DOUBLE_EQ(*r, *f.r);
    }
  }
}

TEST(AutomatikArtenTest, TheTypedRateComesBackFromTheStoredOne) {
  const int arten[] = {VorlageVorsteuer,       VorlageMwSt,
                       VorlageGewSkontiNetto,  VorlageErhSkontiNetto,
                       VorlageGewSkontiBrutto, VorlageErhSkontiBrutto,
                       VorlageBenutzerBrutto,  VorlageBenutzerNetto,
                       VorlageSaldosteuer};
  for (int art : arten) {
    for (double p : {7.5, 2.0, 0.01, 12.35}) {
      // The stored rate is the effective one times the kind's sign, as the window writes it.
      const double r = *EffektiverSatz(art, p);
      EXPECT_DOUBLE_EQ(ProzentAusSatz(art, SatzVorzeichen(art) * r), p) << art << " " << p;
    }
  }
  // Kind 8 keeps eight decimals, the others two (halves up).
  EXPECT_DOUBLE_EQ(ProzentAusSatz(VorlageBenutzerBrutto, *EffektiverSatz(VorlageBenutzerBrutto, 7.123456789)),
                   7.12345679);
  // 7.125 rounded to two decimals takes the half upward to 7.13.
  EXPECT_DOUBLE_EQ(ProzentAusSatz(VorlageBenutzerNetto, 7.125), 7.13);
}

TEST(AutomatikArtenTest, KindsSidesAndLabels) {
  // Kinds 2 to 9 and 13 are automatic, and 4 to 7 are discounts. Only 2, 3, 8 and 13 can be
  // linked, and a label exists for exactly the automatic kinds.
  for (int art = 0; art <= 14; ++art) {
    const bool automatik = (art >= 2 && art <= 9) || art == 13;
    EXPECT_EQ(IstAutomatikArt(art), automatik) << art;
    EXPECT_EQ(IstSkontoArt(art), art >= 4 && art <= 7) << art;
    EXPECT_EQ(IstVerknuepfbar(art), art == 2 || art == 3 || art == 8 || art == 13) << art;
    EXPECT_EQ(AutomatikLabel(art) != 0, automatik) << art;
  }
  // Saldosteuer uses the MwSt label.
  EXPECT_EQ(AutomatikLabel(VorlageSaldosteuer), AutomatikLabel(VorlageMwSt));
  EXPECT_EQ(AutomatikLabel(VorlageErhSkontiBrutto), 173);
}

TEST(AutomatikArtenTest, ReadingATemplatesRateAndAccount) {
  struct Fall {
    const char* betrag;
    std::optional<double> satz;
  };
  // The field must end in %. It may use a comma or a point, leading spaces and an exponent, and is
  // divided by 100, so 1E-05% gives 1e-7. A missing % or stray characters before it give nothing.
  const Fall faelle[] = {
      {"6.97674418604651%", 0.0697674418604651},
      {"-7,5%", -0.075},
      {" 2%", 0.02},
      {"1E-05%", 1e-7},
      {"%", std::nullopt},
      {"abc%", std::nullopt},
      {"7.5x%", std::nullopt},
      {"7.5", std::nullopt},
  };
  for (const Fall& f : faelle) {
    BuchungsVorlage v;
    v.vorlageBetrag = f.betrag;
    const auto satz = VorlagenSatz(v);
    ASSERT_EQ(satz.has_value(), f.satz.has_value()) << f.betrag;
    if (satz) {
      EXPECT_DOUBLE_EQ(*satz, *f.satz) << f.betrag;
    }
  }
  // The account is the leading number after spaces, and a word may follow after a space. Letters
  // stuck to the number, an empty text, or 1000000 give 0.
  EXPECT_EQ(VorlagenKonto("4000"), 4000);
  EXPECT_EQ(VorlagenKonto("  2200 MwSt"), 2200);
  EXPECT_EQ(VorlagenKonto(""), 0);
  EXPECT_EQ(VorlagenKonto("12a"), 0);
  EXPECT_EQ(VorlagenKonto("1000000"), 0);
}

}  // namespace
}  // namespace kalvio
