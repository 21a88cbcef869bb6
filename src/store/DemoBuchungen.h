// A calendar year of the demo company's business, drawn from a fixed seed:
// the opening balances, sales and purchases with their automatic VAT
// postings, payments, wages through the collective account, the quarterly
// VAT settlements, year-end depreciation, a few memos and the planning
// values. The same chart, year and seed always give the same records.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "files/BuchungsSatz.h"
#include "files/MemoSatz.h"
#include "files/PlanungsSatz.h"
#include "files/StrukturInhalt.h"

namespace kalvio::demo {

inline constexpr std::uint32_t StandardSaat = 20240101;

struct DemoDaten {
  std::vector<BuchungsWerte> buchungen;  // posting number 1 first
  std::vector<MemoSatz> memos;
  std::vector<PlanungsSatz> planung;  // one record per chart line
};

// The two-digit text of a year: "24" for 2024, "05" for 2005.
std::string JahrText(int jahr);

// `inhalt` holds the demo chart (KontenplanSetzen) and a period of the
// calendar year `jahr`. The line that gets a planning memo is marked in
// `inhalt` (HatPlanMemo). Records are in the form the opening keeps: a
// balance-sheet account stands first against an income-statement account,
// an asset first against a liability.
DemoDaten DemoDatenErzeugen(StrukturInhalt& inhalt, int jahr, std::uint32_t saat = StandardSaat);

}  // namespace kalvio::demo
