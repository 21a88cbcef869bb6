// The whole journal of the largest accounting (32,700 posting records) in a
// text export file: by day and number with quotation marks and the DOS
// character set, and by account in the import format (every posting
// twice); the file written and closed as the export window writes it.
#include <benchmark/benchmark.h>

#include "GrossWelt.h"
#include "ledger/IndexSortieren.h"
#include "output/ExportDatei.h"
#include "views/JournalExport.h"

namespace kalvio {
namespace {

struct Export : GrossWelt {
  Export() : GrossWelt("EXPORT") { Oeffnen(); }
};

Export& Welt() {
  static Export welt;
  return welt;
}

void JournalExportNachDatum(benchmark::State& state) {
  Export& welt = Welt();
  IndexSortieren(welt.b.buchungsIndex, NachDatum, welt.ui, welt.programm->Sprache());
  Kontodurchlauf lauf(welt.b, welt.ui, welt.programm->Sprache());
  const JournalDarstellung d = JournalDarstellungFuer(welt.b, welt.programm->Sprache(), welt.programm->ZahlFormat(),
                                                      welt.programm->DatumsFormat());
  const auto ziel = welt.Pfad(".TXT");
  std::size_t bytes = 0;
  for (auto _ : state) {
    ExportSchreiber aus({";", true, true});
    JournalExportieren(aus, welt.b, lauf, {JournalOrdnung::NachDatNr, 1, 372}, d, welt.programm->Sprache());
    if (!ExportDateiSchreiben(ziel, aus.Inhalt())) state.SkipWithError("not written");
    bytes = aus.Inhalt().size();
  }
  state.counters["bytes"] = static_cast<double>(bytes);
}

void JournalImportformatNachKonto(benchmark::State& state) {
  Export& welt = Welt();
  IndexSortieren(welt.b.buchungsIndex, NachKonto, welt.ui, welt.programm->Sprache());
  Kontodurchlauf lauf(welt.b, welt.ui, welt.programm->Sprache());
  const auto ziel = welt.Pfad(".TXT");
  const JournalBereich alle{JournalOrdnung::NachKtoDatNr, 1, welt.b.buchungsIndex.AnzahlEintraege()};
  std::size_t bytes = 0;
  for (auto _ : state) {
    ExportSchreiber aus({"\t", false, false});
    JournalImportformatExportieren(aus, welt.b, lauf, alle, welt.programm->ZahlFormat());
    if (!ExportDateiSchreiben(ziel, aus.Inhalt())) state.SkipWithError("not written");
    bytes = aus.Inhalt().size();
  }
  state.counters["bytes"] = static_cast<double>(bytes);
}

BENCHMARK(JournalExportNachDatum)->Unit(benchmark::kMillisecond);
BENCHMARK(JournalImportformatNachKonto)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace kalvio
