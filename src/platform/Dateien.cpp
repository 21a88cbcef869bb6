/*
 * Provides POSIX file helpers: looking up a name in a directory without regard to case, opening
 * only regular files, reading a whole file up to a size limit, and replacing a file atomically
 * through a temporary file next to it. DateiOeffnen and GanzLesen are the shared base: DateiLesen
 * opens and then reads, and code that already holds a descriptor can read through it directly.
 * DateiErsetzen writes and syncs the temporary file, lets a caller act on its descriptor before
 * the rename, then syncs the directory. Errors come back as text naming the path and the system
 * reason.
 */
#include "platform/Dateien.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <vector>

namespace kalvio {
namespace fs = std::filesystem;

namespace {

// Case folding covers ASCII only: 'A' to 'Z' are shifted by 32, and every other byte, including
// those of UTF-8 letters, must match exactly.
bool GleichOhneGross(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           auto klein = [](char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c + 32) : c; };
           return klein(x) == klein(y);
         });
}

std::string FehlerText(const char* was, const fs::path& pfad) {
  return std::string(was) + " " + pfad.string() + ": " + std::strerror(errno);
}

}  // namespace

std::optional<fs::path> DateiFinden(const fs::path& verzeichnis, std::string_view name) {
  std::error_code fehler;
  const fs::path genau = verzeichnis / fs::path(std::string(name));
  // An exact name wins without scanning the directory; an error from exists counts as not found.
  if (fs::exists(genau, fehler)) return genau;
  std::vector<fs::path> treffer;
  // A directory that cannot be opened or read ends the scan, keeping whatever matches were found
  // so far.
  for (fs::directory_iterator it(verzeichnis, fehler), ende; !fehler && it != ende; it.increment(fehler)) {
    if (GleichOhneGross(it->path().filename().string(), name)) treffer.push_back(it->path());
  }
  if (treffer.empty()) return std::nullopt;
  // Among several case variants the smallest path is taken, so the result does not depend on
  // directory order; for "konto.dat" and "KONTO.DAT" that is "KONTO.DAT", since 'K' sorts before
  // 'k'.
  return *std::min_element(treffer.begin(), treffer.end());
}

fs::path DateiPfad(const fs::path& verzeichnis, std::string_view name) {
  // Without a match the name is used exactly as given, for example for a file still to be created.
  return DateiFinden(verzeichnis, name).value_or(verzeichnis / fs::path(std::string(name)));
}

int DateiOeffnen(const fs::path& pfad, int flags, std::string& fehler) {
  // Without O_NONBLOCK opening a FIFO waits for a writer.
  int fd;
  do {
    fd = ::open(pfad.c_str(), flags | O_NONBLOCK | O_CLOEXEC, 0666);
  } while (fd < 0 && errno == EINTR);
  if (fd < 0) {
    const int nummer = errno;
    fehler = pfad.string() + ": " + std::strerror(nummer);
    errno = nummer;  // the caller may try another way on EACCES
    return -1;
  }
  // The checks run on the open descriptor, so they apply to the very file that was opened.
  struct stat info {};
  const char* grund = nullptr;
  if (::fstat(fd, &info) != 0)
    grund = std::strerror(errno);
  else if (S_ISDIR(info.st_mode))
    grund = std::strerror(EISDIR);
  else if (!S_ISREG(info.st_mode))
    grund = "not a regular file";
  else if (::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK) != 0)
    grund = std::strerror(errno);
  if (grund) {
    fehler = pfad.string() + ": " + grund;
    ::close(fd);
    // errno is cleared so that a caller retrying on EACCES or EROFS does not retry after these
    // rejections.
    errno = 0;
    return -1;
  }
  return fd;
}

std::string ZuLangGrund(std::uint64_t laenge, std::uint64_t hoechstens) {
  return std::to_string(laenge) + " bytes, more than the " + std::to_string(hoechstens) + " bytes such a file can hold";
}

std::optional<std::string> GanzLesen(int deskriptor, std::uint64_t hoechstens, std::string& grund) {
  struct stat info {};
  if (::fstat(deskriptor, &info) != 0) {
    grund = std::strerror(errno);
    return std::nullopt;
  }
  // An oversized file is rejected before any reading, and the size also sizes the reserve.
  if (static_cast<std::uint64_t>(info.st_size) > hoechstens) {
    grund = ZuLangGrund(static_cast<std::uint64_t>(info.st_size), hoechstens);
    return std::nullopt;
  }
  std::string inhalt;
  inhalt.reserve(static_cast<std::size_t>(info.st_size));
  char puffer[65536];
  for (;;) {
    // pread at the current content length reads without moving the descriptor's file offset.
    const ssize_t n = ::pread(deskriptor, puffer, sizeof puffer, static_cast<off_t>(inhalt.size()));
    if (n < 0) {
      if (errno == EINTR) continue;
      grund = std::strerror(errno);
      return std::nullopt;
    }
    // End of file ends the loop; an empty file yields an empty string, not nullopt.
    if (n == 0) return inhalt;
    // A file that grows while it is read is held to the same limit.
    if (inhalt.size() + static_cast<std::size_t>(n) > hoechstens) {
      grund = ZuLangGrund(inhalt.size() + static_cast<std::size_t>(n), hoechstens);
      return std::nullopt;
    }
    inhalt.append(puffer, static_cast<std::size_t>(n));
  }
}

