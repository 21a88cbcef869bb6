// The file name the export's save dialog proposes, by the report
// (BerichtSchluessel) in the display language. Every export uses it.
#pragma once

#include <string>

#include "base/Texte.h"
#include "output/BerichtRegister.h"

namespace kalvio {

struct Ausgabewerte;
struct Ansichtswerte;
class Buchhaltung;

// The name the report's entry proposes; for a report without an entry yet
// the name of its kind. Empty for an unknown report.
std::string ExportDateiname(const Ausgabewerte& ausgabe, const Ansichtswerte& ansicht, const Buchhaltung& b,
                            const Texte& texte, const BerichtRegister& berichte = Berichte());

}  // namespace kalvio
