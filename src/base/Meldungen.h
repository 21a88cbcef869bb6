// Message boxes built from the text table, with the program's four titles.
#pragma once

#include <string>

#include "base/Oberflaeche.h"
#include "base/Texte.h"

namespace kalvio {

// Shows `text` with the title text `titel` (10 to 13) and the icon and buttons.
Antwort Melden(Oberflaeche& ui, const Texte& texte, const std::string& text, TextId titel, Symbol symbol,
               Knoepfe knoepfe = Knoepfe::Ok);

// A refusal or error: text `id` with title 11 and the warning icon.
// Shows `text` as the error of a failed write (Meldung::schreibFehler).
void SchreibFehlerMelden(Oberflaeche& ui, const Texte& texte, const std::string& text);

void FehlerMelden(Oberflaeche& ui, const Texte& texte, TextId id);

}  // namespace kalvio
