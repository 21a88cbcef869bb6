// The printer set-up of the File menu: the system's printers and the PDF
// file in one list, a note when the PDF file is the only printer, the
// system printer's own set-up. OK keeps the choice on the program's
// printer for the run; Abbrechen leaves it as it was.
#pragma once

#include <QDialog>

#include "output/DruckerWahl.h"

class QComboBox;
class QLabel;
class QPrinter;
class QPushButton;

namespace kalvio {

class Programm;

class DruckerEinstellenForm : public QDialog {
  Q_OBJECT

 public:
  DruckerEinstellenForm(const Programm& programm, QPrinter& drucker, QWidget* eltern = nullptr);

  const DruckerEinstellenModell& Modell() const { return modell_; }

  void accept() override;
  void reject() override;

 private:
  void Eigenschaften();

  QPrinter& drucker_;
  DruckerEinstellenModell modell_;
  DruckerWahl vorher_;
  bool eingerichtet_ = false;  // the system printer's set-up changed the printer
  QComboBox* liste_ = nullptr;
  QPushButton* eigenschaften_ = nullptr;
};

}  // namespace kalvio
