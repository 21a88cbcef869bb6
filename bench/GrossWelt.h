// What the view benchmarks share: a port that ends the benchmark on any
// message, and the largest accounting (all 32,700 posting records) written
// once per process into a temporary directory of its own with a program
// over it, removed at the end.
#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "frame/Programm.h"
#include "ledger/Buchhaltung.h"
#include "platform/Uhr.h"

namespace kalvio {

// Nothing is shown; an error ends the benchmark.
class StilleOberflaeche final : public Oberflaeche {
 public:
  Antwort Melden(const Meldung& meldung) override;
};

class GrossWelt {
 public:
  // Writes the accounting `name`; Oeffnen opens it (a benchmark may change
  // the files in between).
  explicit GrossWelt(std::string name);
  ~GrossWelt();
  GrossWelt(const GrossWelt&) = delete;
  GrossWelt& operator=(const GrossWelt&) = delete;

  void Oeffnen();
  std::filesystem::path Pfad(const char* endung) const { return verzeichnis / (name + endung); }

  StilleOberflaeche ui;
  SystemUhr uhr;
  std::string name;
  std::filesystem::path verzeichnis;
  std::unique_ptr<Programm> programm;
  Buchhaltung b;
};

}  // namespace kalvio
