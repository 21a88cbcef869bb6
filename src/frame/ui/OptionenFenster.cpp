/*
 * Builds a modal dialog from an OptionenModell: one group box per frame, each with the same number
 * of radio buttons, numbered from 1 across all frames. A click passes the option's number to the
 * model, then Anwenden reads every option's state back, so the model alone decides what is
 * checked. OK and Abbrechen both call Schliessen and accept.
 */
#include "frame/ui/OptionenFenster.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QKeyEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "frame/ui/HilfeTastenFilter.h"
#include "frame/ui/KnopfReihe.h"
#include "frame/ui/QtText.h"

namespace kalvio {

OptionenFenster::OptionenFenster(Programm& programm, std::unique_ptr<OptionenModell> modell, OptionenFensterArt art,
                                 QWidget* eltern)
    : QDialog(eltern, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::MSWindowsFixedSizeDialogHint),
      modell_(std::move(modell)),
      art_(art) {
  setModal(true);
  // Laden must run first: caption, frame count and all texts are read from the model afterwards.
  modell_->Laden();
  setWindowTitle(Q(modell_->caption));

  auto* layout = new QVBoxLayout(this);
  const int jeRahmen = modell_->OptionenJeRahmen();
  for (int r = 0; r < modell_->Rahmen(); ++r) {
    auto* frame = new QGroupBox(Q(modell_->frameText[static_cast<std::size_t>(r)]), this);
    frame->setObjectName(QString("Frame%1").arg(r + 1));
    auto* rahmen =
        new QBoxLayout(art.richtung == Qt::Horizontal ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom, frame);
    // One group per frame keeps the exclusivity within a frame, not across the dialog.
    auto* gruppe = new QButtonGroup(frame);
    for (int i = 0; i < jeRahmen; ++i) {
      // With 3 options per frame, the first option of the second frame (r 1, i 0) is number 4 and
      // takes optionText[3].
      const int n = r * jeRahmen + i + 1;
      auto* option = new QRadioButton(Q(modell_->optionText[static_cast<std::size_t>(n - 1)]), frame);
      option->setObjectName(QString("Option%1").arg(n));
      gruppe->addButton(option);
      rahmen->addWidget(option);
      optionen_.push_back(option);
      connect(option, &QRadioButton::clicked, this, [this, n] {
        modell_->OptionKlick(n);
        Anwenden();
      });
    }
    layout->addWidget(frame);
  }
  auto* knoepfe = new KnopfReihe(this);
  knoepfe->addStretch();
  auto* ok = knoepfe->Knopf("OK", Q(modell_->okText));
  auto* abbrechen = knoepfe->Knopf("Abbrechen", Q(modell_->abbrechenText));
  if (art.enterSchliesst) {
    // Auto-default only here: KnopfReihe turns it off for every button it makes.
    for (QPushButton* knopf : {ok, abbrechen}) knopf->setAutoDefault(true);
    ok->setDefault(true);
  }
  for (QPushButton* knopf : {ok, abbrechen}) {
    // Both buttons end alike, so the dialog result is always accepted through them.
    connect(knopf, &QPushButton::clicked, this, [this] {
      modell_->Schliessen();
      accept();
    });
  }
  layout->addLayout(knoepfe);
  layout->setSizeConstraint(QLayout::SetFixedSize);
  // Installed after all controls exist, since the filter reaches only the children present at that
  // moment.
  if (const auto kontext = modell_->HilfeKontext()) HilfeTastenFilter::Installieren(this, programm, *kontext);
  // Shows the model's state as loaded before any click.
  Anwenden();
}

void OptionenFenster::Anwenden() {
  for (int n = 1; n <= static_cast<int>(optionen_.size()); ++n) {
    QRadioButton* option = optionen_[static_cast<std::size_t>(n - 1)];
    if (modell_->Option(n)) {
      option->setChecked(true);
    } else if (option->isChecked()) {
      // A setting that selects none of its options shows them all empty.
      option->group()->setExclusive(false);
      option->setChecked(false);
      option->group()->setExclusive(true);
    }
  }
}

void OptionenFenster::keyPressEvent(QKeyEvent* ereignis) {
  const bool enter = ereignis->key() == Qt::Key_Return || ereignis->key() == Qt::Key_Enter;
  // In this mode Esc also goes through Schliessen and accept, like OK.
  if (art_.enterSchliesst && (enter || ereignis->key() == Qt::Key_Escape)) {
    modell_->Schliessen();
    accept();
    return;
  }
  if (enter) {
    // Enter is consumed: it selects the option or presses the button that has the focus.
    if (auto* knopf = qobject_cast<QAbstractButton*>(focusWidget())) knopf->click();
    return;
  }
  // Esc: Abbrechen; the choices made stay.
  QDialog::keyPressEvent(ereignis);
}

}  // namespace kalvio
