// The account sheet dialog Ansch_Konto_Form: the account field with its
// name and the account list, the four modes with the month list, the two
// dates and the open-item box, the voucher and currency boxes, OK and
// Abort; modal over the main window. OK opens the sheet Kontoblatt
// modally over it. Its logic is AnschKontoModell.
#pragma once

#include <QDialog>

#include "views/AnschKontoModell.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;

namespace kalvio {

class FensterWirt;

class Ansch_Konto_Form : public QDialog {
  Q_OBJECT

 public:
  Ansch_Konto_Form(Programm& programm, Buchhaltung& buchhaltung, QWidget* eltern = nullptr);

  AnschKontoModell& Modell() { return modell_; }

 public slots:
  void reject() override;

 protected:
  void keyPressEvent(QKeyEvent* ereignis) override;
  bool eventFilter(QObject* objekt, QEvent* ereignis) override;

 private:
  template <class F>
  void Ausfuehren(F befehl) {
    befehl();
    Anwenden();
  }
  void Anwenden();
  void FokusSetzen();
  AnschKontoFeld FeldVon(QObject* objekt) const;

  Programm& programm_;
  Buchhaltung& b_;
  AnschKontoModell modell_;
  QLabel* label1_ = nullptr;
  QLineEdit* kontoNr_ = nullptr;
  QLabel* kontoname_ = nullptr;
  QCheckBox* currency_ = nullptr;
  QCheckBox* check1_ = nullptr;
  QRadioButton* ganz_ = nullptr;
  QRadioButton* monat_ = nullptr;
  QRadioButton* periode_ = nullptr;
  QRadioButton* stand_ = nullptr;
  QListWidget* monatsliste_ = nullptr;
  QLineEdit* von_ = nullptr;
  QLineEdit* bis_ = nullptr;
  QLabel* vonLabel_ = nullptr;
  QLabel* bisLabel_ = nullptr;
  QCheckBox* opBox_ = nullptr;
  QPushButton* ok_ = nullptr;
};

// Registers the window as "Ansch_Konto_Form" for the session's open
// accounting (toolbar button 3, menu entry Ansch_Konto, the print and
// export entries of one account or a range).
void AnschKontoFormEintragen(FensterWirt& wirt, Programm& programm, Buchhaltung& buchhaltung);

}  // namespace kalvio
