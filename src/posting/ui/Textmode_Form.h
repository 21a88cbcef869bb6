// The posting window options Textmode_Form: three frames of two option
// buttons, OK and Abbrechen; modal over the main window. Its logic is
// TextmodeModell.
#pragma once

#include <QDialog>
#include <array>

#include "posting/TextmodeModell.h"

class QRadioButton;

namespace kalvio {

class FensterWirt;

class Textmode_Form : public QDialog {
  Q_OBJECT

 public:
  Textmode_Form(Programm& programm, Buchhaltung& buchhaltung, QWidget* eltern = nullptr);

 protected:
  void keyPressEvent(QKeyEvent* ereignis) override;

 private:
  void Anwenden();

  TextmodeModell modell_;
  std::array<QRadioButton*, 6> optionen_{};
};

// Registers the window as "Textmode_Form" for the session's open accounting
// (menu entry Optionen_Buchungsformular).
void TextmodeFormEintragen(FensterWirt& wirt, Programm& programm, Buchhaltung& buchhaltung);

}  // namespace kalvio
