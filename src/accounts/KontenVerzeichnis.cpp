/*
 * Turns the filled lines of the chart into report rows with number, name and kind, and registers
 * them as a report. The print callback lays the rows out by a fixed column plan under the lists'
 * page header. The export callback writes a title line and then the rows, and the file name is one
 * fixed text. Both callbacks build the rows from the accounting at the moment they run.
 */
#include "accounts/KontenVerzeichnis.h"

#include "accounts/Textnummern.h"
#include "frame/Programm.h"
#include "ledger/Buchhaltung.h"
#include "output/ExportDateiname.h"
#include "output/ZeilenDruck.h"
#include "output/ZeilenExport.h"

namespace kalvio {
namespace {

// Print and export share this context: the accounting's amount display with the program's number
// and date formats.
FormatKontext Kontext(const Programm& programm, const Buchhaltung& b) {
  return {b.betragsDarstellung, programm.ZahlFormat(), programm.DatumsFormat()};
}

}  // namespace

std::vector<BerichtZeile> KontenVerzeichnisZeilen(const KontenTabelle& konten) {
  std::vector<BerichtZeile> zeilen;
  // Chart lines are 1-based, and empty lines give no row, so a row's position and its chart line
  // can differ.
  for (int k = 1; k <= konten.anzahlKonten; ++k) {
    const KontoZeile& konto = konten[k];
    if (konto.IstLeer()) continue;
    BerichtZeile& z = zeilen.emplace_back();
    z.Setzen(VerzeichnisNummer, KontoNrWert{konto.kontoNr});
    z.Setzen(VerzeichnisName, konto.kontoBezeichnung);
    z.Setzen(VerzeichnisArt, std::int64_t{konto.kontoArt});
  }
  return zeilen;
}

DruckPlan KontenVerzeichnisDruckPlan() {
  DruckPlan plan;
  plan.spalten = {
      {.feld = VerzeichnisNummer,
       .spalte = 12,
       .trenner = false,
       .breite = 700,
       .ausrichtung = Ausrichtung::Rechts,
       .format = FormatNummer},
      {.feld = VerzeichnisName, .spalte = 22, .breite = 4000},
      {.feld = VerzeichnisArt, .spalte = 75, .breite = 300, .ausrichtung = Ausrichtung::Rechts},
  };
  // The separator columns 22 and 75 are where the name and kind columns begin.
  plan.trennSpalten = {22, 75};
  return plan;
}

ExportPlan KontenVerzeichnisExportPlan() {
  ExportPlan plan;
  plan.spalten = {
      {.feld = VerzeichnisNummer, .titel = TextVerzeichnisNummer},
      {.feld = VerzeichnisName, .titel = TextVerzeichnisName},
      {.feld = VerzeichnisArt},
  };
  return plan;
}

void KontenVerzeichnisEintragen(BerichtRegister& berichte, const std::string& schluessel) {
  BerichtEintrag e;
  // The key is copied into the callback, so the entry does not depend on the caller's string. The
  // page counter belongs to a single print run and is handed to ListenKopf by the header callback.
  e.drucken = [schluessel](Druckauftrag& auftrag, Programm& programm, Buchhaltung& b) {
    const DruckPlan plan = KontenVerzeichnisDruckPlan();
    int seite = 0;
    ZeilenDruck druck(auftrag, plan, Kontext(programm, b), [&auftrag, &b, &seite, schluessel] {
      ListenKopf(auftrag, b, schluessel, seite);
      return 0;
    });
    druck.Kopf();
    druck.Drucken(KontenVerzeichnisZeilen(b.konten));
  };
  e.exportieren = [](ExportSchreiber& aus, Programm& programm, Buchhaltung& b) {
    const ExportPlan plan = KontenVerzeichnisExportPlan();
    TitelExportieren(aus, plan, programm.Sprache());
    ZeilenExportieren(aus, plan, KontenVerzeichnisZeilen(b.konten), Kontext(programm, b));
  };
  // The name ignores its arguments: every accounting gets the same text.
  e.dateiname = [](const Ausgabewerte&, const Ansichtswerte&, const Buchhaltung&, const Texte& texte) {
    return texte(TextNameNamen);
  };
  berichte.Eintragen(schluessel, std::move(e));
}

}  // namespace kalvio
