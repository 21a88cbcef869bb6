/*
 * Checks a new accounting name against fixed rules and gives the text id of the first rule broken,
 * with ASCII-only case conversions for names.
 */
#include "store/NamePruefen.h"

#include "platform/Windows1252.h"
#include "store/Textnummern.h"

namespace kalvio {

TextId NamePruefen(std::string_view name) {
  // Rules are checked in order and the first failing one decides, so "a.b c" reports the point,
  // not the blank.
  if (name.empty()) return TextUnzulaessigerName;
  if (name.find('.') != std::string_view::npos) return TextNameMitPunkt;
  for (const char c : name) {
    const auto code = static_cast<unsigned char>(c);
    if (code < 32 || code == 127) return TextNichtDosKonform;
    if (std::string_view(" \"/[]|<>+=;,:\\*?").find(c) != std::string_view::npos) return TextNichtDosKonform;
  }
  // The client register keeps a name in 8 single-byte characters.
  if (!InCp1252Darstellbar(name) || Utf8Laenge(name) > MaxNamenLaenge) return TextNichtDosKonform;
  return 0;
}

std::string NameGross(std::string_view name) {
  std::string text(name);
  for (char& c : text) {
    // Only ASCII letters change; the bytes of UTF-8 characters such as ä stay as they are.
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 32);
  }
  return text;
}

std::string NameKlein(std::string_view name) {
  std::string text(name);
  for (char& c : text) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c + 32);
  }
  return text;
}

}  // namespace kalvio
