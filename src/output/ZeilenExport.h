// Rows in an export file: one line a row with the fields of the report's
// export plan, written through ExportSchreiber (separator, quotation marks,
// character set); an empty line after every group of posting lines. Rules
// have no place in a file.
#pragma once

#include <vector>

#include "base/Texte.h"
#include "base/Zeilen.h"
#include "output/ExportFelder.h"
#include "output/Spaltenplan.h"

namespace kalvio {

// The line of the column titles.
void TitelExportieren(ExportSchreiber& aus, const ExportPlan& plan, const Texte& texte);

class ZeilenExport {
 public:
  ZeilenExport(ExportSchreiber& aus, const ExportPlan& plan, FormatKontext kontext);
  void Zeile(const BerichtZeile& zeile);

 private:
  void Schreiben(ExportSchreiber& aus, const BerichtZeile& zeile);

  ExportSchreiber& aus_;
  const ExportPlan& plan_;
  FormatKontext kontext_;
  int buchungen_ = 0;
};

void ZeilenExportieren(ExportSchreiber& aus, const ExportPlan& plan, const std::vector<BerichtZeile>& zeilen,
                       const FormatKontext& kontext);

}  // namespace kalvio
