// A bar chart of plain series data (Diagrammdaten): one group of bars per
// category, one bar per series, a value axis with round ticks and the zero
// line, the title and a legend. The overviews show plan against actual in
// it; any window may feed it other series.
#pragma once

#include <QWidget>

#include "frame/Diagrammdaten.h"

namespace kalvio {

class Diagramm : public QWidget {
  Q_OBJECT

 public:
  explicit Diagramm(QWidget* eltern = nullptr);

  void DatenSetzen(Diagrammdaten daten);
  const Diagrammdaten& Daten() const { return daten_; }

  QSize sizeHint() const override { return {640, 220}; }
  QSize minimumSizeHint() const override { return {240, 120}; }

 protected:
  void paintEvent(QPaintEvent* ereignis) override;

 private:
  Diagrammdaten daten_;
};

}  // namespace kalvio
