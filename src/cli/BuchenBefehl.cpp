#include <iostream>

#include "cli/Befehle.h"

namespace kalvio::cli {

// Placeholder until the command is built: refuses every call.
int Buchen(Programm&, const Optionen&) {
  std::cerr << "kalvio-cli: this command is not available yet\n";
  return FalscherAufruf;
}

}  // namespace kalvio::cli
