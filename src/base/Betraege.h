// Amounts on screen, on paper, in files and in entry fields: the display
// setting of the accounting (two decimals, whole numbers, three decimals)
// and the operations every window and report uses to show and read amounts.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "base/Geldbetrag.h"
#include "base/Texte.h"
#include "base/Zahlen.h"

namespace kalvio {

// BetragsDarstellung: how many decimals amounts show.
enum BetragsDarstellung : int {
  ZweiDezimalen = 0,
  Ganzzahlig = 1,
  DreiDezimalen = 2,
};

// The picture to use for a picture meant for two decimals.
std::string BetragsFormat(std::string_view bild, int darstellung);

// The same for text export files, which never carry thousands separators:
// a separator would clash with the column delimiter.
std::string ExportBetragsFormat(std::string_view bild, int darstellung);

// Shows an amount by a picture given for two decimals, adapted to the
// display setting.
std::string BetragZeigen(Geldbetrag betrag, std::string_view bild, int darstellung, const Zahlformat& format);

// A number text (in the regional format) formatted for an entry field,
// without thousands separators; a text that is no number comes back as it
// stands. An unknown display setting gives an empty text.
std::string EingabeFormat(std::string_view zahlText, int darstellung, const Zahlformat& format);
std::string EingabeFormat(Geldbetrag betrag, int darstellung, const Zahlformat& format);

// Reads an amount typed into an entry field in the regional format. When the
// text is no such number, it is replaced by what the plain reading makes of
// it (so the user sees what the program took) and nullopt is returned.
std::optional<Geldbetrag> BetragLesen(std::string& text, const Zahlformat& format);

// Rounds to the shown decimals, halves up: floor(amount + half unit). So
// negative halves go up as well (-2.5 becomes -2 in whole-number mode).
Geldbetrag BetragRunden(Geldbetrag betrag, int darstellung);

// |betrag| x |faktor| rounded once to the shown decimals (four for an
// unknown setting), halves up, from the exact product: no digit of the
// amount or of the factor is lost on the way. nullopt beyond the range of a
// Geldbetrag.
std::optional<Geldbetrag> AnteilRunden(Geldbetrag betrag, const Dezimalzahl& faktor, int darstellung);

// Replaces every "," by ".".
std::string KommaZuPunkt(std::string_view text);

// Amounts stored as text in the structure file: comma to point, plain reading.
Geldbetrag GespeicherterBetrag(std::string_view text);
// ... and shown in the current display mode for an entry field.
std::string GespeichertenBetragZeigen(std::string_view text, int darstellung, const Zahlformat& format);

}  // namespace kalvio