std::optional<std::string> DateiLesen(const fs::path& pfad, std::uint64_t hoechstens, std::string* fehler) {
  std::string grund;
  const int fd = DateiOeffnen(pfad, O_RDONLY, grund);
  if (fd < 0) {
    if (fehler) *fehler = grund;
    return std::nullopt;
  }
  auto inhalt = GanzLesen(fd, hoechstens, grund);
  ::close(fd);
  // GanzLesen's reason carries no path, so it is added here; an open failure already has one.
  if (!inhalt && fehler) *fehler = pfad.string() + ": " + grund;
  return inhalt;
}

bool DateiFehlt(const fs::path& pfad) {
  struct stat info {};
  // lstat counts a dangling symlink as present, and only ENOENT means missing, so an EACCES error
  // does not.
  return ::lstat(pfad.c_str(), &info) != 0 && errno == ENOENT;
}

std::optional<std::string> DateiErsetzen(const fs::path& pfad, std::string_view inhalt) {
  return DateiErsetzen(pfad, inhalt, VorDemUmbenennen{});
}

std::optional<std::string> DateiErsetzen(const fs::path& pfad, std::string_view inhalt,
                                         const VorDemUmbenennen& vorDemUmbenennen) {
  // The hidden temporary file sits in the same directory so the rename stays within one file
  // system: /d/konto.dat gives /d/.konto.dat.XXXXXX.
  std::string vorlage = (pfad.parent_path() / ("." + pfad.filename().string() + ".XXXXXX")).string();
  // mkstemp rewrites the X's in place, so it needs a writable, terminated buffer.
  std::vector<char> name(vorlage.begin(), vorlage.end());
  name.push_back('\0');
  const int fd = mkstemp(name.data());
  if (fd < 0) return FehlerText("cannot create a temporary file beside", pfad);
  const fs::path temp(name.data());
  auto abbrechen = [&](const char* was) {
    std::string text = FehlerText(was, temp);
    ::close(fd);
    ::unlink(temp.c_str());
    return text;
  };
  // Keep the permissions of the file being replaced; a new file gets the
  // usual ones (mkstemp creates it readable by its owner only).
  struct stat alt {};
  if (::stat(pfad.c_str(), &alt) == 0) {
    ::fchmod(fd, alt.st_mode & 07777);
  } else {
    // The umask can only be read by setting it, so it is restored at once; a mask of 022 gives
    // 0644.
    const mode_t maske = ::umask(0);
    ::umask(maske);
    ::fchmod(fd, 0666 & ~maske);
  }
  std::size_t geschrieben = 0;
  // Short writes are continued from where they stopped.
  while (geschrieben < inhalt.size()) {
    const ssize_t n = ::write(fd, inhalt.data() + geschrieben, inhalt.size() - geschrieben);
    if (n < 0) {
      if (errno == EINTR) continue;
      return abbrechen("cannot write");
    }
    geschrieben += static_cast<std::size_t>(n);
  }
  // Syncing before the rename ensures the name never points at data that has not been written.
  if (::fsync(fd) != 0) return abbrechen("cannot flush");
  // The callback gets the still open temporary descriptor, and its error text is returned
  // unchanged.
  if (vorDemUmbenennen) {
    if (auto fehler = vorDemUmbenennen(fd)) {
      ::close(fd);
      ::unlink(temp.c_str());
      return fehler;
    }
  }
  if (::close(fd) != 0) {
    std::string text = FehlerText("cannot close", temp);
    ::unlink(temp.c_str());
    return text;
  }
  if (::rename(temp.c_str(), pfad.c_str()) != 0) {
    std::string text = FehlerText("cannot replace", pfad);
    ::unlink(temp.c_str());
    return text;
  }
  // Make the rename itself durable.
  VerzeichnisSichern(pfad.parent_path());
  return std::nullopt;
}

void VerzeichnisSichern(const fs::path& verzeichnis) {
  // A bare file name has an empty parent, which means the current directory.
  const int fd = ::open(verzeichnis.empty() ? "." : verzeichnis.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

fs::path TempVerzeichnis() {
  std::error_code fehler;
  fs::path pfad = fs::temp_directory_path(fehler);
  // If the system temp directory cannot be determined, /tmp is used.
  return fehler ? fs::path("/tmp") : pfad;
}

}  // namespace kalvio
