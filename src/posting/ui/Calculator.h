// The calculator window Calculator: keypad, display (Readout) and the
// take-over buttons, modal over the window whose amount field it serves.
// Its logic is RechnerModell.
#pragma once

#include <QDialog>
#include <string>

#include "posting/RechnerModell.h"

class QLabel;
class QPushButton;

namespace kalvio {

class FensterWirt;

class Calculator : public QDialog {
  Q_OBJECT

 public:
  // `ziel`: the window registered in Programm::Rechnerfelder whose field is
  // served; empty for none (take-over disabled).
  Calculator(Programm& programm, std::string ziel, int darstellung, QWidget* eltern = nullptr);

 public slots:
  void reject() override;

 protected:
  void keyPressEvent(QKeyEvent* ereignis) override;

 private:
  void Anwenden();

  RechnerModell modell_;
  QLabel* readout_ = nullptr;
};

// The window the calculator serves when it opens: the one a calculator
// button named, else the window that holds the focus (or is active) when
// it has a field registered, else none.
std::string RechnerZielBestimmen(Programm& programm);

// Registers `fenster`'s amount field for the calculator under the window's
// object name, for as long as the window lives.
void RechnerFeldEintragen(Programm& programm, QWidget* fenster, RechnerZiel ziel);

// Registers the window as "Calculator" (toolbar button 8, the menu entry
// Optionen_Taschenrechner, F4 and the windows' calculator buttons).
void CalculatorEintragen(FensterWirt& wirt, Programm& programm, Buchhaltung& buchhaltung);

}  // namespace kalvio
