// Day numbers inside an accounting: the KalenderTag of a date without year
// and the PeriodenTag counted from the first month of the period, which may
// run over the turn of the year; the days of a month within the period.
#pragma once

#include "base/Datum.h"
#include "base/Periode.h"

namespace kalvio {

// The last day number of the twelve 31-day months.
inline constexpr int LetzterTag = 372;

// KalenderTag -> PeriodenTag; `periodenBasis` is the KalenderTag of the 1st
// of the period's first month. Days before it belong to the next year.
constexpr int ZuPeriodenTag(int kalenderTag, int periodenBasis) {
  return kalenderTag >= periodenBasis ? kalenderTag - periodenBasis + 1 : kalenderTag - periodenBasis + 373;
}

// PeriodenTag -> KalenderTag, the inverse of ZuPeriodenTag.
constexpr int ZuKalenderTag(int periodenTag, int periodenBasis) {
  return periodenTag <= 373 - periodenBasis ? periodenTag + periodenBasis - 1 : periodenTag + periodenBasis - 373;
}

// Day and month of a KalenderTag (1 to 372).
TagMonat AusKalenderTag(int kalenderTag);

// The days of calendar month `monat` as it lies in the period: February by
// the year it falls in (the year of the first day, or of the last day when
// February comes before the first month).
int TageImMonat(int monat, const Periode& periode);

}  // namespace kalvio
