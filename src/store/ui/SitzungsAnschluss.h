// How the open accounting meets the main window: the main window's hooks,
// its refresh after an opening, and the list of accountings registered as
// "FileForm". The program does this once; window tests do the same.
#pragma once

namespace kalvio {

class MainMenu;
class Programm;
class Sitzung;

void SitzungAnschliessen(MainMenu& hauptfenster, Programm& programm, Sitzung& sitzung);

}  // namespace kalvio
