// The password definition window: Label1, the masked field PassWordField and
// the buttons OK and Abort. A child window of the main window; its logic is
// PassWDefModell.
#pragma once

#include <QWidget>

#include "store/PasswortDefinition.h"

class QLabel;
class QLineEdit;

namespace kalvio {

class FensterWirt;

class PassWDef_Form : public QWidget {
  Q_OBJECT

 public:
  PassWDef_Form(Programm& programm, Buchhaltung& buchhaltung, QWidget* eltern = nullptr);

 protected:
  bool eventFilter(QObject* objekt, QEvent* ereignis) override;

 private:
  void Ok();
  void Abort();
  void Anwenden();

  PassWDefModell modell_;
  QLabel* label1_ = nullptr;
  QLineEdit* feld_ = nullptr;
};

// Registers the window as "PassWDef_Form" (menu entry Optionen_Passwort)
// for the open accounting `buchhaltung`.
void PassWDefFormEintragen(FensterWirt& wirt, Programm& programm, Buchhaltung& buchhaltung);

}  // namespace kalvio
