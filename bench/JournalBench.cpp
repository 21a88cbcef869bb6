// The whole journal by day and number of the largest accounting (32,700
// posting records): the rows alone, and the OK path of the window from an
// index in account order (sorting by day, then the rows).
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdlib>
#include <iostream>

#include "GrossBuchhaltung.h"
#include "frame/Programm.h"
#include "platform/Dateien.h"
#include "store/Buchhaltung.h"
#include "store/BuchhaltungOeffnen.h"
#include "views/IndexSortieren.h"
#include "views/JournalZeilen.h"

namespace kalvio {
namespace {
namespace fs = std::filesystem;

constexpr const char* Name = "JOURNAL";

class StilleOberflaeche final : public Oberflaeche {
 public:
  Antwort Melden(const Meldung& meldung) override {
    std::cerr << "kalvio-bench: " << meldung.text << '\n';
    std::exit(1);
  }
};

// The largest accounting, opened once per process, its index in account order.
struct Journal {
  StilleOberflaeche ui;
  SystemUhr uhr;
  fs::path verzeichnis = TempVerzeichnis() / ("kalvio-bench-journal-" + std::to_string(::getpid()));
  std::unique_ptr<Programm> programm;
  Buchhaltung b;
  BuchungsIndex kontoOrdnung;

  Journal() {
    fs::create_directories(verzeichnis);
    programm = std::make_unique<Programm>(
        ui, uhr, Maschinenfakten{verzeichnis, TempVerzeichnis(), {".", "dd.MM.yy", ",", "."}, 1.0f});
    GrossBestand bestand;
    if (!GrossBuchhaltungSchreiben(*programm, verzeichnis, Name, MaxBuchungen, bestand)) std::exit(1);
    if (!BuchhaltungOeffnen(*programm, b, Name, std::nullopt, {}).Geoeffnet()) std::exit(1);
    kontoOrdnung = b.buchungsIndex;
  }
  ~Journal() {
    std::error_code fehler;
    fs::remove_all(verzeichnis, fehler);
  }
  JournalDarstellung Darstellung() const {
    return JournalDarstellungFuer(b, programm->Sprache(), programm->ZahlFormat(), programm->DatumsFormat());
  }
};

Journal& Welt() {
  static Journal journal;
  return journal;
}

// Every day of the period.
constexpr JournalBereich GanzesJahr{JournalOrdnung::NachDatNr, 1, 372};

void JournalZeilenNachDatum(benchmark::State& state) {
  Journal& welt = Welt();
  welt.b.buchungsIndex = welt.kontoOrdnung;
  IndexSortieren(welt.b.buchungsIndex, NachDatum, welt.ui, welt.programm->Sprache());
  Kontodurchlauf lauf(welt.b, welt.ui, welt.programm->Sprache());
  const JournalDarstellung d = welt.Darstellung();
  Raster raster;
  for (auto _ : state) {
    benchmark::DoNotOptimize(JournalAufbauen(raster, welt.b, lauf, GanzesJahr, d, welt.ui, welt.programm->Sprache()));
  }
  state.counters["rows"] = raster.Zeilen() - 1;
}

void JournalOkNachDatum(benchmark::State& state) {
  Journal& welt = Welt();
  Kontodurchlauf lauf(welt.b, welt.ui, welt.programm->Sprache());
  const JournalDarstellung d = welt.Darstellung();
  Raster raster;
  for (auto _ : state) {
    state.PauseTiming();
    welt.b.buchungsIndex = welt.kontoOrdnung;
    state.ResumeTiming();
    IndexSortieren(welt.b.buchungsIndex, NachDatum, welt.ui, welt.programm->Sprache());
    benchmark::DoNotOptimize(JournalAufbauen(raster, welt.b, lauf, GanzesJahr, d, welt.ui, welt.programm->Sprache()));
  }
  state.counters["rows"] = raster.Zeilen() - 1;
}

BENCHMARK(JournalZeilenNachDatum)->Unit(benchmark::kMillisecond);
BENCHMARK(JournalOkNachDatum)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace kalvio
