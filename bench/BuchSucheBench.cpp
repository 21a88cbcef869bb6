// The posting search over all postings of the largest accounting (32,700
// posting records), as the search window's StartButton runs it from the
// main window: the index sorted by day from account order, then the walk.
// A text that every posting has (every posting a row) and one that a few
// postings have.
#include <benchmark/benchmark.h>

#include "GrossWelt.h"
#include "views/BuchSuchModell.h"

namespace kalvio {
namespace {

// The largest accounting, opened once per process, its index in account order.
struct Suche : GrossWelt {
  BuchungsIndex kontoOrdnung;

  Suche() : GrossWelt("SUCHE") {
    Oeffnen();
    kontoOrdnung = b.buchungsIndex;
    programm->ausgabe.suchAufrufer = AufruferMainMenu;
  }
};

Suche& Welt() {
  static Suche suche;
  return suche;
}

void Textsuche(benchmark::State& state, const char* text, bool ganzeWoerter) {
  Suche& welt = Welt();
  BuchSuchModell fenster(*welt.programm, welt.b);
  fenster.Laden();
  fenster.ArtWaehlen(SuchArtText);
  fenster.TextEingeben(text);
  fenster.GanzWortKlick(ganzeWoerter);
  for (auto _ : state) {
    state.PauseTiming();
    welt.b.buchungsIndex = welt.kontoOrdnung;
    fenster.Suche().nachTagSortiert = false;
    state.ResumeTiming();
    fenster.Start();
  }
  state.counters["rows"] = fenster.Treffer().Zeilen() - 1;
}

void SucheJedeBuchung(benchmark::State& state) { Textsuche(state, "buchung", false); }
void SucheWenigeBuchungen(benchmark::State& state) { Textsuche(state, "Buchung 1600", false); }

BENCHMARK(SucheJedeBuchung)->Unit(benchmark::kMillisecond);
BENCHMARK(SucheWenigeBuchungen)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace kalvio
