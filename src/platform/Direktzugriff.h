// An open file read and written at byte positions: the random-access data
// files of an accounting. One interface for the disk and for memory, so that
// a test or the fuzzer can hand in a file of its own (or one that fails).
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <string>

namespace kalvio {

class Direktzugriff {
 public:
  virtual ~Direktzugriff() = default;

  // Reads exactly `ziel.size()` bytes at `position`; false on an error or
  // when the file ends first.
  virtual bool Lesen(std::uint64_t position, std::span<char> ziel) = 0;
  // Writes all of `daten` at `position` (the file grows when needed).
  virtual bool Schreiben(std::uint64_t position, std::span<const char> daten) = 0;
  virtual std::optional<std::uint64_t> Laenge() = 0;
  // Cuts the file to `laenge` bytes.
  virtual bool Kuerzen(std::uint64_t laenge) = 0;
  // Forces what was written onto the disk.
  virtual bool Sichern() = 0;
  // What went wrong last, with the file's name: "/a/b.TRA: No space left on device".
  virtual std::string Fehler() const = 0;
};

enum class Zugriffsart { Lesen, LesenSchreiben };

// Opens a regular file on disk (DateiOeffnen: a directory, FIFO or device is
// refused); with LesenSchreiben a missing file is created empty. nullptr
// with the reason in `fehler` when it cannot be opened.
std::unique_ptr<Direktzugriff> DirektOeffnen(const std::filesystem::path& pfad, Zugriffsart art, std::string& fehler);

// A file held in memory; `name` stands in the error texts.
class SpeicherDatei final : public Direktzugriff {
 public:
  explicit SpeicherDatei(std::string inhalt = {}, std::string name = "memory")
      : inhalt_(std::move(inhalt)), name_(std::move(name)) {}

  bool Lesen(std::uint64_t position, std::span<char> ziel) override;
  bool Schreiben(std::uint64_t position, std::span<const char> daten) override;
  std::optional<std::uint64_t> Laenge() override { return inhalt_.size(); }
  bool Kuerzen(std::uint64_t laenge) override;
  bool Sichern() override { return true; }
  std::string Fehler() const override { return fehler_; }

  const std::string& Inhalt() const { return inhalt_; }

 private:
  std::string inhalt_;
  std::string name_;
  std::string fehler_;
};

}  // namespace kalvio
