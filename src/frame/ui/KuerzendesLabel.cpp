#include "frame/ui/KuerzendesLabel.h"

#include <QPainter>
#include <QStyle>

namespace kalvio {

KuerzendesLabel::KuerzendesLabel(QWidget* eltern) : QLabel(eltern) {
  setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
}

// As high as a line, as wide as nothing: the layout's other cells decide
// the width.
QSize KuerzendesLabel::sizeHint() const { return {0, QLabel::sizeHint().height()}; }
QSize KuerzendesLabel::minimumSizeHint() const { return {0, QLabel::minimumSizeHint().height()}; }

void KuerzendesLabel::paintEvent(QPaintEvent*) {
  QPainter maler(this);
  const QRect rahmen = contentsRect();
  const QString ganz = text();
  const QString gekuerzt = fontMetrics().elidedText(ganz, Qt::ElideRight, rahmen.width());
  // The tool tip follows what the painting had to cut.
  setToolTip(gekuerzt == ganz ? QString() : ganz);
  style()->drawItemText(&maler, rahmen, static_cast<int>(alignment()), palette(), isEnabled(), gekuerzt,
                        foregroundRole());
}

}  // namespace kalvio
