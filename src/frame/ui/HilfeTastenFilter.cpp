#include "frame/ui/HilfeTastenFilter.h"

#include <QKeyEvent>
#include <QWidget>

namespace kalvio {

HilfeTastenFilter::HilfeTastenFilter(Programm& programm, int kontext, QObject* eltern)
    : QObject(eltern), programm_(programm), kontext_(kontext) {}

HilfeTastenFilter* HilfeTastenFilter::Installieren(QWidget* widget, Programm& programm, int kontext) {
  auto* filter = new HilfeTastenFilter(programm, kontext, widget);
  widget->installEventFilter(filter);
  for (QWidget* kind : widget->findChildren<QWidget*>()) kind->installEventFilter(filter);
  return filter;
}

bool HilfeTastenFilter::eventFilter(QObject* objekt, QEvent* ereignis) {
  // The main window's F4 shortcut must not take the key from a control
  // that routes it here: claim it, then handle the key press.
  if (ereignis->type() == QEvent::ShortcutOverride) {
    const int taste = static_cast<QKeyEvent*>(ereignis)->key();
    if (taste == Qt::Key_F1 || taste == Qt::Key_F4) ereignis->accept();
  }
  if (ereignis->type() == QEvent::KeyPress) {
    const int taste = static_cast<QKeyEvent*>(ereignis)->key();
    if (taste == Qt::Key_F1 || taste == Qt::Key_F4) {
      const int code = taste == Qt::Key_F1 ? TasteF1 : TasteF4;
      // A key code set to 0 means the control must not see the key.
      return programm_.HilfeTasten(code, kontext_) == 0 || taste == Qt::Key_F1;
    }
  }
  return QObject::eventFilter(objekt, ereignis);
}

}  // namespace kalvio
