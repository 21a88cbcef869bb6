/*
 * Reads and writes the remembered accounting name as one 12-byte Windows-1252 record, converting
 * from and to UTF-8.
 */
#include "files/LetzteDatei.h"

#include "platform/Dateien.h"
#include "platform/Dateisatz.h"
#include "platform/Windows1252.h"

namespace kalvio {

std::string LetzteDateiLesen(const std::filesystem::path& startVerzeichnis) {
  const auto pfad = DateiFinden(startVerzeichnis, LetzteDateiName);
  if (!pfad) return {};
  // The read is bounded by KurzeDateiHoechstLaenge, and only the first 12 bytes are used.
  const auto inhalt = DateiLesen(*pfad, KurzeDateiHoechstLaenge);
  if (!inhalt) return {};
  std::string satz = inhalt->substr(0, LetzteDateiBreite);
  // Trailing blanks and NUL bytes both count as padding.
  const auto ende = satz.find_last_not_of(std::string_view(" \0", 2));
  satz.resize(ende == std::string::npos ? 0 : ende + 1);
  return Cp1252ZuUtf8(satz);
}

bool LetzteDateiSchreiben(const std::filesystem::path& startVerzeichnis, std::string_view dateiName) {
  // A name Windows-1252 cannot show also blanks the record.
  std::string satz = InCp1252Darstellbar(dateiName) ? Utf8ZuCp1252(dateiName) : std::string();
  if (satz.size() > LetzteDateiBreite) satz.clear();
  satz.resize(LetzteDateiBreite, ' ');
  const std::filesystem::path pfad = DateiPfad(startVerzeichnis, LetzteDateiName);
  // A write killed before its rename left ".LASTSYS.NAM.xxxxxx": nobody
  // else would ever remove it.
  VerwaisteTempDateienEntfernen(pfad.parent_path() / pfad.stem());
  return !DateiErsetzen(pfad, satz);
}

}  // namespace kalvio
