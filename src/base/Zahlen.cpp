/*
 * Converts fixed-point values with four decimals to and from text. AusZiffern is the shared end of
 * both readers: KlarLesen and RegionalLesen only split the text into sign, integer digits and
 * fraction digits, and AusZiffern builds the scaled integer with overflow checks. ZahlFormatieren
 * splits a picture into prefix, number core and suffix, rounds to the decimals the core can show,
 * then pads or trims digits. GanzzahlLesen rounds a plain reading to a 16-bit integer, and
 * DezimalzahlAus and DezimalzahlAlsDouble move between double and an exact decimal through the
 * shortest text form.
 */
#include "base/Zahlen.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>

namespace kalvio {
namespace {

constexpr int kStellen = 4;  // decimals of the fixed-point values
// Powers of ten indexed by a count of decimals from 0 to kStellen, used both as rounding unit and
// as divisor between integer and fraction.
constexpr std::int64_t kZehnHoch[] = {1, 10, 100, 1000, 10000};

bool IstZiffer(char c) { return c >= '0' && c <= '9'; }

// value * 10^4 from integer and fraction digits, the fraction rounded half
// away from zero at the fifth digit; nullopt on overflow.
std::optional<std::int64_t> AusZiffern(bool negativ, std::string_view ganz, std::string_view bruch) {
  // Accumulates unsigned so that the magnitude of the most negative int64 fits, and applies the
  // sign last. Example: "1" and "23456" give 1, then 12345 after four fraction digits, then 12346
  // because the fifth digit is 6.
  std::uint64_t wert = 0;
  for (char c : ganz) {
    if (__builtin_mul_overflow(wert, 10u, &wert) || __builtin_add_overflow(wert, static_cast<unsigned>(c - '0'), &wert))
      return std::nullopt;
  }
  // Exactly four fraction digits are always taken, missing ones as 0, so "1.5" becomes 15000.
  for (int i = 0; i < kStellen; ++i) {
    const unsigned ziffer = i < static_cast<int>(bruch.size()) ? static_cast<unsigned>(bruch[i] - '0') : 0u;
    if (__builtin_mul_overflow(wert, 10u, &wert) || __builtin_add_overflow(wert, ziffer, &wert)) return std::nullopt;
  }
  // Only the fifth digit decides the rounding; any digits after it are ignored.
  if (bruch.size() > kStellen && bruch[kStellen] >= '5' && __builtin_add_overflow(wert, 1u, &wert)) return std::nullopt;
  constexpr auto kMax = static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max());
  // A negative value may be one larger, the magnitude of the int64 minimum; 0 - wert then wraps to
  // that bit pattern.
  if (wert > kMax + (negativ ? 1 : 0)) return std::nullopt;
  if (negativ) return static_cast<std::int64_t>(0 - wert);
  return static_cast<std::int64_t>(wert);
}

std::string_view OhneBlanks(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
  return text;
}

bool BeginntMit(std::string_view text, std::string_view vorn) {
  // An empty prefix never matches, so RegionalLesen neither loops on an empty separator nor takes
  // it as present.
  return !vorn.empty() && text.substr(0, vorn.size()) == vorn;
}

std::string Gruppieren(const std::string& ziffern, const std::string& trenner) {
  std::string ergebnis;
  for (std::size_t i = 0; i < ziffern.size(); ++i) {
    // A separator goes before each digit whose count of digits still to come is a multiple of
    // three: "1234567" gives "1,234,567".
    if (i > 0 && (ziffern.size() - i) % 3 == 0) ergebnis += trenner;
    ergebnis += ziffern[i];
  }
  return ergebnis;
}

}  // namespace

