// The text numbers of the open accounting: one name for each entry of the text table
// that this layer shows; with the layers below, one name for each number.
#pragma once

#include "files/Textnummern.h"

namespace kalvio {

inline constexpr TextId TextKeineBuchungen = 123;
inline constexpr TextId TextKeineBuchungenInPeriode = 1272;
inline constexpr TextId TextLadeBuchhaltung = 1276;
inline constexpr TextId TextSortiereNachKonto = 1298;
inline constexpr TextId TextSortiereNachDatum = 1299;
inline constexpr TextId TextSortiereNachNummer = 1300;
// Texts of our own.
inline constexpr TextId TextBuchungenAusserhalbKontenplan = 1580;  // + the posting numbers
inline constexpr TextId TextKeinBuchungskonto = 1581;

}  // namespace kalvio
