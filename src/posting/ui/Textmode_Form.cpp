#include "posting/ui/Textmode_Form.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "frame/Fensternamen.h"
#include "frame/ui/FensterWirt.h"
#include "frame/ui/HilfeTastenFilter.h"
#include "frame/ui/QtText.h"

namespace kalvio {

Textmode_Form::Textmode_Form(Programm& programm, Buchhaltung& buchhaltung, QWidget* eltern)
    : QDialog(eltern, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::MSWindowsFixedSizeDialogHint),
      modell_(programm, buchhaltung) {
  setObjectName("Textmode_Form");
  setModal(true);
  modell_.Laden();
  setWindowTitle(Q(modell_.caption));

  auto* layout = new QVBoxLayout(this);
  for (int gruppe = 0; gruppe < 3; ++gruppe) {
    auto* frame = new QGroupBox(Q(modell_.frameText[gruppe]), this);
    frame->setObjectName(QString("Frame%1").arg(gruppe + 1));
    auto* rahmen = new QHBoxLayout(frame);
    // Two buttons of a group; neither is selected for a value other than 0 or 1.
    auto* zwei = new QButtonGroup(frame);
    for (int i = 0; i < 2; ++i) {
      const int n = gruppe * 2 + i + 1;
      auto* option = new QRadioButton(Q(modell_.optionText[n - 1]), frame);
      option->setObjectName(QString("Option%1").arg(n));
      zwei->addButton(option);
      rahmen->addWidget(option);
      optionen_[n - 1] = option;
      connect(option, &QRadioButton::clicked, this, [this, n] {
        modell_.OptionKlick(n);
        Anwenden();
      });
    }
    layout->addWidget(frame);
  }
  auto* ok = new QPushButton(Q(modell_.okText), this);
  ok->setObjectName("OK");
  auto* abbrechen = new QPushButton(Q(modell_.abbrechenText), this);
  abbrechen->setObjectName("Abbrechen");
  for (QPushButton* knopf : {ok, abbrechen}) {
    knopf->setAutoDefault(false);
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
  HilfeTastenFilter::Installieren(this, programm, HilfeKontextTextmode);
  Anwenden();
}

void Textmode_Form::Anwenden() {
  for (int n = 1; n <= 6; ++n) {
    QRadioButton* option = optionen_[n - 1];
    QButtonGroup* gruppe = option->group();
    // A group whose value selects neither shows both empty.
    if (!modell_.Option(n) && option->isChecked()) {
      gruppe->setExclusive(false);
      option->setChecked(false);
      gruppe->setExclusive(true);
    } else if (modell_.Option(n)) {
      option->setChecked(true);
    }
  }
}

void Textmode_Form::keyPressEvent(QKeyEvent* ereignis) {
  if (ereignis->key() == Qt::Key_Return || ereignis->key() == Qt::Key_Enter) {
    // Enter is consumed: it selects the option or presses the button that has the focus.
    if (auto* knopf = qobject_cast<QAbstractButton*>(focusWidget())) knopf->click();
    return;
  }
  // Esc: Abbrechen; the choices made stay.
  QDialog::keyPressEvent(ereignis);
}

void TextmodeFormEintragen(FensterWirt& wirt, Programm& programm, Buchhaltung& buchhaltung) {
  wirt.FensterEintragen(fensternamen::Textmode_Form, [&programm, &buchhaltung](QWidget* eltern) {
    return new Textmode_Form(programm, buchhaltung, eltern);
  });
}

}  // namespace kalvio
