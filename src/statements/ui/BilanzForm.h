// The windows BilanzForm (balance sheet and income statement in two
// columns) and BilanzUSA (the same in one column): the key date and the
// foreign-currency box beside the levels, modal over the main window. Their
// logic is BilanzModell.
#pragma once

#include "statements/BilanzModell.h"
#include "statements/ui/BilanzfensterForm.h"

class QCheckBox;
class QLabel;
class QLineEdit;

namespace kalvio {

class FensterWirt;

class BilanzForm : public BilanzfensterForm {
  Q_OBJECT

 public:
  BilanzForm(Programm& programm, Buchhaltung& buchhaltung, Bilanzart art = Bilanzart::Zweispaltig,
             QWidget* eltern = nullptr);

  const BilanzModell& Modell() const { return modell_; }

 protected:
  void AuswahlAnwenden() override;
  QWidget* AuswahlWidget(BilanzSteuerung steuerung) const override;
  bool AuswahlEnter(BilanzSteuerung steuerung) override;

 private:
  BilanzModell modell_;
  QLabel* stichtagLabel_ = nullptr;
  QLineEdit* stichtag_ = nullptr;
  QCheckBox* fremd_ = nullptr;
};

// Registers the windows as "BilanzForm" and "BilanzUSA" for the session's
// open accounting (toolbar button 5 and the statement menu entries).
void BilanzFormEintragen(FensterWirt& wirt, Programm& programm, Buchhaltung& buchhaltung);

}  // namespace kalvio
