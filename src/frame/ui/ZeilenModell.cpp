/*
 * Turns the callbacks of a ZeilenQuelle into a Qt table model. Row and column counts are cached,
 * and they change only through Neu or Aktualisieren. Cell and header texts are fetched from the
 * callbacks whenever the view asks, converted from UTF-8.
 */
#include "frame/ui/ZeilenModell.h"

#include <QString>
#include <algorithm>

namespace kalvio {

ZeilenModell::ZeilenModell(ZeilenQuelle quelle, QObject* eltern)
    : QAbstractTableModel(eltern), quelle_(std::move(quelle)) {
  Zaehlen();
}

void ZeilenModell::Zaehlen() {
  // A missing callback counts as 0, and a negative count is raised to 0, so the view never sees a
  // negative size.
  zeilen_ = quelle_.zeilen ? std::max(0, quelle_.zeilen()) : 0;
  spalten_ = quelle_.spalten ? std::max(0, quelle_.spalten()) : 0;
}

void ZeilenModell::Neu() {
  beginResetModel();
  Zaehlen();
  endResetModel();
}

void ZeilenModell::Aktualisieren() {
  const int zeilen = quelle_.zeilen ? quelle_.zeilen() : 0;
  const int spalten = quelle_.spalten ? quelle_.spalten() : 0;
  // A change in either count needs a full reset, because dataChanged may only cover cells that
  // already exist. For example, 10 rows cached and 12 reported leads to Neu. Equal counts only
  // repaint all cells.
  if (zeilen != zeilen_ || spalten != spalten_) {
    Neu();
  } else if (zeilen_ > 0 && spalten_ > 0) {
    emit dataChanged(index(0, 0), index(zeilen_ - 1, spalten_ - 1));
  }
}

int ZeilenModell::rowCount(const QModelIndex& eltern) const { return eltern.isValid() ? 0 : zeilen_; }

int ZeilenModell::columnCount(const QModelIndex& eltern) const { return eltern.isValid() ? 0 : spalten_; }

QVariant ZeilenModell::data(const QModelIndex& index, int rolle) const {
  if (!checkIndex(index, CheckIndexOption::IndexIsValid)) return {};
  if (rolle == Qt::DisplayRole && quelle_.zelle)
    return QString::fromStdString(quelle_.zelle(index.row(), index.column()));
  if (rolle == Qt::TextAlignmentRole && quelle_.ausrichtung)
    if (const auto a = quelle_.ausrichtung(index.column())) return int(*a);
  return {};
}

QVariant ZeilenModell::headerData(int abschnitt, Qt::Orientation richtung, int rolle) const {
  // Only horizontal headers within the cached column count get a text. Vertical headers fall back
  // to the view's defaults.
  if (richtung != Qt::Horizontal || abschnitt < 0 || abschnitt >= spalten_) return {};
  if (rolle == Qt::DisplayRole && quelle_.kopf) return QString::fromStdString(quelle_.kopf(abschnitt));
  if (rolle == Qt::TextAlignmentRole && quelle_.kopfAusrichtung)
    if (const auto a = quelle_.kopfAusrichtung(abschnitt)) return int(*a);
  return {};
}

}  // namespace kalvio
