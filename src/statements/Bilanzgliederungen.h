// The standard statements as data: the steps of the two-column balance
// sheet and income statement, of the one-column layout, of the trial
// balance and of the monthly account balances, for the screen, the printout
// and the export file.
#pragma once

#include "statements/Gliederung.h"

namespace kalvio {

enum class BilanzZiel { Bildschirm, Druck, Export };

// Print positions at which a line of a section turns the page (twips): the
// assets and expenses run lower, the liabilities and revenues leave room for
// the totals and result lines after them.
inline constexpr int SeitenGrenzeLang = 14500;
inline constexpr int SeitenGrenzeKurz = 12100;

// BilanzForm ("BILANZ"): balance sheet and income statement in two columns.
Gliederung ZweispaltigeBilanz(BilanzZiel ziel);
// BilanzUSA ("BILANZUSA"): one column, liabilities and equity apart.
Gliederung EinspaltigeBilanz(BilanzZiel ziel);
// SumSalForm ("SUMSAL"): the trial balance of a month.
Gliederung Summenbilanz(BilanzZiel ziel);
// "BILANZMONATLICH": each line's balance at the end of `monate` months.
Gliederung Monatssalden(int monate);

}  // namespace kalvio
