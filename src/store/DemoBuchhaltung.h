// The demo accounting: a small company's complete books for the current
// calendar year, written through the program's own record and structure
// writers into a directory that holds no accounting yet, so that a newcomer
// opens a populated accounting at once.
#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

#include "texts/Texttabelle.h"

namespace kalvio {

class Programm;

inline constexpr std::string_view DemoName = "DEMO";

// True when `verzeichnis` holds an accounting (a structure file, any case of
// ".kal") or a posting, memo or planning file of the demo's name.
bool DemoVerzeichnisBelegt(const std::filesystem::path& verzeichnis);

struct DemoUmfang {
  std::filesystem::path basis;  // the accounting's path without extension
  int kontenZeilen = 0;
  int buchungen = 0;
};

// Writes the demo accounting for the year of the program's clock into
// `verzeichnis` (created when missing), with its client in the client
// register, and selects both for the lists of the program (LASTSYS.NAM,
// LASTMAN.NAM). A directory that already holds an accounting is refused
// (text 1550), and nothing is written; a file that cannot be written is
// reported (text 1511 with the reason). The structure file is written
// last, and a failed run removes what it wrote, so that it leaves no
// accounting behind. The same year gives the same files byte for byte.
std::optional<DemoUmfang> DemoAnlegen(const Programm& programm, const std::filesystem::path& verzeichnis);

}  // namespace kalvio
