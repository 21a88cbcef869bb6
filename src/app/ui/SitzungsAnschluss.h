// The composition root: how the open accounting meets the main window. Its
// refresh after an opening, the password entry of the opening, and every
// window that works on the open accounting, registered by name with the
// main window as its host. The program does this once; window tests do the
// same.
#pragma once

namespace kalvio {

class MainMenu;
class Programm;
class Sitzung;

void SitzungAnschliessen(MainMenu& hauptfenster, Programm& programm, Sitzung& sitzung);

}  // namespace kalvio
