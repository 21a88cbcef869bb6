// Dates as the user types and reads them: without year inside an accounting
// (the period gives the year), with year only for the period's first and last
// day. Everything follows the regional order of day, month and year.
#pragma once

#include <string>
#include <string_view>

#include "base/Ergebnis.h"
#include "base/Periode.h"
#include "texts/Texttabelle.h"

namespace kalvio {

// The date separator and the order "DMY", "MDY" or "YMD" (anything else makes
// the date operations return empty texts and the readers fail).
struct Datumsformat {
  std::string trenner = ".";
  std::string reihenfolge = "DMY";
};

// The order of day, month and year in a short date pattern (letters d, M, y).
// A letter the pattern lacks counts as standing after all others; a missing
// pattern (empty) gives "MDY".
std::string DatumsReihenfolgeAus(std::string_view kurzDatumFormat);

// "19" or "20": the one two-digit-year pivot of the program (00-49 are 20xx).
std::string Jahrhundert(std::string_view jahrText);
// The full year of a year text: two digits by the pivot, longer ones as typed.
int VollesJahr(std::string_view jahrText);
bool IstSchaltjahr(int jahr);

// (month - 1) * 31 + day.
constexpr int KalenderTagAus(int tag, int monat) { return monat * 31 + tag - 31; }

// Day and month without year, no leading zeros ("5.3").
std::string TagMonatText(int tag, int monat, const Datumsformat& format);
// Day and month with two digits and the year text as it stands ("05.03.98").
std::string DatumText(int tag, int monat, std::string_view jahrText, const Datumsformat& format);

struct TagMonat {
  int tag = 0;
  int monat = 0;
  int kalenderTag = 0;
};

// Checks day and month against the calendar; February by the year `jahrText`
// or, when empty, the period's year of February. Errors: 1280 (day), 1255.
Ergebnis<TagMonat> DatumPruefen(int tag, int monat, const Periode& periode, std::string_view jahrText = {});

// Reads a date typed without year; the month must lie in the period.
// Errors: 1254, 1260, 1261, 1280, 1255.
Ergebnis<TagMonat> TagMonatLesen(std::string_view text, const Datumsformat& format, const Periode& periode);

// Reads a date given from outside the windows (a command line, a file) for a
// field that takes day and month: each part digits only, day and month one
// or two of them. A year may stand where a full date has it, two digits (by
// the pivot) or four, and must be the period's year of that month.
// Errors: 1254, 1271 (parts that are not so), 1261 (another year) and those
// of TagMonatLesen.
Ergebnis<TagMonat> TagMonatMitJahrLesen(std::string_view text, const Datumsformat& format, const Periode& periode);

struct VollesDatum {
  int tag = 0;
  int monat = 0;
  std::string jahrText;  // exactly as typed
  std::string jahrhundert;
  int kalenderTag = 0;
  int kalenderTagMonatsanfang = 0;
};

// Reads a date typed with year. Errors: 1271, 1280, 1255.
Ergebnis<VollesDatum> DatumLesen(std::string_view text, const Datumsformat& format, const Periode& periode);

// The month of a date text without year; 0 for an unknown order.
int MonatAusTagMonat(std::string_view text, const Datumsformat& format);

}  // namespace kalvio
