// The grid of the views: a QTableView over a Raster of the core (no widget
// per cell, so the largest journal shows at once). Rows and columns are
// counted as in the core: row 0 is the header row of the view.
#pragma once

#include <QTableView>
#include <cstdint>
#include <vector>

#include "views/Raster.h"

namespace kalvio {

class ZeilenModell;

class RasterAnsicht : public QTableView {
  Q_OBJECT

 public:
  explicit RasterAnsicht(QWidget* eltern = nullptr);

  // The grid shown; it must outlive this view or be replaced first.
  void Binden(const Raster* raster);
  // Shows the grid as it is now: rows and cells when they changed, column
  // widths and alignment, the current row with its selected columns and the
  // top row.
  void Anwenden();
  // The first `zeilen` rows of the grid belong to the header (a second
  // title row): they show under the titles and never scroll away. The
  // signals and the core's positions still count every row.
  void FesteZeilen(int zeilen);
  // The width all columns take (for the window's width).
  int SpaltenBreite() const;
  // Column widths the user drags are kept in the user's configuration
  // under `name` (per number of columns) and come back with the next grid.
  void SpaltenMerken(const QString& name);
  // The first row visible now (the user may have scrolled), in the core's count.
  int SichtbareObersteZeile() const;

 signals:
  // A click (or Space) on a cell, a double click: row and column in the core's count.
  void geklickt(int zeile, int spalte);
  void doppelklick(int zeile, int spalte);

 protected:
  void keyPressEvent(QKeyEvent* ereignis) override;
  // A cell cut short shows its whole text as a tool tip.
  bool viewportEvent(QEvent* ereignis) override;

 private:
  // A column at least as wide as the grid gives it, as its title and as its
  // widest cell in this font; a width the user chose instead.
  void BreitenAnwenden();
  void ModellNeu();
  void ZellenMessen();
  // The text of a cell as shown (row in the core's count).
  std::string ZelleText(int zeile, int spalte) const;
  QString Schluessel() const;

  const Raster* raster_ = nullptr;
  ZeilenModell* modell_ = nullptr;
  std::uint64_t stand_ = ~std::uint64_t{0};
  int fest_ = 0;
  std::vector<int> zellenBreiten_;  // the widest cell of each column, measured at stand_
  std::vector<int> benutzer_;       // widths the user chose (0: none)
  int benutzerSpalten_ = -1;        // the column count benutzer_ was read for
  int gesamtBreite_ = 0;            // all columns' width when last applied
  QString merkName_;
  bool breitenSetzen_ = false;
};

// Sizes and places a window that holds `grid`: as tall as the screen
// leaves, `breite` twips wide, wider where the grid's columns or the
// window's own controls need it (0: the screen's width), centred.
void RasterFensterPlatzieren(QWidget* fenster, const RasterAnsicht* grid, int breite);

}  // namespace kalvio
