// The rows of a view, computed once in the core: the account sheet, the
// journal and the search fill a Raster; the Qt grid, the printer, the
// export and kalvio-cli render it. Rows are counted as the windows count
// them: row 0 is the header, the first row of data is row 1.
#pragma once

#include <algorithm>
#include <cstdint>
#include <iosfwd>
#include <string>
#include <vector>

#include "base/Zeilen.h"
#include "output/Spaltenplan.h"

namespace kalvio {

struct RasterSpalte {
  std::string titel;
  int breite = 0;  // twips
  Ausrichtung ausrichtung = Ausrichtung::Links;
};

struct RasterZeile {
  ZeilenArt art = ZeilenArt::Leer;
  std::vector<std::string> zellen;  // as many as the grid has columns (missing ones read as empty)
  int nr = 0;                       // the posting number of a posting row, else 0
};

class Raster {
 public:
  // The capacity of the grid: rows including the header. It holds every
  // row of the largest accounting (two entries for each of 32,700 postings
  // and the blank rows between them), so no view of the books is cut short.
  static constexpr int MaxZeilen = 80000;

  void SpaltenSetzen(std::vector<RasterSpalte> spalten);
  int Spaltenzahl() const { return static_cast<int>(spalten_.size()); }
  const std::vector<RasterSpalte>& Spalten() const { return spalten_; }
  RasterSpalte& Spalte(int spalte) { return spalten_.at(static_cast<std::size_t>(spalte)); }

  // Rows including the header: 1 for an empty grid.
  int Zeilen() const { return static_cast<int>(zeilen_.size()) + 1; }
  bool Voll() const { return Zeilen() >= MaxZeilen; }
  // The header and one empty row (how every build starts); current cell,
  // selection and top row back to row 1.
  void Zuruecksetzen();
  // The header alone.
  void Leeren();
  void Anhaengen(RasterZeile zeile);
  // Room for `zeilen` rows, so that a large build does not copy them as it grows.
  void Reservieren(int zeilen) { zeilen_.reserve(static_cast<std::size_t>(std::min(zeilen, MaxZeilen))); }
  // Row 1 to Zeilen() - 1; another number does nothing.
  void Entfernen(int zeile);
  void Ersetzen(int zeile, RasterZeile neu);
  // Row 1 to Zeilen() - 1; another number throws std::out_of_range.
  const RasterZeile& Zeile(int zeile) const;
  // The text of a cell; empty for a missing cell or a row out of range.
  std::string Zelle(int zeile, int spalte) const;
  void ZelleSetzen(int zeile, int spalte, std::string text);

  // The current row and column, and the selected columns of the current row.
  int AktuelleZeile() const { return zeile_; }
  int AktuelleSpalte() const { return spalte_; }
  int AuswahlVon() const { return auswahlVon_; }
  int AuswahlBis() const { return auswahlBis_; }
  // Makes `zeile` current with columns `von` to `bis` selected. Refused
  // (false, nothing changes) when the row lies outside 1 .. Zeilen() - 1:
  // the header and rows past the end cannot be current.
  bool Auswaehlen(int zeile, int von, int bis);
  bool SpalteSetzen(int spalte);
  int ObersteZeile() const { return oben_; }
  bool ObersteZeileSetzen(int zeile);

  // Counts every change of rows or cells, so that a view redraws only
  // after one.
  std::uint64_t Stand() const { return stand_; }

 private:
  std::vector<RasterSpalte> spalten_;
  std::vector<RasterZeile> zeilen_;
  int zeile_ = 1, spalte_ = 0, auswahlVon_ = 0, auswahlBis_ = 0, oben_ = 1;
  std::uint64_t stand_ = 0;
};

// A grid selection tried at `zeile` and, while the grid refuses it, one row
// higher, never below `mindestens`: how the views restore a remembered
// position after a rebuild. Returns the row taken, 0 when none was.
int AuswahlNaechsteZeile(Raster& raster, int zeile, int von, int bis, int mindestens = 1);
int ObersteNaechsteZeile(Raster& raster, int zeile, int mindestens = 1);

// The posting number in column `spalte` of a row: its digits, or 0 when the
// cell is empty or holds anything but digits (no posting row).
int NummerInZelle(const Raster& raster, int zeile, int spalte);

// A grid column filled from a report row: the field and its format.
struct RasterFeld {
  std::size_t feld = 0;
  WertFormat format = FormatText;
};
// The grid row of a report row: one cell a field; the posting number
// stays with the row.
RasterZeile RasterZeileAus(const BerichtZeile& zeile, const std::vector<RasterFeld>& felder,
                           const FormatKontext& kontext, int nr = 0);

// The rows as text lines, cells separated by tabs, without the header
// unless `mitKopf`; the empty rows are kept, as the window shows them.
std::string RasterText(const Raster& raster, bool mitKopf);
void RasterTextSchreiben(std::ostream& aus, const Raster& raster, bool mitKopf);

}  // namespace kalvio
