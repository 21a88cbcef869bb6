#include <iostream>

#include "cli/Befehle.h"
#include "cli/BuchhaltungLaden.h"
#include "cli/KontoblattWahl.h"
#include "views/AnschKontoModell.h"

namespace kalvio::cli {

// sheet NAME ACCOUNT [--month M | --from DATE --to DATE [--open-items] |
// --balance] [--vouchers] [--foreign]: the choice typed into the account
// sheet dialog, its OK, and the rows of the sheet it opens, after a header
// line with the column titles. Status 1 when the dialog refuses (its
// message on stderr).
int Kontoblatt(Programm& programm, const Optionen& optionen) {
  KontoblattWahl wahl;
  if (const std::string fehler = KontoblattWahlLesen(optionen.argumente, "sheet", {}, wahl); !fehler.empty())
    return Falsch(fehler);
  if (wahl.felder.size() != 2) return Falsch("'sheet' takes the name of an accounting and an account number");

  Buchhaltung b;
  if (!BuchhaltungLaden(programm, optionen, wahl.felder[0], b)) return FalscherAufruf;
  programm.ausgabe.ausgabeZiel = AufBildschirm;
  programm.ausgabe.belegeAnzeigen = wahl.belege ? 1 : 0;
  AnschKontoModell dialog(programm, b);
  if (const std::string fehler = KontoblattWaehlen(dialog, wahl.felder[1], wahl, "sheet"); !fehler.empty())
    return Falsch(fehler);

  std::string zeilen;
  dialog.blattZeigen = [&](const std::string& caption) {
    KontoblattModell blatt(programm, b, caption);
    blatt.Laden();
    zeilen = RasterText(blatt.Grid(), true);
  };
  dialog.Ok();
  if (zeilen.empty()) return 1;
  std::cout << zeilen;
  return 0;
}

}  // namespace kalvio::cli
