// The printed journal: the postings of the journal window's order and range
// in the print columns, with page headers and page numbers.
#pragma once

#include "output/Druckauftrag.h"
#include "views/JournalZeilen.h"

namespace kalvio {

// Prints the entries that `bereich` selects (the index must be in its
// order). Stops at DruckAbbruch; does not end the document.
void JournalDrucken(Druckauftrag& auftrag, const Buchhaltung& b, const JournalBereich& bereich,
                    const JournalDarstellung& darstellung);

}  // namespace kalvio
