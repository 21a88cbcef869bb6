// The one table model of the windows: it shows rows the core computes,
// through four questions (how many rows and columns, the text of a cell, the
// title of a column). The counts are read when the window asks for a
// refresh, so the view never sees a row count change behind its back.
#pragma once

#include <QAbstractTableModel>
#include <functional>
#include <optional>
#include <string>

namespace kalvio {

struct ZeilenQuelle {
  std::function<int()> zeilen{};
  std::function<int()> spalten{};
  // Row counted from 0, as the view counts it.
  std::function<std::string(int zeile, int spalte)> zelle{};
  std::function<std::string(int spalte)> kopf{};
  // The alignment of a column's cells and of its title; none leaves it to the style.
  std::function<std::optional<Qt::Alignment>(int spalte)> ausrichtung{};
  std::function<std::optional<Qt::Alignment>(int spalte)> kopfAusrichtung{};
};

class ZeilenModell : public QAbstractTableModel {
 public:
  ZeilenModell(ZeilenQuelle quelle, QObject* eltern);

  // Rows and columns may all have changed: the view starts over.
  void Neu();
  // Only the cells changed while the counts stayed: the view keeps its
  // position; otherwise as Neu.
  void Aktualisieren();

  int rowCount(const QModelIndex& eltern = {}) const override;
  int columnCount(const QModelIndex& eltern = {}) const override;
  QVariant data(const QModelIndex& index, int rolle = Qt::DisplayRole) const override;
  QVariant headerData(int abschnitt, Qt::Orientation richtung, int rolle) const override;

 private:
  void Zaehlen();

  ZeilenQuelle quelle_;
  int zeilen_ = 0, spalten_ = 0;
};

}  // namespace kalvio
