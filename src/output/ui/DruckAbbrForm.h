// The print window DruckAbbrForm: a small dark-red window with one cancel
// button, modal, that runs the print job of DruckAbbrModell when it shows
// and closes when the job is done. Before the job a print preview of the
// same layout is shown; its "Drucken" prints, its "Abbrechen" prints nothing.
#pragma once

#include <QDialog>
#include <QPrinter>
#include <functional>
#include <memory>

#include "output/DruckAbbrModell.h"

class QPrinter;
class QPushButton;

namespace kalvio {

class FensterWirt;

class DruckAbbrForm : public QDialog {
  Q_OBJECT

 public:
  // `drucker`: the printer of the printer set-up (null: none).
  DruckAbbrForm(Programm& programm, Buchhaltung& buchhaltung, std::function<QPrinter*()> drucker,
                QWidget* eltern = nullptr);

  // The preview before the job; false: the user does not want to print.
  // Replaceable for tests.
  std::function<bool(QPrinter& drucker)> vorschau;

  const DruckAbbrModell& Modell() const { return modell_; }
  DruckErgebnis Ergebnis() const { return ergebnis_; }

 protected:
  void showEvent(QShowEvent* ereignis) override;
  void closeEvent(QCloseEvent* ereignis) override;
  void keyPressEvent(QKeyEvent* ereignis) override;
  bool eventFilter(QObject* objekt, QEvent* ereignis) override;

 private:
  void Ausfuehren();
  void Anwenden();
  bool VorschauZeigen(QPrinter& drucker);
  // The printer of this job: the PDF file chosen for it, else the set-up's.
  QPrinter* JobDrucker() const;
  // Asks for the name of the PDF file the printout goes to; false when the
  // user cancels.
  bool PdfDateiWaehlen();

  Programm& programm_;
  std::function<QPrinter*()> drucker_;
  std::unique_ptr<QPrinter> pdf_;
  DruckAbbrModell modell_;
  QPushButton* abbrechen_ = nullptr;
  bool gestartet_ = false;
  bool fertig_ = false;
  DruckErgebnis ergebnis_ = DruckErgebnis::Fehlgeschlagen;
};

void DruckAbbrFormEintragen(FensterWirt& wirt, Programm& programm, Buchhaltung& buchhaltung);

}  // namespace kalvio
