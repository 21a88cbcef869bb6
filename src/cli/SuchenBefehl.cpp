#include "cli/Befehle.h"

namespace kalvio::cli {

int Suchen(Programm&, const Optionen&) { return Falsch("not built yet"); }

}  // namespace kalvio::cli
