#include "cli/Befehle.h"

namespace kalvio::cli {

int Journal(Programm&, const Optionen&) { return Falsch("not built yet"); }

}  // namespace kalvio::cli
