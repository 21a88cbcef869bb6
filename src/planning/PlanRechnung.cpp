/*
 * Computes the planning sheet and applies typed planning inputs. PlanPeriode drops a last complete
 * month that lies outside the period. PeriodenMonate then orders the calendar months from the
 * start month. PlanBlattRechnen splits those months into complete ones, which show actual amounts,
 * and later ones, which show estimates. PlanBetragLesen turns typed text into an amount or a row
 * to copy from, and PlanEingabeAnwenden writes it into one row of the record over a month range
 * that may wrap across the year's end.
 */
#include "planning/PlanRechnung.h"

#include <cctype>
#include <string>

#include "base/Monate.h"
#include "base/Textnummern.h"
#include "planning/PlanTextnummern.h"

namespace kalvio {
namespace {

// Integer division of the raw value truncates toward zero, so raw 1000 over 3 gives 333. A count
// of 0, such as no complete months, gives a zero amount instead of dividing by zero.
Geldbetrag Geteilt(Geldbetrag summe, int n) { return n > 0 ? Geldbetrag::AusRoh(summe.Roh() / n) : Geldbetrag(); }

// Works in 128-bit integers so that the raw sum times 100 cannot overflow. Because both raw values
// share one scale, the scale cancels out.
std::optional<std::int64_t> Prozent(Geldbetrag bisher, Geldbetrag budget) {
  __extension__ using Gross = __int128;
  Gross zaehler = Gross{bisher.Roh()} * 100;
  Gross nenner = budget.Roh();
  if (nenner == 0) return std::nullopt;
  // Making the denominator positive keeps the sign test below meaningful for a negative budget.
  if (nenner < 0) zaehler = -zaehler, nenner = -nenner;
  // A share of 0 or less, or one of 999 % or more before rounding, gives no percentage.
  if (zaehler <= 0 || zaehler >= nenner * 999) return std::nullopt;
  Gross q = zaehler / nenner;
  const Gross rest = zaehler - q * nenner;
  // Rounds half to even. For example, 300 over 8 is 37 remainder 4, which is exactly half, and
  // since 37 is odd it becomes 38; 100 over 8 is 12 remainder 4 and stays 12.
  if (2 * rest > nenner || (2 * rest == nenner && q % 2 != 0)) ++q;
  return static_cast<std::int64_t>(q);
}

// Returns a reference into the record, so writes go into it. Any mode other than 1 or 2 selects
// the estimate row, so callers check the mode first.
std::array<Geldbetrag, 12>& Reihe(PlanungsSatz& satz, int modus) {
  return modus == 1 ? satz.vorjahr : modus == 2 ? satz.budget : satz.schaetzung;
}

}  // namespace

Periode PlanPeriode(Periode periode) {
  const int lvm = periode.letzterVollerMonat;
  // The range test runs first, so MonatImBereich only ever sees a calendar month.
  if (lvm < 1 || lvm > 12 || !MonatImBereich(lvm, periode).inPeriode) periode.letzterVollerMonat = 0;
  return periode;
}

std::vector<int> PeriodenMonate(const Periode& periode) {
  std::vector<int> monate;
  const int n = Periodenposition(periode.endMonat, periode.startMonat);
  // Wraps past December. With start month 7 and 12 months, i = 6 gives (6 + 6) % 12 + 1 = 1, which
  // is January.
  for (int i = 0; i < n; ++i) monate.push_back((periode.startMonat - 1 + i) % 12 + 1);
  return monate;
}

PlanBlatt PlanBlattRechnen(const PlanungsSatz& satz, const std::array<Geldbetrag, 12>& ist, const Periode& roh,
                           int planArt) {
  const Periode periode = PlanPeriode(roh);
  PlanBlatt blatt;
  PlanSummen& s = blatt.summen;
  for (const int monat : PeriodenMonate(periode)) {
    const std::size_t i = static_cast<std::size_t>(monat - 1);
    PlanMonat zeile;
    zeile.monat = monat;
    // The complete months use the actual amount, while the later months use the estimate and show
    // the actual amount separately.
    zeile.bisher = MonatImBereich(monat, periode).inBisher;
    zeile.vorjahr = satz.vorjahr[i];
    zeile.budget = satz.budget[i];
    s.vorjahr += zeile.vorjahr;
    s.budget += zeile.budget;
    if (zeile.bisher) {
      zeile.bishSchaetz = ist[i];
      s.bisher += ist[i];
    } else {
      // Every later month shows its actual amount so far, in period order
      // also over the turn of the year.
      zeile.bishSchaetz = satz.schaetzung[i];
      zeile.aktuell = ist[i];
      s.schaetzung += satz.schaetzung[i];
    }
    s.bishSchaetz += zeile.bishSchaetz;
    blatt.monate.push_back(zeile);
  }
  const int n = static_cast<int>(blatt.monate.size());
  // k counts the complete months with the same measure as n. With no last complete month, k is 0,
  // and the actual average becomes zero through Geteilt.
  const int k = periode.letzterVollerMonat == 0 ? 0 : Periodenposition(periode.letzterVollerMonat, periode.startMonat);
  blatt.schnittVorjahr = Geteilt(s.vorjahr, n);
  blatt.schnittBudget = Geteilt(s.budget, n);
  blatt.schnittBisher = Geteilt(s.bisher, k);
  // The estimate average divides only over the n − k months that are not yet complete.
  blatt.schnittSchaetzung = Geteilt(s.schaetzung, n - k);
  // The average month of the period, as the prior year's and the budget's.
  blatt.schnittBishSchaetz = Geteilt(s.bishSchaetz, n);
  blatt.prozent = Prozent(s.bisher, s.budget);
  // The warning applies only to kind 1 (fixed), when actual plus estimate falls short of the
  // budget.
  blatt.fixWarnung = planArt == 1 && s.bishSchaetz < s.budget;
  return blatt;
}

std::optional<PlanEingabe> PlanBetragLesen(std::string_view text, int eingabeModus, const Zahlformat& format) {
  std::string t;
  // The letter codes are matched without spaces and without regard to case, while the number
  // itself is parsed from the untouched text below.
  for (const char c : text)
    if (c != ' ') t += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  // These letters count only in budget and estimate mode. In prior-year mode they fall through to
  // number parsing.
  if (eingabeModus >= 2 && (t == "V" || t == "L" || t == "P")) return PlanEingabe{PlanEingabe::Quelle::Vorjahr, {}};
  // In budget mode "B" is not a code and is parsed as a number.
  if (eingabeModus == 3 && t == "B") return PlanEingabe{PlanEingabe::Quelle::Budget, {}};
  const auto roh = RegionalLesen(text, format);
  if (!roh) return std::nullopt;
  const Geldbetrag betrag = Geldbetrag::AusRoh(*roh);
  // The limit is given in whole units and is scaled by Faktor to compare in raw units.
  if (betrag.Betrag() > Geldbetrag::AusRoh(PlanHoechstbetrag * Geldbetrag::Faktor)) return std::nullopt;
  return PlanEingabe{PlanEingabe::Quelle::Betrag, betrag};
}

PlanFehler PlanEingabeAnwenden(PlanungsSatz& satz, int eingabeModus, int von, int bis, const PlanEingabe& eingabe,
                               const Periode& roh) {
  const Periode periode = PlanPeriode(roh);
  if (eingabeModus < 1 || eingabeModus > 3) return {TextUnzulaessigerBetrag, 1};
  // Each refusal carries the field to mark: 2 for the from month and 3 for the to month.
  if (const TextId t = MonatPruefen(von, 1, eingabeModus, periode)) return {t, 2};
  if (const TextId t = MonatPruefen(bis, 1, eingabeModus, periode)) return {t, 3};
  // Order is compared in period order, not calendar order. For a period starting in July, from 11
  // to 2 passes, because February comes after November.
  if (FortlaufenderMonat(bis, periode.startMonat) < FortlaufenderMonat(von, periode.startMonat))
    return {TextVonBisReihenfolge, 2};
  auto& reihe = Reihe(satz, eingabeModus);
  // Steps through the months with wraparound, so from 11 to 2 sets 11, 12, 1 and 2. The order
  // check above guarantees that bis is reached.
  for (int m = von;; m = m % 12 + 1) {
    const std::size_t i = static_cast<std::size_t>(m - 1);
    switch (eingabe.quelle) {
      case PlanEingabe::Quelle::Betrag: reihe[i] = eingabe.betrag; break;
      // Copies come from the same calendar month of the other row, so only the months in the range
      // change.
      case PlanEingabe::Quelle::Vorjahr: reihe[i] = satz.vorjahr[i]; break;
      case PlanEingabe::Quelle::Budget: reihe[i] = satz.budget[i]; break;
    }
    if (m == bis) break;
  }
  return {};
}

}  // namespace kalvio
