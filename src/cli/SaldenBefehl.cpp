/*
 * For one named accounting, prints a tab-separated line with the number and balance of each
 * posting account, in table order from index 1 to anzahlKonten, skipping every line not at the
 * detail level.
 */
#include <iostream>

#include "cli/Befehle.h"
#include "cli/BuchhaltungLaden.h"

namespace kalvio::cli {

int Salden(Programm& programm, const Optionen& optionen) {
  if (optionen.argumente.size() != 1) return Falsch("'balances' takes the name of one accounting");
  Buchhaltung b;
  if (!BuchhaltungLaden(programm, optionen, optionen.argumente[0], b)) return FalscherAufruf;
  for (int k = 1; k <= b.konten.anzahlKonten; ++k) {
    const KontoZeile& zeile = b.konten[k];
    if (zeile.kontoStufe != StufeDetailkonto) continue;
    std::cout << zeile.kontoNr << '\t' << b.KontoSaldo(k).Dezimaltext() << '\n';
  }
  return 0;
}

}  // namespace kalvio::cli
