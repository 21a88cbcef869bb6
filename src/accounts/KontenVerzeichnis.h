// The chart as a list: one row a line of the chart with its number, name
// and kind, printed under the lists' page header and exported with a title
// line. A report made of rows, two column plans and a register entry.
#pragma once

#include <vector>

#include "base/Zeilen.h"
#include "output/BerichtRegister.h"
#include "output/Spaltenplan.h"

namespace kalvio {

class KontenTabelle;

enum KontenVerzeichnisFeld : std::size_t { VerzeichnisNummer, VerzeichnisName, VerzeichnisArt };

// The filled lines of the chart in chart order.
std::vector<BerichtZeile> KontenVerzeichnisZeilen(const KontenTabelle& konten);

DruckPlan KontenVerzeichnisDruckPlan();
ExportPlan KontenVerzeichnisExportPlan();

// The entry under `schluessel`.
void KontenVerzeichnisEintragen(BerichtRegister& berichte, const std::string& schluessel);

}  // namespace kalvio
