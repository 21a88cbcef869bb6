/*
 * Builds the posting window options dialog on the shared options window with a TextmodeModell for
 * the accounting, and registers a factory that creates it by name.
 */
#include "posting/ui/Textmode_Form.h"

#include "frame/Fensternamen.h"
#include "frame/ui/FensterWirt.h"
#include "frame/ui/HilfeTastenFilter.h"
#include "frame/ui/QtText.h"

namespace kalvio {

Textmode_Form::Textmode_Form(Programm& programm, Buchhaltung& buchhaltung, QWidget* eltern)
    : OptionenFenster(programm, std::make_unique<TextmodeModell>(programm, buchhaltung), {Qt::Horizontal, false},
                      eltern) {
  setObjectName("Textmode_Form");
}

void TextmodeFormEintragen(FensterWirt& wirt, Programm& programm, Buchhaltung& buchhaltung) {
  // The factory captures programm and buchhaltung by reference, so both must outlive this
  // registration.
  wirt.FensterEintragen(fensternamen::Textmode_Form, [&programm, &buchhaltung](QWidget* eltern) {
    return new Textmode_Form(programm, buchhaltung, eltern);
  });
}

}  // namespace kalvio
