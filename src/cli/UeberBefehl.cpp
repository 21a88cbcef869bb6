#include <iostream>

#include "cli/Befehle.h"
#include "cli/BuchhaltungLaden.h"
#include "cli/UeberWahl.h"

namespace kalvio::cli {

// overview year|month NAME [--month M] [--level 1-4]: the overview window
// with the choice typed in and its OK, then the window's caption and the
// rows of its grid after a header line with the column titles. Status 1
// when the window refuses the month (its message on stderr).
int Ueberblick(Programm& programm, const Optionen& optionen) {
  const auto& a = optionen.argumente;
  UeberArt art{};
  if (a.empty() || !UeberArtAus(a.front(), art)) return Falsch("'overview' takes year or month");
  UeberWahl wahl;
  if (const std::string fehler =
          UeberWahlLesen(std::vector<std::string>(a.begin() + 1, a.end()), "overview", {}, art, wahl);
      !fehler.empty())
    return Falsch(fehler);
  if (wahl.felder.size() != 1) return Falsch("'overview " + a.front() + "' takes the name of one accounting");

  Buchhaltung b;
  if (!BuchhaltungLaden(programm, optionen, wahl.felder[0], b)) return FalscherAufruf;
  programm.ausgabe.ausgabeZiel = AufBildschirm;
  std::string fehler;
  bool ok = false;
  const auto fenster = UeberWaehlen(programm, b, art, wahl, "overview", fehler, ok);
  if (!fenster) return Falsch(fehler);
  if (!ok) return 1;
  std::cout << fenster->caption << '\n';
  RasterTextSchreiben(std::cout, fenster->raster, true);
  return 0;
}

}  // namespace kalvio::cli
