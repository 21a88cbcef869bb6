// The posting search window BuchSuchForm: the kinds, the fields and boxes,
// the buttons and the list of postings found, modal over the window that
// opened it; it grows with the rows found. Its logic is BuchSuchModell.
#pragma once

#include <QDialog>
#include <functional>
#include <map>

#include "views/BuchSuchModell.h"

class QButtonGroup;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace kalvio {

class FensterWirt;
class RasterAnsicht;

class BuchSuchForm : public QDialog {
  Q_OBJECT

 public:
  BuchSuchForm(Programm& programm, Buchhaltung& buchhaltung, QWidget* eltern = nullptr);

  BuchSuchModell& Modell() { return modell_; }

 public slots:
  void reject() override;

 protected:
  bool eventFilter(QObject* objekt, QEvent* ereignis) override;

 private:
  // After every event: the window shows the model's state.
  void Anwenden();
  void Ausfuehren(const std::function<void()>& befehl);
  void HoeheAnwenden();

  BuchSuchModell modell_;
  std::map<std::string, QRadioButton*> optionen_;  // by SuchArt
  QButtonGroup* gruppe_ = nullptr;
  QLineEdit* buchungstext_ = nullptr;
  QLineEdit* betrag_ = nullptr;
  QLabel* vonLabel_ = nullptr;
  QLabel* bisLabel_ = nullptr;
  QLineEdit* von_ = nullptr;
  QLineEdit* bis_ = nullptr;
  QCheckBox* ganzWort_ = nullptr;
  QCheckBox* grossKlein_ = nullptr;
  QCheckBox* betrAdd_ = nullptr;
  QPushButton* start_ = nullptr;
  QPushButton* aendern_ = nullptr;
  QPushButton* kopieren_ = nullptr;
  RasterAnsicht* grid_ = nullptr;
  std::map<QObject*, BuchSuchFeld> tastenFelder_;
  int fokusStand_ = 0;
  int hoehe_ = 0;  // the window height last applied, in twips
};

// Registers the window as "BuchSuchForm" for the session's open accounting
// (the main window's toolbar, the account sheet's search).
void BuchSuchFormEintragen(FensterWirt& wirt, Programm& programm, Buchhaltung& buchhaltung);

}  // namespace kalvio
