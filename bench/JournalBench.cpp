// The whole journal by day and number of the largest accounting (32,700
// posting records): the rows alone, and the OK path of the window from an
// index in account order (sorting by day, then the rows).
#include <benchmark/benchmark.h>

#include "GrossWelt.h"
#include "ledger/IndexSortieren.h"
#include "views/JournalZeilen.h"

namespace kalvio {
namespace {

// The largest accounting, opened once per process, its index in account order.
struct Journal : GrossWelt {
  BuchungsIndex kontoOrdnung;

  Journal() : GrossWelt("JOURNAL") {
    Oeffnen();
    kontoOrdnung = b.buchungsIndex;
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
