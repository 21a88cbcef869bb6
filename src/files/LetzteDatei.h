// LASTSYS.NAM in the start directory: the file name, with its extension, of
// the accounting opened last, so that the list of accountings can select it
// again. One record of 12 single-byte characters, blank-padded.
#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

namespace kalvio {

inline constexpr std::string_view LetzteDateiName = "LASTSYS.NAM";
inline constexpr std::size_t LetzteDateiBreite = 12;

// LetzteDatei without its padding; empty when the file is missing or blank.
std::string LetzteDateiLesen(const std::filesystem::path& startVerzeichnis);

// Remembers `dateiName` (UTF-8). A name that does not fit the 12 characters
// blanks the record instead: cut short it could select another accounting.
// False when the file could not be written; the remembered name is a
// convenience, so callers go on.
bool LetzteDateiSchreiben(const std::filesystem::path& startVerzeichnis, std::string_view dateiName);

}  // namespace kalvio
