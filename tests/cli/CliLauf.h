// Runs kalvio-cli as a user would: a real process, its output and status.
#pragma once

#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <string>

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

}  // namespace kalvio::test
