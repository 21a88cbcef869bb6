/*
 * Builds the password definition window as a view over PassWDefModell. OK, Abort, Enter and Esc
 * each call the model and then Anwenden. Anwenden shows the model's current question in Label1,
 * empties the field when the model asks for it, and closes the frame once the model reports itself
 * closed. Otherwise it returns focus to the field.
 */
#include "store/ui/PassWDef_Form.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QVBoxLayout>

#include "frame/Fensternamen.h"
#include "frame/ui/FensterWirt.h"
#include "frame/ui/HilfeTastenFilter.h"

namespace kalvio {

PassWDef_Form::PassWDef_Form(Programm& programm, Buchhaltung& buchhaltung, QWidget* eltern)
    : QWidget(eltern), modell_(programm, buchhaltung) {
  setObjectName("PassWDef_Form");
  setWindowTitle(QString::fromStdString(modell_.caption));
  label1_ = new QLabel(this);
  label1_->setObjectName("Label1");
  label1_->setWordWrap(true);
  feld_ = new QLineEdit(this);
  feld_->setObjectName("PassWordField");
  feld_->setEchoMode(QLineEdit::Password);
  feld_->setStyleSheet("lineedit-password-character: 42");  // "*"
  auto* ok = new QPushButton("OK", this);
  ok->setObjectName("OK");
  auto* abort = new QPushButton(QString::fromStdString(modell_.abort), this);
  abort->setObjectName("Abort");

  auto* knoepfe = new QHBoxLayout;
  knoepfe->addStretch();
  knoepfe->addWidget(ok);
  knoepfe->addWidget(abort);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(label1_);
  layout->addWidget(feld_);
  layout->addLayout(knoepfe);

  connect(ok, &QPushButton::clicked, this, &PassWDef_Form::Ok);
  connect(abort, &QPushButton::clicked, this, &PassWDef_Form::Abort);
  // The filter goes on the window and on every child created above, so Enter and Esc reach Ok and
  // Abort whichever control has focus. Enter on a focused Abort button also goes to Ok.
  installEventFilter(this);
  for (QWidget* kind : findChildren<QWidget*>()) kind->installEventFilter(this);
  HilfeTastenFilter::Installieren(this, programm, HilfeKontextPasswort);
  setMinimumWidth(420);
  Anwenden();
  feld_->setFocus();
}

void PassWDef_Form::Ok() {
  // The field's text is read at the moment of the click or key.
  modell_.Ok(feld_->text().toStdString());
  Anwenden();
}

void PassWDef_Form::Abort() {
  modell_.Abort();
  Anwenden();
}

void PassWDef_Form::Anwenden() {
  label1_->setText(QString::fromStdString(modell_.frage));
  // The field is emptied between steps, for example before the password is typed a second time.
  if (modell_.FeldLeeren()) feld_->clear();
  // Before closing, the field is cleared so the typed password does not stay in the widget. The
  // MDI frame closes if there is one, otherwise the form itself.
  if (modell_.Geschlossen()) {
    feld_->clear();
    auto* unterfenster = qobject_cast<QMdiSubWindow*>(parentWidget());
    (unterfenster ? static_cast<QWidget*>(unterfenster) : this)->close();
    return;
  }
  // The field takes focus again for the next entry.
  feld_->setFocus();
}

bool PassWDef_Form::eventFilter(QObject* objekt, QEvent* ereignis) {
  if (ereignis->type() == QEvent::KeyPress) {
    const int taste = static_cast<QKeyEvent*>(ereignis)->key();
    if (taste == Qt::Key_Return || taste == Qt::Key_Enter) {
      // Enter and Esc are consumed, so no button or field handles them as well.
      Ok();
      return true;
    }
    if (taste == Qt::Key_Escape) {
      Abort();
      return true;
    }
  }
  return QWidget::eventFilter(objekt, ereignis);
}

// The factory holds `programm` and `buchhaltung` by reference, so both must outlive the
// registration.
void PassWDefFormEintragen(FensterWirt& wirt, Programm& programm, Buchhaltung& buchhaltung) {
  wirt.FensterEintragen(fensternamen::PassWDef_Form, [&programm, &buchhaltung](QWidget* eltern) {
    return new PassWDef_Form(programm, buchhaltung, eltern);
  });
}

}  // namespace kalvio
