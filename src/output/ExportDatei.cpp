/*
 * Writes export bytes to a path. A special file such as a device or pipe is written directly;
 * anything else goes through DateiErsetzen, with a symbolic link first resolved to its target.
 */
#include "output/ExportDatei.h"

#include <cstdio>
#include <system_error>

#include "platform/Dateien.h"

namespace kalvio {
namespace fs = std::filesystem;

namespace {

bool Hineinschreiben(const fs::path& pfad, std::string_view inhalt) {
  std::FILE* datei = std::fopen(pfad.c_str(), "wb");
  if (!datei) return false;
  bool ok = std::fwrite(inhalt.data(), 1, inhalt.size(), datei) == inhalt.size();
  ok = std::fflush(datei) == 0 && ok;
  // fclose is evaluated before the earlier result, so it runs even when writing or flushing
  // failed.
  ok = std::fclose(datei) == 0 && ok;
  return ok;
}

}  // namespace

bool ExportDateiSchreiben(const fs::path& pfad, std::string_view inhalt) {
  std::error_code fehler;
  const fs::file_status status = fs::status(pfad, fehler);
  // A status error leaves a status that does not exist, so a missing file takes the replacing
  // path.
  if (fs::exists(status) && !fs::is_regular_file(status)) return Hineinschreiben(pfad, inhalt);
  // Through a link the file it names is replaced, and the link stays.
  fs::path ziel = pfad;
  if (fs::is_symlink(pfad, fehler)) {
    const fs::path aufgeloest = fs::weakly_canonical(pfad, fehler);
    if (!fehler) ziel = aufgeloest;
  }
  return !DateiErsetzen(ziel, inhalt);
}

}  // namespace kalvio
