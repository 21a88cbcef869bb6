#include "output/ui/DruckAbbrForm.h"

namespace kalvio {

// Not registered yet: the main window tells the user so.
void DruckAbbrFormEintragen(MainMenu&, Programm&, Sitzung&) {}

}  // namespace kalvio
