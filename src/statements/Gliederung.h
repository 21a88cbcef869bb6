// A standard statement as data: its parts (each printed as a document of
// its own, each in an export under a header line of its own) and the steps
// of each part, which one routine walks (Bilanzlauf): headings, blank rows,
// the sections of the chart with their sign factors and the totals they add
// into, rules, total rows over sections, and the lines the statement
// derives (opening equity, result, closing equity, net income) with the
// figures they take. The screen, the printout and the export of a statement
// differ in headings, blank rows and labels, so each builds its own steps.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "base/Texte.h"
#include "files/KontenTabelle.h"
#include "statements/Abschnittslauf.h"

namespace kalvio {

// The totals a statement keeps, one set per section (a trial balance's
// liability total shows the liabilities' own figures).
enum class Fach { Aktiven, Passiven, Eigenkapital, Aufwand, Ertrag };
inline constexpr std::size_t AnzahlFaecher = 5;

enum class SchrittArt {
  Titel,          // a section heading (`text`)
  Text,           // a row with `text` in the name column, no figures
  Leer,           // a blank row; the count of lines for the next blank row starts again
  Abschnitt,      // the lines of `klasse` (Abschnittslauf), factor `faktor`, added into `fach`
  Trenner,        // the rule before a total
  Doppelt,        // the rule under a closing total
  Summe,          // a total row: `faecher` added, label `label` (and `text`), factor `faktor`
  Kapital,        // the opening-capital line, added into `fach` (`kontoName`: as the account, when it has postings)
  Ergebnis,       // the balance result (Reingewinn, Reinverlust) from assets and liabilities, added into `fach`
  Reinvermoegen,  // the closing equity: the opening equity and the balance result
  Verlust,        // the balance result's loss line of the income statement, added into `fach`'s credit
  Gewinn,         // its profit line (with the income statement's result), the balance result added into `fach`'s debit
  Kapitaltotal,   // "Kapital": the assets, the liabilities and the equity added (the period's result)
  Nettoergebnis,  // revenues less expenses
  Pruefen,        // the two results compared (text 195 when they differ)
};

// A step that applies only when the balance result is a loss or a profit.
enum class Bedingung { Immer, Verlust, Gewinn };

// What a total row shows of its sections' figures.
enum SummenTeil : unsigned { TeilEroeffnung = 1, TeilBewegung = 2, TeilSaldo = 4, TeilAlles = 7 };

struct Schritt {
  SchrittArt art = SchrittArt::Leer;
  Kontenklasse klasse = Kontenklasse::Keine;
  PassivTeil teil = PassivTeil::Alle;
  Fach fach = Fach::Aktiven;
  std::vector<Fach> faecher;
  int faktor = 1;
  TextId text = 0;
  std::string label;
  Bedingung bedingung = Bedingung::Immer;
  unsigned teile = TeilAlles;
  bool bilanzseite = false;  // a heading of the balance sheet's sections (their export line has one field more)
  bool nummernfeld = false;  // the heading stands in the number column (the printouts)
  bool kontoName = false;    // the capital line under its own name, and only for an account with postings
  // The printout: a new page after a line of this step once the print
  // position has reached this (twips); 0: none.
  int seitenGrenze = 0;
};

// Which lines with nothing to show are written.
enum class NullZeilen {
  Weglassen,    // a line whose balance is 0 (the screen and printouts of the balance sheets)
  NurAlleNull,  // a line whose every figure is 0 (the trial balance)
  Schreiben,    // every line (the exports of the balance sheets)
};

struct Gliederung {
  std::vector<std::vector<Schritt>> teile;
  NullZeilen nullZeilen = NullZeilen::Weglassen;
  // A blank row after every `gruppe` lines since the last blank row (0: none).
  int gruppe = 5;
  // The months of the monthly balances (position 0 to monate); 0: none.
  int monate = 0;
};

}  // namespace kalvio
