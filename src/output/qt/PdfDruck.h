// Printing into a PDF file for programs without windows (kalvio-cli): the
// Qt printer behind a plain interface, and the Qt application it needs.
#pragma once

#include <filesystem>
#include <memory>

#include "output/Drucker.h"

namespace kalvio {

// Starts the Qt application the printer needs unless one runs (on the
// "offscreen" platform when there is no display); keep it while printing.
std::shared_ptr<void> DruckAnwendungStarten();

// A printer writing `datei` as PDF (A4), the document named after `name`
// (the file it is to become).
std::unique_ptr<Drucker> PdfDruckerOeffnen(const std::filesystem::path& datei, const std::filesystem::path& name);

}  // namespace kalvio
