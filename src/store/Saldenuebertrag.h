// The values a carry-forward takes into the next period: the income-statement
// actuals as its prior-year planning values, and the balance-sheet balances
// as its opening postings.
#pragma once

#include <filesystem>
#include <string>

#include "base/Oberflaeche.h"
#include "base/Texte.h"

namespace kalvio {

class Buchhaltung;
struct StrukturInhalt;

// Saldenuebertrag: `buchhaltung` is the current accounting, its posting
// index in account order, its period already the new one. Without
// `naechste` the next accounting `zielBasis` gets a new planning file of zero
// records and no planning memos; in a revision (`naechste` read from the
// existing next accounting) its planning memos, KontoReserve and the other
// settings of RevisionUebernehmen are taken over and its planning records
// read. For every expense and revenue line the twelve calendar months'
// actuals (expenses added, revenues subtracted, so that both show positive)
// become the prior-year values; budget and estimate stay. Then each of the
// VortragsKonten gets an opening posting, records 1 to n of the next
// posting file in table order: dated on the new period's first day, its
// balance (and foreign balance) against the opening-capital account, text
// 302 and the account's name, scrambled with `zielPasswort`; zero balances
// included. Later records of the file stay as they are. False when a file
// cannot be opened or written (reported).
bool Saldenuebertrag(Buchhaltung& buchhaltung, const std::filesystem::path& zielBasis, const StrukturInhalt* naechste,
                     const std::string& zielPasswort, Oberflaeche& ui, const Texte& texte);

}  // namespace kalvio
