#include "views/ui/RasterAnsicht.h"

#include <QAbstractTableModel>
#include <QHeaderView>
#include <QKeyEvent>
#include <QScrollBar>
#include <algorithm>

namespace kalvio {

class RasterModell : public QAbstractTableModel {
 public:
  using QAbstractTableModel::QAbstractTableModel;

  void Binden(const Raster* raster) {
    beginResetModel();
    raster_ = raster;
    endResetModel();
  }
  void Neu() {
    beginResetModel();
    endResetModel();
  }
  int rowCount(const QModelIndex& eltern = {}) const override {
    return eltern.isValid() || !raster_ ? 0 : raster_->Zeilen() - 1;
  }
  int columnCount(const QModelIndex& eltern = {}) const override {
    return eltern.isValid() || !raster_ ? 0 : raster_->Spaltenzahl();
  }
  QVariant data(const QModelIndex& index, int rolle) const override {
    if (!raster_ || !index.isValid()) return {};
    if (rolle == Qt::DisplayRole) return QString::fromStdString(raster_->Zelle(index.row() + 1, index.column()));
    if (rolle == Qt::TextAlignmentRole) {
      const bool rechts =
          raster_->Spalten()[static_cast<std::size_t>(index.column())].ausrichtung == Ausrichtung::Rechts;
      return int((rechts ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
    }
    return {};
  }
  QVariant headerData(int abschnitt, Qt::Orientation richtung, int rolle) const override {
    if (!raster_ || richtung != Qt::Horizontal || abschnitt < 0 || abschnitt >= raster_->Spaltenzahl()) return {};
    const RasterSpalte& spalte = raster_->Spalten()[static_cast<std::size_t>(abschnitt)];
    if (rolle == Qt::DisplayRole) return QString::fromStdString(spalte.titel);
    if (rolle == Qt::TextAlignmentRole)
      return int((spalte.ausrichtung == Ausrichtung::Rechts ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
    return {};
  }

 private:
  const Raster* raster_ = nullptr;
};

namespace {

int Pixel(const QWidget* w, int twips) { return twips * w->logicalDpiX() / 1440; }

}  // namespace

RasterAnsicht::RasterAnsicht(QWidget* eltern) : QTableView(eltern), modell_(new RasterModell(this)) {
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
  connect(this, &QTableView::clicked, this, [this](const QModelIndex& i) { emit geklickt(i.row() + 1, i.column()); });
  connect(this, &QTableView::doubleClicked, this,
          [this](const QModelIndex& i) { emit doppelklick(i.row() + 1, i.column()); });
}

void RasterAnsicht::Binden(const Raster* raster) {
  raster_ = raster;
  modell_->Binden(raster);
  stand_ = raster ? raster->Stand() : 0;
  Anwenden();
}

void RasterAnsicht::Anwenden() {
  if (!raster_) return;
  if (raster_->Stand() != stand_) {
    modell_->Neu();
    stand_ = raster_->Stand();
  }
  for (int s = 0; s < raster_->Spaltenzahl(); ++s)
    setColumnWidth(s, Pixel(this, raster_->Spalten()[static_cast<std::size_t>(s)].breite));
  // The selection is the core's: the current row's selected columns.
  QItemSelectionModel* auswahl = selectionModel();
  auswahl->clearSelection();
  const int zeile = raster_->AktuelleZeile() - 1;
  if (zeile >= 0 && zeile < modell_->rowCount()) {
    const int von = std::max(0, raster_->AuswahlVon());
    const int bis = std::min(raster_->AuswahlBis(), raster_->Spaltenzahl() - 1);
    if (von <= bis)
      auswahl->select(QItemSelection(modell_->index(zeile, von), modell_->index(zeile, bis)),
                      QItemSelectionModel::Select);
    auswahl->setCurrentIndex(modell_->index(zeile, std::max(0, raster_->AktuelleSpalte())),
                             QItemSelectionModel::NoUpdate);
  }
  const int oben = raster_->ObersteZeile() - 1;
  if (oben >= 0 && oben < modell_->rowCount()) verticalScrollBar()->setValue(oben);
}

int RasterAnsicht::SpaltenBreite() const {
  int breite = 0;
  if (raster_)
    for (const RasterSpalte& s : raster_->Spalten()) breite += Pixel(this, s.breite);
  return breite;
}

void RasterAnsicht::keyPressEvent(QKeyEvent* ereignis) {
  if (ereignis->key() == Qt::Key_Space && currentIndex().isValid()) {
    emit geklickt(currentIndex().row() + 1, currentIndex().column());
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
  return zeile < 0 ? 1 : zeile + 1;
}

}  // namespace kalvio
