#pragma once

namespace kalvio {

class MainMenu;
class Programm;
class Sitzung;

void DruckAbbrFormEintragen(MainMenu& hauptfenster, Programm& programm, Sitzung& sitzung);

}  // namespace kalvio