std::string ZahlFormatieren(std::int64_t roh, std::string_view bild, const Zahlformat& format) {
  const bool negativ = roh < 0;
  // Negating in unsigned arithmetic also covers the int64 minimum.
  std::uint64_t betrag = negativ ? 0 - static_cast<std::uint64_t>(roh) : static_cast<std::uint64_t>(roh);

  // General format: roh -12500 gives fraction "2500", trimmed to "25", and "-1.25"; roh 500 gives
  // "500", padded to "0500", trimmed to "05", and "0.05".
  if (bild.empty()) {
    std::string bruch = std::to_string(betrag % kZehnHoch[kStellen]);
    bruch.insert(0, kStellen - bruch.size(), '0');
    while (!bruch.empty() && bruch.back() == '0') bruch.pop_back();
    std::string text = (negativ ? "-" : "") + std::to_string(betrag / kZehnHoch[kStellen]);
    return bruch.empty() ? text : text + format.dezimal + bruch;
  }

  const auto istPlatz = [](char c) { return c == '#' || c == '0'; };
  const auto erster = std::find_if(bild.begin(), bild.end(), istPlatz) - bild.begin();
  // Index of the last digit place, counted back from the end.
  const auto letzter = bild.size() - 1 - (std::find_if(bild.rbegin(), bild.rend(), istPlatz) - bild.rbegin());
  // A picture without any digit place is printed as it stands and the value is not used.
  if (static_cast<std::size_t>(erster) >= bild.size()) return std::string(bild);
  std::string_view vorsatz = bild.substr(0, erster);
  std::string_view nachsatz = bild.substr(letzter + 1);
  // A point right after the last digit place still belongs to the number.
  std::string_view kern = bild.substr(erster, letzter + 1 - erster);
  if (!nachsatz.empty() && nachsatz.front() == '.') nachsatz.remove_prefix(1);
  // A point just before the first digit place moves into the core, so ".##" starts the decimals.
  if (!vorsatz.empty() && vorsatz.back() == '.') {
    vorsatz.remove_suffix(1);
    kern = bild.substr(erster - 1, letzter + 2 - erster);
  }
  const auto punkt = kern.find('.');
  const std::string_view ganzTeil = kern.substr(0, punkt);
  const std::string_view bruchTeil = punkt == std::string_view::npos ? std::string_view{} : kern.substr(punkt + 1);
  // "0" places in the integer part set the minimum digit count; "#" places add nothing, since the
  // integer part is never cut.
  const auto mindestGanz = std::count(ganzTeil.begin(), ganzTeil.end(), '0');
  const bool gruppen = ganzTeil.find(',') != std::string_view::npos;
  const int mindestBruch = static_cast<int>(std::count(bruchTeil.begin(), bruchTeil.end(), '0'));
  const int hoechstBruch = static_cast<int>(std::count_if(bruchTeil.begin(), bruchTeil.end(), istPlatz));

  // Round to the decimals the picture can show.
  const int gezeigt = std::min(hoechstBruch, kStellen);
  const std::uint64_t einheit = static_cast<std::uint64_t>(kZehnHoch[kStellen - gezeigt]);
  std::uint64_t gerundet = betrag / einheit;
  // With four decimals shown the unit is 1 and nothing may be rounded; without the einheit > 1
  // test, 0 >= 0 would add one. Example "#,##0.00" with roh 12345678: unit 100, 123456 remainder
  // 78, so 123457, giving "1,234.57".
  if (betrag % einheit >= einheit / 2 && einheit > 1) ++gerundet;

  const std::uint64_t teiler = static_cast<std::uint64_t>(kZehnHoch[gezeigt]);
  std::string ganz = std::to_string(gerundet / teiler);
  std::string bruch = gezeigt > 0 ? std::to_string(gerundet % teiler) : std::string{};
  bruch.insert(0, gezeigt - bruch.size(), '0');
  // A picture with more than four decimal places gets zeros beyond the stored precision; "#"
  // places then trim them again.
  bruch.append(static_cast<std::size_t>(hoechstBruch - gezeigt), '0');
  while (static_cast<int>(bruch.size()) > mindestBruch && bruch.back() == '0') bruch.pop_back();
  // A zero integer part counts as no digits, so "#.##" shows 0.5 as ".5" and "0.##" as "0.5".
  if (ganz == "0") ganz.clear();
  if (static_cast<std::ptrdiff_t>(ganz.size()) < mindestGanz) ganz.insert(0, mindestGanz - ganz.size(), '0');
  if (gruppen) ganz = Gruppieren(ganz, format.tausender);

  std::string text;
  // The sign is written only when the rounded value is not zero, so -0.00004 with two decimals
  // shows no "-"; it stands before the prefix.
  if (negativ && gerundet != 0) text += '-';
  text.append(vorsatz);
  text += ganz;
  if (!bruch.empty()) text += format.dezimal + bruch;
  text.append(nachsatz);
  return text;
}

std::optional<std::int64_t> KlarLesen(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
  bool negativ = false;
  if (i < text.size() && (text[i] == '-' || text[i] == '+')) negativ = text[i++] == '-';
  const std::size_t ganzAnfang = i;
  while (i < text.size() && IstZiffer(text[i])) ++i;
  const std::string_view ganz = text.substr(ganzAnfang, i - ganzAnfang);
  std::string_view bruch;
  if (i < text.size() && text[i] == '.') {
    const std::size_t bruchAnfang = ++i;
    while (i < text.size() && IstZiffer(text[i])) ++i;
    bruch = text.substr(bruchAnfang, i - bruchAnfang);
  }
  // Text after the digits ends the reading without error: "12abc" reads 12, and empty text reads 0
  // because AusZiffern gets no digits at all.
  return AusZiffern(negativ, ganz, bruch);
}

