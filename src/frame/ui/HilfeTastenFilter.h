// Routes F1 and F4 of a window's controls through Programm::HilfeTasten:
// F1 opens the help at the control's context, F4 the calculator.
#pragma once

#include <QObject>

#include "frame/Programm.h"

class QWidget;

namespace kalvio {

class HilfeTastenFilter : public QObject {
  Q_OBJECT

 public:
  HilfeTastenFilter(Programm& programm, int kontext, QObject* eltern);

  // Installs one filter for `widget` and every widget inside it.
  static HilfeTastenFilter* Installieren(QWidget* widget, Programm& programm, int kontext);

 protected:
  bool eventFilter(QObject* objekt, QEvent* ereignis) override;

 private:
  Programm& programm_;
  int kontext_;
};

}  // namespace kalvio
