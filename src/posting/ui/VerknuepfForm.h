// The window VerknüpfForm: the accounts whose postings trigger a tax
// template, chosen from the income-statement accounts. A modal dialog over
// the list of templates; its logic is VerknuepfModell.
#pragma once

#include <QDialog>

#include "posting/VerknuepfModell.h"

class QListWidget;
class QPushButton;

namespace kalvio {

class FensterWirt;

class VerknuepfForm : public QDialog {
  Q_OBJECT

 public:
  VerknuepfForm(Programm& programm, Buchhaltung& buchhaltung, int vorlage, QWidget* eltern = nullptr);

 protected:
  void keyPressEvent(QKeyEvent* ereignis) override;

 private:
  void Anwenden();

  VerknuepfModell modell_;
  QListWidget* verknuepfte_ = nullptr;
  QListWidget* kandidaten_ = nullptr;
  QPushButton* hinzufuegen_ = nullptr;
  QPushButton* entfernen_ = nullptr;
};

// Registers the window as "VerknüpfForm" for the session's open accounting;
// it works on the template line in Ausgabewerte::vorlagenZeile.
void VerknuepfFormEintragen(FensterWirt& wirt, Programm& programm, Buchhaltung& buchhaltung);

}  // namespace kalvio
