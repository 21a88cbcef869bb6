// The chart of accounts editor: the edit fields KontoNr and KontoName, the
// level buttons in Frame1 and the kind buttons in Frame3, the buttons and
// the grid Grid1 of the table's lines. A modal window; its logic is
// KontenplanModell.
#pragma once

#include <QDialog>
#include <array>
#include <map>

#include "accounts/KontenplanModell.h"

class QLineEdit;
class QPushButton;
class QRadioButton;
class QTableView;

namespace kalvio {

class ZeilenModell;
class FensterWirt;

class Kontenplan_Form : public QDialog {
  Q_OBJECT

 public:
  Kontenplan_Form(Programm& programm, Buchhaltung& buchhaltung, KontenplanAnschluesse haken = {},
                  QWidget* eltern = nullptr);

  KontenplanModell& Modell() { return modell_; }

 public slots:
  void reject() override;

 protected:
  bool eventFilter(QObject* objekt, QEvent* ereignis) override;
  void closeEvent(QCloseEvent* ereignis) override;

 private:
  void Ausfuehren(const std::function<void()>& aktion, bool fokusSetzen = true);
  void Anwenden(bool fokusSetzen);
  void Groesse();

  KontenplanModell modell_;
  ZeilenModell* tabelle_ = nullptr;
  QTableView* grid_ = nullptr;
  QLineEdit* kontoNr_ = nullptr;
  QLineEdit* kontoName_ = nullptr;
  std::array<QRadioButton*, 4> stufen_{};
  std::map<int, QRadioButton*> arten_;
  QPushButton* insert_ = nullptr;
  QPushButton* entf_ = nullptr;
  QPushButton* loesch_ = nullptr;
  bool anwenden_ = false;  // the window is being set from the model
};

// Registers the window as "Kontenplan_Form" for the open accounting of
// `buchhaltung` (menu entry Struktur_Plan, the period window, the posting
// window).
void KontenplanFormEintragen(FensterWirt& wirt, Programm& programm, Buchhaltung& buchhaltung,
                             KontenplanAnschluesse haken = {});

}  // namespace kalvio
