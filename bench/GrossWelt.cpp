/*
 * Gives each benchmark process its own directory holding the largest accounting. The constructor
 * writes the accounting there, Oeffnen opens it, and the destructor removes the directory. The
 * silent port ends the process on any message.
 */
#include "GrossWelt.h"

#include <unistd.h>

#include <cstdlib>
#include <iostream>

#include "GrossBuchhaltung.h"
#include "platform/Dateien.h"
#include "store/BuchhaltungOeffnen.h"

namespace kalvio {

// Never returns: every message the program raises ends the benchmark with its text.
Antwort StilleOberflaeche::Melden(const Meldung& meldung) {
  std::cerr << "kalvio-bench: " << meldung.text << '\n';
  std::exit(1);
}

GrossWelt::GrossWelt(std::string name_)
    : name(std::move(name_)),
      verzeichnis(TempVerzeichnis() / ("kalvio-bench-" + name + "-" + std::to_string(::getpid()))) {
  std::filesystem::create_directories(verzeichnis);
  programm = std::make_unique<Programm>(
      ui, uhr, Maschinenfakten{verzeichnis, TempVerzeichnis(), {".", "dd.MM.yy", ",", "."}, 1.0f});
  GrossBestand bestand;
  if (!GrossBuchhaltungSchreiben(*programm, verzeichnis, name, MaxBuchungen, bestand)) std::exit(1);
}

GrossWelt::~GrossWelt() {
  std::error_code fehler;
  // The error_code overload does not throw in a destructor; a failed removal is ignored.
  std::filesystem::remove_all(verzeichnis, fehler);
}

void GrossWelt::Oeffnen() {
  if (!BuchhaltungOeffnen(*programm, b, name, std::nullopt, {}).Geoeffnet()) {
    std::cerr << "kalvio-bench: the accounting did not open\n";
    std::exit(1);
  }
}

}  // namespace kalvio
