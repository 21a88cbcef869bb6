// The opening postings of a carry-forward: which accounts get one, and the
// check that an existing next-period accounting starts with exactly those.
#pragma once

#include <filesystem>
#include <vector>

namespace kalvio {

class Buchhaltung;
class KontenTabelle;

// The lines that get an opening posting, in table order: the posting
// accounts with a name from the first asset line to the last liability
// line, the opening-capital account excepted.
std::vector<int> VortragsKonten(const KontenTabelle& konten);

// EroeffnungPruefen: counts the records from the first of the next
// period's posting file (`naechsteBasis`) while one of its two accounts,
// seen as an account of the current chart, is the opening-capital account.
// True when that count is the number of VortragsKonten.
bool EroeffnungPruefen(const Buchhaltung& aktuell, const std::filesystem::path& naechsteBasis);

}  // namespace kalvio
