// Timings of the largest accounting at 10 % and 100 % of its posting
// capacity: the first opening (reading, the exchange rules written back,
// index build and sort), `balances` over all accounts (opening and the list
// of balances), one full account walk, and entering one posting into the
// largest accounting that takes one more. Each benchmark reports the peak
// memory of its process (scripts/bench runs each in a process of its own).
#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cstdlib>
#include <iostream>
#include <map>
#include <memory>

#include "GrossBuchhaltung.h"
#include "GrossWelt.h"
#include "files/Satzdatei.h"
#include "frame/Programm.h"
#include "ledger/Buchhaltung.h"
#include "ledger/Kontodurchlauf.h"
#include "platform/Dateien.h"
#include "posting/BuchenModell.h"
#include "store/BuchhaltungOeffnen.h"

namespace kalvio {
namespace {
namespace fs = std::filesystem;

constexpr const char* Name = "GROSS";

// One accounting per size, written once per process into a directory of
// its own (the start directory of its program), with its files as first
// written.
struct Bestand {
  std::unique_ptr<Programm> programm;
  GrossBestand bestand;
  std::string struktur, buchungen;
  fs::path Pfad(const char* endung) const { return programm->StartVerzeichnis() / (std::string(Name) + endung); }
};

class Umgebung {
 public:
  ~Umgebung() {
    std::error_code fehler;
    fs::remove_all(wurzel_, fehler);
  }

  Bestand& Holen(int prozent) { return HolenAnzahl(MaxBuchungen * prozent / 100); }
  // The accounting with `anzahl` posting records.
  Bestand& HolenAnzahl(int anzahl) {
    Bestand& b = bestaende_[anzahl];
    if (b.programm) return b;
    const fs::path verzeichnis = wurzel_ / std::to_string(anzahl);
    fs::create_directories(verzeichnis);
    b.programm = std::make_unique<Programm>(
        ui_, uhr_, Maschinenfakten{verzeichnis, TempVerzeichnis(), {".", "dd.MM.yy", ",", "."}, 1.0f});
    if (!GrossBuchhaltungSchreiben(*b.programm, verzeichnis, Name, anzahl, b.bestand)) std::exit(1);
    b.struktur = *DateiLesen(b.Pfad(".kal"));
    b.buchungen = *DateiLesen(b.Pfad(".TRA"));
    return b;
  }

  // The files as first written: the exchange rules fire again.
  static void Zuruecksetzen(const Bestand& b) {
    DateiErsetzen(b.Pfad(".kal"), b.struktur);
    DateiErsetzen(b.Pfad(".TRA"), b.buchungen);
  }

  Oberflaeche& Ui() { return ui_; }

