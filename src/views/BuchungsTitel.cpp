/*
 * Prints the shared column-title line at fixed columns, the memo mark always at column 51, then a
 * rule under the plan's columns.
 */
#include "views/BuchungsTitel.h"

#include <string>

#include "views/Textnummern.h"

namespace kalvio {

void BuchungsTitelDrucken(Drucker& d, const DruckPlan& plan, const Texte& t, int linkerRand, bool belegTitel) {
  d.Spalte(5);
  d.Drucken(t(TextSpalteDatum));
  Trenner(d, 13);
  d.Drucken(t(TextSpalteText));
  if (belegTitel) d.Drucken(t(TextDruckBelegNr));
  d.Spalte(51);
  d.Drucken(std::string(TrennZeichen) + " M");
  SpaltenTitelDrucken(d, plan, t);
  d.ZeilenEnde();
  TrennRegel(d, plan.trennSpalten, linkerRand);
}

}  // namespace kalvio
