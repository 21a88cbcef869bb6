// The chart of plan against actual per month for a row or a block of an
// overview, and its printed form drawn with the printer's rules and text.
#pragma once

#include <string>

#include "frame/Diagrammdaten.h"
#include "output/Druckauftrag.h"
#include "planning/Uebersicht.h"

namespace kalvio {

// The months of the period in period order, with the budget and the actual
// amount (signed as the block shows it, whole months, all postings of the
// month) of `werte`.
Diagrammdaten UeberDiagramm(const Buchhaltung& b, const UeberWerte& werte, int vorzeichen, std::string titel,
                            const Texte& texte);

// The chart in a box of `hoehe` twips across the page, on a new page when
// the page has no room for it; bars of the plan drawn in outline, bars of the
// actual amounts hatched.
void UeberDiagrammDrucken(Druckauftrag& auftrag, const Diagrammdaten& daten, int hoehe = 4200);

}  // namespace kalvio
