/*
 * Wires one Sitzung to the main window. The session takes the main window's hooks and gets
 * callbacks for refreshing the menu and for asking the password at opening. FileForm, MandantForm
 * and PassWDef_Form are registered as factories that hold the program and the session by
 * reference, so both must live as long as the main window.
 */
#include "store/ui/SitzungsAnschluss.h"

#include "frame/ui/MainMenu.h"
#include "store/Sitzung.h"
#include "store/ui/FileForm.h"
#include "store/ui/MandantForm.h"
#include "store/ui/PassWDef_Form.h"
#include "store/ui/PassWEnt_Form.h"

namespace kalvio {

void SitzungAnschliessen(MainMenu& hauptfenster, Programm& programm, Sitzung& sitzung) {
  sitzung.Anschliessen(hauptfenster.Modell().haken);
  sitzung.haken.menueAktualisieren = [&hauptfenster] { hauptfenster.MenueAktualisieren(); };
  sitzung.haken.passwortAbfrage = PassWEntAbfrage(programm, &hauptfenster);
  hauptfenster.FensterEintragen(
      "FileForm", [&programm, &sitzung](QWidget* eltern) { return new FileForm(programm, sitzung, eltern); });
  MandantFormAnschluesse mandanten;
  // The file is the client name plus ".kal", so "Nord" opens "Nord.kal". The hook reports whether
  // the opening succeeded.
  mandanten.oeffnen = [&sitzung](const std::string& name) { return sitzung.Oeffnen(name, name + ".kal").Geoeffnet(); };
  MandantFormEintragen(hauptfenster, programm, std::move(mandanten));
  // The password window is bound to the session's open accounting.
  PassWDefFormEintragen(hauptfenster, programm, sitzung.Offene());
  // The menu is refreshed last, after every hook and window is in place.
  hauptfenster.MenueAktualisieren();
}

}  // namespace kalvio
