/*
 * Runs one batch command. Ausfuehren reads the options, builds the program on a console UI writing
 * to stderr, registers the report families and sets the language, all before it calls the command
 * that `suchen` finds. AusgabePruefen then flushes standard output and turns a failed write into
 * status 1.
 */
#include "cli/Hauptprogramm.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <string>
#include <vector>

#include "cli/KonsolenOberflaeche.h"
#include "cli/Optionen.h"
#include "frame/Einstellungen.h"
#include "frame/Programm.h"
#include "planning/PlanBerichte.h"
#include "planning/UebersichtBerichte.h"
#include "platform/Dateien.h"
#include "statements/BilanzBerichte.h"
#include "views/AnsichtsBerichte.h"

namespace kalvio::cli {
namespace {

int Ausfuehren(int argc, char** argv, Befehl (*suchen)(const std::string& name)) {
  std::string fehler;
  auto optionen = OptionenLesen(std::vector<std::string>(argv + 1, argv + argc), fehler);
  if (!optionen) return Falsch(fehler);
  if (optionen->hilfe) {
    std::cout << Gebrauch;
    return 0;
  }
  if (optionen->befehl.empty()) return Falsch("no command given");
  const auto region = RegionFuer(*optionen, fehler);
  if (!region) return Falsch(fehler);
  // The raw command line is kept whole for commands that hand it on, as 'print' does when it
  // starts kalvio-print.
  optionen->aufruf.assign(argv + 1, argv + argc);

  KonsolenOberflaeche ui(std::cerr);
  SystemUhr uhr;
  Maschinenfakten fakten{optionen->verzeichnis, TempVerzeichnis(), *region, 1.0f};
  Programm programm(ui, uhr, fakten);
  AnsichtsBerichteEintragen(Berichte());
  BilanzBerichteEintragen(Berichte());
  PlanBerichteEintragen(Berichte());
  UebersichtBerichteEintragen(Berichte());
  // The batch tool reads the settings file but never creates or changes it.
  const int sprache = optionen->sprachNr.value_or(Einstellungsdatei(fakten.startVerzeichnis).Lesen(false).sprachNr);
  programm.SpracheSetzen(sprache);

  const Befehl befehl = suchen(optionen->befehl);
  if (!befehl) return Falsch("unknown command '" + optionen->befehl + "'");
  const int status = befehl(programm, *optionen);
  // A command that succeeded still fails with 1 when the console UI could not write its messages.
  return status == 0 && ui.SchreibFehlerGemeldet() ? 1 : status;
}

// What did not reach standard output (a full disk, a closed descriptor)
// fails the run with status 1; status 2, cannot be read, stays.
int AusgabePruefen(int status) {
  // errno is cleared so that a stale value is not reported when the failed flush set none.
  errno = 0;
  std::cout.flush();
  const bool geschrieben = std::fflush(stdout) == 0 && std::cout.good() && !std::ferror(stdout);
  if (geschrieben) return status;
  const int grund = errno;
  std::cerr << "kalvio-cli: cannot write to standard output" << (grund ? std::string(": ") + std::strerror(grund) : "")
            << '\n';
  // FalscherAufruf is kept so that "cannot be read" is still told apart from other failures.
  return status == FalscherAufruf ? status : 1;
}

}  // namespace

int Hauptprogramm(int argc, char** argv, Befehl (*suchen)(const std::string& name)) {
  return AusgabePruefen(Ausfuehren(argc, argv, suchen));
}

}  // namespace kalvio::cli
