#include "views/ui/RasterAnsicht.h"

#include <QGuiApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLayout>
#include <QScreen>
#include <QScrollBar>
#include <algorithm>

#include "frame/ui/Twips.h"
#include "frame/ui/ZeilenModell.h"

namespace kalvio {

RasterAnsicht::RasterAnsicht(QWidget* eltern) : QTableView(eltern) {
  // The core counts the header as row 0; the view's first row is the core's row 1.
  // A column the grid no longer has (before the next Anwenden) reads as none.
  const auto spalte = [this](int s) -> const RasterSpalte* {
    return raster_ && s < raster_->Spaltenzahl() ? &raster_->Spalten()[static_cast<std::size_t>(s)] : nullptr;
  };
  const auto ausgerichtet = [spalte](int s) -> std::optional<Qt::Alignment> {
    const RasterSpalte* sp = spalte(s);
    if (!sp) return std::nullopt;
    return (sp->ausrichtung == Ausrichtung::Rechts ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter;
  };
  modell_ = new ZeilenModell(
      {.zeilen = [this] { return raster_ ? std::max(0, raster_->Zeilen() - 1 - fest_) : 0; },
       .spalten = [this] { return raster_ ? raster_->Spaltenzahl() : 0; },
       .zelle = [this](int zeile, int s) { return raster_ ? raster_->Zelle(zeile + 1 + fest_, s) : std::string(); },
       .kopf =
           [this, spalte](int s) {
             std::string titel = spalte(s) ? spalte(s)->titel : std::string();
             for (int z = 1; raster_ && z <= fest_; ++z) titel += "\n" + raster_->Zelle(z, s);
             return titel;
           },
       .ausrichtung = ausgerichtet,
       .kopfAusrichtung = ausgerichtet},
      this);
  setModel(modell_);
  setObjectName("Grid1");
  setSelectionBehavior(QAbstractItemView::SelectItems);
  setSelectionMode(QAbstractItemView::NoSelection);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setWordWrap(false);
  // The column widths are those of the printed views: a small font fits
  // their texts (the header's too), which are cut rather than ended with dots.
  QFont schrift = font();
  schrift.setPointSizeF(std::min(schrift.pointSizeF(), 8.0));
  setFont(schrift);
  horizontalHeader()->setFont(schrift);
  setTextElideMode(Qt::ElideNone);
  verticalHeader()->hide();
  // One fixed row height: the view then never measures the rows, which
  // keeps tens of thousands of them fast.
  verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 4);
  horizontalHeader()->setHighlightSections(false);
  connect(this, &QTableView::clicked, this,
          [this](const QModelIndex& i) { emit geklickt(i.row() + 1 + fest_, i.column()); });
  connect(this, &QTableView::doubleClicked, this,
          [this](const QModelIndex& i) { emit doppelklick(i.row() + 1 + fest_, i.column()); });
}

void RasterAnsicht::Binden(const Raster* raster) {
  raster_ = raster;
  modell_->Neu();
  stand_ = raster ? raster->Stand() : 0;
  Anwenden();
}

void RasterAnsicht::FesteZeilen(int zeilen) {
  fest_ = std::max(0, zeilen);
  modell_->Neu();
  Anwenden();
}

void RasterAnsicht::Anwenden() {
  if (!raster_) return;
  if (raster_->Stand() != stand_) {
    modell_->Neu();
    stand_ = raster_->Stand();
  }
  for (int s = 0; s < raster_->Spaltenzahl(); ++s)
    setColumnWidth(s, PixelBreite(this, raster_->Spalten()[static_cast<std::size_t>(s)].breite));
  // The selection is the core's: the current row's selected columns.
  QItemSelectionModel* auswahl = selectionModel();
  auswahl->clearSelection();
  const int zeile = raster_->AktuelleZeile() - 1 - fest_;
  if (zeile >= 0 && zeile < modell_->rowCount()) {
    const int von = std::max(0, raster_->AuswahlVon());
    const int bis = std::min(raster_->AuswahlBis(), raster_->Spaltenzahl() - 1);
    if (von <= bis)
      auswahl->select(QItemSelection(modell_->index(zeile, von), modell_->index(zeile, bis)),
                      QItemSelectionModel::Select);
    auswahl->setCurrentIndex(modell_->index(zeile, std::max(0, raster_->AktuelleSpalte())),
                             QItemSelectionModel::NoUpdate);
  }
  const int oben = raster_->ObersteZeile() - 1 - fest_;
  if (oben >= 0 && oben < modell_->rowCount()) verticalScrollBar()->setValue(oben);
}

int RasterAnsicht::SpaltenBreite() const {
  int breite = 0;
  if (raster_)
    for (const RasterSpalte& s : raster_->Spalten()) breite += PixelBreite(this, s.breite);
  return breite;
}

void RasterAnsicht::keyPressEvent(QKeyEvent* ereignis) {
  if (ereignis->key() == Qt::Key_Space && currentIndex().isValid()) {
    emit geklickt(currentIndex().row() + 1 + fest_, currentIndex().column());
    return;
  }
  // Enter and Escape belong to the window (its default and cancel buttons).
  if (ereignis->key() == Qt::Key_Return || ereignis->key() == Qt::Key_Enter || ereignis->key() == Qt::Key_Escape) {
    ereignis->ignore();
    return;
  }
  QTableView::keyPressEvent(ereignis);
}

int RasterAnsicht::SichtbareObersteZeile() const {
  const int zeile = rowAt(0);
  return (zeile < 0 ? 0 : zeile) + 1 + fest_;
}

void RasterFensterPlatzieren(QWidget* fenster, const RasterAnsicht* grid, int breite) {
  const QScreen* schirm = fenster->screen() ? fenster->screen() : QGuiApplication::primaryScreen();
  const QRect flaeche = schirm ? schirm->availableGeometry() : QRect(0, 0, 1024, 768);
  const QMargins rand = fenster->layout() ? fenster->layout()->contentsMargins() : QMargins();
  const int spalten = grid->SpaltenBreite() + PixelBreite(fenster, 450) + rand.left() + rand.right();
  const int gewuenscht =
      breite > 0 ? std::max({PixelBreite(fenster, breite), spalten, fenster->sizeHint().width()}) : flaeche.width();
  fenster->resize(std::min(gewuenscht, flaeche.width()),
                  std::max(PixelHoehe(fenster, 3000), flaeche.height() - PixelHoehe(fenster, 850)));
  fenster->move(flaeche.center() - fenster->rect().center());
}

}  // namespace kalvio
