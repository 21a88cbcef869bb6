#include <filesystem>

#include "cli/Befehle.h"
#include "cli/BuchhaltungLaden.h"
#include "store/Datensicherung.h"

namespace kalvio::cli {

// backup NAME DIR: the program's backup into DIR (relative to the current
// directory), which is made without a question when it is missing.
int Sicherung(Programm& programm, const Optionen& optionen) {
  if (optionen.argumente.size() != 2) return Falsch("'backup' takes the name of one accounting and a directory");
  std::error_code fehler;
  const std::filesystem::path ziel = std::filesystem::absolute(optionen.argumente[1], fehler);
  if (fehler || optionen.argumente[1].empty()) return Falsch("'backup': no directory given");
  Buchhaltung b;
  if (!BuchhaltungLaden(programm, optionen, optionen.argumente[0], b)) return FalscherAufruf;
  SicherungsOptionen batch;
  batch.anlegenFragen = false;
  return DatenSichern(programm, b, ziel.string(), batch) == SicherungsAusgang::Gesichert ? 0 : 1;
}

}  // namespace kalvio::cli
