/*
 * Converts the 7-byte settings record between its fields and its stored bytes, and reads and
 * writes it in the start directory's settings file. Reads are size-limited, and writes replace the
 * whole file.
 */
#include "frame/Einstellungen.h"

#include <cerrno>
#include <cstring>
#include <fstream>

#include "platform/Dateien.h"

namespace kalvio {
namespace fs = std::filesystem;

void EinstellungsSatz::StartBildSetzen(bool zeigen) {
  // Both values are exactly five bytes, so the whole flag array is overwritten.
  const std::string_view wert = zeigen ? "     " : StartBildAusKennung;
  std::copy(wert.begin(), wert.end(), startBildFlag.begin());
}

std::string EinstellungsSatz::Bytes() const {
  std::string bytes(startBildFlag.data(), startBildFlag.size());
  // The signed language number is stored as its 16-bit pattern, low byte first: 1 gives bytes 01
  // 00, and -1 gives FF FF.
  const auto wert = static_cast<std::uint16_t>(sprachNr);
  bytes += static_cast<char>(wert & 0xFF);
  bytes += static_cast<char>(wert >> 8);
  return bytes;
}

EinstellungsSatz EinstellungsSatz::AusBytes(std::string_view bytes) {
  // Longer input is cut to the first 7 bytes, and the zero padding keeps the reads at index 5 and
  // 6 valid for any input, even an empty one.
  std::string satz(bytes.substr(0, EinstellungsSatzLaenge));
  satz.resize(EinstellungsSatzLaenge, '\0');
  EinstellungsSatz ergebnis;
  std::copy(satz.begin(), satz.begin() + 5, ergebnis.startBildFlag.begin());
  ergebnis.sprachNr =
      static_cast<std::int16_t>(static_cast<std::uint8_t>(satz[5]) | (static_cast<std::uint8_t>(satz[6]) << 8));
  return ergebnis;
}

Einstellungsdatei::Einstellungsdatei(fs::path startVerzeichnis) : verzeichnis_(std::move(startVerzeichnis)) {}

fs::path Einstellungsdatei::Pfad() const { return DateiPfad(verzeichnis_, EinstellungsDateiName); }

EinstellungsSatz Einstellungsdatei::Lesen(bool anlegen, std::string* fehler) const {
  const fs::path pfad = Pfad();
  std::string grund;
  if (auto inhalt = DateiLesen(pfad, KurzeDateiHoechstLaenge, &grund)) return EinstellungsSatz::AusBytes(*inhalt);
  // Only a missing file is created, and it is created empty, so the next read gives the default
  // record. A file that exists but could not be read is left alone and its reason reported.
  if (anlegen && DateiFehlt(pfad)) {
    std::ofstream neu(pfad, std::ios::binary);
    if (!neu && fehler) *fehler = pfad.string() + ": " + std::strerror(errno);
  } else if (fehler && !DateiFehlt(pfad)) {
    *fehler = grund;
  }
  return {};
}

std::optional<std::string> Einstellungsdatei::Schreiben(const EinstellungsSatz& satz) const {
  const fs::path pfad = Pfad();
  // A missing or unreadable file starts as empty and is padded with zeros to one record before
  // record 1 is overwritten.
  std::string inhalt = DateiLesen(pfad, KurzeDateiHoechstLaenge).value_or(std::string{});
  if (inhalt.size() < EinstellungsSatzLaenge) inhalt.resize(EinstellungsSatzLaenge, '\0');
  inhalt.replace(0, EinstellungsSatzLaenge, satz.Bytes());
  return DateiErsetzen(pfad, inhalt);
}

}  // namespace kalvio
