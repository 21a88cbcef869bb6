/*
 * Writes a demo accounting into the given directory with DemoAnlegen and prints its path, account
 * lines and postings. An empty result returns FalscherAufruf without a message of its own.
 */
#include <iostream>

#include "cli/Befehle.h"
#include "store/DemoBuchhaltung.h"

namespace kalvio::cli {

int Demo(Programm& programm, const Optionen& optionen) {
  if (optionen.argumente.size() != 1) return Falsch("'demo' takes the directory to write the demo accounting into");
  const auto umfang = DemoAnlegen(programm, optionen.argumente[0]);
  if (!umfang) return FalscherAufruf;
  std::cout << "Demo accounting written: " << umfang->basis.string() << '\n'
            << "Account lines: " << umfang->kontenZeilen << '\n'
            << "Postings: " << umfang->buchungen << '\n';
  return 0;
}

}  // namespace kalvio::cli
