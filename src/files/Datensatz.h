// The pieces of a fixed-length record: little-endian numbers at an offset,
// and blank-padded Windows-1252 text fields.
#pragma once

#include <bit>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

namespace kalvio::datensatz {

template <class T>
T Lesen(std::string_view satz, std::size_t offset) {
  static_assert(std::endian::native == std::endian::little, "the records are little-endian");
  T wert;
  std::memcpy(&wert, satz.data() + offset, sizeof wert);
  return wert;
}

template <class T>
void Setzen(std::string& satz, std::size_t offset, T wert) {
  std::memcpy(satz.data() + offset, &wert, sizeof wert);
}

// A UTF-8 text as a field of `breite` bytes: converted to Windows-1252 first,
// then cut to the width (so a character is never split), then blank-padded.
std::string TextFeld(std::string_view utf8, std::size_t breite);

// The field bytes with the trailing blanks removed.
std::string_view OhneEndLeerzeichen(std::string_view feld);

// A text field as UTF-8, trailing blanks removed.
std::string FeldText(std::string_view feld);

// Bytes padded with blanks, or cut, to `breite`.
std::string Aufgefuellt(std::string_view bytes, std::size_t breite);

}  // namespace kalvio::datensatz
