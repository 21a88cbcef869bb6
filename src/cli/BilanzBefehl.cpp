#include <iostream>

#include "cli/Befehle.h"
#include "cli/BilanzWahl.h"
#include "cli/BuchhaltungLaden.h"

namespace kalvio::cli {

// statement bilanz|bilanzusa|sumsal NAME [--date D] [--level 1-4] [--month M]
// [--debkred] [--foreign]: the statement window with the choice typed in and
// its OK, then the window's caption and the rows of its grid after a header
// line with the column titles. Status 1 when the window refuses the choice
// (its message on stderr).
int Bilanz(Programm& programm, const Optionen& optionen) {
  const auto& a = optionen.argumente;
  const Bilanzname* bilanz = a.empty() ? nullptr : BilanzSuchen(a.front(), false);
  if (!bilanz) return Falsch("'statement' takes a statement: bilanz, bilanzusa or sumsal");
  BilanzWahl wahl;
  if (const std::string fehler =
          BilanzWahlLesen(std::vector<std::string>(a.begin() + 1, a.end()), "statement", {}, *bilanz, wahl);
      !fehler.empty())
    return Falsch(fehler);
  if (wahl.felder.size() != 1) return Falsch("'statement " + a.front() + "' takes the name of one accounting");

  Buchhaltung b;
  if (!BuchhaltungLaden(programm, optionen, wahl.felder[0], b)) return FalscherAufruf;
  programm.ausgabe.ausgabeZiel = AufBildschirm;
  std::string fehler;
  bool ok = false;
  const auto fenster = BilanzWaehlen(programm, b, *bilanz, wahl, "statement", fehler, ok);
  if (!fenster) return Falsch(fehler);
  if (!ok) return 1;
  std::cout << fenster->caption << '\n';
  RasterTextSchreiben(std::cout, fenster->raster, true);
  return 0;
}

}  // namespace kalvio::cli
