// The name of a new accounting as the period window takes it: a plain file
// name of at most 8 characters that fits a slot of the client register.
#pragma once

#include <string>
#include <string_view>

#include "texts/Texttabelle.h"

namespace kalvio {

inline constexpr std::size_t MaxNamenLaenge = 8;

// NamePruefen: 0 when `name` can name an accounting; otherwise the text that
// says why not: 314 for an empty name, 1259 for a name with a point, 1258
// for a blank, a double quote, one of / [ ] | < > + = ; , : \ * ?, a control
// character, a character the files cannot hold, or more than 8 characters.
TextId NamePruefen(std::string_view name);

// The name as the window shows it and the files are made: ASCII letters
// upper-cased.
std::string NameGross(std::string_view name);
std::string NameKlein(std::string_view name);

}  // namespace kalvio
