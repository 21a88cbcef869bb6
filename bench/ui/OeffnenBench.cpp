// Opening the largest accounting in the desktop program: from the click on
// the open button of the list of accountings to the main window's status
// line showing its postings, events processed as the program's loop would.
// The first opening of the files as written (the exchange rules fire and
// are written back) and a later one.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <cstdlib>
#include <iostream>
#include <string>

#include "GrossWelt.h"
#include "app/ui/MainMenu.h"
#include "app/ui/SitzungsAnschluss.h"
#include "frame/Fensternamen.h"
#include "platform/Dateien.h"
#include "store/Sitzung.h"
#include "store/ui/FileForm.h"

namespace kalvio {
namespace {

void Abbruch(const char* grund) {
  std::cerr << "kalvio-bench-ui: " << grund << '\n';
  std::exit(1);
}

FileForm* Liste(MainMenu& fenster) {
  for (QMdiSubWindow* unterfenster : fenster.Arbeitsflaeche()->subWindowList()) {
    if (auto* liste = qobject_cast<FileForm*>(unterfenster->widget()); liste && unterfenster->isVisible()) {
      return liste;
    }
  }
  return nullptr;
}

void Oeffnen(benchmark::State& state, bool ersteOeffnung) {
  GrossWelt welt("GROSS");
  const std::string struktur = *DateiLesen(welt.Pfad(".kal"));
  const std::string buchungen = *DateiLesen(welt.Pfad(".TRA"));
  Programm& programm = *welt.programm;
  Sitzung sitzung(programm);
  MainMenu fenster(programm, sitzung);
  SitzungAnschliessen(fenster, programm, sitzung);
  fenster.resize(1600, 1000);
  fenster.show();
  QApplication::processEvents();

  for (auto _ : state) {
    state.PauseTiming();
    sitzung.BuchhaltungLeeren();
    fenster.MenueAktualisieren();
    if (ersteOeffnung) {
      DateiErsetzen(welt.Pfad(".kal"), struktur);
      DateiErsetzen(welt.Pfad(".TRA"), buchungen);
    }
    programm.FensterZeigen({fensternamen::FileForm, false});
    QApplication::processEvents();
    FileForm* liste = Liste(fenster);
    if (!liste) Abbruch("the list of accountings did not open");
    auto* fileList = liste->findChild<QListWidget*>("FileList");
    const auto treffer = fileList->findItems("GROSS.kal", Qt::MatchFixedString);
    if (treffer.isEmpty()) Abbruch("the accounting is not in the list");
    emit fileList->itemPressed(treffer.front());
    auto* laden = liste->findChild<QPushButton*>("Laden_Button");
    if (!laden->isEnabled() || !fenster.StatusLabel()->text().isEmpty()) Abbruch("unexpected state before opening");
    state.ResumeTiming();

    laden->click();
    while (fenster.StatusLabel()->text().isEmpty()) QApplication::processEvents();

    state.PauseTiming();
    if (!sitzung.Offen() || sitzung.Offene().anzahlBuchungen != MaxBuchungen ||
        !fenster.StatusLabel()->text().contains("32.700")) {
      Abbruch("the accounting did not open with all its postings");
    }
    // The closed list goes, as it would in the program's loop.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QApplication::processEvents();
    state.ResumeTiming();
  }
  state.counters["postings"] = MaxBuchungen;
}

void DesktopErstesOeffnen(benchmark::State& state) { Oeffnen(state, true); }
void DesktopOeffnen(benchmark::State& state) { Oeffnen(state, false); }

BENCHMARK(DesktopErstesOeffnen)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(DesktopOeffnen)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace kalvio
