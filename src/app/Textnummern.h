// The text numbers of the main menu: one name for each entry of the text table
// that this layer shows; with the layers below, one name for each number.
#pragma once

#include "views/Textnummern.h"

namespace kalvio {

inline constexpr TextId TextStartNichtMehr = 810;
inline constexpr TextId TextMehrInformation = 811;
inline constexpr TextId TextHandbuch = 822;
inline constexpr TextId TextUeber = 823;
inline constexpr TextId TextVersion = 824;
inline constexpr TextId TextBeenden = 827;
inline constexpr TextId TextKnopfTipp = 828;  // + button number
inline constexpr TextId TextStartbildschirm = 1070;
inline constexpr TextId TextStartNichtZeigen = 1071;
inline constexpr TextId TextStartZeigen = 1072;
inline constexpr TextId TextEingegeben = 1438;
inline constexpr TextId TextVerfuegbar = 1439;

// Texts of our own for the main window.
inline constexpr TextId TextHandbuchNichtGeoeffnet = 1497;
inline constexpr TextId TextTrotzdemBeenden = 1498;

}  // namespace kalvio
