// A random-access file of fixed-length records, numbered from 1, and the
// opening of the posting, memo and planning files of an accounting.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "base/Grenzen.h"
#include "base/Oberflaeche.h"
#include "base/Texte.h"
#include "files/BuchungsSatz.h"
#include "files/KontenTabelle.h"
#include "files/MemoSatz.h"
#include "files/PlanungsSatz.h"
#include "platform/Dateisatz.h"
#include "platform/Direktzugriff.h"

namespace kalvio {

// The longest file that `saetze` whole records of `satzLaenge` bytes and an
// incomplete one after them can make: what a data file may be at most
// before it is read.
constexpr std::uint64_t DateiHoechstLaenge(std::size_t satzLaenge, std::uint64_t saetze) {
  return saetze * satzLaenge + satzLaenge - 1;
}
// One posting record per posting number.
inline constexpr std::uint64_t TraHoechstLaenge = DateiHoechstLaenge(BuchungsSatzLaenge, MaxBuchungen);
// One memo per posting and per chart line at most: a freed record is used again.
inline constexpr std::uint64_t MemoHoechstLaenge = DateiHoechstLaenge(MemoSatzLaenge, MaxBuchungen + MaxKonten);
// One planning record per chart line.
inline constexpr std::uint64_t PlaHoechstLaenge = DateiHoechstLaenge(PlanungsSatzLaenge, MaxKonten);

class Satzdatei {
 public:
  // `hoechstLaenge`: AllesLesen refuses a longer file before reading it.
  Satzdatei(std::unique_ptr<Direktzugriff> datei, std::size_t satzLaenge, std::filesystem::path pfad = {},
            std::uint64_t hoechstLaenge = UINT64_MAX)
      : datei_(std::move(datei)), satzLaenge_(satzLaenge), pfad_(std::move(pfad)), hoechstLaenge_(hoechstLaenge) {}

  std::size_t SatzLaenge() const { return satzLaenge_; }
  // Where the file lies, for messages.
  const std::filesystem::path& Pfad() const { return pfad_; }
  // The length in bytes; nullopt when it cannot be had.
  std::optional<std::uint64_t> Laenge() { return datei_->Laenge(); }
  // Reads record `nr` whole; false when it cannot be read or is not there.
  bool Lesen(std::uint32_t nr, std::string& satz);
  // Writes record `nr` (SatzLaenge bytes) at its place at once.
  bool Schreiben(std::uint32_t nr, std::string_view satz);
  // `anzahl` records from `nr` on, in one read; whole records, read or write.
  bool SaetzeLesen(std::uint32_t nr, std::size_t anzahl, std::string& saetze);
  // Records from `nr` on (a multiple of SatzLaenge bytes) in one write.
  bool SaetzeSchreiben(std::uint32_t nr, std::string_view saetze);
  // False (with Fehler) when the file is longer than it may be, or its
  // length cannot be had.
  bool LaengeZulaessig();
  // The whole content; false (with Fehler) when it is longer than the file
  // may be, or cannot be read.
  bool AllesLesen(std::string& inhalt);
  bool Sichern() {
    fehler_.clear();
    return datei_->Sichern();
  }
  bool Kuerzen(std::uint64_t laenge) { return datei_->Kuerzen(laenge); }
  // The reason of the last failure, with the file's name.
  std::string Fehler() const { return fehler_.empty() ? datei_->Fehler() : fehler_; }

 private:
  std::unique_ptr<Direktzugriff> datei_;
  std::size_t satzLaenge_;
  std::filesystem::path pfad_;
  std::uint64_t hoechstLaenge_;
  std::string fehler_;  // a finding of this class's own, until the next read
};

// `basis` (BuchhaltungsPfad: directory and name without extension) with the
// extension, matched on disk without regard to case like every data file.
std::filesystem::path DatenDateiPfad(const std::filesystem::path& basis, std::string_view endung);

// The set of `basis`'s files with these extensions (".kal", ".TRA", ...),
// changed together or not at all, with the accounting's undo file.
Dateisatz DatenDateisatz(const std::filesystem::path& basis, std::initializer_list<std::string_view> endungen);

// True when a file of exactly that name (ignoring case, as the files are
// opened) exists; "*" and "?" are plain characters, directories do not count.
bool DateiVorhanden(const std::filesystem::path& pfad);

// Open BuchhaltungsPfad + ".TRA" (82-byte records), ".MEM" (502) or ".PLA"
// (288); for writing a missing file is created empty. nullptr with the
// reason in `fehler` when it cannot be opened or the name is empty.
std::unique_ptr<Satzdatei> TraOeffnen(const std::filesystem::path& basis, Zugriffsart art, std::string& fehler);
std::unique_ptr<Satzdatei> MemoOeffnen(const std::filesystem::path& basis, Zugriffsart art, std::string& fehler);
std::unique_ptr<Satzdatei> PlaOeffnen(const std::filesystem::path& basis, Zugriffsart art, std::string& fehler);

// Replaces a whole file atomically; the error text, or nullopt on success.
// DateiErsetzen, or a stand-in of a test.
using DateiErsetzer = std::function<std::optional<std::string>(const std::filesystem::path&, std::string_view)>;
std::optional<std::string> StandardErsetzer(const std::filesystem::path& pfad, std::string_view inhalt);

// Shows text `id` followed by a file's name and a reason, as an error.
void DateiFehlerMelden(TextId id, const std::string& grund, Oberflaeche& ui, const Texte& texte);

}  // namespace kalvio
