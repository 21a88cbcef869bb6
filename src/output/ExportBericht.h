// What an export writes, by the report BerichtSchluessel names: the
// account sheets and the journal here; the statements, lists and overviews
// join as their exports are built.
#pragma once

#include <optional>
#include <string>

#include "frame/Programm.h"

namespace kalvio {

class Buchhaltung;

// True when this version can export the report BerichtSchluessel names.
bool BerichtExportierbar(const Programm& programm);

// The bytes of the export file; nullopt for a report this version cannot
// export. The journal walks the index in the order its window left it.
std::optional<std::string> BerichtExportieren(Programm& programm, Buchhaltung& b);

}  // namespace kalvio
