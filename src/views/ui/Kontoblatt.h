// The account sheet window Kontoblatt: the menu bar (Add, Aendern, Löschen,
// Kopieren, Recalculate, Suchen with SucheImKonto and SucheGesamt, Drucken,
// Help, Quit) over the grid of the sheet and a status line; modal over the
// dialog that opens it. Its logic is KontoblattModell.
#pragma once

#include <QDialog>

#include "views/KontoblattModell.h"

class QAction;
class QLabel;
class QMenu;

namespace kalvio {

class FensterWirt;
class RasterAnsicht;

class Kontoblatt : public QDialog {
  Q_OBJECT

 public:
  Kontoblatt(Programm& programm, Buchhaltung& buchhaltung, std::string caption, QWidget* eltern = nullptr);
  // The grid lets go of the model's rows before they go.
  ~Kontoblatt() override;

  KontoblattModell& Modell() { return modell_; }

 public slots:
  void reject() override;

 protected:
  void closeEvent(QCloseEvent* ereignis) override;

 private:
  // Runs a command of the model and shows what it left.
  template <class F>
  void Ausfuehren(F befehl) {
    befehl();
    Anwenden();
  }
  void Anwenden();
  void Groesse();

  Programm& programm_;
  KontoblattModell modell_;
  RasterAnsicht* grid_ = nullptr;
  QAction* aendern_ = nullptr;
  QAction* loeschen_ = nullptr;
  QAction* kopieren_ = nullptr;
  QMenu* suchen_ = nullptr;
  QLabel* hinweis_ = nullptr;  // the status line under the grid
};

// Registers the window as "Kontoblatt" for the session's open accounting:
// the sheet of the account sheet dialog's last choice.
void KontoblattEintragen(FensterWirt& wirt, Programm& programm, Buchhaltung& buchhaltung);

}  // namespace kalvio
