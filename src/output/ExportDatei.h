// Writing an export file: created anew (an existing file is replaced), the
// bytes written, flushed and closed. Only a file that was closed without an
// error counts as written.
#pragma once

#include <filesystem>
#include <string_view>

namespace kalvio {

// False on any error of creating, writing, flushing or closing; what was
// written before the error stays in the file.
bool ExportDateiSchreiben(const std::filesystem::path& pfad, std::string_view inhalt);

}  // namespace kalvio
