// The chart of accounts of an accounting: lines 1 to 1000 addressed by
// KontoIndex, the end marker line 1001, and the values derived from the
// chart that the reports read (class boundaries, collective and
// opening-capital lines, usable grouping levels).
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "base/Geldbetrag.h"

namespace kalvio {

inline constexpr int MaxKonten = 1000;
inline constexpr int KontoEndeMarke = MaxKonten + 1;
inline constexpr std::int32_t MaxKontoNr = 999999;

// KontoStufe: 0 empty line, 1 to 3 group headings, 4 posting account.
inline constexpr int StufeDetailkonto = 4;

// KontoTyp.
inline constexpr int TypGruppe = 1;
inline constexpr int TypDetail = 2;

// KontoArt codes; 0 = not set.
enum KontoArt : int {
  ArtKeine = 0,
  ArtAktivum = 1,
  ArtDebitor = 2,
  ArtPassivum = 3,
  ArtKreditor = 4,
  ArtAufwand = 5,
  ArtErtrag = 6,
  ArtSammel = 7,
  ArtStartkapital = 8,
  ArtEquity = 9,
};
inline constexpr int MaxKontoArt = ArtEquity;

// The four main classes in the order the chart must keep.
enum class Kontenklasse { Keine, Aktiven, Passiven, Aufwand, Ertrag };
Kontenklasse KlasseVonArt(int kontoArt);

struct KontoZeile {
  std::int32_t kontoNr = 0;
  std::string kontoBezeichnung;  // clear text, UTF-8
  int kontoStufe = 0;
  int kontoTyp = 0;
  int kontoArt = 0;
  int hatPlanMemo = 0;
  int kontoReserve = 0;
  int planArt = 0;  // 0 variable, 1 fixed
  Geldbetrag kontoSaldo;

  // No number, no name, no level, type or kind.
  bool IstLeer() const;
  bool operator==(const KontoZeile&) const = default;
};

// KlassenGrenzen numbers (1 to 12): first and last line of each class and
// of the Debitor and Kreditor blocks.
inline constexpr int GrenzeAktivenAnfang = 1;
inline constexpr int GrenzeAktivenEnde = 2;
inline constexpr int GrenzePassivenAnfang = 3;
inline constexpr int GrenzePassivenEnde = 4;
inline constexpr int GrenzeAufwandAnfang = 5;
inline constexpr int GrenzeAufwandEnde = 6;
inline constexpr int GrenzeErtragAnfang = 7;
inline constexpr int GrenzeErtragEnde = 8;
inline constexpr int GrenzeDebitorenAnfang = 9;
inline constexpr int GrenzeDebitorenEnde = 10;
inline constexpr int GrenzeKreditorenAnfang = 11;
inline constexpr int GrenzeKreditorenEnde = 12;

class KontenTabelle {
 public:
  KontenTabelle();

  // Line `kontoIndex`, 1 to 1001 (1001 is the end marker and stays empty).
  // Any other index is a programming error and throws std::out_of_range:
  // test a KontoIndex with IndexGueltig before using it.
  KontoZeile& operator[](int kontoIndex) { return zeilen_.at(Stelle(kontoIndex)); }
  const KontoZeile& operator[](int kontoIndex) const { return zeilen_.at(Stelle(kontoIndex)); }
  static bool IndexGueltig(int kontoIndex) { return kontoIndex >= 1 && kontoIndex <= MaxKonten; }

  // The first line from 1 to anzahlKonten with this number; 0 for the
  // number 0 and for a number that no line has.
  int KontoSuchen(std::int32_t kontoNr) const;

  // KlassenGrenzen n (1 to 12); 0 where the chart has no such line.
  int& KlassenGrenze(int n) { return klassenGrenzen.at(static_cast<std::size_t>(n - 1)); }
  int KlassenGrenze(int n) const { return klassenGrenzen.at(static_cast<std::size_t>(n - 1)); }

  // The class of a line by the KlassenGrenzen (its position), Keine outside
  // the four ranges. A range with a 0 bound does not exist.
  Kontenklasse KlasseNachPosition(int kontoIndex) const;

  // Forgets the chart: all lines, anzahlKonten, KlassenGrenzen,
  // stufeNichtVerwendbar and the two special lines. keineDebitoren and
  // keineKreditoren stay until the next chart is read.
  void Leeren();

  // AnzahlKonten: the highest line ever filled, empty lines included.
  int anzahlKonten = 0;
  std::array<int, 12> klassenGrenzen{};
  int sammelKontoIndex = 0;
  int startKapitalIndex = 0;
  std::array<int, 4> stufeNichtVerwendbar{};  // levels 1 to 4
  int keineDebitoren = 0;
  int keineKreditoren = 0;

 private:
  static std::size_t Stelle(int kontoIndex);
  std::vector<KontoZeile> zeilen_;  // lines 1 to 1001
};

}  // namespace kalvio
