/*
 * Runs the password entry at opening as a modal dialog over a PassWEntModell owned by the caller.
 * OK hands the typed text to the model and accepts only when it is right. Otherwise the field is
 * cleared for another try. Every way of cancelling ends in reject, which tells the model to abort
 * unless the password was already right. PassWEntAbfrage wraps this as a callback that shows the
 * dialog with exec and returns when it ends.
 */
#include "store/ui/PassWEnt_Form.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

#include "frame/ui/HilfeTastenFilter.h"
#include "store/PasswortDefinition.h"

namespace kalvio {

PassWEnt_Form::PassWEnt_Form(Programm& programm, PassWEntModell& modell, QWidget* eltern)
    : QDialog(eltern), modell_(modell) {
  setObjectName("PassWEnt_Form");
  setWindowTitle(QString::fromStdString(modell_.caption));
  setModal(true);
  auto* label1 = new QLabel(QString::fromStdString(modell_.frage), this);
  label1->setObjectName("Label1");
  feld_ = new QLineEdit(this);
  feld_->setObjectName("PassField");
  feld_->setEchoMode(QLineEdit::Password);
  feld_->setStyleSheet("lineedit-password-character: 42");  // "*"
  auto* ok = new QPushButton("OK", this);
  ok->setObjectName("OK");
  ok->setDefault(true);  // Enter anywhere
  auto* abort = new QPushButton(QString::fromStdString(modell_.abort), this);
  abort->setObjectName("Abort");
  // Abort is not auto-default, so Enter still goes to OK while Abort has focus.
  abort->setAutoDefault(false);

  auto* knoepfe = new QHBoxLayout;
  knoepfe->addStretch();
  knoepfe->addWidget(ok);
  knoepfe->addWidget(abort);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(label1);
  layout->addWidget(feld_);
  layout->addLayout(knoepfe);
  setMinimumWidth(360);

  connect(ok, &QPushButton::clicked, this, &PassWEnt_Form::Ok);
  connect(abort, &QPushButton::clicked, this, &PassWEnt_Form::reject);
  HilfeTastenFilter::Installieren(this, programm, HilfeKontextPasswort);
  feld_->clear();
  feld_->setFocus();
}

void PassWEnt_Form::Ok() {
  // The field is cleared whether or not the password was right, so no typed password stays in it.
  const bool richtig = modell_.Ok(feld_->text().toStdString());
  feld_->clear();
  if (richtig) {
    accept();
  } else {
    // Back from the message box: the field takes the next try.
    activateWindow();
    feld_->setFocus();
  }
}

void PassWEnt_Form::reject() {
  // Esc, Abort and the frame's close button abandon the opening.
  if (!modell_.Richtig()) modell_.Abort();
  QDialog::reject();
}

PasswortAbfrage PassWEntAbfrage(Programm& programm, QWidget* eltern) {
  // QPointer turns a parent destroyed before the callback runs into null. The dialog is then shown
  // without a parent instead of over a dangling pointer.
  QPointer<QWidget> ueber(eltern);
  return [&programm, ueber](PassWEntModell& modell) {
    PassWEnt_Form fenster(programm, modell, ueber.data());
    // exec blocks until accept or reject ends the dialog.
    fenster.exec();
  };
}

}  // namespace kalvio
