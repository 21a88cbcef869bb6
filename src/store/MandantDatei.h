// The client register KALVIO.MAN in the start directory, record by record,
// the name of the client chosen last (LASTMAN.NAM), and the check that a
// name fits a slot of the record.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "files/MandantSatz.h"

namespace kalvio {

inline constexpr std::string_view MandantDateiName = "KALVIO.MAN";
inline constexpr std::string_view LetzterMandantDateiName = "LASTMAN.NAM";

// Records in a file of `laenge` bytes: the length divided by 618, rounded
// to the nearest whole number (a half up); under 618 bytes none.
std::size_t MandantAnzahl(std::uint64_t laenge);

class MandantDatei {
 public:
  explicit MandantDatei(std::filesystem::path startVerzeichnis) : verzeichnis_(std::move(startVerzeichnis)) {}

  // KALVIO.MAN in the start directory, matched ignoring case.
  std::filesystem::path Pfad() const;

  // Every record, free ones included; a record cut short by the end of the
  // file reads as if blank-padded. A missing file holds none. nullopt with
  // the reason in `fehler` when the file cannot be read.
  std::optional<std::vector<MandantSatz>> Lesen(std::string& fehler) const;
  // Writes record `nr` (from 1) at its place; a gap before it is filled
  // with blanks. The file is created when missing.
  bool Schreiben(std::size_t nr, const MandantSatz& satz, std::string& fehler) const;

  // LASTMAN.NAM: the client through which an accounting was opened last
  // (empty when none), and writing it.
  std::string LetzterMandant() const;
  bool LetztenMandantenSchreiben(std::string_view name, std::string& fehler) const;

 private:
  std::filesystem::path verzeichnis_;
};

// A name fits a slot of the client record: a plain accounting name
// (BuchhaltungsNameZulaessig) of at most 8 characters, each of which the
// file can hold.
bool PasstInMandantSlot(std::string_view name);

}  // namespace kalvio
