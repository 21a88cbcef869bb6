#include "platform/ui/QtRegion.h"

namespace kalvio {

RegionaleEinstellungen RegionAusLocale(const QLocale& locale) {
  RegionaleEinstellungen region;
  region.kurzDatumFormat = locale.dateFormat(QLocale::ShortFormat).toStdString();
  region.datumTrenner = DatumTrennerAus(region.kurzDatumFormat);
  if (region.datumTrenner.empty()) {
    // A pattern without separators cannot be typed back; fall back to ISO.
    region.kurzDatumFormat = "yyyy-MM-dd";
    region.datumTrenner = "-";
  }
  region.dezimalTrenner = locale.decimalPoint().toStdString();
  region.tausenderTrenner = locale.groupSeparator().toStdString();
  if (region.tausenderTrenner.empty() || region.tausenderTrenner == region.dezimalTrenner) {
    region.tausenderTrenner = region.dezimalTrenner == "," ? "." : ",";
  }
  return region;
}

}  // namespace kalvio
