/*
 * A box layout that creates push buttons owned by a given window, names them, turns off their
 * auto-default and appends them in order.
 */
#include "frame/ui/KnopfReihe.h"

#include <QPushButton>

namespace kalvio {

KnopfReihe::KnopfReihe(QWidget* fenster, Qt::Orientation richtung)
    : QBoxLayout(richtung == Qt::Horizontal ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom), fenster_(fenster) {}

QPushButton* KnopfReihe::Knopf(const char* name, const QString& text) {
  auto* knopf = new QPushButton(text, fenster_);
  knopf->setObjectName(QString::fromUtf8(name));
  knopf->setAutoDefault(false);
  addWidget(knopf);
  return knopf;
}

}  // namespace kalvio
