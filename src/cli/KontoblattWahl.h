// The choice of the account sheet dialog as kalvio-cli takes it from its
// options (--month M | --from DATE --to DATE [--open-items] | --balance,
// --vouchers, --foreign), for the commands that show, print or export a sheet.
#pragma once

#include <string>
#include <vector>

#include "views/AnschKontoModell.h"

namespace kalvio::cli {

struct KontoblattWahl {
  std::vector<std::string> felder;  // the arguments that are no options
  std::string von, bis;
  int monat = 0;
  bool offen = false, stand = false, belege = false, fremd = false, bereich = false;
  // Options the command takes besides these, with their value.
  std::vector<std::pair<std::string, std::string>> weitere;
};

// Reads the options of `argumente` for command `befehl`; `mitWert` names the
// command's own options that take a value. Empty text when all is well,
// else what is wrong.
std::string KontoblattWahlLesen(const std::vector<std::string>& argumente, const std::string& befehl,
                                const std::vector<std::string>& mitWert, KontoblattWahl& wahl);

// Opens the dialog and types the choice (account `konto`) as a user would. Empty
// text when all is well, else what is wrong.
std::string KontoblattWaehlen(AnschKontoModell& dialog, const std::string& konto, const KontoblattWahl& wahl,
                              const std::string& befehl);

}  // namespace kalvio::cli
