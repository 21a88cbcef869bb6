// Texts that reach a stored field from outside the entry fields (the command
// line, import files): what a field would not have let in. A tab or a line
// break in a stored text breaks the lines of journals and export files.
#pragma once

#include <cstddef>
#include <string_view>

namespace kalvio {

enum class TextMangel {
  Keiner,
  Steuerzeichen,     // C0 (below the blank), DEL or C1 (U+0080 to U+009F)
  NichtDarstellbar,  // a character without a Windows-1252 code, or broken UTF-8
  ZuLang,            // more characters than the field holds
};

// The first thing that keeps the UTF-8 text from being stored as it stands
// in a field of `hoechstens` characters.
TextMangel TextMangelSuchen(std::string_view text, std::size_t hoechstens = std::string_view::npos);

}  // namespace kalvio
