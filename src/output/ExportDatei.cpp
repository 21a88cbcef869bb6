#include "output/ExportDatei.h"

#include <cstdio>

namespace kalvio {

bool ExportDateiSchreiben(const std::filesystem::path& pfad, std::string_view inhalt) {
  std::FILE* datei = std::fopen(pfad.c_str(), "wb");
  if (!datei) return false;
  bool ok = std::fwrite(inhalt.data(), 1, inhalt.size(), datei) == inhalt.size();
  ok = std::fflush(datei) == 0 && ok;
  ok = std::fclose(datei) == 0 && ok;
  return ok;
}

}  // namespace kalvio
