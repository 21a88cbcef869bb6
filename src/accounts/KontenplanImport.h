// The chart of accounts as lines of text, one a line of the table:
// KontoIndex<TAB>KontoNr<TAB>KontoStufe<TAB>KontoArt<TAB>KontoBezeichnung.
// Written for reading by people and scripts, read back to replace the chart
// of an accounting that has no postings, under the rules of a saved chart.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "files/KontenTabelle.h"

namespace kalvio {

class Buchhaltung;
class Programm;

// 1000 lines of a few hundred bytes at most: a longer file is no chart.
inline constexpr std::uint64_t KontenplanHoechstLaenge = std::uint64_t{1} << 20;

// Lines 1 to AnzahlKonten, empty lines included, each ended by "\n".
std::string KontenplanText(const KontenTabelle& konten);

// What is wrong with a line of a chart's text.
enum class ZeilenFormat {
  Gut,
  Felder,       // not five fields separated by tabs
  Index,        // KontoIndex not 1 to 1000, or not after the line before
  Nummer,       // KontoNr not a whole number from 0 to 999999
  Stufe,        // KontoStufe not 0 to 4
  Art,          // KontoArt not 0 to 9
  Bezeichnung,  // a control character, or one the structure file cannot hold
};

struct KontenplanFehler {
  int zeile = 0;                            // line of the text, from 1
  ZeilenFormat format = ZeilenFormat::Gut;  // Gut: a rule of a saved chart is broken
  int regel = 0;                            // that rule (1 to 7, as KontenplanPruefen)
  bool ohneBuchungskonto = false;           // no line is a posting account (level 4); no line named
};

struct GelesenerKontenplan {
  KontenTabelle konten;
  std::optional<KontenplanFehler> fehler;  // the first failing line
};

// Reads the text into a table: the type follows from the level, a double
// quote in a name becomes an apostrophe and leading blanks are dropped, as
// the editor does; empty text lines are skipped; lines not named stay
// empty; AnzahlKonten is the highest line named. The table must keep every
// rule of a saved chart; the first failing line is given with its rule.
// A text without a posting account is refused as a whole.
GelesenerKontenplan KontenplanLesen(std::string_view text);

enum class ErsetzenErgebnis { Ersetzt, HatBuchungen, Fehlgeschlagen };

// Puts `konten` (from KontenplanLesen, without failure) in place of the
// chart of `b`, which must have no postings: the planning file gets a zero
// record for every line, account memos become free records, the derived
// values are computed with the editor's warnings, and the structure file
// is written. Failures are reported through the UI port.
ErsetzenErgebnis KontenplanErsetzen(Programm& programm, Buchhaltung& b, const KontenTabelle& konten);

}  // namespace kalvio
