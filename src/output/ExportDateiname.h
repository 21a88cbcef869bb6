// The file name the export's save dialog proposes, by the report
// (BerichtSchluessel) in the display language. Every export uses it.
#pragma once

#include <string>

#include "base/Texte.h"
#include "output/BerichtRegister.h"

namespace kalvio {

struct Ausgabewerte;
struct Ansichtswerte;
class Buchhaltung;

inline constexpr TextId TextNameKonten = 529;
inline constexpr TextId TextNameKonto = 530;  // + the account number + ".TXT"
inline constexpr TextId TextNameJournal = 531;
inline constexpr TextId TextNameBilanz = 532;
inline constexpr TextId TextNameSalden = 533;
inline constexpr TextId TextNameGliederungBilanz = 534;
inline constexpr TextId TextNameGliederungErfolg = 535;
inline constexpr TextId TextNameBwa = 536;
inline constexpr TextId TextNameSumSal = 537;
inline constexpr TextId TextNameMonEa = 538;
inline constexpr TextId TextNameJahrUe = 539;
inline constexpr TextId TextNameMonUe = 540;
inline constexpr TextId TextNameNamen = 541;
inline constexpr TextId TextNameMemos = 542;

// The name the report's entry proposes; for a report without an entry yet
// the name of its kind. Empty for an unknown report.
std::string ExportDateiname(const Ausgabewerte& ausgabe, const Ansichtswerte& ansicht, const Buchhaltung& b,
                            const Texte& texte, const BerichtRegister& berichte = Berichte());

}  // namespace kalvio
