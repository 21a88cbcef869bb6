// The yearly and monthly overviews as data: plan against actual of every
// expense and revenue account, grouped into rows at a level of detail, with
// the block totals and the revenue-minus-expense line. Screen, paper and
// file all show what one computation gives, and the chart takes its series
// from the same rows.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "base/Geldbetrag.h"
#include "base/Oberflaeche.h"
#include "base/Texte.h"

namespace kalvio {

class Buchhaltung;

enum class UeberArt { Jahr, Monat };

struct UeberAuswahl {
  UeberArt art = UeberArt::Jahr;
  int stufe = 4;  // Detailstufe
  int monat = 0;  // calendar month of the monthly overview
};

// The sums of a row or block. `ist` is kept as accumulated (debit positive);
// the sign of the block turns it for showing.
struct UeberWerte {
  Geldbetrag vorjahr;
  Geldbetrag budget;
  // Yearly: Schaetzung of the months after the last complete month;
  // monthly: Schaetzung of the month.
  Geldbetrag schaetzung;
  Geldbetrag ist;
  // Per month in period order (index 0 = the first month of the period):
  // Budget, Schaetzung and the actual amount as accumulated.
  std::array<Geldbetrag, 12> budgetMonat{};
  std::array<Geldbetrag, 12> schaetzungMonat{};
  std::array<Geldbetrag, 12> istMonat{};

  void Addieren(const UeberWerte& w);
};

struct UeberZeile {
  int kontoIndex = 0;  // the row's account; 0 for the accounts before a block's first row account
  std::int32_t kontoNr = 0;
  std::string name;
  bool memo = false;  // "M": level 4 and a planning memo
  bool fest = false;  // level 4 and PlanArt 1 (fixed)
  UeberWerte werte;
};

struct UeberBlock {
  int vorzeichen = 1;  // +1 expense, -1 revenue
  std::vector<UeberZeile> zeilen;
  UeberWerte summe;
};

// The four value columns of a row as shown (screen, paper, file), signed.
struct UeberSpalten {
  Geldbetrag w[4];
};

struct Uebersicht {
  UeberAuswahl auswahl;
  UeberBlock aufwand, ertrag;
  int letzterVollerMonat = 0;  // 0: no complete month

  UeberSpalten Spalten(const UeberWerte& w, int vorzeichen) const;
  // "Total-Ertrag minus Total-Aufwand".
  UeberSpalten Ergebnis() const;
  // The yearly marker of a fixed account below budget: its actual plus
  // estimate smaller than its budget.
  bool UnterBudget(const UeberZeile& z, int vorzeichen) const;
};

// Computes the overview from the planning file and the postings (the index
// is put in account order first). The collective account is skipped; only
// named detail accounts add. A detail account that stands before the first
// account of the chosen level in its block adds to a row of its own without
// number and name (kontoIndex 0), so that the totals hold every amount.
Uebersicht UebersichtBerechnen(Buchhaltung& b, const UeberAuswahl& auswahl, Oberflaeche& ui, const Texte& texte);

// The month of the monthly overview when none is chosen: the month of the
// latest posting, or the period's first month when there are none.
int UeberMonatVorgabe(const Buchhaltung& b);

// The months of the period in period order (calendar months).
std::vector<int> PeriodenMonate(const Buchhaltung& b);

}  // namespace kalvio
