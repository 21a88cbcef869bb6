// The reports that print and export, by BerichtSchluessel: what each one
// prints and writes, the file name it proposes, the window the export
// window closes with it, and the values its end sets back. The reports'
// own folders make the entries; the program's start fills the register.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "output/Druckauftrag.h"
#include "output/ExportFelder.h"

namespace kalvio {

class Buchhaltung;
class Programm;
struct Ausgabewerte;
struct Ansichtswerte;

struct BerichtEintrag {
  // The printed layout (no end of document); empty: the report does not print.
  std::function<void(Druckauftrag&, Programm&, Buchhaltung&)> drucken;
  // The export file's lines; empty: the report does not export.
  std::function<void(ExportSchreiber&, Programm&, Buchhaltung&)> exportieren;
  // The file name the save dialog proposes; empty text for none.
  std::function<std::string(const Ausgabewerte&, const Ansichtswerte&, const Buchhaltung&, const Texte&)> dateiname;
  // The report's window or dialog that Zurück of the export window closes.
  std::string fenster;
  // What the end of a printout or of an export sets back besides the
  // common values.
  std::function<void(Programm&)> nachDruck;
  std::function<void(Programm&)> nachExport;
  // The export is written at once, without the window's choices, and the
  // report's window closes after it.
  std::function<bool(const Programm&)> sofortExport;
};

class BerichtRegister {
 public:
  // A later entry under the same key replaces the earlier one.
  void Eintragen(const std::string& schluessel, BerichtEintrag eintrag);
  // Null for a key without an entry.
  const BerichtEintrag* Finden(std::string_view schluessel) const;

 private:
  std::map<std::string, BerichtEintrag, std::less<>> eintraege_;
};

// The register of this program run; the composition roots fill it at start.
BerichtRegister& Berichte();

}  // namespace kalvio
