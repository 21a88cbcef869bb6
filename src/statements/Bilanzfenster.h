// What the windows of the standard statements (BilanzForm, BilanzUSA,
// SumSalForm) share: the level options and the Debitor/Kreditor box, the
// grid and its selection, the account sheet of the selected line through
// the window registry, the print button, the rebuild after changed
// postings and the close, which keeps the line counters in the structure
// file. Each window adds its own choice (key date or month) and build.
#pragma once

#include <string>

#include "frame/Programm.h"
#include "ledger/Buchhaltung.h"
#include "statements/BilanzBerichte.h"
#include "views/Raster.h"

namespace kalvio {

inline constexpr int HilfeKontextBilanz = 2;
inline constexpr int HilfeKontextBilanzDrucken = 11;

// The controls that take the focus.
enum class BilanzSteuerung { Keins, Stichtag, Monatsliste, Ok, Raster };

class Bilanzfenster {
 public:
  virtual ~Bilanzfenster() = default;
  Bilanzfenster(const Bilanzfenster&) = delete;
  Bilanzfenster& operator=(const Bilanzfenster&) = delete;

  // --- what the window shows -----------------------------------------------
  std::string caption;
  Raster raster;
  int Stufe() const { return programm_.bilanz.detailstufe; }
  bool Zusammenfassen() const { return zusfassBox_; }
  // Stufe1 to Stufe3 are disabled for a level the chart cannot use.
  bool StufeAktiv(int stufe) const;
  // ZusfassBox: disabled when the chart has neither Debitor nor Kreditor accounts.
  bool ZusfassAktiv() const;
  bool OkAktiv() const { return okAktiv_; }
  bool KontoblattAktiv() const { return kontoblattAktiv_; }
  bool DruckenAktiv() const { return druckenAktiv_; }
  bool RasterSichtbar() const { return rasterSichtbar_; }
  BilanzSteuerung Fokus() const { return fokus_; }
  bool Geschlossen() const { return geschlossen_; }
  // The results of the last build.
  const Bilanzstand& Stand() const { return stand_; }
  std::string Text(TextId id) const { return programm_.LadeText(id); }

  // --- events ----------------------------------------------------------------
  // Stufe1 to Stufe4: levels 1 to 3 clear the summary, level 4 takes it
  // from ZusfassBox; the grid is hidden until the next OK.
  void StufeWaehlen(int stufe);
  // ZusfassBox: level 4 with the summary as ticked.
  void ZusfassKlick(bool angehakt);
  // OKButton: the choice read, then the print or export window or the grid.
  // False when the choice was refused (its message has been shown).
  virtual bool Ok() = 0;
  // A click on a row selects it and remembers it; a double click at level 4
  // on an account's row opens its sheet.
  void Klick(int zeile);
  void Doppelklick(int zeile);
  // KontoblattCtrl: the account sheet dialog for the selected row's account.
  void KontoblattKlick();
  // DruckenButton: the statement as shown, on the printer.
  void Drucken();
  // The window became active again: postings changed meanwhile are shown.
  void Aktivieren();
  void Hilfe();
  // Zurück, Escape, closing the window.
  void Quit();

 protected:
  Bilanzfenster(Programm& programm, Buchhaltung& buchhaltung, Bilanzart art, std::string aufrufer);

  // Opening: level 4 without summary, the grid hidden, the buttons disabled.
  void StufenLaden();
  // The choice is read: the print or export window, or the grid built.
  void Weiter();
  virtual void Aufbauen() = 0;
  // The grid rows of the statement (after IndexPruefen), the caption while
  // it is built, the counters and the refresh flag.
  void Fuellen(const std::vector<RasterFeld>& felder);
  // The report key of the print button and of a printout from the menus.
  const char* Schluessel() const;
  void OkPruefen() { okAktiv_ = Gewaehlt(); }
  virtual bool Gewaehlt() const = 0;
  // The columns the selection of a row spans.
  virtual int AuswahlVon() const { return 1; }
  virtual int AuswahlBis() const { return 4; }
  // The grid column of the account number.
  virtual int KontoSpalte() const { return 1; }
  void Verbergen();

  Programm& programm_;
  Buchhaltung& b_;
  Bilanzart art_;
  std::string aufrufer_;  // AnsichtsAnrufer for the account sheet
  bool zusfassBox_ = false;
  bool okAktiv_ = false, kontoblattAktiv_ = false, druckenAktiv_ = false, rasterSichtbar_ = false;
  BilanzSteuerung fokus_ = BilanzSteuerung::Keins;
  int gemerkteZeile_ = 0;
  bool geschlossen_ = false;
  bool zaehlerGeaendert_ = false;
  Bilanzstand stand_;
  // The period's first day and the key date as the last build showed them.
  std::string startDatumText_, stichtagText_;
};

}  // namespace kalvio
