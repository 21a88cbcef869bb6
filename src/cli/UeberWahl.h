// The choice of the overview windows as kalvio-cli takes it from its
// options (--level 1-4, --month M), for the commands that show, print or
// export an overview, and the lists without a window (the account list, the
// posting memos) by their names on the command line.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "planning/UeberFenster.h"

namespace kalvio::cli {

struct UeberWahl {
  std::vector<std::string> felder;  // the arguments that are no options
  int stufe = 4;
  int monat = 0;                                             // 0: the window's default
  std::vector<std::pair<std::string, std::string>> weitere;  // the command's own options
};

// "year"/"jahrue" and "month"/"monue"; false for any other name.
bool UeberArtAus(const std::string& name, UeberArt& art);
// "namen" and "buchmemo": their report keys; null for any other name.
const char* ListenSchluessel(const std::string& name);

std::string UeberWahlLesen(const std::vector<std::string>& argumente, const std::string& befehl,
                           const std::vector<std::string>& mitWert, UeberArt art, UeberWahl& wahl);

// The overview window, loaded, with level and month chosen and OK pressed
// (AusgabeZiel and the report key set by the caller). Null with the reason
// in `fehler` when the level cannot be chosen; `ok` tells whether OK took
// the choice (its message has been shown).
std::unique_ptr<UeberFenster> UeberWaehlen(Programm& programm, Buchhaltung& b, UeberArt art, const UeberWahl& wahl,
                                           const std::string& befehl, std::string& fehler, bool& ok);

}  // namespace kalvio::cli
