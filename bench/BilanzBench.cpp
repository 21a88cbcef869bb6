// The standard statements of the largest accounting (32,700 posting
// records, 1000 chart lines) at level 4, built into the grid as their
// windows build them on OK: the balance sheet and income statement in two
// columns and in one, and the trial balance of the last month.
#include <benchmark/benchmark.h>

#include "GrossWelt.h"
#include "statements/BilanzModell.h"
#include "statements/SumSalModell.h"

namespace kalvio {
namespace {

// The largest accounting, opened once per process.
struct BilanzWelt : GrossWelt {
  BilanzWelt() : GrossWelt("BILANZ") { Oeffnen(); }
};

GrossWelt& Welt() {
  static BilanzWelt welt;
  return welt;
}

void Bilanz(benchmark::State& state, Bilanzart art) {
  GrossWelt& welt = Welt();
  welt.programm->ausgabe.ausgabeZiel = AufBildschirm;
  welt.programm->bilanz.stichtagEingabe = "31.12";
  int zeilen = 0;
  for (auto _ : state) {
    BilanzModell fenster(*welt.programm, welt.b, art);
    fenster.Laden();
    benchmark::DoNotOptimize(fenster.Ok());
    zeilen = fenster.raster.Zeilen() - 1;
  }
  state.counters["rows"] = zeilen;
}

void BilanzZweispaltig(benchmark::State& state) { Bilanz(state, Bilanzart::Zweispaltig); }
void BilanzEinspaltig(benchmark::State& state) { Bilanz(state, Bilanzart::Einspaltig); }

void SummenUndSalden(benchmark::State& state) {
  GrossWelt& welt = Welt();
  welt.programm->ausgabe.ausgabeZiel = AufBildschirm;
  int zeilen = 0;
  for (auto _ : state) {
    SumSalModell fenster(*welt.programm, welt.b);
    fenster.Laden();
    fenster.MonatWaehlen(11);
    benchmark::DoNotOptimize(fenster.Ok());
    zeilen = fenster.raster.Zeilen() - 1;
  }
  state.counters["rows"] = zeilen;
}

BENCHMARK(BilanzZweispaltig)->Unit(benchmark::kMillisecond);
BENCHMARK(BilanzEinspaltig)->Unit(benchmark::kMillisecond);
BENCHMARK(SummenUndSalden)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace kalvio
