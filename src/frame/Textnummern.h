// The text numbers of the run-wide frame and the window kit: one name for each entry of the text table
// that this layer shows; with the layers below, one name for each number.
#pragma once

#include "base/Textnummern.h"

namespace kalvio {

inline constexpr TextId TextHilfe = 30;
inline constexpr TextId TextHilfeDatei = 634;
inline constexpr TextId TextRechner = 836;

// Captions of the question buttons in the display language (Qt's own are
// English without a translation).
inline constexpr TextId TextJa = 840;
inline constexpr TextId TextNein = 841;
inline constexpr TextId TextKnopfAbbrechen = 843;

// Texts from 1490 up: messages of this program's own platform layer
// (settings that could not be saved, windows not built yet).
inline constexpr TextId TextEinstellungenNichtGespeichert = 1490;
inline constexpr TextId TextInhalt = 1491;
inline constexpr TextId TextZurueck = 1492;
inline constexpr TextId TextVorwaerts = 1493;
inline constexpr TextId TextKeineSeite = 1494;
inline constexpr TextId TextNochNichtVerfuegbar = 1495;

}  // namespace kalvio
