// The columns of the standard statements: the grid of each window, the
// column plans of their printouts and of their export files, and the
// formats these need beyond the common ones.
#pragma once

#include <string>
#include <vector>

#include "base/Texte.h"
#include "output/Spaltenplan.h"
#include "views/Raster.h"

namespace kalvio {

// An account number; 0 (a line without one) is empty, a text as it stands.
std::string FormatKontoNr(const BerichtWert& wert, const FormatKontext& kontext);
// An amount as FormatBetrag, a text (the screen's rules) as it stands.
std::string FormatBetragText(const BerichtWert& wert, const FormatKontext& kontext);

// The grids: the columns of BilanzForm and BilanzUSA without or with the
// foreign-currency column, and the fields they show.
std::vector<RasterSpalte> ZweispaltigeSpalten(const Texte& texte, bool fremd);
std::vector<RasterFeld> ZweispaltigeFelder();
std::vector<RasterSpalte> EinspaltigeSpalten(const Texte& texte, bool fremd);
std::vector<RasterFeld> EinspaltigeFelder();
// SumSalForm: `monat` the long name of the month, `datum` the date text of its last day.
std::vector<RasterSpalte> SummenSpalten(const Texte& texte, const std::string& monat, const std::string& datum);
std::vector<RasterFeld> SummenFelder();
// The grid's second header row ("Soll", "Haben" over each pair).
BerichtZeile SummenKopfzeile(const Texte& texte);

DruckPlan ZweispaltigerDruckPlan(bool fremd);
DruckPlan EinspaltigerDruckPlan(bool fremd);
// The trial balance's fixed-pitch table from character column `o` of a
// font `zeichenBreite` twips wide.
DruckPlan SummenDruckPlan(int o, int zeichenBreite);
// The rules of the printed trial balance: the full one under its header
// (`voll`), the single ("-") and double ("=") ones over the amounts.
std::string SummenRegel(char strich, bool voll = false);

ExportPlan ZweispaltigerExportPlan();
ExportPlan EinspaltigerExportPlan();
ExportPlan SummenExportPlan();
ExportPlan MonatssaldenExportPlan(int monate);

}  // namespace kalvio
