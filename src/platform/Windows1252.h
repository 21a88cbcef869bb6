// Windows-1252 <-> UTF-8 at the file boundary. Data files hold single-byte
// Windows texts; everything inside the program is UTF-8.
#pragma once

#include <string>
#include <string_view>

namespace kalvio {

// Character written for a code point that Windows-1252 cannot hold.
inline constexpr char ErsatzZeichen1252 = '?';

// Every byte maps to one code point: 0x80-0x9F by the Windows table (the
// five unassigned bytes keep their C1 code point), all others as Latin-1.
std::string Cp1252ZuUtf8(std::string_view bytes);

// Code points without a Windows-1252 byte, and malformed UTF-8 sequences,
// become ErsatzZeichen1252, one per code point (or per bad byte).
std::string Utf8ZuCp1252(std::string_view utf8);

// True when every code point of the text has a Windows-1252 byte.
bool InCp1252Darstellbar(std::string_view utf8);

// Number of code points (not bytes) of a UTF-8 text.
std::size_t Utf8Laenge(std::string_view utf8);

}  // namespace kalvio
