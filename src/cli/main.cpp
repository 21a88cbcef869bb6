// kalvio-cli: the batch front end over the core. Argument handling and calls
// into the core only.
#include "cli/Befehle.h"
#include "cli/Hauptprogramm.h"

int main(int argc, char** argv) { return kalvio::cli::Hauptprogramm(argc, argv, kalvio::cli::BefehlSuchen); }
