// The planning reports of the print and export windows: the planning
// sheet of one account ("PLANKONTO", printed from the planning window) and
// the planning memos ("PLANMEMO").
#pragma once

#include "output/BerichtRegister.h"

namespace kalvio {

// The planning sheet prints the account in Ansichtswerte::ansichtKonto,
// which the planning window sets before it prints.
void PlanBerichteEintragen(BerichtRegister& berichte);

}  // namespace kalvio
