#include "views/ui/KtoblattMode_Form.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "frame/Fensternamen.h"
#include "frame/ui/FensterWirt.h"
#include "frame/ui/QtText.h"

namespace kalvio {

KtoblattMode_Form::KtoblattMode_Form(Programm& programm, Buchhaltung& buchhaltung, QWidget* eltern)
    : QDialog(eltern, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::MSWindowsFixedSizeDialogHint),
      modell_(programm, buchhaltung) {
  setObjectName("KtoblattMode_Form");
  setModal(true);
  modell_.Laden();
  setWindowTitle(Q(modell_.caption));

  auto* layout = new QVBoxLayout(this);
  auto* frame = new QGroupBox(Q(modell_.frameText), this);
  frame->setObjectName("Frame1");
  auto* rahmen = new QVBoxLayout(frame);
  auto* gruppe = new QButtonGroup(frame);
  const std::string* texte[] = {&modell_.option1Text, &modell_.option2Text};
  for (int n = 1; n <= 2; ++n) {
    auto* option = new QRadioButton(Q(*texte[n - 1]), frame);
    option->setObjectName(QString("Option%1").arg(n));
    gruppe->addButton(option);
    rahmen->addWidget(option);
    optionen_[static_cast<std::size_t>(n - 1)] = option;
    connect(option, &QRadioButton::clicked, this, [this, n] {
      modell_.OptionKlick(n);
      Anwenden();
    });
  }
  layout->addWidget(frame);
  auto* ok = new QPushButton(Q(modell_.okText), this);
  ok->setObjectName("OK");
  ok->setDefault(true);
  auto* abbrechen = new QPushButton(Q(modell_.abbrechenText), this);
  abbrechen->setObjectName("Abbrechen");
  for (QPushButton* knopf : {ok, abbrechen}) {
    connect(knopf, &QPushButton::clicked, this, [this] {
      modell_.Schliessen();
      accept();
    });
  }
  auto* knoepfe = new QHBoxLayout;
  knoepfe->addStretch();
  knoepfe->addWidget(ok);
  knoepfe->addWidget(abbrechen);
  layout->addLayout(knoepfe);
  layout->setSizeConstraint(QLayout::SetFixedSize);
  Anwenden();
}

void KtoblattMode_Form::Anwenden() {
  for (int n = 1; n <= 2; ++n) {
    QRadioButton* option = optionen_[static_cast<std::size_t>(n - 1)];
    if (modell_.Option(n)) {
      option->setChecked(true);
    } else if (option->isChecked()) {
      // A value that selects neither shows both empty.
      option->group()->setExclusive(false);
      option->setChecked(false);
      option->group()->setExclusive(true);
    }
  }
}

void KtoblattMode_Form::keyPressEvent(QKeyEvent* ereignis) {
  // Enter presses OK, Escape Abbrechen; both only close the window.
  if (ereignis->key() == Qt::Key_Return || ereignis->key() == Qt::Key_Enter || ereignis->key() == Qt::Key_Escape) {
    modell_.Schliessen();
    accept();
    return;
  }
  QDialog::keyPressEvent(ereignis);
}

void KtoblattModeFormEintragen(FensterWirt& wirt, Programm& programm, Buchhaltung& buchhaltung) {
  wirt.FensterEintragen(fensternamen::KtoblattMode_Form, [&programm, &buchhaltung](QWidget* eltern) {
    return new KtoblattMode_Form(programm, buchhaltung, eltern);
  });
}

}  // namespace kalvio
