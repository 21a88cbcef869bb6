// The windows of the yearly and the monthly overview (JahrUeberForm,
// MonUeberForm) without Qt: the level options, the month list, OK (grid,
// print window or export window), the grid with its rows and selection, the
// account sheet and the planning window of the selected row, the print
// button, the chart of the selected row (or of the block totals), the
// rebuild after changed postings or plans, and the close.
#pragma once

#include <string>
#include <vector>

#include "frame/Diagrammdaten.h"
#include "frame/Programm.h"
#include "ledger/Buchhaltung.h"
#include "planning/Uebersicht.h"
#include "views/Raster.h"

namespace kalvio {

inline constexpr int HilfeKontextJahrUe = 22;
inline constexpr int HilfeKontextMonUe = 24;
inline constexpr int HilfeKontextUeDrucken = 11;

class UeberFenster {
 public:
  UeberFenster(Programm& programm, Buchhaltung& buchhaltung, UeberArt art);

  // --- what the window shows -----------------------------------------------
  std::string caption;
  Raster raster;
  UeberArt Art() const { return art_; }
  int Stufe() const { return programm_.bilanz.detailstufe; }
  bool StufeAktiv(int stufe) const;
  // The month list: the twelve long names, January first; the position
  // shown (BerichtsMonat - 1), -1 for none.
  std::vector<std::string> Monatsliste() const;
  int MonatsPosition() const { return monat_ - 1; }
  bool OkAktiv() const { return okAktiv_; }
  bool KontoblattAktiv() const { return zeilenKnoepfe_; }
  bool PlanenAktiv() const { return zeilenKnoepfe_; }
  bool DruckenAktiv() const { return druckenAktiv_; }
  bool RasterSichtbar() const { return rasterSichtbar_; }
  bool Geschlossen() const { return geschlossen_; }
  const Uebersicht& Stand() const { return stand_; }
  // The chart of the selected row; without an account row selected, of the
  // block the selection stands in (the expense block before any selection).
  Diagrammdaten Diagramm() const;
  std::string Text(TextId id) const { return programm_.LadeText(id); }

  // --- events ----------------------------------------------------------------
  // Load: captions, the level options, the month (BerichtsMonat, else the
  // month of the latest posting, else the period's first month); with only
  // detail accounts usable the yearly overview builds at once.
  void Laden();
  void StufeWaehlen(int stufe);
  // A position of the month list (0 = January).
  void MonatWaehlen(int position);
  // OKButton: the month checked (text 1261 outside the period), then the
  // grid, the print window or the export window. False when refused.
  bool Ok();
  void Klick(int zeile);
  // A double click on column 3 opens the planning memo, elsewhere the account sheet.
  void Doppelklick(int zeile, int spalte);
  void KontoblattKlick();
  void PlanenKlick();
  // DruckenButton: the overview as shown on the printer; `mitDiagramm`
  // prints the charts of the two blocks after it.
  void Drucken(bool mitDiagramm = false);
  void Aktivieren();
  void Hilfe();
  void Quit();

 private:
  void Aufbauen();
  void Verbergen();
  int KontoNrDerZeile(int zeile) const;
  const char* Schluessel() const { return art_ == UeberArt::Jahr ? "JAHRUE" : "MONUE"; }
  const char* Name() const;

  Programm& programm_;
  Buchhaltung& b_;
  UeberArt art_;
  int monat_ = 0;
  bool okAktiv_ = false, zeilenKnoepfe_ = false, druckenAktiv_ = false, rasterSichtbar_ = false;
  bool geschlossen_ = false;
  int gemerkteZeile_ = 0, gemerkteOben_ = 0;
  Uebersicht stand_;
  // Per grid row: the block (+1 expense, -1 revenue, 0 none) and the row of the block (0: its total).
  std::vector<std::pair<int, int>> zeilenBezug_;
};

}  // namespace kalvio
