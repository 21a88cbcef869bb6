/*
 * Builds the yearly or monthly overview dialog around an UeberFenster model and keeps its widgets
 * in step with that model. Every user action goes through Ausfuehren, which calls the model and
 * then Anwenden, so after each step the widgets are read back from the model: the checked level,
 * the selected month, enabled buttons, the grid and the chart. The model decides when the window
 * is finished: Anwenden closes the dialog once the model reports Geschlossen, and reject tells the
 * model to quit unless it already has. The two registration functions give the window host one
 * factory per kind.
 */
#include "planning/ui/UeberForm.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "frame/Fensternamen.h"
#include "frame/Textnummern.h"
#include "frame/ui/Diagramm.h"
#include "frame/ui/FensterWirt.h"
#include "frame/ui/HilfeTastenFilter.h"
#include "frame/ui/KnopfReihe.h"
#include "frame/ui/QtText.h"
#include "frame/ui/StufenWahl.h"
#include "frame/ui/Twips.h"
#include "output/Textnummern.h"
#include "planning/Textnummern.h"
#include "views/ui/RasterAnsicht.h"

namespace kalvio {

UeberForm::UeberForm(Programm& programm, Buchhaltung& buchhaltung, UeberArt art, QWidget* eltern)
    : QDialog(eltern, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      programm_(programm),
      modell_(programm, buchhaltung, art) {
  const bool jahr = art == UeberArt::Jahr;
  setObjectName(jahr ? fensternamen::JahrUeberForm : fensternamen::MonUeberForm);
  setModal(true);

  auto* layout = new QVBoxLayout(this);
  auto* oben = new QHBoxLayout;
  // The level labels use consecutive text ids, so level 3 reads TextStufe1 + 2.
  const StufenWahl stufen = StufenWahlBauen(
      this, Q(modell_.Text(TextDetaillierungsgrad)),
      [this](int stufe) { return Q(modell_.Text(TextStufe1 + stufe - 1)); },
      [this](int stufe) { Ausfuehren([&] { modell_.StufeWaehlen(stufe); }); });
  stufen_ = stufen.knoepfe;
  oben->addWidget(stufen.rahmen);
  oben->addSpacing(PixelBreite(this, 300));
  // Only the monthly overview gets a month list; in the yearly one monatsliste_ stays null, which
  // Anwenden and the final focus step check for.
  if (!jahr) {
    auto* spalte = new QVBoxLayout;
    auto* label = new QLabel(Q(modell_.Text(TextMonatWahl)), this);
    label->setObjectName("Label1");
    monatsliste_ = new QComboBox(this);
    monatsliste_->setObjectName("Monatsliste");
    for (const std::string& name : modell_.Monatsliste()) monatsliste_->addItem(Q(name));
    label->setBuddy(monatsliste_);
    // activated reports only choices made by the user, so the model is not called again when
    // Anwenden sets the index itself.
    connect(monatsliste_, &QComboBox::activated, this,
            [this](int position) { Ausfuehren([&] { modell_.MonatWaehlen(position); }); });
    spalte->addWidget(label);
    spalte->addWidget(monatsliste_);
    spalte->addStretch();
    oben->addLayout(spalte);
  }
  oben->addStretch();
  layout->addLayout(oben);

  auto* knoepfe = new KnopfReihe(this);
  ok_ = knoepfe->Knopf("OKButton", "OK");
  kontoblatt_ = knoepfe->Knopf("KontoblattCtrl", Q(modell_.Text(jahr ? TextJahrUeKontoblatt : TextMonUeKontoblatt)));
  planen_ = knoepfe->Knopf("PlanenCtrl", Q(modell_.Text(TextKontoPlanen)));
  drucken_ = knoepfe->Knopf("DruckenButton", Q(modell_.Text(jahr ? TextJahrUeDrucken : TextMonUeDrucken)));
  mitDiagramm_ = new QCheckBox(Q(modell_.Text(TextMitDiagramm)), this);
  mitDiagramm_->setObjectName("DiagrammDrucken");
  knoepfe->addWidget(mitDiagramm_);
  auto* hilfe = knoepfe->Knopf("Hilfe", Q(modell_.Text(TextHilfe)));
  auto* zurueck = knoepfe->Knopf("Zurück", Q(modell_.Text(TextSchliessen)));
  knoepfe->addStretch();
  layout->addLayout(knoepfe);
  connect(ok_, &QPushButton::clicked, this, [this] { Ausfuehren([this] { modell_.Ok(); }); });
  connect(kontoblatt_, &QPushButton::clicked, this, [this] { Ausfuehren([this] { modell_.KontoblattKlick(); }); });
  connect(planen_, &QPushButton::clicked, this, [this] { Ausfuehren([this] { modell_.PlanenKlick(); }); });
  connect(drucken_, &QPushButton::clicked, this,
          [this] { Ausfuehren([this] { modell_.Drucken(mitDiagramm_->isChecked()); }); });
  // Help runs without Ausfuehren, so no refresh follows it.
  connect(hilfe, &QPushButton::clicked, this, [this] { modell_.Hilfe(); });
  // Zurück goes through the overridden reject, which lets the model quit before the dialog closes.
  connect(zurueck, &QPushButton::clicked, this, &UeberForm::reject);

  grid_ = new RasterAnsicht(this);
  grid_->setObjectName("Grid1");
  grid_->Binden(&modell_.raster);
  grid_->FesteZeilen(0);
  // The stretch factors share spare height between grid and chart at about 1000 to 400.
  layout->addWidget(grid_, 1000);
  diagramm_ = new Diagramm(this);
  layout->addWidget(diagramm_, 400);
  layout->addStretch(1);
  connect(grid_, &RasterAnsicht::geklickt, this, [this](int zeile, int) { Ausfuehren([&] { modell_.Klick(zeile); }); });
  connect(grid_, &RasterAnsicht::doppelklick, this,
          [this](int zeile, int spalte) { Ausfuehren([&] { modell_.Doppelklick(zeile, spalte); }); });
  // Any output target other than the screen selects the print help context, whichever kind of
  // overview this is.
  HilfeTastenFilter::Installieren(this, programm_,
                                  programm_.ausgabe.ausgabeZiel != AufBildschirm ? HilfeKontextUeDrucken
                                  : jahr                                         ? HilfeKontextJahrUe
                                                                                 : HilfeKontextMonUe);
  // The model loads before the first Anwenden, so the first pass already shows loaded data.
  modell_.Laden();
  RasterFensterPlatzieren(this, grid_, 0);
  Anwenden();
  if (monatsliste_) monatsliste_->setFocus();
}

UeberForm::~UeberForm() {
  // The grid is a child widget and is deleted by the QDialog base, after the member modell_ is
  // gone; unbinding first keeps it from pointing at the destroyed raster.
  if (grid_) grid_->Binden(nullptr);
}

void UeberForm::Anwenden() {
  setWindowTitle(Q(modell_.caption));
  // Levels 1 to 4 map onto stufen_[0] to stufen_[3].
  for (int stufe = 1; stufe <= 4; ++stufe) {
    QRadioButton* knopf = stufen_[static_cast<std::size_t>(stufe - 1)];
    knopf->setEnabled(modell_.StufeAktiv(stufe));
    // Blocking signals keeps setChecked from firing the level callback and calling StufeWaehlen
    // again.
    const QSignalBlocker sperre(knopf);
    knopf->setChecked(modell_.Stufe() == stufe);
  }
  if (monatsliste_) {
    const QSignalBlocker sperre(monatsliste_);
    monatsliste_->setCurrentIndex(modell_.MonatsPosition());
  }
  ok_->setEnabled(modell_.OkAktiv());
  kontoblatt_->setEnabled(modell_.KontoblattAktiv());
  planen_->setEnabled(modell_.PlanenAktiv());
  drucken_->setEnabled(modell_.DruckenAktiv());
  mitDiagramm_->setEnabled(modell_.DruckenAktiv());
  const bool sichtbar = modell_.RasterSichtbar();
  grid_->setVisible(sichtbar);
  grid_->Anwenden();
  diagramm_->setVisible(sichtbar);
  if (sichtbar) diagramm_->DatenSetzen(modell_.Diagramm());
  // A new build hands the focus to the grid.
  if (sichtbar && !rasterWarSichtbar_) grid_->setFocus();
  // Remembering the last visibility makes the focus move only when the grid goes from hidden to
  // shown, not on every refresh.
  rasterWarSichtbar_ = sichtbar;
  // QDialog::reject is called directly so Quit is not sent to a model that is already closed; the
  // isVisible check means nothing is rejected before the dialog is shown.
  if (modell_.Geschlossen() && isVisible()) QDialog::reject();
}

void UeberForm::keyPressEvent(QKeyEvent* ereignis) {
  if (ereignis->key() == Qt::Key_Return || ereignis->key() == Qt::Key_Enter) {
    // A push button with the focus is pressed; elsewhere Enter presses OK.
    if (auto* knopf = qobject_cast<QPushButton*>(focusWidget()); knopf && knopf != ok_)
      knopf->click();
    else if (ok_->isEnabled())
      ok_->click();
    // Enter is used up here in every case, so a disabled OK makes it do nothing.
    return;
  }
  QDialog::keyPressEvent(ereignis);
}

void UeberForm::changeEvent(QEvent* ereignis) {
  // Each time the window becomes the active one, the model is told and the view is refreshed.
  if (ereignis->type() == QEvent::ActivationChange && isActiveWindow()) Ausfuehren([this] { modell_.Aktivieren(); });
  QDialog::changeEvent(ereignis);
}

void UeberForm::reject() {
  if (!modell_.Geschlossen()) modell_.Quit();
  QDialog::reject();
}

void JahrUeberFormEintragen(FensterWirt& wirt, Programm& programm, Buchhaltung& buchhaltung) {
  wirt.FensterEintragen(fensternamen::JahrUeberForm, [&programm, &buchhaltung](QWidget* eltern) {
    return new UeberForm(programm, buchhaltung, UeberArt::Jahr, eltern);
  });
}

void MonUeberFormEintragen(FensterWirt& wirt, Programm& programm, Buchhaltung& buchhaltung) {
  wirt.FensterEintragen(fensternamen::MonUeberForm, [&programm, &buchhaltung](QWidget* eltern) {
    return new UeberForm(programm, buchhaltung, UeberArt::Monat, eltern);
  });
}

}  // namespace kalvio
