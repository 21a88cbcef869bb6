// How the open accounting meets the main window: the main window's hooks,
// its refresh after an opening, the password entry of the opening, and the
// windows that work on the open accounting registered by name: opening
// ("FileForm", "MandantForm"), password, period ("Buchperiode_Form"), chart
// ("Kontenplan_Form", "Kontenliste_Form"), backup ("frmPath"), the
// automatic-posting definitions, the calculator and the posting options. The program does this
// once; window tests do the same.
#pragma once

namespace kalvio {

class MainMenu;
class Programm;
class Sitzung;

void SitzungAnschliessen(MainMenu& hauptfenster, Programm& programm, Sitzung& sitzung);

}  // namespace kalvio
