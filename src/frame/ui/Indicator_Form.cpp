/*
 * A fixed-size modal wait dialog: a bordered outer frame holds a red inner frame whose width shows
 * progress. Zeigen centres the dialog and empties the bar, and Fortschritt sets the bar's width.
 */
#include "frame/ui/Indicator_Form.h"

#include <QFrame>
#include <QGuiApplication>
#include <QScreen>
#include <QStyle>
#include <QVBoxLayout>
#include <algorithm>

namespace kalvio {
namespace {

// The design's 6375 x 255 twips at 15 twips a pixel.
constexpr int kRahmenBreite = 425;
constexpr int kRahmenHoehe = 17;

}  // namespace

Indicator_Form::Indicator_Form(QWidget* eltern)
    : QDialog(eltern, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::MSWindowsFixedSizeDialogHint) {
  setObjectName("Indicator_Form");
  setWindowTitle("Lade Buchungen...");
  setModal(true);
  shape2_ = new QFrame(this);
  shape2_->setObjectName("Shape2");
  shape2_->setFixedSize(kRahmenBreite, kRahmenHoehe);
  shape2_->setFrameStyle(QFrame::Box | QFrame::Plain);
  shape1_ = new QFrame(shape2_);
  shape1_->setObjectName("Shape1");
  shape1_->setAutoFillBackground(true);
  QPalette rot = shape1_->palette();
  rot.setColor(QPalette::Window, Qt::red);
  shape1_->setPalette(rot);
  // The bar starts zero wide at the frame's left edge, at full frame height.
  shape1_->setGeometry(0, 0, 0, kRahmenHoehe);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(20, 20, 20, 20);
  layout->addWidget(shape2_);
  // Fixed to the layout's preferred size, frame plus 20-pixel margins, so it cannot be resized.
  setFixedSize(sizeHint());
}

void Indicator_Form::Zeigen(const QString& titel) {
  setWindowTitle(titel);
  Fortschritt(0);
  if (const QScreen* schirm = QGuiApplication::primaryScreen()) {
    setGeometry(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, size(), schirm->availableGeometry()));
  }
  show();
  raise();
}

void Indicator_Form::Fortschritt(int prozent) {
  // 50 gives 425 * 50 / 100 = 212 pixels (integer division). 150 is clamped to 100, full width.
  // repaint draws at once without waiting for the event loop.
  shape1_->setFixedWidth(kRahmenBreite * std::clamp(prozent, 0, 100) / 100);
  shape1_->repaint();
}

}  // namespace kalvio
