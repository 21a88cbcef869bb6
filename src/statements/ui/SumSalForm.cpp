/*
 * SumSalForm is the Qt trial balance window: a month combo box beside the shared controls of
 * BilanzfensterForm, with its logic in SumSalModell. Choosing a month calls MonatWaehlen through
 * Ausfuehren, and AuswahlAnwenden puts the model's month back into the list without raising a
 * signal.
 */
#include "statements/ui/SumSalForm.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "frame/Fensternamen.h"
#include "frame/ui/FensterWirt.h"
#include "frame/ui/QtText.h"
#include "statements/Textnummern.h"

namespace kalvio {

// As in BilanzForm, modell_ is built after the base, which uses it only from Bauen on.
SumSalForm::SumSalForm(Programm& programm, Buchhaltung& buchhaltung, QWidget* eltern)
    : BilanzfensterForm(programm, modell_, fensternamen::SumSalForm, eltern), modell_(programm, buchhaltung) {
  modell_.Laden();

  auto* auswahl = new QVBoxLayout;
  auto* zeile = new QHBoxLayout;
  auto* label = new QLabel(Q(modell_.Text(TextSumSalMonat)), this);
  label->setObjectName("Label1");
  monatsliste_ = new QComboBox(this);
  monatsliste_->setObjectName("Monatsliste");
  // The items follow monatsliste, so a list position is always the month minus one, which is what
  // MonatWaehlen expects.
  for (const std::string& name : modell_.monatsliste) monatsliste_->addItem(Q(name));
  label->setBuddy(monatsliste_);
  // activated fires only on a user choice, not on setCurrentIndex.
  connect(monatsliste_, &QComboBox::activated, this,
          [this](int position) { Ausfuehren([&] { modell_.MonatWaehlen(position); }); });
  zeile->addWidget(label);
  zeile->addWidget(monatsliste_);
  auswahl->addLayout(zeile);
  auswahl->addStretch();

  // As wide as the screen: the ten columns need it. The debit and credit
  // titles of the grid's first row stay under the column titles.
  Bauen({TextSumSalZusammenfassen, TextSumSalKontoblatt, TextSumSalDrucken}, auswahl, 0, 1);
  monatsliste_->setFocus();
}

void SumSalForm::AuswahlAnwenden() {
  const QSignalBlocker sperre(monatsliste_);
  // Month 1 becomes index 0; a month of 0 gives index -1, which leaves no item selected.
  monatsliste_->setCurrentIndex(modell_.Monat() - 1);
}

QWidget* SumSalForm::AuswahlWidget(BilanzSteuerung steuerung) const {
  // Only the month list maps to a widget, so other choices give no focus target.
  return steuerung == BilanzSteuerung::Monatsliste ? monatsliste_ : nullptr;
}

void SumSalFormEintragen(FensterWirt& wirt, Programm& programm, Buchhaltung& buchhaltung) {
  // The factory holds references to programm and buchhaltung, which must outlive the registration.
  wirt.FensterEintragen(fensternamen::SumSalForm, [&programm, &buchhaltung](QWidget* eltern) {
    return new SumSalForm(programm, buchhaltung, eltern);
  });
}

}  // namespace kalvio
