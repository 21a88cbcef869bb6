/*
 * Splits day numbers into day and month and counts the days of a month within a period.
 */
#include "ledger/PeriodenTag.h"

namespace kalvio {

TagMonat AusKalenderTag(int kalenderTag) {
  // Every month counts 31 days, so KalenderTag 63 gives day 1 of month 3.
  return TagMonat{(kalenderTag - 1) % 31 + 1, (kalenderTag - 1) / 31 + 1, kalenderTag};
}

int TageImMonat(int monat, const Periode& periode) {
  switch (monat) {
    case 2: {
      const std::string& jahr = monat < periode.startMonat ? periode.endJahr : periode.startJahr;
      return IstSchaltjahr(VollesJahr(jahr)) ? 29 : 28;
    }
    case 4:
    case 6:
    case 9:
    case 11: return 30;
    default: return 31;
  }
}

}  // namespace kalvio
