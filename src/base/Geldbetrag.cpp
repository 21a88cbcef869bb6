/*
 * Conversions, text and arithmetic for Geldbetrag; checked operations report overflow as nullopt,
 * and the operators saturate through them.
 */
#include "base/Geldbetrag.h"

#include <cmath>

namespace kalvio {

std::optional<Geldbetrag> Geldbetrag::AusGanzzahl(std::int64_t einheiten) {
  std::int64_t roh = 0;
  if (__builtin_mul_overflow(einheiten, Faktor, &roh)) return std::nullopt;
  return Geldbetrag(roh);
}

std::optional<Geldbetrag> Geldbetrag::AusDouble(double wert) {
  if (!std::isfinite(wert)) return std::nullopt;
  // std::round on the scaled long double rounds halves away from zero before the range test.
  const long double skaliert = std::round(static_cast<long double>(wert) * Faktor);
  // 2^63 is exactly representable; anything at or beyond it does not fit.
  if (skaliert >= 9223372036854775808.0L || skaliert < -9223372036854775808.0L) return std::nullopt;
  return Geldbetrag(static_cast<std::int64_t>(skaliert));
}

std::string Geldbetrag::Dezimaltext() const {
  const bool negativ = roh_ < 0;
  // Negating in unsigned arithmetic also gives the magnitude of Min(), which has no positive int64
  // counterpart.
  const std::uint64_t betrag = negativ ? 0 - static_cast<std::uint64_t>(roh_) : static_cast<std::uint64_t>(roh_);
  std::string bruch = std::to_string(betrag % Faktor);
  // Pads the fraction to four digits: raw -12345 gives "-1.2345", raw 5 gives "0.0005".
  bruch.insert(0, 4 - bruch.size(), '0');
  return (negativ ? "-" : "") + std::to_string(betrag / Faktor) + "." + bruch;
}

std::optional<Geldbetrag> Geldbetrag::Plus(Geldbetrag b) const {
  std::int64_t summe = 0;
  if (__builtin_add_overflow(roh_, b.roh_, &summe)) return std::nullopt;
  return Geldbetrag(summe);
}

std::optional<Geldbetrag> Geldbetrag::Minus(Geldbetrag b) const {
  std::int64_t differenz = 0;
  if (__builtin_sub_overflow(roh_, b.roh_, &differenz)) return std::nullopt;
  return Geldbetrag(differenz);
}

// Addition overflows only toward the sign of b, so a positive b saturates at Max().
Geldbetrag Geldbetrag::operator+(Geldbetrag b) const { return Plus(b).value_or(b.roh_ > 0 ? Max() : Min()); }

Geldbetrag Geldbetrag::operator-(Geldbetrag b) const { return Minus(b).value_or(b.roh_ < 0 ? Max() : Min()); }

// -Min() does not fit and saturates at Max().
Geldbetrag Geldbetrag::operator-() const { return roh_ == Min().roh_ ? Max() : Geldbetrag(-roh_); }

}  // namespace kalvio
