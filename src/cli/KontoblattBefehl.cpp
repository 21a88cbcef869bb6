#include <iostream>

#include "cli/Befehle.h"
#include "cli/BuchhaltungLaden.h"
#include "views/AnschKontoModell.h"

namespace kalvio::cli {

// sheet NAME ACCOUNT [--month M | --from DATE --to DATE [--open-items] |
// --balance] [--vouchers] [--foreign]: the choice typed into the account
// sheet dialog, its OK, and the rows of the sheet it opens, after a header
// line with the column titles. Status 1 when the dialog refuses (its
// message on stderr).
int Kontoblatt(Programm& programm, const Optionen& optionen) {
  std::vector<std::string> felder;
  std::string von, bis;
  int monat = 0;
  bool offen = false, stand = false, belege = false, fremd = false, bereich = false;
  const auto& a = optionen.argumente;
  for (std::size_t i = 0; i < a.size(); ++i) {
    const std::string& arg = a[i];
    const auto wert = [&](std::string& ziel) {
      if (i + 1 >= a.size()) return false;
      ziel = a[++i];
      return true;
    };
    if (arg == "--month") {
      std::string text;
      if (!wert(text) || text.empty() || text.size() > 2 || text.find_first_not_of("0123456789") != std::string::npos)
        return Falsch("'sheet': --month needs a month from 1 to 12");
      monat = std::stoi(text);
      if (monat < 1 || monat > 12) return Falsch("'sheet': --month needs a month from 1 to 12");
    } else if (arg == "--from" || arg == "--to") {
      if (!wert(arg == "--from" ? von : bis)) return Falsch("'sheet': " + arg + " needs a date");
      bereich = true;
    } else if (arg == "--open-items") {
      offen = true;
    } else if (arg == "--balance") {
      stand = true;
    } else if (arg == "--vouchers") {
      belege = true;
    } else if (arg == "--foreign") {
      fremd = true;
    } else if (arg.starts_with("--")) {
      return Falsch("'sheet': unknown option " + arg);
    } else {
      felder.push_back(arg);
    }
  }
  if (felder.size() != 2) return Falsch("'sheet' takes the name of an accounting and an account number");
  if ((monat != 0) + bereich + stand > 1) return Falsch("'sheet': choose one of --month, --from/--to and --balance");
  if (bereich && (von.empty() || bis.empty())) return Falsch("'sheet': --from and --to go together");
  if (offen && !bereich) return Falsch("'sheet': --open-items needs --from and --to");

  Buchhaltung b;
  if (!BuchhaltungLaden(programm, optionen, felder[0], b)) return FalscherAufruf;
  programm.ausgabe.ausgabeZiel = AufBildschirm;
  programm.ausgabe.belegeAnzeigen = belege ? 1 : 0;
  AnschKontoModell dialog(programm, b);
  dialog.Laden();
  dialog.Aktivieren();
  dialog.KontoNrAendern(felder[1]);
  if (monat != 0) {
    dialog.MonatslisteWahl(monat - 1);
  } else if (bereich) {
    dialog.OpBoxKlick(offen);
    dialog.VonDatumAendern(von);
    dialog.BisDatumAendern(bis);
  } else if (stand) {
    dialog.StandKlick();
  } else {
    dialog.GanzesBlattKlick();
  }
  if (fremd) {
    if (!dialog.CurrencySichtbar()) return Falsch("'sheet': account " + felder[1] + " has no foreign currency");
    dialog.CurrencyKlick(true);
  }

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
