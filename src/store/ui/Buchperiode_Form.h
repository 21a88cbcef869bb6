// The period window Buchperiode_Form: name, first and last day, header line
// and strict rules of a new accounting, of the open one, or of the next
// period in a carry-forward. A modal dialog over the main window; its logic
// is BuchperiodeModell.
#pragma once

#include <QDialog>

#include "store/BuchperiodeModell.h"

class QCheckBox;
class QLabel;
class QLineEdit;

namespace kalvio {

class FensterWirt;
class Buchhaltung;
class Sitzung;

class Buchperiode_Form : public QDialog {
  Q_OBJECT

 public:
  // Without a password entry in `haken` the window asks with its own.
  Buchperiode_Form(Programm& programm, Buchhaltung& buchhaltung, BuchperiodeHaken haken = {},
                   QWidget* eltern = nullptr);

 public slots:
  void reject() override;

 protected:
  bool eventFilter(QObject* objekt, QEvent* ereignis) override;

 private:
  void Ok();
  void Anwenden();
  // The header line stops where it would be wider than 9440 twips.
  void DetailGeaendert(const QString& text);

  BuchperiodeModell modell_;
  QLineEdit* buchName_ = nullptr;
  QLineEdit* startDatum_ = nullptr;
  QLineEdit* endDatum_ = nullptr;
  QLineEdit* detail_ = nullptr;
  QCheckBox* check1_ = nullptr;
  QLabel* label8_ = nullptr;
  QString detailVorher_;
};

// Registers the window as "Buchperiode_Form" for the open accounting of
// `sitzung` (menu entries Datei_Neu, Struktur_Buchper, Uebertrag_Uebertrag
// and the list of accountings' NeueBuch_Button). It takes the periodic
// postings and the menu update from the session's hooks when it opens; a
// new accounting that replaces the open one forgets it through the session.
void BuchperiodeFormEintragen(FensterWirt& wirt, Programm& programm, Sitzung& sitzung);

}  // namespace kalvio
