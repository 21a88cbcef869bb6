// The client register window: the clients in MandList, the accountings of
// the chosen one in BuchhList, the structure files to assign in File1,
// address and remarks, and the buttons. A child window of the main window;
// its logic is MandantFormModell.
#pragma once

#include <QWidget>

#include "store/MandantFormModell.h"

class QListWidget;
class QPlainTextEdit;
class QPushButton;

namespace kalvio {

class FensterWirt;

class MandantForm : public QWidget {
  Q_OBJECT

 public:
  MandantForm(Programm& programm, MandantFormAnschluesse haken, QWidget* eltern = nullptr);

  MandantFormModell& Modell() { return modell_; }

 protected:
  bool eventFilter(QObject* objekt, QEvent* ereignis) override;
  void mousePressEvent(QMouseEvent* ereignis) override;
  void showEvent(QShowEvent* ereignis) override;
  void closeEvent(QCloseEvent* ereignis) override;

 private:
  QWidget* Rahmen();
  void Ausfuehren(const std::function<void()>& aktion);
  void Anwenden();
  void TextAnwenden(QPlainTextEdit* feld, const std::string& text);

  MandantFormModell modell_;
  QListWidget* mandList_ = nullptr;
  QListWidget* buchhList_ = nullptr;
  QListWidget* file1_ = nullptr;
  QPlainTextEdit* adresse_ = nullptr;
  QPlainTextEdit* bemerkungen_ = nullptr;
  QPushButton* oeffnen_ = nullptr;
  QPushButton* suchen_ = nullptr;
  QPushButton* buchhEntfernen_ = nullptr;
  QPushButton* zuweisen_ = nullptr;
  QPushButton* aendern_ = nullptr;
  QPushButton* loeschen_ = nullptr;
  bool anwenden_ = false;  // the window is being set from the model
  bool zentriert_ = false;
};

// Registers the window as "MandantForm" with the main window: opened from
// the menu entry Datei_Mandanten and from the list of accountings.
void MandantFormEintragen(FensterWirt& wirt, Programm& programm, MandantFormAnschluesse haken);

}  // namespace kalvio
