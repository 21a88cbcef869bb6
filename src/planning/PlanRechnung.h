// The planning sheet of one account as numbers: the months of the period
// with prior year, budget, actual or estimate and the current amount, the
// sums, the monthly averages, the share of the budget and the warning of a
// fixed account; and the reading and applying of a typed monthly amount.
#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <vector>

#include "base/Geldbetrag.h"
#include "base/Periode.h"
#include "base/Texte.h"
#include "base/Zahlen.h"
#include "files/PlanungsSatz.h"

namespace kalvio {

// The largest monthly planning amount in whole units: twelve months of a
// thousand accounts still sum without overflow.
inline constexpr std::int64_t PlanHoechstbetrag = 9999999999LL;

// The period with its last complete month, or with none when the stored
// month lies outside the period (older files may hold such a month).
Periode PlanPeriode(Periode periode);

// The months of the period in period order (calendar numbers).
std::vector<int> PeriodenMonate(const Periode& periode);

struct PlanMonat {
  int monat = 0;        // calendar month
  bool bisher = false;  // a complete month: its actual amount counts
  Geldbetrag vorjahr, budget;
  Geldbetrag bishSchaetz;             // the actual amount of a complete month, else the estimate
  std::optional<Geldbetrag> aktuell;  // the actual amount so far of a later month
};

struct PlanSummen {
  Geldbetrag vorjahr, budget, bishSchaetz, bisher, schaetzung;
};

struct PlanBlatt {
  std::vector<PlanMonat> monate;
  PlanSummen summen;
  // Monthly averages: prior year, budget, actual, estimate, actual plus estimate.
  Geldbetrag schnittVorjahr, schnittBudget, schnittBisher, schnittSchaetzung, schnittBishSchaetz;
  // The actual sum in per cent of the budget, whole, halves to even; only
  // with a budget and strictly between 0 and 999.
  std::optional<std::int64_t> prozent;
  bool fixWarnung = false;
};

// `ist` is the actual amount of each calendar month (index 0 = January).
PlanBlatt PlanBlattRechnen(const PlanungsSatz& satz, const std::array<Geldbetrag, 12>& ist, const Periode& periode,
                           int planArt);

// A typed monthly amount: a number in the regional format, or in budget
// and estimate mode "V", "L" or "P" (the prior year), in estimate mode "B"
// (the budget), upper or lower case.
struct PlanEingabe {
  enum class Quelle { Betrag, Vorjahr, Budget } quelle = Quelle::Betrag;
  Geldbetrag betrag;
};
// nullopt for anything else and for amounts beyond PlanHoechstbetrag.
std::optional<PlanEingabe> PlanBetragLesen(std::string_view text, int eingabeModus, const Zahlformat& format);

// What refused an input: the text, and the field (1 amount, 2 from month,
// 3 to month).
struct PlanFehler {
  TextId text = 0;
  int feld = 0;
  explicit operator bool() const { return text != 0; }
};

// Sets the row of `eingabeModus` (1 prior year, 2 budget, 3 estimate) of
// the months from `von` to `bis` (calendar, over the turn of the year when
// `bis` is smaller). Months are checked against the period (and the
// complete months in estimate mode); nothing changes on a refusal.
PlanFehler PlanEingabeAnwenden(PlanungsSatz& satz, int eingabeModus, int von, int bis, const PlanEingabe& eingabe,
                               const Periode& periode);

}  // namespace kalvio
