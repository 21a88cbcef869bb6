/*
 * BilanzfensterForm is the shared Qt dialog of the statement windows. Bauen lays out the level
 * options, the summary box, the buttons and a RasterAnsicht bound to the model's grid, and
 * connects each of them so that a model event runs and Anwenden follows. Anwenden is the only way
 * the model's state reaches the widgets, and the subclass shows its own control through
 * AuswahlAnwenden. The focus is tracked in angewandterFokus_, so the model moves it only when its
 * wish changes.
 */
#include "statements/ui/BilanzfensterForm.h"

#include <QApplication>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "frame/Textnummern.h"
#include "frame/ui/FensterGroesse.h"
#include "frame/ui/HilfeTastenFilter.h"
#include "frame/ui/KnopfReihe.h"
#include "frame/ui/QtText.h"
#include "frame/ui/StufenWahl.h"
#include "frame/ui/Twips.h"
#include "output/Textnummern.h"
#include "statements/Textnummern.h"
#include "views/ui/RasterAnsicht.h"

namespace kalvio {
namespace {

// The button's signals are blocked so that showing the state does not come back as a user event.
void Haken(QAbstractButton* knopf, bool an) {
  const QSignalBlocker sperre(knopf);
  knopf->setChecked(an);
}

}  // namespace

BilanzfensterForm::BilanzfensterForm(Programm& programm, Bilanzfenster& modell, const char* name, QWidget* eltern)
    : QDialog(eltern, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                          Qt::WindowMaximizeButtonHint),
      programm_(programm),
      modell_(modell) {
  setObjectName(QString::fromUtf8(name));
  // The dialog is modal: the windows below it take no input while it is open.
  setModal(true);
}

BilanzfensterForm::~BilanzfensterForm() {
  // The grid is unbound so it no longer refers to the model's rows when they are destroyed.
  if (grid_) grid_->Binden(nullptr);
}

void BilanzfensterForm::Bauen(const Beschriftung& texte, QLayout* auswahl, int breite, int kopfzeilen) {
  auto* layout = new QVBoxLayout(this);
  auto* oben = new QHBoxLayout;
  auto* links = new QVBoxLayout;
  // The level texts are consecutive: level 1 uses TextStufe1 and level 4 uses TextStufe1 + 3.
  const StufenWahl stufen = StufenWahlBauen(
      this, Q(modell_.Text(TextDetaillierungsgrad)),
      [this](int stufe) { return Q(modell_.Text(TextStufe1 + stufe - 1)); },
      [this](int stufe) { Ausfuehren([&] { modell_.StufeWaehlen(stufe); }); });
  // The four level buttons are kept in level order; Anwenden uses index stufe - 1.
  stufen_ = stufen.knoepfe;
  links->addWidget(stufen.rahmen);
  zusfassBox_ = new QCheckBox(Q(modell_.Text(texte.zusfassBox)), this);
  zusfassBox_->setObjectName("ZusfassBox");
  connect(zusfassBox_, &QCheckBox::clicked, this, [this](bool an) { Ausfuehren([&] { modell_.ZusfassKlick(an); }); });
  links->addWidget(zusfassBox_);
  oben->addLayout(links);
  oben->addSpacing(PixelBreite(this, 300));
  oben->addLayout(auswahl);
  oben->addStretch();
  layout->addLayout(oben);

  auto* knoepfe = new KnopfReihe(this);
  ok_ = knoepfe->Knopf("OKButton", "OK");
  kontoblatt_ = knoepfe->Knopf("KontoblattCtrl", Q(modell_.Text(texte.kontoblatt)));
  drucken_ = knoepfe->Knopf("DruckenButton", Q(modell_.Text(texte.drucken)));
  auto* hilfe = knoepfe->Knopf("Hilfe", Q(modell_.Text(TextHilfe)));
  auto* zurueck = knoepfe->Knopf("Zurück", Q(modell_.Text(TextSchliessen)));
  knoepfe->addStretch();
  layout->addLayout(knoepfe);
  connect(ok_, &QPushButton::clicked, this, [this] { Ausfuehren([this] { modell_.Ok(); }); });
  connect(kontoblatt_, &QPushButton::clicked, this, [this] { Ausfuehren([this] { modell_.KontoblattKlick(); }); });
  connect(drucken_, &QPushButton::clicked, this, [this] { Ausfuehren([this] { modell_.Drucken(); }); });
  // Help does not go through Ausfuehren, so it triggers no refresh.
  connect(hilfe, &QPushButton::clicked, this, [this] { modell_.Hilfe(); });
  // Zurück goes through reject, which ends the model with Quit.
  connect(zurueck, &QPushButton::clicked, this, &BilanzfensterForm::reject);

  grid_ = new RasterAnsicht(this);
  // The grid shows modell_.raster directly; the destructor undoes this binding.
  grid_->Binden(&modell_.raster);
  grid_->FesteZeilen(kopfzeilen);
  // The grid takes the height once it shows; before, the options keep their
  // own size and the space stays below them.
  layout->addWidget(grid_, 1000);
  layout->addStretch(1);
  // Only the row of a click reaches the model; the column is ignored.
  connect(grid_, &RasterAnsicht::geklickt, this, [this](int zeile, int) { Ausfuehren([&] { modell_.Klick(zeile); }); });
  connect(grid_, &RasterAnsicht::doppelklick, this,
          [this](int zeile, int) { Ausfuehren([&] { modell_.Doppelklick(zeile); }); });
  // The model moves the focus only when it says so: where the user put it
  // counts as where it is.
  connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* neu) {
    if (neu && isAncestorOf(neu)) angewandterFokus_ = SteuerungVon(neu);
  });
  // The help context is chosen once, from the output target at build time.
  HilfeTastenFilter::Installieren(
      this, programm_, programm_.ausgabe.ausgabeZiel == AufBildschirm ? HilfeKontextBilanz : HilfeKontextBilanzDrucken);

  RasterFensterPlatzieren(this, grid_, breite);
  // The column widths are remembered under the window's name, so each window keeps its own.
  grid_->SpaltenMerken(objectName());
  FensterGroesseMerken(this);
  // The first Anwenden shows the model's starting state.
  Anwenden();
}

