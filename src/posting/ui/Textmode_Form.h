// The posting window options Textmode_Form: three frames of two option
// buttons side by side, OK and Abbrechen; modal over the main window. Enter
// presses what has the focus, Esc closes. Its logic is TextmodeModell.
#pragma once

#include "frame/ui/OptionenFenster.h"
#include "posting/TextmodeModell.h"

namespace kalvio {

class FensterWirt;

class Textmode_Form : public OptionenFenster {
 public:
  Textmode_Form(Programm& programm, Buchhaltung& buchhaltung, QWidget* eltern = nullptr);
};

// Registers the window as "Textmode_Form" for the session's open accounting
// (menu entry Optionen_Buchungsformular).
void TextmodeFormEintragen(FensterWirt& wirt, Programm& programm, Buchhaltung& buchhaltung);

}  // namespace kalvio
