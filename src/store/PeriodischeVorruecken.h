// Moving the periodic postings into the next period at a carry-forward: each
// gets as its first date the first day of its rhythm after the old period's
// end, and nothing handled yet.
#pragma once

#include "base/Datum.h"
#include "base/Oberflaeche.h"
#include "base/Periode.h"
#include "base/Texte.h"

namespace kalvio {

struct StrukturInhalt;

// The old period as the walk needs it.
struct AltePeriode {
  Periode periode;       // its days and year texts
  int periodenEnde = 0;  // KalenderTag of its last day
};

// PeriodischeVorruecken: for every periodic posting with a first date (read
// with TagMonatLesen, a failure shown and the posting left as it is) the
// candidate days from its first date on, through the old period into the
// new one, are walked; days that do not exist are skipped (February 29 by
// the year the day falls in). The new first date is the first candidate
// after the old period's end that keeps the rhythm: 1 the new period's first
// day; 2 and 3 every 7th or 14th existing day counted from the first date;
// 4, 6, 7, 8, 9 every 1, 2, 3, 4, 6 months among the days with the first
// date's day of month (months without that day do not count); 5 the last day
// of a month. It is written in the date order of `format`, the last date is
// emptied. A posting without such a day keeps its dates. `inhalt` holds the
// new period already.
void PeriodischeVorruecken(StrukturInhalt& inhalt, const AltePeriode& alt, const Datumsformat& format, Oberflaeche& ui,
                           const Texte& texte);

}  // namespace kalvio
