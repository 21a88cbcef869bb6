// The values derived from the chart when its editor closes (and when a chart
// is imported): class boundaries, the collective and opening-capital lines,
// usable grouping levels, with the warnings about missing classes, levels
// not used in every class and a missing opening-capital or collective line.
#pragma once

#include "texts/Texttabelle.h"

namespace kalvio {

class KontenTabelle;
class Programm;

// Stores the derived values in `konten`. For a chart with lines it warns
// (title 13) about classes without lines, group levels used in some but not
// all classes, a missing opening-capital and a missing collective line, and
// closes the account list window so that it is built anew.
void KontenplanAbschliessen(Programm& programm, KontenTabelle& konten);

}  // namespace kalvio
