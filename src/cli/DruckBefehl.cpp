#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "cli/Befehle.h"

namespace kalvio::cli {

namespace {

// kalvio-print beside this program; empty when this program cannot be found.
std::filesystem::path DruckProgramm() {
  std::error_code fehler;
  const std::filesystem::path selbst = std::filesystem::read_symlink("/proc/self/exe", fehler);
  if (fehler) return {};
  return selbst.parent_path() / "kalvio-print";
}

}  // namespace

// print REPORT NAME --pdf FILE [report options]: laid out on Qt's PDF
// printer, which only kalvio-print links. It takes over this process with
// the same command line (no shell between), so that its messages, output
// and exit status are this command's.
int Drucken(Programm&, const Optionen& optionen) {
  const std::filesystem::path programm = DruckProgramm();
  if (programm.empty() || ::access(programm.c_str(), X_OK) != 0)
    return Falsch("'print' needs the program built with Qt (KALVIO_BUILD_UI): kalvio-print is not beside kalvio-cli");
  std::vector<std::string> aufruf{programm.string()};
  aufruf.insert(aufruf.end(), optionen.aufruf.begin(), optionen.aufruf.end());
  std::vector<char*> argv;
  for (std::string& wort : aufruf) argv.push_back(wort.data());
  argv.push_back(nullptr);
  std::cout.flush();
  std::cerr.flush();
  std::fflush(nullptr);
  ::execv(programm.c_str(), argv.data());
  const int grund = errno;
  std::cerr << "kalvio-cli: " << programm.string() << ": cannot be started: " << std::strerror(grund) << '\n';
  return 1;
}

}  // namespace kalvio::cli
