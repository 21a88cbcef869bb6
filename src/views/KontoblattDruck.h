// The printed account sheets: one account, a range or all of them in one
// document, each account with its own page header and page numbers from 1.
// The rows are the sheet's (KontoblattZeilenZiel), laid out by its print plan.
#pragma once

#include <vector>

#include "output/Druckauftrag.h"
#include "views/Kontoblatt.h"

namespace kalvio {

// The posting text's room on the sheet (twips), and with voucher numbers.
inline constexpr int DruckTextBreite = 3000;
inline constexpr int DruckTextBreiteMitBeleg = 2350;

// Prints the sheets of `konten` (KontoIndex ascending) with the choice of
// `auswahl` (its account, font width and silence are set per account).
// Accounts without postings (in the range) print nothing. Stops at
// DruckAbbruch; does not end the document.
void KontoblaetterDrucken(Druckauftrag& auftrag, Buchhaltung& b, const std::vector<int>& konten,
                          KontoblattAuswahl auswahl);

}  // namespace kalvio
