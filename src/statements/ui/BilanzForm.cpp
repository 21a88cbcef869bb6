/*
 * The Qt windows BilanzForm and BilanzUSA share this class and differ only in the Bilanzart that
 * picks their name and their model's kind. The class adds a key date field and a foreign-currency
 * box to the shared controls of BilanzfensterForm. Every user event reaches BilanzModell through
 * Ausfuehren, and AuswahlAnwenden copies the model's key date, box visibility and check back into
 * the widgets.
 */
#include "statements/ui/BilanzForm.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "frame/Fensternamen.h"
#include "frame/ui/Eingabefeld.h"
#include "frame/ui/FensterWirt.h"
#include "frame/ui/QtText.h"
#include "frame/ui/Twips.h"
#include "statements/Textnummern.h"

namespace kalvio {

// Base classes are built before members, so the base receives modell_ before it is constructed; it
// must not use it before Bauen.
BilanzForm::BilanzForm(Programm& programm, Buchhaltung& buchhaltung, Bilanzart art, QWidget* eltern)
    : BilanzfensterForm(programm, modell_,
                        art == Bilanzart::Einspaltig ? fensternamen::BilanzUSA : fensternamen::BilanzForm, eltern),
      modell_(programm, buchhaltung, art) {
  // Laden runs first because the widgets below read the model's label and texts.
  modell_.Laden();

  auto* auswahl = new QVBoxLayout;
  auto* zeile = new QHBoxLayout;
  stichtagLabel_ = new QLabel(Q(modell_.stichtagLabel), this);
  stichtagLabel_->setObjectName("StichtagLabel");
  stichtag_ = new QLineEdit(this);
  stichtag_->setObjectName("BilanzStichTag");
  stichtag_->setMaxLength(5);
  // The field is 900 twips wide.
  stichtag_->setFixedWidth(PixelBreite(this, 900));
  stichtagLabel_->setBuddy(stichtag_);
  // Each typed text goes to StichtagAendern, and the window is then refreshed through Anwenden.
  EingabeFiltern(
      stichtag_, [this](const std::string& getippt) { return modell_.StichtagAendern(getippt); },
      [this] { Anwenden(); });
  zeile->addWidget(stichtagLabel_);
  zeile->addWidget(stichtag_);
  auswahl->addLayout(zeile);
  fremd_ = new QCheckBox(Q(modell_.Text(TextFremdwaehrungenAnzeigen)), this);
  fremd_->setObjectName("chkboxFremd");
  // clicked fires only on user clicks, not on setChecked from AuswahlAnwenden.
  connect(fremd_, &QCheckBox::clicked, this, [this](bool an) { Ausfuehren([&] { modell_.FremdKlick(an); }); });
  auswahl->addWidget(fremd_);
  auswahl->addStretch();

  // The window is 9350 twips wide, with no fixed grid rows.
  Bauen({TextBilanzZusammenfassen, TextBilanzKontoblatt, TextBilanzDrucken}, auswahl, 9350);
  stichtag_->setFocus();
}

void BilanzForm::AuswahlAnwenden() {
  FeldZeigen(stichtag_, modell_.Stichtag());
  fremd_->setVisible(modell_.FremdSichtbar());
  // The blocker keeps the box from emitting signals while the model's state is shown.
  const QSignalBlocker sperre(fremd_);
  fremd_->setChecked(modell_.Fremd());
}

QWidget* BilanzForm::AuswahlWidget(BilanzSteuerung steuerung) const {
  return steuerung == BilanzSteuerung::Stichtag ? stichtag_ : nullptr;
}

bool BilanzForm::AuswahlEnter(BilanzSteuerung steuerung) {
  // For any other control this returns false, so Enter falls through to OK.
  if (steuerung != BilanzSteuerung::Stichtag) return false;
  Ausfuehren([this] { modell_.StichtagEnter(); });
  return true;
}

void BilanzFormEintragen(FensterWirt& wirt, Programm& programm, Buchhaltung& buchhaltung) {
  // Both kinds are registered. The factories hold references to programm and buchhaltung, which
  // must outlive the registrations; art is copied.
  for (const Bilanzart art : {Bilanzart::Zweispaltig, Bilanzart::Einspaltig}) {
    wirt.FensterEintragen(
        art == Bilanzart::Einspaltig ? fensternamen::BilanzUSA : fensternamen::BilanzForm,
        [&programm, &buchhaltung, art](QWidget* eltern) { return new BilanzForm(programm, buchhaltung, art, eltern); });
  }
}

}  // namespace kalvio
