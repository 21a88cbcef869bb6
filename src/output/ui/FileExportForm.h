#pragma once

namespace kalvio {

class MainMenu;
class Programm;
class Sitzung;

void FileExportFormEintragen(MainMenu& hauptfenster, Programm& programm, Sitzung& sitzung);

}  // namespace kalvio
