#include "posting/ui/Textmode_Form.h"

#include "app/ui/MainMenu.h"
#include "store/Sitzung.h"

namespace kalvio {

Textmode_Form::Textmode_Form(Programm& programm, Buchhaltung& buchhaltung, QWidget* eltern)
    : OptionenFenster(programm, std::make_unique<TextmodeModell>(programm, buchhaltung), {Qt::Horizontal, false},
                      eltern) {
  setObjectName("Textmode_Form");
}

void TextmodeFormEintragen(MainMenu& hauptfenster, Programm& programm, Sitzung& sitzung) {
  hauptfenster.FensterEintragen("Textmode_Form", [&programm, &sitzung](QWidget* eltern) {
    return new Textmode_Form(programm, sitzung.Offene(), eltern);
  });
}

}  // namespace kalvio
