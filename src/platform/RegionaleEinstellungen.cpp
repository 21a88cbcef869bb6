/*
 * Derives the date and number settings. SystemRegion reads the environment's locale through a
 * private locale object, turns its strftime date format into a d/M/y pattern and takes the
 * separator from it. DatumsMusterSichern then falls back to a typable pattern where needed.
 * DatumTrennerAus and DatumsMusterEintippbar are the checks that decide whether a pattern is kept.
 */
#include "platform/RegionaleEinstellungen.h"

#include <langinfo.h>
#include <locale.h>
#include <clocale>

namespace kalvio {
namespace {

bool IstDatumsfeld(char c) { return c == 'd' || c == 'M' || c == 'y'; }

}  // namespace

std::string DatumTrennerAus(std::string_view muster) {
  // Skips to the first field and past it, then gathers everything up to the next field except
  // blanks and quotes. "d. M. yyyy" gives ".", while "dd MM yyyy" gathers nothing and so gives "
  // ".
  std::size_t i = 0;
  while (i < muster.size() && !IstDatumsfeld(muster[i])) ++i;
  while (i < muster.size() && IstDatumsfeld(muster[i])) ++i;
  std::string trenner;
  for (; i < muster.size() && !IstDatumsfeld(muster[i]); ++i) {
    if (muster[i] != ' ' && muster[i] != '\'') trenner += muster[i];
  }
  // Running off the end means no second field followed, so there is no separator.
  if (i >= muster.size()) return {};
  if (trenner.empty()) trenner = " ";
  return trenner;
}

bool DatumsMusterEintippbar(std::string_view muster) {
  const std::string trenner = DatumTrennerAus(muster);
  if (trenner.empty() || trenner == " ") return false;
  // MMM and ddd stand for names, which cannot be typed as numbers.
  if (muster.find("MMM") != std::string_view::npos || muster.find("ddd") != std::string_view::npos) return false;
  return muster.find('d') != std::string_view::npos && muster.find('M') != std::string_view::npos &&
         muster.find('y') != std::string_view::npos;
}

void DatumsMusterSichern(RegionaleEinstellungen& region, const RegionaleEinstellungen& ersatz) {
  if (DatumsMusterEintippbar(region.kurzDatumFormat)) return;
  // The default struct supplies "dd.MM.yy", whose separator is ".".
  const RegionaleEinstellungen standard;
  const RegionaleEinstellungen& quelle = DatumsMusterEintippbar(ersatz.kurzDatumFormat) ? ersatz : standard;
  region.kurzDatumFormat = quelle.kurzDatumFormat;
  region.datumTrenner = DatumTrennerAus(quelle.kurzDatumFormat);
}

std::string KurzDatumFormatAusStrftime(std::string_view format) {
  std::string muster;
  for (std::size_t i = 0; i < format.size(); ++i) {
    // A lone % at the end is copied literally.
    if (format[i] != '%' || i + 1 >= format.size()) {
      muster += format[i];
      continue;
    }
    char c = format[++i];
    // The E and O modifiers are skipped, so %Ey reads as %y.
    if ((c == 'E' || c == 'O') && i + 1 < format.size()) c = format[++i];
    switch (c) {
      case 'd': muster += "dd"; break;
      case 'e': muster += "d"; break;
      case 'm': muster += "MM"; break;
      case 'b':
      case 'h': muster += "MMM"; break;
      case 'y': muster += "yy"; break;
      case 'Y': muster += "yyyy"; break;
      case 'D': muster += "MM/dd/yy"; break;
      case 'F': muster += "yyyy-MM-dd"; break;
      case '%': muster += '%'; break;
      // Any other conversion adds nothing: "%d.%m.%Y" becomes "dd.MM.yyyy".
      default: break;
    }
  }
  return muster;
}

RegionaleEinstellungen SystemRegion() {
  // A private locale object leaves the process-wide locale (and with it
  // every number conversion of the standard library) untouched.
  RegionaleEinstellungen region;
  locale_t lokal = newlocale(LC_ALL_MASK, "", static_cast<locale_t>(nullptr));
  if (lokal == static_cast<locale_t>(nullptr)) {
    lokal = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
  }
  if (lokal == static_cast<locale_t>(nullptr)) return region;
  region.kurzDatumFormat = KurzDatumFormatAusStrftime(nl_langinfo_l(D_FMT, lokal));
  region.datumTrenner = DatumTrennerAus(region.kurzDatumFormat);
  DatumsMusterSichern(region, RegionaleEinstellungen{});
  // Copied into strings before freelocale, since the returned text belongs to the locale.
  std::string dezimal = nl_langinfo_l(RADIXCHAR, lokal);
  std::string tausender = nl_langinfo_l(THOUSEP, lokal);
  freelocale(lokal);
  region.dezimalTrenner = dezimal.empty() ? "." : dezimal;
  // The C locale has no thousands separator; it then becomes ",", or "." when the decimal
  // separator is ",".
  if (tausender.empty() || tausender == region.dezimalTrenner) {
    tausender = region.dezimalTrenner == "," ? "." : ",";
  }
  region.tausenderTrenner = tausender;
  return region;
}

}  // namespace kalvio
