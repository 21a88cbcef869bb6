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
// font (the layouts print in one font a page; 0: where the column before
// ended); a right-aligned value ends `breite` twips after it, a left-aligned
// text of a posting line is cut to `breite` and to the room before the next
// column (breite 0: not cut). A heading row prints only the values it has,
// without separators.
struct DruckSpalte {
  std::size_t feld = 0;
  int spalte = 1;
  bool trenner = true;  // the column separator and a blank before the value
  int breite = 0;
  Ausrichtung ausrichtung = Ausrichtung::Links;
  WertFormat format = FormatText;
  bool nurBuchung = false;  // left out of total lines (no separator either)
  TextId titel = 0;
  std::string vor{};        // printed at the column before the value ("¦" of a fixed-pitch table)
  bool nurMitWert = false;  // the column, separator included, only when the row has a value in it
};

// How the rule rows (ZeilenArt::Trenner, Doppelt) of a plan print: the text
// of their kind at `spalte`; with `mindestBreite` the shortest run of that
// text at least so wide, ending `breite` twips after the column. Without a
// DruckRegel: the separator line with a drawn rule of the ledger layouts.
struct DruckRegel {
  int spalte = 1;
  std::string einfach{}, doppelt{};
  int mindestBreite = 0;
  int breite = 0;
};

// What an empty row (ZeilenArt::Leer) prints.
enum class LeerDruck { Nichts, Leerzeile, TrennZeile };

struct DruckPlan {
  std::vector<DruckSpalte> spalten;
  // Where the separators of a separator line and of the rules stand.
  std::vector<int> trennSpalten;
  // A separator line after every `gruppe` posting lines (0: none) ...
  int gruppe = 5;
  // ... but a new page instead once a page holds this many posting lines
  // (unless the line ends its walk).
  int zeilenJeSeite = 50;
  LeerDruck leer = LeerDruck::Nichts;
  std::optional<DruckRegel> regel;
  // A field of the rows that holds a vertical position (twips, a number):
  // once a row has been printed at or below it, a new page follows.
  std::optional<std::size_t> seitenGrenzeFeld;
  // A page is full this many line heights above its bottom.
  int freiZeilen = 8;
};

// One field of an export line.
struct ExportSpalte {
  std::size_t feld = 0;
  WertFormat format = FormatText;
  bool nurBuchung = false;  // left out of total lines
  TextId titel = 0;         // 0: an empty title
  bool bar = false;         // written without quotation marks (a number written as a number)
  bool fehltBar = false;    // a value the row does not have: an empty field without them
};

// How many of the plan's columns a row writes, and whether its line ends
// with a separator after the last of them (an open last field).
struct ExportForm {
  std::size_t spalten = 0;
  bool offen = false;
};

struct ExportPlan {
  std::vector<ExportSpalte> spalten;
  // An empty line after every `gruppe` posting lines (0: none).
  int gruppe = 5;
  // A layout with fields of its own: written in this format whatever the
  // export window chose.
  std::optional<ExportFormat> festesFormat;
  // The form of a row's line where it is not all columns, closed.
  ExportForm (*form)(const BerichtZeile& zeile) = nullptr;
};

}  // namespace kalvio
