// The account sheet of one account with 10,000 postings in the largest
// accounting (32,700 posting records): the rows of the whole sheet, and of
// a date range with its balance carried forward, built as the window and
// kalvio-cli build them.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdlib>

#include "GrossWelt.h"
#include "files/BuchungsSatz.h"
#include "platform/Dateien.h"
#include "views/Kontoblatt.h"

namespace kalvio {
namespace {

constexpr int BlattBuchungen = 10000;

// The largest accounting with the first asset posting account in 10,000 of
// its live postings, opened once per process.
struct Blatt : GrossWelt {
  int konto = 0;

  Blatt() : GrossWelt("BLATT") {
    Oeffnen();
    for (int k = 1; k <= b.konten.anzahlKonten && konto == 0; ++k)
      if (b.konten[k].kontoStufe == StufeDetailkonto && b.konten.KlasseNachPosition(k) == Kontenklasse::Aktiven)
        konto = k;
    // The account takes the first account field of live postings until it
    // is in 10,000 of them.
    const std::filesystem::path tra = Pfad(".TRA");
    std::string daten = *DateiLesen(tra);
    int drin = 0;
    for (std::size_t stelle = 0; stelle + BuchungsSatzLaenge <= daten.size(); stelle += BuchungsSatzLaenge) {
      BuchungsSatz satz = BuchungsSatzLesen(std::string_view(daten).substr(stelle, BuchungsSatzLaenge));
      if (satz.datum <= 0) continue;
      if (std::abs(satz.konto1) != konto && std::abs(satz.konto2) != konto) {
        if (drin >= BlattBuchungen) continue;
        satz.konto1 = static_cast<std::int16_t>(konto);
        daten.replace(stelle, BuchungsSatzLaenge, BuchungsSatzSchreiben(satz));
      }
      ++drin;
    }
    DateiErsetzen(tra, daten);
    Oeffnen();
  }
  KontoblattAuswahl Auswahl(KontoblattModus modus) const {
    KontoblattAuswahl a;
    a.konto = konto;
    a.modus = modus;
    a.vonKalenderTag = KalenderTagAus(1, 4);
    a.bisKalenderTag = KalenderTagAus(30, 9);
    a.datum = programm->DatumsFormat();
    a.zahl = programm->ZahlFormat();
    a.darstellung = b.betragsDarstellung;
    return a;
  }
};

Blatt& Welt() {
  static Blatt blatt;
  return blatt;
}

void SheetRows(benchmark::State& state, KontoblattModus modus) {
  Blatt& welt = Welt();
  const KontoblattAuswahl auswahl = welt.Auswahl(modus);
  Raster raster;
  for (auto _ : state) {
    const KontoblattErgebnis ergebnis = KontoblattAufbauen(raster, welt.b, auswahl, welt.ui, welt.programm->Sprache());
    benchmark::DoNotOptimize(ergebnis.gezeigt);
  }
  state.counters["rows"] = raster.Zeilen() - 1;
}

void KontoblattGanz(benchmark::State& state) { SheetRows(state, KontoblattModus::Ganz); }
void KontoblattPeriode(benchmark::State& state) { SheetRows(state, KontoblattModus::Periode); }

BENCHMARK(KontoblattGanz)->Unit(benchmark::kMillisecond);
BENCHMARK(KontoblattPeriode)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace kalvio
