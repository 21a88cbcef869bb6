// The window SumSalForm (trial balance): the month with its default, the
// level and summary options, OK (the grid, or the print or export window),
// and what it shares with the other statement windows. The Qt window shows
// the model's state and passes every event on.
#pragma once

#include <array>

#include "statements/Bilanzfenster.h"

namespace kalvio {

class SumSalModell : public Bilanzfenster {
 public:
  SumSalModell(Programm& programm, Buchhaltung& buchhaltung);

  // Opening: captions, the month of the latest posting unless one was
  // chosen, the month list, level 4, the grid's header.
  void Laden();

  // --- what the window shows -----------------------------------------------
  std::array<std::string, 12> monatsliste;  // the long month names, January first
  // The chosen month (1 to 12); its list position is one less.
  int Monat() const { return programm_.ansicht.berichtsMonat; }

  // --- events ----------------------------------------------------------------
  // A month of the list (position 0 to 11).
  void MonatWaehlen(int position);
  bool Ok() override;

 private:
  void Aufbauen() override;
  bool Gewaehlt() const override { return Monat() >= 1 && Monat() <= 12; }
  int AuswahlVon() const override { return 3; }
  int AuswahlBis() const override { return 10; }
  int KontoSpalte() const override { return 0; }
  // The columns with the month's name and the date text of its last day in their titles.
  void SpaltenSetzen();
};

}  // namespace kalvio
