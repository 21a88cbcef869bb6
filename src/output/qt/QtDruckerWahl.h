// The printer set-up's choice kept on a QPrinter, and the printers the
// system offers.
#pragma once

#include <string>
#include <vector>

#include "output/DruckerWahl.h"

class QPrinter;

namespace kalvio {

// The names of the system's printers; empty when it has none.
std::vector<std::string> SystemDrucker();
// The system's default printer; empty when it has none.
std::string StandardDrucker();

DruckerWahl WahlVon(const QPrinter& drucker);
// The PDF file leaves the file name to the printout, which asks for it.
void WahlSetzen(QPrinter& drucker, const DruckerWahl& wahl);

// A printout on `drucker` needs the name of its PDF file first: the set-up
// chose the PDF file (or the system has no printer), and no file is named.
bool PdfDateiNoetig(const QPrinter& drucker);

}  // namespace kalvio
