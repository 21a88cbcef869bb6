// The command line of kalvio-cli: global options, then a command and its
// arguments.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/RegionaleEinstellungen.h"

namespace kalvio::cli {

struct Optionen {
  std::string verzeichnis = ".";
  std::optional<int> sprachNr;
  std::optional<std::string> datumsFormat;
  std::optional<std::string> dezimal;
  std::optional<std::string> tausender;
  std::optional<std::string> passwort;  // --password, else $KALVIO_PASSWORD
  bool hilfe = false;
  std::string befehl;
  std::vector<std::string> argumente;
  std::vector<std::string> aufruf;  // the command line as given, without the program
};

// Parses argv[1..]; on a bad option returns nullopt and sets `fehler`.
std::optional<Optionen> OptionenLesen(const std::vector<std::string>& argumente, std::string& fehler);

// The regional settings of the machine with the options applied on top;
// nullopt with `fehler` set when the two number separators are the same.
std::optional<RegionaleEinstellungen> RegionFuer(const Optionen& optionen, std::string& fehler);

extern const char* const Gebrauch;

}  // namespace kalvio::cli
