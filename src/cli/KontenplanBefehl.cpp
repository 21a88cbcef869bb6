/*
 * Loads one named accounting and prints its chart of accounts to stdout, in the line format that
 * chart-import reads back.
 */
#include <iostream>

#include "accounts/KontenplanImport.h"
#include "cli/Befehle.h"
#include "cli/BuchhaltungLaden.h"

namespace kalvio::cli {

int Kontenplan(Programm& programm, const Optionen& optionen) {
  if (optionen.argumente.size() != 1) return Falsch("'chart' takes the name of one accounting");
  Buchhaltung b;
  if (!BuchhaltungLaden(programm, optionen, optionen.argumente[0], b)) return FalscherAufruf;
  std::cout << KontenplanText(b.konten);
  return 0;
}

}  // namespace kalvio::cli
