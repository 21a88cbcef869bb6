#include "platform/DateiSperre.h"

#include <fcntl.h>
#include <unistd.h>
#include <cerrno>
#include <cstring>
#include <utility>

#include "platform/Dateien.h"

namespace kalvio {
namespace {

enum class Sperrversuch { Genommen, Belegt, NichtMoeglich };

Sperrversuch Sperren(int fd) {
  const int modus = ::fcntl(fd, F_GETFL) & O_ACCMODE;
  struct flock sperre {};
  sperre.l_type = modus == O_RDONLY ? F_RDLCK : F_WRLCK;
  sperre.l_whence = SEEK_SET;
  sperre.l_start = 0;
  sperre.l_len = 0;  // the whole file, however long it grows
  if (::fcntl(fd, F_OFD_SETLK, &sperre) == 0) return Sperrversuch::Genommen;
  return (errno == EAGAIN || errno == EACCES) ? Sperrversuch::Belegt : Sperrversuch::NichtMoeglich;
}

}  // namespace

DateiSperre::DateiSperre(DateiSperre&& andere) noexcept : fd_(std::exchange(andere.fd_, -1)) {}

DateiSperre& DateiSperre::operator=(DateiSperre&& andere) noexcept {
  if (this != &andere) {
    Freigeben();
    fd_ = std::exchange(andere.fd_, -1);
  }
  return *this;
}

DateiSperre::Status DateiSperre::Nehmen(const std::filesystem::path& pfad, std::string* fehler) {
  Freigeben();
  // A write lock needs the file open for writing; a file the user may only
  // read gets a read lock, which still keeps every writer out.
  std::string grund;
  int fd = DateiOeffnen(pfad, O_RDWR, grund);
  if (fd < 0 && (errno == EACCES || errno == EROFS)) fd = DateiOeffnen(pfad, O_RDONLY, grund);
  if (fd < 0) {
    if (fehler) *fehler = grund;
    return Status::Fehler;
  }
  if (Sperren(fd) == Sperrversuch::Belegt) {
    ::close(fd);
    return Status::Belegt;
  }
  fd_ = fd;
  return Status::Gesperrt;
}

void DateiSperre::Freigeben() {
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
}

std::optional<std::string> DateiSperre::Lesen(std::uint64_t hoechstens, std::string* fehler) const {
  if (fd_ < 0) return std::nullopt;
  std::string grund;
  auto inhalt = GanzLesen(fd_, hoechstens, grund);
  if (!inhalt && fehler) *fehler = grund;
  return inhalt;
}

std::optional<std::string> DateiSperre::Ersetzen(const std::filesystem::path& pfad, std::string_view inhalt) {
  int neu = -1;
  auto fehler = DateiErsetzen(pfad, inhalt, [&neu](int fd) -> std::optional<std::string> {
    if (Sperren(fd) == Sperrversuch::Belegt) return "the new file is locked by someone else";
    // The lock belongs to the open file description: a second descriptor
    // on it keeps the lock after the temporary one is closed.
    neu = ::fcntl(fd, F_DUPFD_CLOEXEC, 0);
    return std::nullopt;
  });
  if (fehler) {
    if (neu >= 0) ::close(neu);
    return fehler;
  }
  Freigeben();
  fd_ = neu;
  return std::nullopt;
}

}  // namespace kalvio
