// The planning memos of the accounts on paper and in a file ("PLANMEMO"):
// a heading row per memo, its text broken into lines, an empty row.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "base/Zeilen.h"
#include "frame/Programm.h"
#include "ledger/Buchhaltung.h"

namespace kalvio {

// Where a memo line ends: 10000 twips of the printer's font; a file counts
// every character as MemoZeichenBreite twips, so that its lines are the same
// on every machine.
inline constexpr int MemoZeilenGrenze = 10000;
inline constexpr int MemoZeichenBreite = 80;

// A line ends at a line break; a line that reaches the limit while
// characters remain ends before a following blank (which is dropped) or
// after its last blank, and without any blank right there.
std::vector<std::string> MemoZeilenBrechen(std::string_view text, const std::function<int(std::string_view)>& breite,
                                           int grenze = MemoZeilenGrenze);

// The rows: for each account with a planning memo, in table order, the
// heading "Memo zu Konto Nr. " number, two blanks, name and ":" (field 0 of
// a Titel row), one row a line (field 0), then an empty row. An account
// whose memo record is missing gives nothing.
std::vector<BerichtZeile> PlanMemoZeilen(Programm& programm, const Buchhaltung& b,
                                         const std::function<int(std::string_view)>& breite);

}  // namespace kalvio
