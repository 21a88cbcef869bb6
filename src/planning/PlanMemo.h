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
#include "planning/MemoZeilen.h"

namespace kalvio {

// The rows: for each account with a planning memo, in table order, the
// heading "Memo zu Konto Nr. " number, two blanks, name and ":" (field 0 of
// a Titel row), one row a line (field 0), then an empty row. An account
// whose memo record is missing gives nothing.
std::vector<BerichtZeile> PlanMemoZeilen(Programm& programm, const Buchhaltung& b,
                                         const std::function<int(std::string_view)>& breite);

}  // namespace kalvio
