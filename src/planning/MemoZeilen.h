// Memo texts broken into the lines of a printout or an export file.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace kalvio {

// Where a memo line ends: a line break ends it; once its width reaches
// `grenze` while characters remain, it ends before a following blank (which
// is dropped) or after its last blank; a line without any blank is cut at
// the limit, so that every line holds at least one character and the walk
// always ends. The last line is kept also when empty.
std::vector<std::string> MemoZeilen(std::string_view text, const std::function<int(std::string_view)>& breite,
                                    int grenze);
// The width limit of a memo line (twips).
inline constexpr int MemoZeilenGrenze = 10000;
// The width of a memo line in an export file: every character counts the
// same, so that a file is the same on every machine whatever its fonts.
int ExportMemoBreite(std::string_view text);

}  // namespace kalvio
