// The text numbers shared by every layer: one name for each entry of the text table
// that this layer shows; with the layers below, one name for each number.
#pragma once

#include "texts/Texttabelle.h"

namespace kalvio {

// The titles of the program's message boxes.
inline constexpr TextId TitelMitteilung = 10;
inline constexpr TextId TitelFehler = 11;
inline constexpr TextId TitelFrage = 12;
inline constexpr TextId TitelWarnung = 13;
inline constexpr TextId TextKeiner = 802;
inline constexpr TextId TextJanuarLang = 892;
inline constexpr TextId TextUnzulaessigerBetrag = 1035;  // "Unzulässiger Betrag"

// The texts shown for a failed date.
inline constexpr TextId TextFalscherSeparator = 1254;
inline constexpr TextId TextMonatImDatum = 1255;
inline constexpr TextId TextUnzulaessigerMonat = 1260;
inline constexpr TextId TextAusserhalbPeriode = 1261;
inline constexpr TextId TextBereichBisher = 1262;
inline constexpr TextId TextFalschesDatumsformat = 1271;
inline constexpr TextId TextTagImDatum = 1280;
inline constexpr TextId TextKein = 1281;
inline constexpr TextId TextJanuarKurz = 1282;

}  // namespace kalvio
