/*
 * Provides the two Direktzugriff implementations. PosixDatei wraps a descriptor from DateiOeffnen
 * and reads and writes with pread and pwrite at explicit positions, so no file offset carries over
 * between calls. SpeicherDatei keeps the whole file in a string. Both store the last error text,
 * prefixed with the path or name, for Fehler to return after a call reports false.
 */
#include "platform/Direktzugriff.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>
#include <cstring>

#include "platform/Dateien.h"

namespace kalvio {
namespace {

// A memory file never grows beyond this; a wild position is an error, not
// an allocation of gigabytes.
constexpr std::uint64_t SpeicherGrenze = std::uint64_t{1} << 30;

// Owns the descriptor and closes it on destruction; copying is deleted so it is closed only once.
class PosixDatei final : public Direktzugriff {
 public:
  PosixDatei(int fd, std::filesystem::path pfad) : fd_(fd), pfad_(std::move(pfad)) {}
  ~PosixDatei() override { ::close(fd_); }
  PosixDatei(const PosixDatei&) = delete;
  PosixDatei& operator=(const PosixDatei&) = delete;

  // pread may return fewer bytes than asked, so it loops. EINTR is retried, and a zero return
  // means the file ended before `ziel` was full.
  bool Lesen(std::uint64_t position, std::span<char> ziel) override {
    std::size_t gelesen = 0;
    while (gelesen < ziel.size()) {
      const ssize_t n =
          ::pread(fd_, ziel.data() + gelesen, ziel.size() - gelesen, static_cast<off_t>(position + gelesen));
      if (n < 0) {
        if (errno == EINTR) continue;
        return Fehlgeschlagen(std::strerror(errno));
      }
      if (n == 0) return Fehlgeschlagen("the file ends inside the record");
      gelesen += static_cast<std::size_t>(n);
    }
    return true;
  }

  // pwrite is repeated until every byte is out, retrying on EINTR.
  bool Schreiben(std::uint64_t position, std::span<const char> daten) override {
    std::size_t geschrieben = 0;
    while (geschrieben < daten.size()) {
      const ssize_t n = ::pwrite(fd_, daten.data() + geschrieben, daten.size() - geschrieben,
                                 static_cast<off_t>(position + geschrieben));
      if (n < 0) {
        if (errno == EINTR) continue;
        return Fehlgeschlagen(std::strerror(errno));
      }
      geschrieben += static_cast<std::size_t>(n);
    }
    return true;
  }

  std::optional<std::uint64_t> Laenge() override {
    struct stat info {};
    if (::fstat(fd_, &info) != 0) {
      Fehlgeschlagen(std::strerror(errno));
      return std::nullopt;
    }
    return static_cast<std::uint64_t>(info.st_size);
  }

  bool Kuerzen(std::uint64_t laenge) override {
    int ergebnis;
    do {
      ergebnis = ::ftruncate(fd_, static_cast<off_t>(laenge));
    } while (ergebnis != 0 && errno == EINTR);
    // ftruncate is retried while a signal interrupts it.
    return ergebnis == 0 || Fehlgeschlagen(std::strerror(errno));
  }

  bool Sichern() override { return ::fsync(fd_) == 0 || Fehlgeschlagen(std::strerror(errno)); }

  std::string Fehler() const override { return fehler_; }

 private:
  // Always returns false, so a failing method can return its result directly.
  bool Fehlgeschlagen(const char* grund) {
    fehler_ = pfad_.string() + ": " + grund;
    return false;
  }

  int fd_;
  std::filesystem::path pfad_;
  std::string fehler_;
};

}  // namespace

std::unique_ptr<Direktzugriff> DirektOeffnen(const std::filesystem::path& pfad, Zugriffsart art, std::string& fehler) {
  // Read-only never creates a file; read-write creates a missing one.
  const int fd = DateiOeffnen(pfad, art == Zugriffsart::Lesen ? O_RDONLY : O_RDWR | O_CREAT, fehler);
  if (fd < 0) return nullptr;
  return std::make_unique<PosixDatei>(fd, pfad);
}

bool SpeicherDatei::Lesen(std::uint64_t position, std::span<char> ziel) {
  // Written as a subtraction so a huge position cannot overflow: size 10, position 8 and 4 bytes
  // give 4 > 2, and the read fails.
  if (position > inhalt_.size() || ziel.size() > inhalt_.size() - position) {
    fehler_ = name_ + ": the file ends inside the record";
    return false;
  }
  inhalt_.copy(ziel.data(), ziel.size(), static_cast<std::size_t>(position));
  return true;
}

bool SpeicherDatei::Kuerzen(std::uint64_t laenge) {
  // A length at or above the current size leaves the content as it is.
  if (laenge < inhalt_.size()) inhalt_.resize(static_cast<std::size_t>(laenge));
  return true;
}

bool SpeicherDatei::Schreiben(std::uint64_t position, std::span<const char> daten) {
  // Refuses any write ending beyond SpeicherGrenze before anything is resized.
  if (position > SpeicherGrenze || daten.size() > SpeicherGrenze - position) {
    fehler_ = name_ + ": " + std::strerror(EFBIG);
    return false;
  }
  const auto ende = static_cast<std::size_t>(position) + daten.size();
  // A gap is filled with zeros: a write of two bytes at position 10 into a file of size 4 gives
  // size 12, with bytes 4 to 9 zero.
  if (ende > inhalt_.size()) inhalt_.resize(ende, '\0');
  inhalt_.replace(static_cast<std::size_t>(position), daten.size(), daten.data(), daten.size());
  return true;
}

}  // namespace kalvio
