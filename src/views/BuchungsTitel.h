// The column-title line that the journal's and the account sheet's printed
// pages share: date, text (with the voucher number's title when the sheet
// shows it), the memo mark, the plan's titled columns, and the rule under
// them.
#pragma once

#include "output/ZeilenDruck.h"

namespace kalvio {

void BuchungsTitelDrucken(Drucker& d, const DruckPlan& plan, const Texte& t, int linkerRand, bool belegTitel);

}  // namespace kalvio
