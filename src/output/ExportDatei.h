// Writing an export file as a whole: the complete text under a temporary
// name beside it, flushed to disk, then renamed over the name. Only a file
// that was written without an error counts as written.
#pragma once

#include <filesystem>
#include <string_view>

namespace kalvio {

// False on any error; then no file and no temporary file is left, and a
// file of that name is as it was. A name that is no regular file (a device
// such as /dev/stdout, a pipe) is written into directly.
bool ExportDateiSchreiben(const std::filesystem::path& pfad, std::string_view inhalt);

}  // namespace kalvio
