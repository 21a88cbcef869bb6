#include "platform/ui/QtRegion.h"

namespace kalvio {

RegionaleEinstellungen RegionAusLocale(const QLocale& locale) {
  RegionaleEinstellungen region;
  region.kurzDatumFormat = locale.dateFormat(QLocale::ShortFormat).toStdString();
  region.datumTrenner = DatumTrennerAus(region.kurzDatumFormat);
  // Qt's pattern of the C locale ("d MMM yyyy") and patterns without
  // separators cannot be typed into a date field; the C library's pattern of
  // the same session is taken then, so both front ends read dates alike.
  DatumsMusterSichern(region, SystemRegion());
  region.dezimalTrenner = locale.decimalPoint().toStdString();
  region.tausenderTrenner = locale.groupSeparator().toStdString();
  if (region.tausenderTrenner.empty() || region.tausenderTrenner == region.dezimalTrenner) {
    region.tausenderTrenner = region.dezimalTrenner == "," ? "." : ",";
  }
  return region;
}

}  // namespace kalvio
