// Money: a signed 64-bit count of ten-thousandths. Every amount is held,
// summed and stored in it; double appears only at checked conversions.
#pragma once

#include <compare>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>

namespace kalvio {

class Geldbetrag {
 public:
  static constexpr std::int64_t Faktor = 10000;

  constexpr Geldbetrag() = default;
  static constexpr Geldbetrag AusRoh(std::int64_t roh) { return Geldbetrag(roh); }
  // Whole currency units; nullopt when out of range.
  static std::optional<Geldbetrag> AusGanzzahl(std::int64_t einheiten);
  // The nearest value with four decimals (halves away from zero); nullopt
  // for NaN, infinity and values out of range.
  static std::optional<Geldbetrag> AusDouble(double wert);
  static constexpr Geldbetrag Max() { return Geldbetrag(std::numeric_limits<std::int64_t>::max()); }
  static constexpr Geldbetrag Min() { return Geldbetrag(std::numeric_limits<std::int64_t>::min()); }

  constexpr std::int64_t Roh() const { return roh_; }
  double AlsDouble() const { return static_cast<double>(roh_) / Faktor; }
  // Plain text with a point and four decimals ("-1234.5000"), for files and
  // the batch tool, independent of any regional setting.
  std::string Dezimaltext() const;

  constexpr auto operator<=>(const Geldbetrag&) const = default;

  // Checked arithmetic: nullopt on overflow.
  std::optional<Geldbetrag> Plus(Geldbetrag b) const;
  std::optional<Geldbetrag> Minus(Geldbetrag b) const;

  // Saturating arithmetic: an overflow sticks at Max() or Min() instead of
  // wrapping round to a wrong sign.
  Geldbetrag operator+(Geldbetrag b) const;
  Geldbetrag operator-(Geldbetrag b) const;
  Geldbetrag operator-() const;
  Geldbetrag& operator+=(Geldbetrag b) { return *this = *this + b; }
  Geldbetrag& operator-=(Geldbetrag b) { return *this = *this - b; }

  Geldbetrag Betrag() const { return roh_ < 0 ? -*this : *this; }
  constexpr bool IstNull() const { return roh_ == 0; }

 private:
  constexpr explicit Geldbetrag(std::int64_t roh) : roh_(roh) {}
  std::int64_t roh_ = 0;
};

}  // namespace kalvio
