// The regional date and number settings the program formats and reads by.
// The desktop program takes them from the user's locale, kalvio-cli from the
// C library's locale or its options; tests set them explicitly.
#pragma once

#include <string>
#include <string_view>

namespace kalvio {

struct RegionaleEinstellungen {
  std::string datumTrenner = ".";            // separator between day, month and year
  std::string kurzDatumFormat = "dd.MM.yy";  // short date pattern, letters d, M, y
  std::string dezimalTrenner = ".";
  std::string tausenderTrenner = ",";
};

// Separator of a short date pattern: the first run of characters between two
// date fields, blanks dropped ("d. M. yyyy" gives "."). Empty when the
// pattern has fewer than two fields.
std::string DatumTrennerAus(std::string_view kurzDatumFormat);

// True when dates in the pattern can be typed back as numbers: day, month
// and year fields, no month or weekday names, a separator that is not a
// blank ("d MMM yyyy" is none).
bool DatumsMusterEintippbar(std::string_view kurzDatumFormat);

// Translates a C library date format (%d.%m.%Y) into a short date pattern
// (dd.MM.yyyy). Conversions without a date field are kept as literal text.
std::string KurzDatumFormatAusStrftime(std::string_view format);

// The settings of the C library's locale, as chosen by LANG / LC_* (the
// "C" locale when none is installed).
RegionaleEinstellungen SystemRegion();

// The date pattern and separator of `region` when they can be typed back,
// else those of `ersatz` when they can, else "dd.MM.yy".
void DatumsMusterSichern(RegionaleEinstellungen& region, const RegionaleEinstellungen& ersatz);

}  // namespace kalvio