 private:
  fs::path wurzel_ = TempVerzeichnis() / ("kalvio-bench-" + std::to_string(::getpid()));
  StilleOberflaeche ui_;
  SystemUhr uhr_;
  std::map<int, Bestand> bestaende_;
};

Umgebung& Welt() {
  static Umgebung umgebung;
  return umgebung;
}

void Oeffnen(Programm& programm, Buchhaltung& b) {
  if (!BuchhaltungOeffnen(programm, b, Name, std::nullopt, {}).Geoeffnet()) {
    std::cerr << "kalvio-bench: the accounting did not open\n";
    std::exit(1);
  }
}

void Zaehler(benchmark::State& state, const GrossBestand& bestand) {
  rusage nutzung{};
  ::getrusage(RUSAGE_SELF, &nutzung);
  state.counters["postings"] = bestand.buchungen;
  state.counters["peak_MiB"] = static_cast<double>(nutzung.ru_maxrss) / 1024;
}

// The first opening: the files as written, so that every iteration reads,
// turns round and writes back the same records, builds the index and sorts
// it.
void ErstesOeffnen(benchmark::State& state) {
  Umgebung& welt = Welt();
  const int prozent = static_cast<int>(state.range(0));
  const Bestand& bestand = welt.Holen(prozent);
  Programm& programm = *bestand.programm;
  for (auto _ : state) {
    state.PauseTiming();
    welt.Zuruecksetzen(bestand);
    auto b = std::make_unique<Buchhaltung>();
    state.ResumeTiming();
    Oeffnen(programm, *b);
    benchmark::DoNotOptimize(b->buchungsIndex.AnzahlEintraege());
    state.PauseTiming();
    b.reset();
    state.ResumeTiming();
  }
  state.counters["exchanged"] = bestand.bestand.zuTauschen;
  Zaehler(state, bestand.bestand);
}

// `balances`: the accounting opened (its records already in order) and one
// line per posting account, account number and balance.
void Salden(benchmark::State& state) {
  Umgebung& welt = Welt();
  const int prozent = static_cast<int>(state.range(0));
  const Bestand& bestand = welt.Holen(prozent);
  Programm& programm = *bestand.programm;
  welt.Zuruecksetzen(bestand);
  {
    Buchhaltung erste;
    Oeffnen(programm, erste);
  }
  for (auto _ : state) {
    Buchhaltung b;
    Oeffnen(programm, b);
    std::string ausgabe;
    for (int k = 1; k <= b.konten.anzahlKonten; ++k) {
      const KontoZeile& zeile = b.konten[k];
      if (zeile.kontoStufe != StufeDetailkonto) continue;
      ausgabe += std::to_string(zeile.kontoNr) + '\t' + b.KontoSaldo(k).Dezimaltext() + '\n';
    }
    benchmark::DoNotOptimize(ausgabe.data());
  }
  Zaehler(state, bestand.bestand);
}

// One account walk over the whole chart: every posting of every account
// read and added up, account by account.
void Kontenlauf(benchmark::State& state) {
  Umgebung& welt = Welt();
  const int prozent = static_cast<int>(state.range(0));
  const Bestand& bestand = welt.Holen(prozent);
  Programm& programm = *bestand.programm;
  welt.Zuruecksetzen(bestand);
  Buchhaltung b;
  Oeffnen(programm, b);
  for (auto _ : state) {
    Kontodurchlauf lauf(b, welt.Ui(), programm.Sprache());
    lauf.laufEnde = 0;
    Geldbetrag summe;
    for (int k = 1; k <= b.konten.anzahlKonten; ++k) {
      const KontoZeile& zeile = b.konten[k];
      if (zeile.kontoStufe != StufeDetailkonto || zeile.kontoBezeichnung.empty()) continue;
      lauf.SummenLeeren();
      if (lauf.KontoAddieren(k)) summe += lauf.laufSaldo;
    }
    benchmark::DoNotOptimize(summe);
  }
  Zaehler(state, bestand.bestand);
}

// VerbuchenButton in the largest accounting that still takes a posting
// (32,699 records): the check, the exchange rule, the record written to
// the posting file, its two index entries and the two balances, and the
// search for an automatic posting. The accounting is opened afresh before
// every posting, outside the timing.
void Verbuchen(benchmark::State& state) {
  Umgebung& welt = Welt();
  const Bestand& bestand = welt.HolenAnzahl(MaxBuchungen - 1);
  Programm& programm = *bestand.programm;
  for (auto _ : state) {
    state.PauseTiming();
    welt.Zuruecksetzen(bestand);
    auto b = std::make_unique<Buchhaltung>();
    Oeffnen(programm, *b);
    auto fenster = std::make_unique<BuchenModell>(programm, *b);
    fenster->Aktivieren();
    fenster->Eingeben(BuchenFeld::Datum, "15.3");
    fenster->Eingeben(BuchenFeld::Betrag, "1234,56");
    fenster->Eingeben(BuchenFeld::Kto, "100500");  // an expense: exchanged with the asset
    fenster->Eingeben(BuchenFeld::Gkto, "100002");
    fenster->Eingeben(BuchenFeld::Buchungstext, "Material");
    state.ResumeTiming();
    fenster->Verbuchen();
    state.PauseTiming();
    if (b->anzahlBuchungen != MaxBuchungen) {
      std::cerr << "kalvio-bench: the posting was not written\n";
      std::exit(1);
    }
    fenster.reset();
    b.reset();
    state.ResumeTiming();
  }
  Zaehler(state, bestand.bestand);
}

BENCHMARK(ErstesOeffnen)->Arg(10)->Arg(100)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(Salden)->Arg(10)->Arg(100)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(Kontenlauf)->Arg(10)->Arg(100)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(Verbuchen)->Iterations(200)->Unit(benchmark::kMicrosecond)->UseRealTime();

}  // namespace
}  // namespace kalvio

BENCHMARK_MAIN();
