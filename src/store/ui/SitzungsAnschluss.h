// How the open accounting meets the main window: the main window's hooks,
// its refresh after an opening, the password entry of the opening, and the
// windows that open accountings or change their password registered by
// name ("FileForm", "MandantForm", "PassWDef_Form"). The program does this
// once; window tests do the same.
#pragma once

namespace kalvio {

class MainMenu;
class Programm;
class Sitzung;

void SitzungAnschliessen(MainMenu& hauptfenster, Programm& programm, Sitzung& sitzung);

}  // namespace kalvio
