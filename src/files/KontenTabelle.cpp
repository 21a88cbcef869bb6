/*
 * Derives a line's main class from its kind or from its position within the class boundaries,
 * finds a line by account number, and empties the chart.
 */
#include "files/KontenTabelle.h"

#include <limits>

namespace kalvio {

// Sammel, unset and unknown kinds belong to no class.
Kontenklasse KlasseVonArt(int kontoArt) {
  switch (kontoArt) {
    case ArtAktivum:
    case ArtDebitor: return Kontenklasse::Aktiven;
    case ArtPassivum:
    case ArtKreditor:
    case ArtStartkapital:
    case ArtEquity: return Kontenklasse::Passiven;
    case ArtAufwand: return Kontenklasse::Aufwand;
    case ArtErtrag: return Kontenklasse::Ertrag;
    default: return Kontenklasse::Keine;
  }
}

bool KontoZeile::IstLeer() const {
  return kontoNr == 0 && kontoBezeichnung.empty() && kontoStufe == 0 && kontoTyp == 0 && kontoArt == 0;
}

// All 1001 lines, end marker included, exist from the start as empty lines.
KontenTabelle::KontenTabelle() : zeilen_(KontoEndeMarke) {}

std::size_t KontenTabelle::Stelle(int kontoIndex) {
  // An out-of-range index maps to the largest size_t, so the .at in operator[] throws.
  if (kontoIndex < 1 || kontoIndex > KontoEndeMarke) return std::numeric_limits<std::size_t>::max();
  return static_cast<std::size_t>(kontoIndex - 1);
}

int KontenTabelle::KontoSuchen(std::int32_t kontoNr) const {
  // Every empty line has the number 0, so 0 is never searched.
  if (kontoNr == 0) return 0;
  // The bound MaxKonten keeps the search off the end marker even when anzahlKonten is too large.
  for (int i = 1; i <= anzahlKonten && i <= MaxKonten; ++i) {
    if ((*this)[i].kontoNr == kontoNr) return i;
  }
  return 0;
}

Kontenklasse KontenTabelle::KlasseNachPosition(int kontoIndex) const {
  constexpr Kontenklasse klassen[] = {Kontenklasse::Aktiven, Kontenklasse::Passiven, Kontenklasse::Aufwand,
                                      Kontenklasse::Ertrag};
  for (int k = 0; k < 4; ++k) {
    // Class k reads boundaries 2k+1 and 2k+2: k = 1 reads 3 and 4, the Passiven. The Debitor and
    // Kreditor blocks are not consulted.
    const int anfang = KlassenGrenze(2 * k + 1);
    const int ende = KlassenGrenze(2 * k + 2);
    if (anfang != 0 && ende != 0 && kontoIndex >= anfang && kontoIndex <= ende) return klassen[k];
  }
  return Kontenklasse::Keine;
}

void KontenTabelle::Leeren() {
  for (auto& zeile : zeilen_) zeile = KontoZeile{};
  anzahlKonten = 0;
  klassenGrenzen.fill(0);
  sammelKontoIndex = 0;
  startKapitalIndex = 0;
  stufeNichtVerwendbar.fill(0);
}

}  // namespace kalvio
