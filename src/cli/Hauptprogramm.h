// The run of the batch tool around one command: the command line read, the
// program set up as the settings say, the command called, and standard
// output checked at the end. kalvio-cli and kalvio-print (its printer on
// Qt) share it, so that both answer a command line alike.
#pragma once

#include <string>

#include "cli/Befehle.h"

namespace kalvio::cli {

// Runs the command that `suchen` finds for the command line `argv`; the
// exit status.
int Hauptprogramm(int argc, char** argv, Befehl (*suchen)(const std::string& name));

}  // namespace kalvio::cli
