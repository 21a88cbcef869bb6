// The password entry at opening: Label1, the masked field PassField and the
// buttons OK and Abort, a modal dialog over PassWEntModell.
#pragma once

#include <QDialog>

#include "store/PasswortEingabe.h"

class QLineEdit;

namespace kalvio {

class PassWEnt_Form : public QDialog {
  Q_OBJECT

 public:
  PassWEnt_Form(Programm& programm, PassWEntModell& modell, QWidget* eltern = nullptr);

  void reject() override;

 private:
  void Ok();

  PassWEntModell& modell_;
  QLineEdit* feld_ = nullptr;
};

// The opening's way to ask: shows PassWEnt_Form over `eltern` until the
// right password is typed or the entry is cancelled.
PasswortAbfrage PassWEntAbfrage(Programm& programm, QWidget* eltern);

}  // namespace kalvio
