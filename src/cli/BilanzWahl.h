// The choice of the statement windows as kalvio-cli takes it from its
// options (--date D, --level 1-4, --month M, --debkred, --foreign), for
// the commands that show, print or export a standard statement: the
// statement named, the window that chooses it, typed in and OK pressed.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "statements/Bilanzfenster.h"

namespace kalvio::cli {

struct BilanzWahl {
  std::vector<std::string> felder;  // the arguments that are no options
  std::optional<std::string> datum;
  int stufe = 4;
  int monat = 0;
  bool debKred = false;
  bool fremd = false;
  std::vector<std::pair<std::string, std::string>> weitere;  // the command's own options
};

// The statements by their names on the command line.
struct Bilanzname {
  const char* name;  // "bilanz", "bilanzusa", "sumsal", "bilanzmonatlich"
  Bilanzart art;
  const char* schluessel;  // BerichtSchluessel
};
// Null for a name that is none; `mitMonatlich`: the export-only statement counts.
const Bilanzname* BilanzSuchen(const std::string& name, bool mitMonatlich);

// Reads the options for command `befehl`; `mitWert` names the command's own
// options that take a value. Empty text when all is well, else what is wrong.
std::string BilanzWahlLesen(const std::vector<std::string>& argumente, const std::string& befehl,
                            const std::vector<std::string>& mitWert, const Bilanzname& bilanz, BilanzWahl& wahl);

// The window of the statement, loaded, with the choice typed in and OK
// pressed (for a printout or an export, AusgabeZiel and the report key are
// set first). Null with the reason in `fehler` when a choice cannot be
// made; the window stays after OK so that its grid can be read. `ok` tells
// whether OK took the choice (its messages have been shown).
std::unique_ptr<Bilanzfenster> BilanzWaehlen(Programm& programm, Buchhaltung& b, const Bilanzname& bilanz,
                                             const BilanzWahl& wahl, const std::string& befehl, std::string& fehler,
                                             bool& ok);

}  // namespace kalvio::cli
