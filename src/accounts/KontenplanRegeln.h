// The rules a saved chart of accounts keeps and the values derived from it:
// the class ranges, the Debitor and Kreditor blocks, the class boundaries,
// the collective and opening-capital lines and the grouping levels. The
// chart editor runs them when a row is committed and when it closes; the
// messages and warnings are the editor's.
#pragma once

#include <array>
#include <vector>

#include "files/KontenTabelle.h"
#include "texts/Texttabelle.h"

namespace kalvio {

// First and last line; both 0 when there is none.
struct Zeilenbereich {
  int erste = 0;
  int letzte = 0;
  bool Leer() const { return erste == 0; }
  bool Enthaelt(int kontoIndex) const { return !Leer() && kontoIndex >= erste && kontoIndex <= letzte; }
  bool operator==(const Zeilenbereich&) const = default;
};

// Aktiven, Passiven, Aufwand, Ertrag.
using KlassenRanges = std::array<Zeilenbereich, 4>;

struct KlassenBereicheErgebnis {
  KlassenRanges klassen;
  // 736 for a second Sammel line, 737 for a second Startkapital line (the
  // first found), with that line; the editor resets the line's kind.
  TextId fehlerText = 0;
  int fehlerZeile = 0;
};

// The ranges of the four classes over lines 1 to anzahlKonten. When the last
// line has kind 6 or 7, the Ertrag range (if there is one) reaches it.
KlassenBereicheErgebnis KlassenBereiche(const KontenTabelle& konten);

// 719 when a class starts before an earlier class has ended, else 0.
// Classes without lines are ignored.
TextId KlassenReihenfolgePruefen(const KlassenRanges& klassen);

// The lines of kind `kontoArt` (Debitor or Kreditor): first and last, and
// whether only lines of that kind or without kind stand between them.
struct ArtBlock {
  Zeilenbereich bereich;
  bool zusammenhaengend = true;
};
ArtBlock ArtBlockSuchen(const KontenTabelle& konten, int kontoArt);

struct AbgeleiteteWerte {
  std::array<int, 12> klassenGrenzen{};
  int sammelKontoIndex = 0;
  int startKapitalIndex = 0;
  std::array<int, 4> stufeNichtVerwendbar{};
  // Group levels (1 to 3) used in some but not all four classes: the editor
  // warns about each with texts 732, 733 and 763.
  std::vector<int> stufenNichtInAllenKlassen;
  int keineDebitoren = 0;
  int keineKreditoren = 0;
};

// The values the chart editor stores when it closes. A Sammel line outside
// all class ranges is attached to the range before it (or starts the
// Aktiven range when it stands before it).
AbgeleiteteWerte AbgeleiteteWerteBerechnen(const KontenTabelle& konten);
void AbgeleiteteWerteSetzen(KontenTabelle& konten, const AbgeleiteteWerte& werte);

// The last line of a kind, 0 when none: SammelKontoIndex and
// StartKapitalIndex after lines moved.
int LetzteZeileDerArt(const KontenTabelle& konten, int kontoArt);

// A broken rule of a saved chart: 1 duplicate number, 2 posting account
// number outside 1..999999, 3 level, type and kind disagree, 4 missing name,
// level, type or kind, 5 class order, 6 Debitor or Kreditor block, 7 second
// Sammel or Startkapital line.
struct Regelverstoss {
  int regel = 0;
  int zeile = 0;
  bool operator==(const Regelverstoss&) const = default;
};
std::vector<Regelverstoss> KontenplanPruefen(const KontenTabelle& konten);

}  // namespace kalvio
