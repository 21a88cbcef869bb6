/*
 * Converts text fields of records between UTF-8 and fixed-width, blank-padded Windows-1252 bytes.
 */
#include "files/Datensatz.h"

#include "platform/Windows1252.h"

namespace kalvio::datensatz {

std::string Aufgefuellt(std::string_view bytes, std::size_t breite) {
  std::string feld(bytes.substr(0, breite));
  feld.resize(breite, ' ');
  return feld;
}

std::string TextFeld(std::string_view utf8, std::size_t breite) { return Aufgefuellt(Utf8ZuCp1252(utf8), breite); }

std::string_view OhneEndLeerzeichen(std::string_view feld) {
  const auto ende = feld.find_last_not_of(' ');
  // A field of only blanks, or an empty one, gives an empty view.
  return ende == std::string_view::npos ? std::string_view() : feld.substr(0, ende + 1);
}

std::string FeldText(std::string_view feld) { return Cp1252ZuUtf8(OhneEndLeerzeichen(feld)); }

}  // namespace kalvio::datensatz
