// The account sheets in a text export file: per account a header with the
// account and the period, then the sheet's rows (KontoblattZeilenZiel) by its
// export plan.
#pragma once

#include "base/Datum.h"
#include "base/Geldbetrag.h"
#include "base/Oberflaeche.h"
#include "base/Texte.h"
#include "base/Zahlen.h"
#include "output/ExportFelder.h"
#include "output/Spaltenplan.h"

namespace kalvio {

class Buchhaltung;
struct Ausgabewerte;
struct Ansichtswerte;

// The sheets of the accounts the scope covers (KontenImUmfang), in the mode
// of BerichtSchluessel; accounts without postings (in the range) write
// nothing. The index must be in account order.
void KontenblaetterExportieren(ExportSchreiber& aus, const Buchhaltung& b, const Ausgabewerte& ausgabe,
                               const Ansichtswerte& ansicht, const Datumsformat& datum, const Zahlformat& zahl,
                               Oberflaeche& ui, const Texte& texte);

}  // namespace kalvio
