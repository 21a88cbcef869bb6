#include <iostream>

#include "cli/Befehle.h"
#include "cli/BuchhaltungLaden.h"
#include "cli/JournalWahl.h"
#include "views/JournalModell.h"

namespace kalvio::cli {

// journal NAME [--order number|date|account] [--from X] [--to X]: the order
// chosen in the journal window, the range typed into its fields, its OK,
// and the rows of the list after a header line with the column titles.
// Status 1 when the window refuses the range (its message on stderr).
int Journal(Programm& programm, const Optionen& optionen) {
  JournalWahl wahl;
  if (const std::string fehler = JournalWahlLesen(optionen.argumente, "journal", {}, wahl); !fehler.empty())
    return Falsch(fehler);
  if (wahl.felder.size() != 1) return Falsch("'journal' takes the name of one accounting");

  Buchhaltung b;
  if (!BuchhaltungLaden(programm, optionen, wahl.felder[0], b)) return FalscherAufruf;
  programm.ausgabe.ausgabeZiel = AufBildschirm;
  JournalModell fenster(programm, b);
  fenster.Laden();
  if (!JournalWaehlen(fenster, wahl)) return 1;
  RasterTextSchreiben(std::cout, fenster.raster, true);
  return 0;
}

}  // namespace kalvio::cli
