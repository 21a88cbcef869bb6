// kalvio-cli: the batch front end over the core. Argument handling and calls
// into the core only.
#include <iostream>
#include <string>
#include <vector>

#include "cli/Befehle.h"
#include "cli/KonsolenOberflaeche.h"
#include "cli/Optionen.h"
#include "frame/Einstellungen.h"
#include "frame/Programm.h"
#include "platform/Dateien.h"
#include "views/AnsichtsBerichte.h"

using namespace kalvio;

int main(int argc, char** argv) {
  std::string fehler;
  const auto optionen = cli::OptionenLesen(std::vector<std::string>(argv + 1, argv + argc), fehler);
  if (!optionen) return cli::Falsch(fehler);
  if (optionen->hilfe) {
    std::cout << cli::Gebrauch;
    return 0;
  }
  if (optionen->befehl.empty()) return cli::Falsch("no command given");

  cli::KonsolenOberflaeche ui(std::cerr);
  SystemUhr uhr;
  Maschinenfakten fakten{optionen->verzeichnis, TempVerzeichnis(), cli::RegionFuer(*optionen), 1.0f};
  Programm programm(ui, uhr, fakten);
  AnsichtsBerichteEintragen(Berichte());
  // The batch tool reads the settings file but never creates or changes it.
  const int sprache = optionen->sprachNr.value_or(Einstellungsdatei(fakten.startVerzeichnis).Lesen(false).sprachNr);
  programm.SpracheSetzen(sprache);

  const cli::Befehl befehl = cli::BefehlSuchen(optionen->befehl);
  if (!befehl) return cli::Falsch("unknown command '" + optionen->befehl + "'");
  const int status = befehl(programm, *optionen);
  return status == 0 && ui.SchreibFehlerGemeldet() ? 1 : status;
}
