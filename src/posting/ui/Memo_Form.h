// The memo window Memo_Form: the memo text, the open-item box and the
// buttons OK, Abbrechen, Drucken and Löschen, modal over the window that
// opened it. Its logic is MemoModell.
#pragma once

#include <QDialog>

#include "posting/MemoModell.h"

class QCheckBox;
class QPlainTextEdit;
class QPushButton;

namespace kalvio {

class Memo_Form : public QDialog {
  Q_OBJECT

 public:
  Memo_Form(Programm& programm, Buchhaltung& buchhaltung, MemoAufruf aufruf, QWidget* eltern = nullptr);

  const MemoModell& Modell() const { return modell_; }

 public slots:
  void reject() override;

 protected:
  void keyPressEvent(QKeyEvent* ereignis) override;

 private:
  void Anwenden();
  void TextGeaendert();
  void Fertig();

  MemoModell modell_;
  QPlainTextEdit* text1_ = nullptr;
  QCheckBox* opBox_ = nullptr;
  QPushButton* ok_ = nullptr;
  QPushButton* drucken_ = nullptr;
  QPushButton* loeschen_ = nullptr;
  QString vorher_;  // the text as last taken
};

// Shows the memo window modally for one posting or account; the callers
// (posting window, account sheet, journal, search, planning, overviews)
// open it this way with what they hand over.
void MemoFormZeigen(Programm& programm, Buchhaltung& buchhaltung, MemoAufruf aufruf, QWidget* eltern);

}  // namespace kalvio
