// A report's columns as data: which field of its rows each column shows,
// where and how wide it stands on paper, its alignment, its title, and the
// format that turns the typed value into text. A report declares a plan for
// the printer and one for the export file; the renderers do the rest.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "base/Datum.h"
#include "base/Texte.h"
#include "base/Zahlen.h"
#include "base/Zeilen.h"
#include "output/ExportFelder.h"

namespace kalvio {

// What a format needs besides the value: the decimals the amounts show and
// the regional formats.
struct FormatKontext {
  int darstellung = 0;
  Zahlformat zahl;
  Datumsformat datum;
};

// How a typed value becomes text; an empty value is always empty text.
using WertFormat = std::string (*)(const BerichtWert& wert, const FormatKontext& kontext);

// Texts as they stand; numbers as their digits.
std::string FormatText(const BerichtWert& wert, const FormatKontext& kontext);
// Numbers as their digits, nothing for 0.
std::string FormatNummer(const BerichtWert& wert, const FormatKontext& kontext);
// Day and month ("05.07").
std::string FormatTagMonat(const BerichtWert& wert, const FormatKontext& kontext);
// Day, month and the year when the date carries one.
std::string FormatDatum(const BerichtWert& wert, const FormatKontext& kontext);
// An amount in the picture "##,###,##0.00", adapted to the decimals shown.
std::string FormatBetrag(const BerichtWert& wert, const FormatKontext& kontext);
// An amount as export files write it (ExportBetrag).
std::string FormatExportBetrag(const BerichtWert& wert, const FormatKontext& kontext);

// Amounts in export files: no thousands separators in any display mode
// (they would clash with a comma or blank between the fields).
inline constexpr std::string_view ExportBetragsBild = "#######0.00";
std::string ExportBetrag(Geldbetrag betrag, int darstellung, const Zahlformat& zahl);

// One printed column. Its position is a character column of the current
// font (the layouts print in one font a page); a right-aligned value ends
// `breite` twips after it, a left-aligned text of a posting line is cut to
// `breite` and to the room before the next column (breite 0: not cut).
struct DruckSpalte {
  std::size_t feld = 0;
  int spalte = 1;
  bool trenner = true;  // the column separator and a blank before the value
  int breite = 0;
  Ausrichtung ausrichtung = Ausrichtung::Links;
  WertFormat format = FormatText;
  bool nurBuchung = false;  // left out of total lines (no separator either)
  TextId titel = 0;
};

struct DruckPlan {
  std::vector<DruckSpalte> spalten;
  // Where the separators of a separator line and of the rules stand.
  std::vector<int> trennSpalten;
  // A separator line after every `gruppe` posting lines (0: none) ...
  int gruppe = 5;
  // ... but a new page instead once a page holds this many posting lines
  // (unless the line ends its walk).
  int zeilenJeSeite = 50;
};

// One field of an export line.
struct ExportSpalte {
  std::size_t feld = 0;
  WertFormat format = FormatText;
  bool nurBuchung = false;  // left out of total lines
  TextId titel = 0;         // 0: an empty title
};

struct ExportPlan {
  std::vector<ExportSpalte> spalten;
  // An empty line after every `gruppe` posting lines (0: none).
  int gruppe = 5;
  // A layout with fields of its own: written in this format whatever the
  // export window chose.
  std::optional<ExportFormat> festesFormat;
};

}  // namespace kalvio
