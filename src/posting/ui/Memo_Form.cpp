/*
 * Shows the modal memo dialog over a MemoModell. Every edit in the text box passes through the
 * model, and the buttons and check box call model actions and then refresh their checked and
 * enabled states from it. OK and Löschen close the dialog only once the model reports it closed;
 * Abbrechen and Esc call the model's Abbrechen unless it is already closed. MemoFormZeigen runs
 * the dialog on the stack and returns when it closes.
 */
#include "posting/ui/Memo_Form.h"

#include <algorithm>

#include <QCheckBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTextCursor>
#include <QVBoxLayout>

#include "frame/ui/HilfeTastenFilter.h"
#include "frame/ui/QtText.h"

namespace kalvio {
namespace {

constexpr int HilfeKontextMemo = 0;

QPushButton* Knopf(const std::string& text, const char* name, QWidget* eltern) {
  auto* knopf = new QPushButton(Q(text), eltern);
  knopf->setObjectName(QString::fromUtf8(name));
  knopf->setAutoDefault(false);
  return knopf;
}

}  // namespace

Memo_Form::Memo_Form(Programm& programm, Buchhaltung& buchhaltung, MemoAufruf aufruf, QWidget* eltern)
    : QDialog(eltern, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::MSWindowsFixedSizeDialogHint),
      modell_(programm, buchhaltung, std::move(aufruf)) {
  setObjectName("Memo_Form");
  setModal(true);
  modell_.Laden();
  setWindowTitle(Q(modell_.caption));

  text1_ = new QPlainTextEdit(this);
  text1_->setObjectName("Text1");
  text1_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  // Tab moves the focus instead of inserting a tab character.
  text1_->setTabChangesFocus(true);
  QFont schrift = text1_->font();
  schrift.setBold(false);
  text1_->setFont(schrift);
  text1_->setPlainText(Q(modell_.Text()));
  // vorher_ starts as the loaded text; TextGeaendert compares each edit against it.
  vorher_ = text1_->toPlainText();
  text1_->setMinimumSize(text1_->fontMetrics().horizontalAdvance(QString(60, QChar('x'))),
                         text1_->fontMetrics().lineSpacing() * 10);

  ok_ = Knopf(modell_.okText, "OK", this);
  // Enter is handled in keyPressEvent as well, so that it still reaches OK when the focus is
  // outside Text1.
  ok_->setDefault(true);
  auto* abbrechen = Knopf(modell_.abbrechenText, "Abbrechen", this);
  drucken_ = Knopf(modell_.druckenText, "Drucken", this);
  loeschen_ = Knopf(modell_.loeschenText, "Löschen", this);
  opBox_ = new QCheckBox(Q(modell_.opBoxText), this);
  opBox_->setObjectName("OPBox");
  opBox_->setVisible(modell_.OpBoxSichtbar());

  auto* knoepfe = new QHBoxLayout;
  knoepfe->addWidget(opBox_);
  knoepfe->addStretch();
  for (QPushButton* knopf : {ok_, abbrechen, drucken_, loeschen_}) knoepfe->addWidget(knopf);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(text1_, 1);
  layout->addLayout(knoepfe);
  layout->setSizeConstraint(QLayout::SetFixedSize);

  connect(text1_, &QPlainTextEdit::textChanged, this, &Memo_Form::TextGeaendert);
  connect(opBox_, &QCheckBox::clicked, this, [this](bool an) {
    modell_.OpBoxKlick(an);
    Anwenden();
  });
  connect(ok_, &QPushButton::clicked, this, [this] {
    modell_.Ok();
    Fertig();
  });
  connect(loeschen_, &QPushButton::clicked, this, [this] {
    modell_.Loeschen();
    Fertig();
  });
  connect(drucken_, &QPushButton::clicked, this, [this] { modell_.Drucken(); });
  connect(abbrechen, &QPushButton::clicked, this, &Memo_Form::reject);
  HilfeTastenFilter::Installieren(this, programm, HilfeKontextMemo);

  Anwenden();
  text1_->moveCursor(QTextCursor::End);
  text1_->setFocus();
}

void Memo_Form::Anwenden() {
  opBox_->setChecked(modell_.OpBox());
  ok_->setEnabled(modell_.OkAktiv());
  drucken_->setEnabled(modell_.DruckenAktiv());
  loeschen_->setEnabled(modell_.LoeschenAktiv());
}

void Memo_Form::TextGeaendert() {
  const QString getippt = text1_->toPlainText();
  // The model returns the text it keeps, which may be shorter than what was typed.
  QString behalten = Q(modell_.TextAendern(getippt.toStdString()));
  if (behalten != getippt) {
    // Past the 500 stored characters: what was added at the end is cut,
    // a change inside the text is not taken.
    const int stelle = text1_->textCursor().position() - int(getippt.size() - vorher_.size());
    // A kept text that does not begin with the previous one means the edit was inside, so the
    // previous text is restored through the model.
    if (!behalten.startsWith(vorher_)) behalten = Q(modell_.TextAendern(vorher_.toStdString()));
    // Blocking signals keeps setPlainText from re-entering TextGeaendert.
    const QSignalBlocker sperre(text1_);
    text1_->setPlainText(behalten);
    QTextCursor cursor = text1_->textCursor();
    cursor.setPosition(std::clamp(stelle, 0, int(behalten.size())));
    text1_->setTextCursor(cursor);
  }
  vorher_ = behalten;
  // The button states are refreshed after every edit because OK, Drucken and Löschen depend on the
  // text.
  Anwenden();
}

void Memo_Form::Fertig() {
  // If the model stays open, the dialog stays open too.
  if (modell_.Geschlossen()) accept();
}

void Memo_Form::reject() {
  // Abbrechen and Esc.
  if (!modell_.Geschlossen()) modell_.Abbrechen();
  QDialog::reject();
}

void Memo_Form::keyPressEvent(QKeyEvent* ereignis) {
  // Enter presses OK unless Text1 has it (a new line there).
  if ((ereignis->key() == Qt::Key_Return || ereignis->key() == Qt::Key_Enter) && focusWidget() != text1_) {
    // If OK is disabled, Enter does nothing.
    if (ok_->isEnabled()) ok_->click();
    return;
  }
  QDialog::keyPressEvent(ereignis);
}

void MemoFormZeigen(Programm& programm, Buchhaltung& buchhaltung, MemoAufruf aufruf, QWidget* eltern) {
  // The dialog lives on the stack; exec blocks until it closes.
  Memo_Form fenster(programm, buchhaltung, std::move(aufruf), eltern);
  fenster.exec();
}

}  // namespace kalvio
