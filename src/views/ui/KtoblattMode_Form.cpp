#include "views/ui/KtoblattMode_Form.h"

#include "app/ui/MainMenu.h"
#include "store/Sitzung.h"

namespace kalvio {

KtoblattMode_Form::KtoblattMode_Form(Programm& programm, Buchhaltung& buchhaltung, QWidget* eltern)
    : OptionenFenster(programm, std::make_unique<KtoblattModeModell>(programm, buchhaltung), {Qt::Vertical, true},
                      eltern) {
  setObjectName("KtoblattMode_Form");
}

void KtoblattModeFormEintragen(MainMenu& hauptfenster, Programm& programm, Sitzung& sitzung) {
  hauptfenster.FensterEintragen("KtoblattMode_Form", [&programm, &sitzung](QWidget* eltern) {
    return new KtoblattMode_Form(programm, sitzung.Offene(), eltern);
  });
}

}  // namespace kalvio
