#include "cli/Befehle.h"

namespace kalvio::cli {

int Drucken(Programm&, const Optionen&) { return Falsch("'print' is not built yet"); }

}  // namespace kalvio::cli