std::optional<std::int64_t> RegionalLesen(std::string_view text, const Zahlformat& format, bool lockereGruppen) {
  text = OhneBlanks(text);
  bool negativ = false;
  // One sign, and blanks after it are allowed: "- 5" reads -5.
  if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
    negativ = text.front() == '-';
    text = OhneBlanks(text.substr(1));
  }
  std::string ganz;
  std::size_t gruppe = 0;  // digits since the last thousands separator
  bool getrennt = false;
  while (!text.empty()) {
    if (IstZiffer(text.front())) {
      ganz += text.front();
      ++gruppe;
      text.remove_prefix(1);
    } else if (BeginntMit(text, format.tausender) && !ganz.empty() && format.tausender != format.dezimal) {
      // Strictly, the first group holds one to three digits and each later group exactly three:
      // "12,345" passes, "1234,567" and "12,34" fail.
      if (!lockereGruppen && ((getrennt && gruppe != 3) || (!getrennt && gruppe > 3))) return std::nullopt;
      getrennt = true;
      gruppe = 0;
      text.remove_prefix(format.tausender.size());
    } else {
      break;
    }
  }
  // The last group must not be empty, so "1," fails in either mode.
  if (getrennt && (gruppe == 0 || (!lockereGruppen && gruppe != 3))) return std::nullopt;
  std::string_view bruch;
  if (BeginntMit(text, format.dezimal)) {
    text.remove_prefix(format.dezimal.size());
    std::size_t n = 0;
    while (n < text.size() && IstZiffer(text[n])) ++n;
    bruch = text.substr(0, n);
    text.remove_prefix(n);
  }
  // Anything left over, or no digits at all as with a lone sign, makes the text no number.
  if (!text.empty() || (ganz.empty() && bruch.empty())) return std::nullopt;
  return AusZiffern(negativ, ganz, bruch);
}

int GanzzahlLesen(std::string_view text) {
  const auto wert = KlarLesen(text);
  // 32767 in ten-thousandths; the lower clamp one unit further is -32768.
  constexpr std::int64_t kGrenze = 32767LL * 10000;
  if (!wert) {
    // Too large for any field: the sign decides which end it sticks to.
    const auto anfang = text.find_first_not_of(" \t");
    return anfang != std::string_view::npos && text[anfang] == '-' ? -32768 : 32767;
  }
  const std::int64_t v = std::clamp<std::int64_t>(*wert, -kGrenze - 10000, kGrenze);
  const std::int64_t betrag = v < 0 ? -v : v;
  std::int64_t ganz = betrag / 10000;
  const std::int64_t rest = betrag % 10000;
  // Halves go to the even number: 2.5 gives 2, 3.5 gives 4; rounding works on the magnitude, so
  // -2.5 gives -2.
  if (rest > 5000 || (rest == 5000 && ganz % 2 == 1)) ++ganz;
  return static_cast<int>(v < 0 ? -ganz : ganz);
}

std::optional<Dezimalzahl> DezimalzahlAus(double wert) {
  if (!std::isfinite(wert)) return std::nullopt;
  // The shortest form in scientific notation: "-d.ddde+XX", at most 17 digits.
  std::array<char, 32> puffer{};
  // Without a precision, to_chars writes the shortest form that reads back as the same double.
  const auto [ende, fehler] =
      std::to_chars(puffer.data(), puffer.data() + puffer.size(), wert, std::chars_format::scientific);
  if (fehler != std::errc()) return std::nullopt;
  const std::string_view text(puffer.data(), static_cast<std::size_t>(ende - puffer.data()));
  Dezimalzahl zahl;
  zahl.negativ = text.front() == '-';
  const std::size_t e = text.find('e');
  int nachkomma = 0;
  bool bruch = false;
  // Digits are collected without the point, and each one after the point lowers the exponent:
  // "1.2345e+03" gives 12345 and 3 - 4 = -1.
  for (char c : text.substr(0, e)) {
    if (c == '.') bruch = true;
    if (!IstZiffer(c)) continue;
    zahl.ziffern = zahl.ziffern * 10 + static_cast<std::uint64_t>(c - '0');
    if (bruch) ++nachkomma;
  }
  int hoch = 0;
  const std::string_view exponent = text.substr(e + 1);
  // from_chars does not accept a leading "+", so it is skipped.
  std::from_chars(exponent.data() + (exponent.front() == '+' ? 1 : 0), exponent.data() + exponent.size(), hoch);
  zahl.exponent = hoch - nachkomma;
  // Zero gets exponent 0 whatever the text's exponent was, so every zero gives the same fields.
  if (zahl.ziffern == 0) zahl.exponent = 0;
  // Moves trailing zeros into the exponent, so equal values end up with equal fields.
  while (zahl.ziffern != 0 && zahl.ziffern % 10 == 0) {
    zahl.ziffern /= 10;
    ++zahl.exponent;
  }
  return zahl;
}

double DezimalzahlAlsDouble(const Dezimalzahl& zahl) {
  const std::string text =
      (zahl.negativ ? "-" : "") + std::to_string(zahl.ziffern) + "e" + std::to_string(zahl.exponent);
  double wert = 0;
  // Out of range: from_chars leaves the value alone; the nearest is 0 or infinity.
  if (std::from_chars(text.data(), text.data() + text.size(), wert).ec == std::errc::result_out_of_range)
    wert = zahl.exponent < 0 ? 0.0 : std::numeric_limits<double>::infinity();
  // The 0 or infinity set above has no sign, so the sign is applied again; -std::abs also keeps a
  // negative zero negative.
  return zahl.negativ ? -std::abs(wert) : wert;
}

}  // namespace kalvio
