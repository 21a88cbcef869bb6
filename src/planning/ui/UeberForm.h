// The windows JahrUeberForm and MonUeberForm: the level options (and the
// month list of the monthly overview), the buttons, the grid of the
// overview and, under it, the chart of plan against actual of the selected
// row, modal over the main window. Their logic is UeberFenster.
#pragma once

#include <QDialog>
#include <array>

#include "planning/UeberFenster.h"

class QCheckBox;
class QComboBox;
class QPushButton;
class QRadioButton;

namespace kalvio {

class Diagramm;
class FensterWirt;
class RasterAnsicht;

class UeberForm : public QDialog {
  Q_OBJECT

 public:
  UeberForm(Programm& programm, Buchhaltung& buchhaltung, UeberArt art, QWidget* eltern = nullptr);
  ~UeberForm() override;

  const UeberFenster& Modell() const { return modell_; }

 public slots:
  void reject() override;

 protected:
  void keyPressEvent(QKeyEvent* ereignis) override;
  void changeEvent(QEvent* ereignis) override;

 private:
  void Anwenden();
  template <class F>
  void Ausfuehren(F&& f) {
    f();
    Anwenden();
  }

  Programm& programm_;
  UeberFenster modell_;
  std::array<QRadioButton*, 4> stufen_{};
  QComboBox* monatsliste_ = nullptr;
  QPushButton *ok_ = nullptr, *kontoblatt_ = nullptr, *planen_ = nullptr, *drucken_ = nullptr;
  QCheckBox* mitDiagramm_ = nullptr;
  RasterAnsicht* grid_ = nullptr;
  Diagramm* diagramm_ = nullptr;
  bool rasterWarSichtbar_ = false;
};

// Register the windows as "JahrUeberForm" and "MonUeberForm" for the
// session's open accounting (the planning menu, toolbar button 6, the print
// and export menus).
void JahrUeberFormEintragen(FensterWirt& wirt, Programm& programm, Buchhaltung& buchhaltung);
void MonUeberFormEintragen(FensterWirt& wirt, Programm& programm, Buchhaltung& buchhaltung);

}  // namespace kalvio
