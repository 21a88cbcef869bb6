/*
 * Checks a UTF-8 text first for control characters, then for Windows-1252 representability, then
 * for its length in characters, and returns the first TextMangel found.
 */
#include "base/TextMangel.h"

#include "platform/Windows1252.h"

namespace kalvio {

TextMangel TextMangelSuchen(std::string_view text, std::size_t hoechstens) {
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto c = static_cast<unsigned char>(text[i]);
    // Past the end the next byte counts as 0, so a lone trailing C2 is not taken as a C1 control.
    const auto naechstes = i + 1 < text.size() ? static_cast<unsigned char>(text[i + 1]) : 0;
    // C1 controls are the two-byte sequences C2 80 to C2 9F.
    const bool c1 = c == 0xC2 && naechstes >= 0x80 && naechstes <= 0x9F;
    if (c < 0x20 || c == 0x7F || c1) return TextMangel::Steuerzeichen;
  }
  if (!InCp1252Darstellbar(text)) return TextMangel::NichtDarstellbar;
  if (hoechstens != std::string_view::npos && Utf8Laenge(text) > hoechstens) return TextMangel::ZuLang;
  return TextMangel::Keiner;
}

}  // namespace kalvio
