#include "output/ui/FileExportForm.h"

namespace kalvio {

// Not registered yet: the main window tells the user so.
void FileExportFormEintragen(MainMenu&, Programm&, Sitzung&) {}

}  // namespace kalvio
