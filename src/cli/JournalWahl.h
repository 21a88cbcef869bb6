// The choice of the journal window as kalvio-cli takes it from its options
// (--order number|date|account, --from X, --to X), for the commands that
// show, print or export the journal.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "views/JournalModell.h"

namespace kalvio::cli {

struct JournalWahl {
  std::vector<std::string> felder;  // the arguments that are no options
  JournalOrdnung ordnung = JournalOrdnung::NachNr;
  std::optional<std::string> von, bis;
  std::vector<std::pair<std::string, std::string>> weitere;  // the command's own options
};

// Reads the options for command `befehl`; `mitWert` names the command's own
// options that take a value. Empty text when all is well, else what is wrong.
std::string JournalWahlLesen(const std::vector<std::string>& argumente, const std::string& befehl,
                             const std::vector<std::string>& mitWert, JournalWahl& wahl);

// Chooses the order, types the range and presses OK: false when the window
// refuses the range (its message has been shown).
bool JournalWaehlen(JournalModell& fenster, const JournalWahl& wahl);

}  // namespace kalvio::cli
