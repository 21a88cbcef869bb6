/*
 * Creates an OptionenFenster driven by a KtoblattModeModell with vertical options, and registers
 * it with the window host so each open builds a fresh instance.
 */
#include "views/ui/KtoblattMode_Form.h"

#include "frame/Fensternamen.h"
#include "frame/ui/FensterWirt.h"
#include "frame/ui/QtText.h"

namespace kalvio {

KtoblattMode_Form::KtoblattMode_Form(Programm& programm, Buchhaltung& buchhaltung, QWidget* eltern)
    : OptionenFenster(programm, std::make_unique<KtoblattModeModell>(programm, buchhaltung), {Qt::Vertical, true},
                      eltern) {
  setObjectName("KtoblattMode_Form");
}

void KtoblattModeFormEintragen(FensterWirt& wirt, Programm& programm, Buchhaltung& buchhaltung) {
  wirt.FensterEintragen(fensternamen::KtoblattMode_Form, [&programm, &buchhaltung](QWidget* eltern) {
    return new KtoblattMode_Form(programm, buchhaltung, eltern);
  });
}

}  // namespace kalvio
