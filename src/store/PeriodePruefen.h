// The period of an accounting as the period window takes it: its first and
// last day typed with year, and the check that they make a period of at
// most twelve months that starts before it ends.
#pragma once

#include <string_view>

#include "base/Datum.h"
#include "base/Ergebnis.h"
#include "files/StrukturInhalt.h"

namespace kalvio {

// DatumLesen of a period date. The year text is kept with two digits, as the
// structure file stores it: one or two digits are taken as they are (one
// gets a leading zero), four digits only when the two-digit form means the
// same year by the century rule of Jahrhundert (1950 to 2049, else text
// 1503); anything else is text 1271.
Ergebnis<VollesDatum> PeriodenDatumLesen(std::string_view text, const Datumsformat& format);

// PeriodePruefen: 0, or the text that refuses the period: 1268 when it ends
// before it starts, 1270 when it is longer than twelve months, 1269 when a
// period of twelve months does not start on the first day of its month.
// Years follow the one century rule of Jahrhundert; days are compared as
// read, in every date order.
TextId PeriodePruefen(const VollesDatum& start, const VollesDatum& ende);

// The checked period into the accounting's fields: first and last day, year
// texts and centuries, the date texts in `format`; the accounting then has a
// period. PeriodenBasis is left to IndexUmbasieren.
void PeriodeSetzen(StrukturInhalt& inhalt, const VollesDatum& start, const VollesDatum& ende,
                   const Datumsformat& format);

}  // namespace kalvio
