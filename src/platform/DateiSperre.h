// An advisory lock on a file for as long as it is held: an open-file-
// description lock, so that a second process, and a second opening of the
// same file in this process, find the file taken. Used to keep an open
// accounting's structure file from being opened a second time.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace kalvio {

class DateiSperre {
 public:
  enum class Status {
    Gesperrt,  // the file is open and locked by this object
    Belegt,    // someone else holds the lock
    Fehler,    // the file cannot be opened
  };

  DateiSperre() = default;
  ~DateiSperre() { Freigeben(); }
  DateiSperre(DateiSperre&& andere) noexcept;
  DateiSperre& operator=(DateiSperre&& andere) noexcept;
  DateiSperre(const DateiSperre&) = delete;
  DateiSperre& operator=(const DateiSperre&) = delete;

  // Opens the file and takes the lock; `fehler` says why it failed. Only a
  // regular file is taken (DateiOeffnen). Where the file system cannot lock
  // at all, the file is held open unlocked.
  Status Nehmen(const std::filesystem::path& pfad, std::string* fehler = nullptr);
  bool Aktiv() const { return fd_ >= 0; }
  void Freigeben();

  // The whole content of the held file, at most `hoechstens` bytes; nullopt
  // on a read error or a longer file, with the reason in `fehler`.
  std::optional<std::string> Lesen(std::uint64_t hoechstens, std::string* fehler = nullptr) const;

  // Replaces the file by `inhalt` (temporary file, sync, rename). The new
  // file is locked before it takes the name, and only then the old lock is
  // let go: there is no moment without a lock. On failure the old file and
  // the old lock stay and the error text (with the path) is returned.
  std::optional<std::string> Ersetzen(const std::filesystem::path& pfad, std::string_view inhalt);

 private:
  int fd_ = -1;
};

}  // namespace kalvio
