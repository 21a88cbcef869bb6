// The program settings file KALVIO.INI: one 7-byte record with the
// start-screen flag and the display language, in the start directory.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace kalvio {

inline constexpr std::string_view EinstellungsDateiName = "KALVIO.INI";
inline constexpr std::size_t EinstellungsSatzLaenge = 7;
inline constexpr std::string_view StartBildAusKennung = "12345";

struct EinstellungsSatz {
  // "12345" hides the start screen; anything else (five blanks as the program
  // writes them, zero bytes in a new file) shows it.
  std::array<char, 5> startBildFlag{};
  std::int16_t sprachNr = 0;

  bool StartBildAus() const { return std::string_view(startBildFlag.data(), 5) == StartBildAusKennung; }
  void StartBildSetzen(bool zeigen);

  // The record as stored: 5 bytes flag, 16-bit little-endian language.
  std::string Bytes() const;
  // Bytes missing at the end of a short file read as zero.
  static EinstellungsSatz AusBytes(std::string_view bytes);
};

class Einstellungsdatei {
 public:
  explicit Einstellungsdatei(std::filesystem::path startVerzeichnis);

  // The file on disk, found without regard to case.
  std::filesystem::path Pfad() const;

  // Reads record 1. With `anlegen` a missing file is created empty. On a
  // failure the record reads as empty and `fehler` receives the reason.
  EinstellungsSatz Lesen(bool anlegen, std::string* fehler = nullptr) const;

  // Rewrites record 1, keeping any bytes after it. Returns the reason of a
  // failure; the old file then stays as it was.
  std::optional<std::string> Schreiben(const EinstellungsSatz& satz) const;

 private:
  std::filesystem::path verzeichnis_;
};

}  // namespace kalvio
