// The window SumSalForm (trial balance): the month list beside the levels,
// modal over the main window. Its logic is SumSalModell.
#pragma once

#include "statements/SumSalModell.h"
#include "statements/ui/BilanzfensterForm.h"

class QComboBox;

namespace kalvio {

class FensterWirt;

class SumSalForm : public BilanzfensterForm {
  Q_OBJECT

 public:
  SumSalForm(Programm& programm, Buchhaltung& buchhaltung, QWidget* eltern = nullptr);

  const SumSalModell& Modell() const { return modell_; }

 protected:
  void AuswahlAnwenden() override;
  QWidget* AuswahlWidget(BilanzSteuerung steuerung) const override;

 private:
  SumSalModell modell_;
  QComboBox* monatsliste_ = nullptr;
};

// Registers the window as "SumSalForm" for the session's open accounting
// (the trial balance menu entries).
void SumSalFormEintragen(FensterWirt& wirt, Programm& programm, Buchhaltung& buchhaltung);

}  // namespace kalvio
