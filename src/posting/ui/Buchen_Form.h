// The posting window Buchen_Form: the entry fields in their Enter order,
// the names and balances of the two accounts, the currency fields, the
// buttons and the list Grid1 of this session's postings. A child window of
// the workspace beside the account list; its logic is BuchenModell.
#pragma once

#include <QWidget>
#include <functional>
#include <map>

#include "posting/BuchenModell.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;

namespace kalvio {

class ZeilenModell;
class FensterWirt;

class Buchen_Form : public QWidget {
  Q_OBJECT

 public:
  Buchen_Form(Programm& programm, Buchhaltung& buchhaltung, BuchenHaken haken = {}, QWidget* eltern = nullptr);

  BuchenModell& Modell() { return modell_; }
  // Shows the model's state: texts, enabled and visible controls, the list
  // and the focus.
  void Anwenden();

 protected:
  bool eventFilter(QObject* objekt, QEvent* ereignis) override;
  void showEvent(QShowEvent* ereignis) override;

 private:
  QLineEdit* FeldBauen(BuchenFeld feld, const char* name, int laenge);
  QPushButton* KnopfBauen(const char* name, TextId text, void (BuchenModell::*aktion)());
  void Ausfuehren(const std::function<void()>& aktion);
  QLineEdit* Feld(BuchenFeld feld) const;

  BuchenModell modell_;
  std::map<BuchenFeld, QLineEdit*> felder_;
  QLineEdit* nummer_ = nullptr;
  QLabel *label1_ = nullptr, *label8_ = nullptr, *saldoK1_ = nullptr, *label9_ = nullptr, *saldoK2_ = nullptr;
  QLabel *label10_ = nullptr, *label11_ = nullptr, *label12_ = nullptr;
  QLabel *benutzerNrLabel_ = nullptr, *lblCurrency_ = nullptr, *lbKurs_ = nullptr;
  std::map<std::string, QPushButton*> knoepfe_;
  QTableView* grid1_ = nullptr;
  ZeilenModell* tabelle_ = nullptr;
  bool anwenden_ = false;  // the window writes into its fields: no events back to the model
};

// What the host asks of the registered posting window; nothing happens
// while it is not made.
struct BuchenFormSteuerung {
  // A report opened from the main window ends a change, copy or call from
  // another window that the posting window still holds.
  std::function<void()> zuruecksetzen;
  // Its remembered fields cleared: the posting button starts afresh.
  std::function<void()> neuBeginnen;
};

// Registers the window as "Buchen_Form" for the open accounting
// `buchhaltung`: not modal, a child of the workspace beside the account
// list. Also opens postings for the views (Programm::buchungBearbeiten).
BuchenFormSteuerung BuchenFormEintragen(FensterWirt& wirt, Programm& programm, Buchhaltung& buchhaltung);

}  // namespace kalvio
