#include "cli/Befehle.h"

namespace kalvio::cli {

int Exportieren(Programm&, const Optionen&) { return Falsch("'export' is not built yet"); }

}  // namespace kalvio::cli
