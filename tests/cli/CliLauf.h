// Runs kalvio-cli as a user would: a real process, its output and status.
#pragma once

#include <sys/wait.h>

#include <array>
#include <cstddef>
#include <cstdio>
#include <string>

#include "support/TempVerzeichnis.h"

namespace kalvio::test {

struct Lauf {
  std::string ausgabe;
  int status = -1;
};

// Runs a shell command line; its standard output is read.
inline Lauf ShellStarten(const std::string& befehl) {
  Lauf lauf;
  FILE* rohr = ::popen(befehl.c_str(), "r");
  if (!rohr) return lauf;
  std::array<char, 4096> puffer{};
  std::size_t n = 0;
  while ((n = std::fread(puffer.data(), 1, puffer.size(), rohr)) > 0) lauf.ausgabe.append(puffer.data(), n);
  const int status = ::pclose(rohr);
  lauf.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return lauf;
}

// `vorher` goes before the program (environment settings); with
// `fehlerMitLesen` stderr is read together with stdout, else dropped.
inline Lauf CliStarten(const std::string& argumente, bool fehlerMitLesen = false, const std::string& vorher = "") {
  return ShellStarten(vorher + " " + KALVIO_CLI + " " + argumente + (fehlerMitLesen ? " 2>&1" : " 2>/dev/null"));
}

// The same with standard output sent to `ziel` (/dev/full, say); stderr is read.
inline Lauf CliStartenAusgabeNach(const std::string& argumente, const std::string& ziel) {
  return ShellStarten(std::string(KALVIO_CLI) + " " + argumente + " 2>&1 >" + ziel);
}

// The accounting FIRMA of July 2023 to June 2024 ("Muster GmbH") made in
// `dir` through kalvio-cli: `kontenplan` as its chart, then one posting a
// row (date, amount, debit account, credit account, text). `vorn` is what
// goes before the command. Returns the first refusal, empty when all went in.
template <std::size_t N>
std::string CliFirmaAnlegen(const TempVerzeichnis& dir, const std::string& vorn, const std::string& kontenplan,
                            const char* const (&buchungen)[N][5]) {
  if (const Lauf l = CliStarten(vorn + "new FIRMA --from 1.7.23 --to 30.6.24 --header 'Muster GmbH'", true);
      l.status != 0)
    return "new: " + l.ausgabe;
  const std::string plan = dir.Schreiben("plan.txt", kontenplan).string();
  if (const Lauf l = CliStarten(vorn + "chart-import FIRMA " + plan, true); l.status != 0)
    return "chart-import: " + l.ausgabe;
  for (const auto& b : buchungen) {
    const Lauf l =
        CliStarten(vorn + "post FIRMA " + b[0] + " " + b[1] + " " + b[2] + " " + b[3] + " '" + b[4] + "'", true);
    if (l.status != 0) return std::string(b[4]) + ": " + l.ausgabe;
  }
  return {};
}

}  // namespace kalvio::test
