// The definition window of automatic tax and discount postings
// AutoBuDef_Form: a modal dialog over the list of templates for one template
// line; its logic is AutoBuDefModell.
#pragma once

#include <QDialog>

#include "posting/AutoBuDefModell.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace kalvio {

class FensterWirt;

class AutoBuDef_Form : public QDialog {
  Q_OBJECT

 public:
  AutoBuDef_Form(Programm& programm, Buchhaltung& buchhaltung, int vorlage, QWidget* eltern = nullptr);
  ~AutoBuDef_Form() override;

 public slots:
  void reject() override;

 private:
  void Ok();
  // Shows the model: options, check boxes, prompts and fields.
  void Anwenden();
  void TasteVerlassen();

  Programm& programm_;
  AutoBuDefModell modell_;
  QRadioButton* vorsteuer_ = nullptr;
  QRadioButton* mwSt_ = nullptr;
  QRadioButton* gewSkonti_ = nullptr;
  QRadioButton* erhSkonti_ = nullptr;
  QRadioButton* benutzer_ = nullptr;
  QCheckBox* stBasis_ = nullptr;
  QCheckBox* skBasis_ = nullptr;
  QCheckBox* benutzerBasis_ = nullptr;
  QLabel* kontobezeichnung_ = nullptr;
  QLabel* satzbezeichnung_ = nullptr;
  QLabel* label1_ = nullptr;
  QLineEdit* kontonummer_ = nullptr;
  QLineEdit* prozentsatz_ = nullptr;
  QLineEdit* textZusatz_ = nullptr;
  QComboBox* tastenfeld_ = nullptr;
};

// Registers the window as "AutoBuDef_Form" for the session's open
// accounting; it works on the template line in Ausgabewerte::vorlagenZeile
// (set by the list of templates before it opens the window).
void AutoBuDefFormEintragen(FensterWirt& wirt, Programm& programm, Buchhaltung& buchhaltung);

}  // namespace kalvio
