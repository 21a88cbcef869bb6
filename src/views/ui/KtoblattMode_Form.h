// The account sheet options KtoblattMode_Form: two option buttons in a
// frame, OK and Abbrechen; modal over the main window. Its logic is
// KtoblattModeModell.
#pragma once

#include <QDialog>
#include <array>

#include "views/KtoblattModeModell.h"

class QRadioButton;

namespace kalvio {

class FensterWirt;

class KtoblattMode_Form : public QDialog {
  Q_OBJECT

 public:
  KtoblattMode_Form(Programm& programm, Buchhaltung& buchhaltung, QWidget* eltern = nullptr);

 protected:
  void keyPressEvent(QKeyEvent* ereignis) override;

 private:
  void Anwenden();

  KtoblattModeModell modell_;
  std::array<QRadioButton*, 2> optionen_{};
};

// Registers the window as "KtoblattMode_Form" for the session's open
// accounting (menu entry Optionen_Kontoblatt).
void KtoblattModeFormEintragen(FensterWirt& wirt, Programm& programm, Buchhaltung& buchhaltung);

}  // namespace kalvio
