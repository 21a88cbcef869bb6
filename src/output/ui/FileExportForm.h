// The export window FileExportForm: the column separator in Frame1 (with the
// user's own in BenutzerSeparator), the quotation-mark box, the character
// set in Frame2, OK, Hilfe and Zurück; modal. Its logic is FileExportModell.
#pragma once

#include <QDialog>

#include "output/FileExportModell.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace kalvio {

class FensterWirt;

class FileExportForm : public QDialog {
  Q_OBJECT

 public:
  FileExportForm(Programm& programm, Buchhaltung& buchhaltung, QWidget* eltern = nullptr);

  const FileExportModell& Modell() const { return modell_; }

  // The journal's import format has written its file on activation and
  // closed the window: then nothing shows.
  int exec() override;

 public slots:
  // Esc and closing the window: Zurück.
  void reject() override;

 protected:
  void keyPressEvent(QKeyEvent* ereignis) override;

 private:
  void Anwenden();
  void Ok();

  FileExportModell modell_;
  QRadioButton *tab_ = nullptr, *komma_ = nullptr, *space_ = nullptr, *semikolon_ = nullptr, *custom_ = nullptr;
  QLabel* label2_ = nullptr;
  QLineEdit* benutzerSeparator_ = nullptr;
  QCheckBox* anfZeichBox_ = nullptr;
  QRadioButton *ansi_ = nullptr, *dos_ = nullptr;
  QCheckBox* expToSpread_ = nullptr;
  QLabel* label3_ = nullptr;
  QPushButton* ok_ = nullptr;
};

// Registers the window as "FileExportForm" for the session's open accounting
// (the export menu entries, the account sheet dialog and the journal).
void FileExportFormEintragen(FensterWirt& wirt, Programm& programm, Buchhaltung& buchhaltung);

}  // namespace kalvio
