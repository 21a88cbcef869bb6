// Numbers as text: the numeric picture formats ("#", "0", ",", ".") with the
// regional separators, the plain reading of a number, and the reading of a
// number in the regional format. Values are fixed point with four decimals.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/RegionaleEinstellungen.h"

namespace kalvio {

struct Zahlformat {
  std::string dezimal = ".";
  std::string tausender = ",";
  static Zahlformat Aus(const RegionaleEinstellungen& region) {
    return {region.dezimalTrenner, region.tausenderTrenner};
  }
};

// Formats a value (ten-thousandths) by a numeric picture: "0" a digit always
// shown, "#" a digit shown only when significant, "," in the integer part
// groups thousands, "." starts the decimals ("0" fixed, "#" shown when not
// zero). Rounds halves away from zero. Other characters before the first and
// after the last digit place are printed as they stand. An empty picture is
// the general format: as many decimals as needed, no grouping.
std::string ZahlFormatieren(std::int64_t roh, std::string_view bild, const Zahlformat& format);

// The plain reading: leading blanks skipped, an optional sign, digits, a
// point as decimal separator; reading stops at the first character that does
// not fit. Empty or non-numeric text gives 0; nullopt when the value does not
// fit the fixed-point range.
std::optional<std::int64_t> KlarLesen(std::string_view text);

// Reads a whole text as a number in the regional format: blanks around it,
// an optional leading sign, thousands separators between groups of three
// digits, the regional decimal separator. nullopt when the text is no such
// number or does not fit. With `lockereGruppen` the thousands separators may
// stand anywhere in the integer part (for texts the program itself wrote).
std::optional<std::int64_t> RegionalLesen(std::string_view text, const Zahlformat& format, bool lockereGruppen = false);

// The plain reading rounded to a whole number, halves to the even number,
// clamped to the 16-bit range that day and month fields hold.
int GanzzahlLesen(std::string_view text);

// A decimal number held exactly: ziffern x 10^exponent, with its sign.
struct Dezimalzahl {
  std::uint64_t ziffern = 0;
  int exponent = 0;
  bool negativ = false;
};

// The shortest decimal that reads back as `wert`. For a double read from a
// text of at most 15 significant digits this is the number the text wrote,
// whatever binary fraction the double holds. nullopt for NaN and infinity.
std::optional<Dezimalzahl> DezimalzahlAus(double wert);
// The double nearest to `zahl`.
double DezimalzahlAlsDouble(const Dezimalzahl& zahl);

}  // namespace kalvio
