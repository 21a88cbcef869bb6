// The posting search over all postings of the largest accounting (32,700
// posting records), as the search window's StartButton runs it from the
// main window: the index sorted by day from account order, then the walk.
// A text that every posting has (every posting a row) and one that a few
// postings have.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdlib>
#include <iostream>

#include "GrossBuchhaltung.h"
#include "frame/Programm.h"
#include "platform/Dateien.h"
#include "store/Buchhaltung.h"
#include "store/BuchhaltungOeffnen.h"
#include "views/BuchSuchModell.h"

namespace kalvio {
namespace {
namespace fs = std::filesystem;

constexpr const char* Name = "SUCHE";

class StilleOberflaeche final : public Oberflaeche {
 public:
  Antwort Melden(const Meldung& meldung) override {
    std::cerr << "kalvio-bench: " << meldung.text << '\n';
    std::exit(1);
  }
};

// The largest accounting, opened once per process, its index in account order.
struct Suche {
  StilleOberflaeche ui;
  SystemUhr uhr;
  fs::path verzeichnis = TempVerzeichnis() / ("kalvio-bench-suche-" + std::to_string(::getpid()));
  std::unique_ptr<Programm> programm;
  Buchhaltung b;
  BuchungsIndex kontoOrdnung;

  Suche() {
    fs::create_directories(verzeichnis);
    programm = std::make_unique<Programm>(
        ui, uhr, Maschinenfakten{verzeichnis, TempVerzeichnis(), {".", "dd.MM.yy", ",", "."}, 1.0f});
    GrossBestand bestand;
    if (!GrossBuchhaltungSchreiben(*programm, verzeichnis, Name, MaxBuchungen, bestand)) std::exit(1);
    if (!BuchhaltungOeffnen(*programm, b, Name, std::nullopt, {}).Geoeffnet()) std::exit(1);
    kontoOrdnung = b.buchungsIndex;
    programm->ausgabe.suchAufrufer = AufruferMainMenu;
  }
  ~Suche() {
    std::error_code fehler;
    fs::remove_all(verzeichnis, fehler);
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
