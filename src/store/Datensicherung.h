// The backup of the open accounting: its structure, memo, planning and
// posting files copied into a directory of the user's choice. Each copy is
// complete before it takes its name, so an earlier copy is only ever
// replaced by a whole one; the accounting stays open and locked meanwhile.
#pragma once

#include <sys/types.h>

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include "base/Ergebnis.h"
#include "frame/Programm.h"

namespace kalvio {

class Buchhaltung;

// Writes up to `n` bytes as ::write does (a test may make it fail).
using Schreibfunktion = std::function<ssize_t(int fd, const void* daten, std::size_t n)>;

// Makes the missing target directory and its parents as
// std::filesystem::create_directories does (a test may make it fail).
using Anlegefunktion = std::function<std::error_code(const std::filesystem::path& verzeichnis)>;

// The target as typed: an absolute path of a directory that exists or can
// be made, not a file, and not the directory of the accounting's own files
// (compared after following links). The refusal's text otherwise.
Ergebnis<std::filesystem::path> SicherungsZielPruefen(std::string_view eingabe,
                                                      const std::filesystem::path& quellVerzeichnis);

// Copies `quelle` to `ziel`: read through a handle of its own, written to a
// temporary file beside `ziel`, synced and renamed over it. 0, or the errno
// of the failure (the temporary file removed, an earlier `ziel` unchanged).
int DateiSichern(const std::filesystem::path& quelle, const std::filesystem::path& ziel,
                 const Schreibfunktion& schreiben = {});

// The message of a failed copy or directory creation: 604 disk full, 605
// input/output error, 606 write-protected or no permission, 607 else.
TextId SicherungsFehlerText(int fehler);

enum class SicherungsAusgang {
  Gesichert,       // all four files (those that exist) copied: text 602
  Unvollstaendig,  // copied, but the structure or posting file is missing: text 1529
  ZielAbgelehnt,   // the target refused: nothing copied
  NichtAngelegt,   // the user did not want the missing directory made
  Fehler,          // a copy failed: the files copied before it stay
};

struct SicherungsOptionen {
  bool anlegenFragen = true;  // false: a missing directory is made without asking
  Schreibfunktion schreiben;
  Anlegefunktion anlegen;
};

// cmdOK of frmPath and `kalvio-cli backup`: the target checked, the missing
// directory made (after text 600/601), pending changes of the chart and
// settings written, the .kal, .MEM, .PLA and .TRA files copied in this order
// under their names on disk, every outcome told.
SicherungsAusgang DatenSichern(Programm& programm, Buchhaltung& buchhaltung, std::string_view ziel,
                               const SicherungsOptionen& optionen = {});

}  // namespace kalvio
