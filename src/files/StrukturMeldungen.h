// The messages about an accounting's structure file that cannot be opened
// or saved, for the windows that open and save accountings.
#pragma once

#include <string>

#include "files/StrukturDatei.h"
#include "texts/Texttabelle.h"

namespace kalvio {

class Programm;

// In use elsewhere: text 1432 (information, title 10). A foreign or older
// file: texts 1430 and 1431. Damaged or unreadable: text 1500 or 1502 with
// the reason. The last three with the warning icon and title 11. Nothing
// for Ok.
void StrukturFehlerMelden(const Programm& programm, const StrukturErgebnis& ergebnis);

// A failed save: text 1501 with the path and the reason.
void StrukturSchreibFehlerMelden(const Programm& programm, const std::string& grund);

}  // namespace kalvio
