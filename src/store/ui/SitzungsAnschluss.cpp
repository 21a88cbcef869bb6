#include "store/ui/SitzungsAnschluss.h"

#include "frame/ui/MainMenu.h"
#include "store/Sitzung.h"
#include "store/ui/FileForm.h"

namespace kalvio {

void SitzungAnschliessen(MainMenu& hauptfenster, Programm& programm, Sitzung& sitzung) {
  sitzung.Anschliessen(hauptfenster.Modell().haken);
  sitzung.haken.menueAktualisieren = [&hauptfenster] { hauptfenster.MenueAktualisieren(); };
  hauptfenster.FensterEintragen(
      "FileForm", [&programm, &sitzung](QWidget* eltern) { return new FileForm(programm, sitzung, eltern); });
  hauptfenster.MenueAktualisieren();
}

}  // namespace kalvio
