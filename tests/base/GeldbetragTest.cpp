/*
 * Tests Geldbetrag, an amount held as a raw count of ten-thousandths: conversions that return
 * nullopt when the value cannot be held, checked Plus and Minus beside operators that clamp, and
 * decimal text that always shows four places.
 */
#include "base/Geldbetrag.h"

#include <gtest/gtest.h>
#include <cmath>

namespace kalvio {
namespace {

TEST(Geldbetrag, ConversionsAreChecked) {
  EXPECT_EQ(Geldbetrag::AusDouble(2.5)->Roh(), 25000);
  // -12345678.9 ten-thousandths round to the nearest raw unit, -12345679.
  EXPECT_EQ(Geldbetrag::AusDouble(-1234.56789)->Roh(), -12345679);
  EXPECT_EQ(Geldbetrag::AusDouble(9.2e14)->Roh(), 9200000000000000000LL);
  // 9.2e14 still fits and 1e15 does not, in either sign.
  EXPECT_EQ(Geldbetrag::AusDouble(1e15), std::nullopt);
  EXPECT_EQ(Geldbetrag::AusDouble(-1e15), std::nullopt);
  EXPECT_EQ(Geldbetrag::AusDouble(std::nan("")), std::nullopt);
  EXPECT_EQ(Geldbetrag::AusDouble(INFINITY), std::nullopt);
  EXPECT_EQ(Geldbetrag::AusGanzzahl(7)->Roh(), 70000);
  // Scaling by 10000 would overflow, so the value is refused instead of wrapping.
  EXPECT_EQ(Geldbetrag::AusGanzzahl(INT64_MAX / 1000), std::nullopt);
  EXPECT_DOUBLE_EQ(Geldbetrag::AusRoh(-12345).AlsDouble(), -1.2345);
}

TEST(Geldbetrag, ArithmeticNeverWrapsRound) {
  const auto eins = Geldbetrag::AusRoh(1);
  EXPECT_EQ(Geldbetrag::Max().Plus(eins), std::nullopt);
  EXPECT_EQ(Geldbetrag::Min().Minus(eins), std::nullopt);
  // Where Plus reports the overflow as nullopt, the + operator clamps at Max.
  EXPECT_EQ(Geldbetrag::Max() + eins, Geldbetrag::Max());
  EXPECT_EQ(Geldbetrag::Min() - eins, Geldbetrag::Min());
  // Min has no positive counterpart, so negating it also clamps to Max.
  EXPECT_EQ(-Geldbetrag::Min(), Geldbetrag::Max());
  EXPECT_EQ((Geldbetrag::AusRoh(5) - Geldbetrag::AusRoh(8)).Roh(), -3);
  EXPECT_EQ(Geldbetrag::AusRoh(-5).Betrag().Roh(), 5);
}

TEST(Geldbetrag, PlainDecimalText) {
  EXPECT_EQ(Geldbetrag::AusRoh(-12345000).Dezimaltext(), "-1234.5000");
  EXPECT_EQ(Geldbetrag::AusRoh(5).Dezimaltext(), "0.0005");
  EXPECT_EQ(Geldbetrag::AusRoh(0).Dezimaltext(), "0.0000");
  EXPECT_EQ(Geldbetrag::Min().Dezimaltext(), "-922337203685477.5808");
}

}  // namespace
}  // namespace kalvio
