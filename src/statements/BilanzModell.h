// The windows BilanzForm (balance sheet and income statement in two
// columns) and BilanzUSA (the same in one column): the key date with its
// default, the level and summary options, the foreign-currency column, OK
// (the grid, or the print or export window), and what BilanzForm shares
// with the other statement windows. The Qt windows show the model's state
// and pass every event on.
#pragma once

#include "statements/Bilanzfenster.h"

namespace kalvio {

class BilanzModell : public Bilanzfenster {
 public:
  // `art`: Bilanzart::Zweispaltig (BilanzForm) or Einspaltig (BilanzUSA).
  BilanzModell(Programm& programm, Buchhaltung& buchhaltung, Bilanzart art = Bilanzart::Zweispaltig);

  // Opening: captions, the key date kept from the last time with its
  // default, level 4, the grid hidden.
  void Laden();

  // --- what the window shows -----------------------------------------------
  std::string stichtagLabel;  // "Bilanzstichtag, [TT.MM]:" by the date order
  const std::string& Stichtag() const { return programm_.bilanz.stichtagEingabe; }
  // chkboxFremd: with foreign currencies, on screen and on paper.
  bool FremdSichtbar() const;
  bool Fremd() const { return fremd_; }

  // --- events ----------------------------------------------------------------
  // BilanzStichTag as typed (at most 5 characters); returns what it shows.
  std::string StichtagAendern(std::string text);
  // Enter in the key date field.
  void StichtagEnter();
  void FremdKlick(bool angehakt);
  bool Ok() override;

  // The key date default: the latest posting date when it lies after the
  // date in the field in the period, or the field is empty or no date.
  void StichtagVorgeben();

 private:
  void Aufbauen() override;
  bool Gewaehlt() const override { return !Stichtag().empty(); }

  bool fremd_ = false;
};

}  // namespace kalvio
