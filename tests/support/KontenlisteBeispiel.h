// A small chart for the account list: every kind, a group heading among the
// Debitors, names with "(" and umlauts, the collective account among the
// expenses, an empty line before the revenues; and the same without
// Debitors and Kreditors.
#pragma once

#include <string>
#include <vector>

#include "files/KontenTabelle.h"
#include "frame/KontenlisteZiele.h"

namespace kalvio::test {

// Lines 1 to 23 as listed in KontenlisteBeispiel.cpp, the derived values set.
// Line 10 ("Meier (Basel) GmbH", 1101) has the balance 1234567.8912.
KontenTabelle KontenlisteBeispiel();
// The chart with the Debitor and Kreditor lines made plain asset and
// liability accounts.
KontenTabelle KontenlisteOhneDebKred();

// What a window registered as a receiver of the account list was given.
struct KontenlisteProtokoll {
  std::vector<KontoUebergabe> uebergaben;
  std::vector<std::string> zurueck;  // KontenlisteFeld of each Zurueck
};
// Registers under `ziel` a window that records into `protokoll` and answers
// `wahl` to a choice and `ende` to Zurueck.
void EmpfaengerEintragen(KontenlisteZiele& ziele, const std::string& ziel, KontenlisteProtokoll& protokoll,
                         KontenlisteFolge wahl, KontenlisteFolge ende);

}  // namespace kalvio::test
