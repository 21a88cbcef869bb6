// What the Qt windows of the standard statements (BilanzForm, BilanzUSA,
// SumSalForm) share: the level options and the summary box, the buttons,
// the grid, Enter and Escape, bound to the model's Bilanzfenster. Each
// window adds the control of its own choice (key date or month).
#pragma once

#include <QDialog>
#include <array>

#include "statements/Bilanzfenster.h"

class QCheckBox;
class QLayout;
class QPushButton;
class QRadioButton;

namespace kalvio {

class RasterAnsicht;

class BilanzfensterForm : public QDialog {
  Q_OBJECT

 public:
  // The grid lets go of the model's rows before they go.
  ~BilanzfensterForm() override;

 public slots:
  void reject() override;

 protected:
  // The captions that differ between the windows.
  struct Beschriftung {
    TextId zusfassBox, kontoblatt, drucken;
  };

  // `modell` is a member of the window built on this one: it is used only
  // from Bauen on.
  BilanzfensterForm(Programm& programm, Bilanzfenster& modell, const char* name, QWidget* eltern);

  // The shared controls with `auswahl` (the window's own choice) beside the
  // levels; the window `breite` twips wide (0: the screen's width), as
  // tall as the screen leaves, centred. The grid's first `kopfzeilen` rows
  // stay under its titles.
  void Bauen(const Beschriftung& texte, QLayout* auswahl, int breite, int kopfzeilen = 0);
  // Shows the model's state: caption, options, buttons, grid, focus.
  void Anwenden();
  // Runs a model event and shows the state afterwards.
  template <class F>
  void Ausfuehren(F&& f) {
    f();
    Anwenden();
  }

  // The window's own choice: shown, and its control for a focus of the model.
  virtual void AuswahlAnwenden() = 0;
  virtual QWidget* AuswahlWidget(BilanzSteuerung steuerung) const = 0;
  // Enter in the window's own choice; false where Enter presses OK.
  virtual bool AuswahlEnter(BilanzSteuerung) { return false; }

  void keyPressEvent(QKeyEvent* ereignis) override;
  void changeEvent(QEvent* ereignis) override;

  Programm& programm_;

 private:
  BilanzSteuerung SteuerungVon(const QWidget* w) const;
  QWidget* WidgetVon(BilanzSteuerung steuerung) const;

  Bilanzfenster& modell_;
  std::array<QRadioButton*, 4> stufen_{};
  QCheckBox* zusfassBox_ = nullptr;
  QPushButton *ok_ = nullptr, *kontoblatt_ = nullptr, *drucken_ = nullptr;
  RasterAnsicht* grid_ = nullptr;
  // Where the focus is as far as the model knows it.
  BilanzSteuerung angewandterFokus_ = BilanzSteuerung::Keins;
};

}  // namespace kalvio
