// The latest posting date of an accounting and the default date range of
// the views that ask for one (from the period's first day to that date).
#pragma once

#include <string>

#include "base/Datum.h"

namespace kalvio {

class Buchhaltung;

struct LetzteBuchungsdaten {
  // The latest posting day of the period in calendar order; the period's
  // first day when there is no posting.
  TagMonat letztes;
  // The latest one before the period's first day (in the following calendar
  // year of a period over the turn of the year); monat 0 when none.
  TagMonat letztesVorStart;
  // The latest posting date: letztesVorStart when there is one.
  const TagMonat& Letztes() const { return letztesVorStart.monat != 0 ? letztesVorStart : letztes; }
};

LetzteBuchungsdaten LetztesBuchungsdatum(const Buchhaltung& buchhaltung);

// The latest posting date as a date text without year ("5.3").
std::string LetztesDatumText(const Buchhaltung& buchhaltung, const Datumsformat& format);

// StandardBereich: an empty from-text becomes the period's first day, an
// empty to-text the latest posting date; texts that are filled stay.
void StandardBereich(std::string& vonText, std::string& bisText, const Buchhaltung& buchhaltung,
                     const Datumsformat& format);

}  // namespace kalvio
