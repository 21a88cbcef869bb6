// Showing the rows of a view in the Qt grid: rows shaped like the whole
// journal of the largest accounting, bound to the grid and painted once, as
// the journal window does after its OK.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <string>

#include "views/Raster.h"
#include "views/ui/RasterAnsicht.h"

namespace kalvio {
namespace {

// Rows shaped like the journal's: a blank row after every fifth.
Raster JournalRaster(int buchungen) {
  Raster raster;
  raster.SpaltenSetzen({{"Datum", 600, Ausrichtung::Rechts},
                        {"Buchungstext", 3500},
                        {"M", 200},
                        {"Sollkonto", 1060, Ausrichtung::Rechts},
                        {"Habenkonto", 1060, Ausrichtung::Rechts},
                        {"Betrag", 1460, Ausrichtung::Rechts},
                        {"Nr.", 600, Ausrichtung::Rechts},
                        {"Beleg", 800, Ausrichtung::Rechts}});
  raster.Leeren();
  for (int nr = 1; nr <= buchungen; ++nr) {
    raster.Anhaengen(
        {ZeilenArt::Buchung,
         {std::to_string(nr % 28 + 1) + "." + std::to_string(nr % 12 + 1), "Zahlung RE " + std::to_string(nr), "",
          "1020", "4000", std::to_string(nr) + ",50", std::to_string(nr), std::to_string(nr % 999)},
         nr});
    if (nr % 5 == 0) raster.Anhaengen({});
  }
  return raster;
}

void GridZeigen(benchmark::State& state) {
  const Raster raster = JournalRaster(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    RasterAnsicht ansicht;
    ansicht.resize(900, 700);
    ansicht.Binden(&raster);
    ansicht.show();
    ansicht.repaint();
    QApplication::processEvents();
    benchmark::DoNotOptimize(ansicht.SichtbareObersteZeile());
  }
  state.counters["rows"] = raster.Zeilen() - 1;
}

// A journal by day of the largest accounting (about 38,450 rows with the
// blank rows), and 32,700 postings listed twice by account (78,480 rows,
// near the grid's capacity).
BENCHMARK(GridZeigen)->Arg(32045)->Arg(65400)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace kalvio
