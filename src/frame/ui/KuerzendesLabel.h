// A label whose text never widens the column it stands in: fields beside
// and below keep their places whatever it shows. A text longer than the
// room ends in "…" and shows whole as the tool tip.
#pragma once

#include <QLabel>

namespace kalvio {

class KuerzendesLabel : public QLabel {
 public:
  explicit KuerzendesLabel(QWidget* eltern = nullptr);

  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* ereignis) override;
};

}  // namespace kalvio