BilanzSteuerung BilanzfensterForm::SteuerungVon(const QWidget* w) const {
  if (w == ok_) return BilanzSteuerung::Ok;
  if (w == grid_) return BilanzSteuerung::Raster;
  // The w check is needed because AuswahlWidget returns nullptr for a control the window lacks,
  // and a null w must give Keins.
  for (BilanzSteuerung s : {BilanzSteuerung::Stichtag, BilanzSteuerung::Monatsliste})
    if (w && w == AuswahlWidget(s)) return s;
  return BilanzSteuerung::Keins;
}

QWidget* BilanzfensterForm::WidgetVon(BilanzSteuerung steuerung) const {
  switch (steuerung) {
    case BilanzSteuerung::Ok: return ok_;
    case BilanzSteuerung::Raster: return grid_;
    // This can be nullptr when the window has no such control.
    default: return AuswahlWidget(steuerung);
  }
}

void BilanzfensterForm::Anwenden() {
  setWindowTitle(Q(modell_.caption));
  for (int stufe = 1; stufe <= 4; ++stufe) {
    QRadioButton* knopf = stufen_[static_cast<std::size_t>(stufe - 1)];
    knopf->setEnabled(modell_.StufeAktiv(stufe));
    Haken(knopf, modell_.Stufe() == stufe);
  }
  zusfassBox_->setEnabled(modell_.ZusfassAktiv());
  Haken(zusfassBox_, modell_.Zusammenfassen());
  AuswahlAnwenden();
  ok_->setEnabled(modell_.OkAktiv());
  kontoblatt_->setEnabled(modell_.KontoblattAktiv());
  drucken_->setEnabled(modell_.DruckenAktiv());
  grid_->setVisible(modell_.RasterSichtbar());
  grid_->Anwenden();
  // The focus is set only when the model's wish differs from the last one applied or from where
  // the user put it. The target widget must also be visible and enabled.
  if (modell_.Fokus() != angewandterFokus_) {
    angewandterFokus_ = modell_.Fokus();
    if (QWidget* w = WidgetVon(angewandterFokus_); w && w->isVisible() && w->isEnabled()) w->setFocus();
  }
  // A model that has closed shuts the dialog through QDialog::reject directly, so Quit is not
  // called a second time.
  if (modell_.Geschlossen() && isVisible()) QDialog::reject();
}

void BilanzfensterForm::keyPressEvent(QKeyEvent* ereignis) {
  if (ereignis->key() == Qt::Key_Return || ereignis->key() == Qt::Key_Enter) {
    const BilanzSteuerung steuerung = SteuerungVon(focusWidget());
    // A push button with the focus is pressed; the window's own choice has
    // its own Enter; elsewhere Enter presses OK.
    if (auto* knopf = qobject_cast<QPushButton*>(focusWidget()); knopf && steuerung == BilanzSteuerung::Keins) {
      knopf->click();
    } else if (!AuswahlEnter(steuerung) && ok_->isEnabled()) {
      ok_->click();
    }
    // Enter is not passed on to QDialog, so its default-button handling cannot fire as well.
    return;
  }
  // Escape: Zurück.
  QDialog::keyPressEvent(ereignis);
}

void BilanzfensterForm::changeEvent(QEvent* ereignis) {
  // Each time the window becomes active, the model runs Aktivieren and the state is shown again.
  if (ereignis->type() == QEvent::ActivationChange && isActiveWindow()) Ausfuehren([this] { modell_.Aktivieren(); });
  QDialog::changeEvent(ereignis);
}

void BilanzfensterForm::reject() {
  // Quit runs only for a model that is still open.
  if (!modell_.Geschlossen()) modell_.Quit();
  QDialog::reject();
}

}  // namespace kalvio
