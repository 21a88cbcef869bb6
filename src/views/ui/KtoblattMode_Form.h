// The account sheet options KtoblattMode_Form: two option buttons in a
// frame, OK and Abbrechen; modal over the main window. Enter and Esc close
// it. Its logic is KtoblattModeModell.
#pragma once

#include "frame/ui/OptionenFenster.h"
#include "views/KtoblattModeModell.h"

namespace kalvio {

class FensterWirt;

class KtoblattMode_Form : public OptionenFenster {
 public:
  KtoblattMode_Form(Programm& programm, Buchhaltung& buchhaltung, QWidget* eltern = nullptr);
};

// Registers the window as "KtoblattMode_Form" for the session's open
// accounting (menu entry Optionen_Kontoblatt).
void KtoblattModeFormEintragen(FensterWirt& wirt, Programm& programm, Buchhaltung& buchhaltung);

}  // namespace kalvio
