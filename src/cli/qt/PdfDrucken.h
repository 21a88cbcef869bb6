// `print ... --pdf FILE` on Qt's PDF printer: the command as kalvio-print
// runs it for kalvio-cli, which links no Qt.
#pragma once

#include "cli/Befehle.h"

namespace kalvio::cli {

int PdfDrucken(Programm& programm, const Optionen& optionen);

}  // namespace kalvio::cli
