/*
 * Shows the printer set-up as a modal dialog over a printer that the caller owns.
 * DruckerEinstellenModell holds the list and the current choice, and the combo box and the
 * properties button mirror it. A choice reaches the printer only through WahlSetzen. The
 * constructor records the printer's choice on entry in vorher_. The properties button and accept
 * both apply the current choice, and reject puts vorher_ back only if the properties dialog has
 * already changed the printer.
 */
#include "output/ui/DruckerEinstellenForm.h"

#include <QAbstractPrintDialog>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QVBoxLayout>

#include "frame/Programm.h"
#include "frame/ui/QtText.h"
#include "output/qt/QtDruckerWahl.h"

namespace kalvio {

DruckerEinstellenForm::DruckerEinstellenForm(const Programm& programm, QPrinter& drucker, QWidget* eltern)
    : QDialog(eltern),
      drucker_(drucker),
      modell_(programm.Sprache(), SystemDrucker(), StandardDrucker(), WahlVon(drucker)),
      vorher_(WahlVon(drucker)) {
  setObjectName("DruckerEinstellen");
  setModal(true);
  setWindowTitle(Q(modell_.caption));

  auto* hinweis = new QLabel(Q(modell_.hinweis), this);
  hinweis->setObjectName("Hinweis");
  hinweis->setWordWrap(true);
  hinweis->setVisible(!modell_.hinweis.empty());
  liste_ = new QComboBox(this);
  liste_->setObjectName("Drucker");
  for (const std::string& eintrag : modell_.eintraege) liste_->addItem(Q(eintrag));
  // The list opens on the model's current choice; this happens before the connect below, so
  // Waehlen is not called for it.
  liste_->setCurrentIndex(modell_.Auswahl());
  auto* beschriftung = new QLabel(Q(modell_.druckerText), this);
  beschriftung->setBuddy(liste_);
  eigenschaften_ = new QPushButton(Q(modell_.eigenschaftenText), this);
  eigenschaften_->setObjectName("Eigenschaften");
  // The button is enabled only while a system printer is chosen; the lambda below keeps it in
  // step.
  eigenschaften_->setEnabled(modell_.SystemDruckerGewaehlt());

  auto* knoepfe = new QDialogButtonBox(this);
  QPushButton* ok = knoepfe->addButton(Q(modell_.okText), QDialogButtonBox::AcceptRole);
  ok->setObjectName("OK");
  ok->setDefault(true);
  knoepfe->addButton(Q(modell_.abbrechenText), QDialogButtonBox::RejectRole)->setObjectName("Abbrechen");

  auto* zeile = new QHBoxLayout;
  zeile->addWidget(liste_, 1);
  zeile->addWidget(eigenschaften_);
  auto* formular = new QFormLayout;
  formular->addRow(beschriftung, zeile);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(formular);
  layout->addWidget(hinweis);
  layout->addStretch();
  layout->addWidget(knoepfe);

  connect(liste_, &QComboBox::currentIndexChanged, this, [this](int eintrag) {
    modell_.Waehlen(eintrag);
    eigenschaften_->setEnabled(modell_.SystemDruckerGewaehlt());
  });
  connect(eigenschaften_, &QPushButton::clicked, this, &DruckerEinstellenForm::Eigenschaften);
  connect(knoepfe, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(knoepfe, &QDialogButtonBox::rejected, this, &QDialog::reject);
  setMinimumWidth(420);
}

void DruckerEinstellenForm::Eigenschaften() {
  // The system printer's paper and options, on the printer as chosen here.
  WahlSetzen(drucker_, modell_.Wahl());
  // This is set before exec, because the printer already carries the choice even if the system
  // dialog is cancelled, so reject must restore it.
  eingerichtet_ = true;
  QPrintDialog dialog(&drucker_, this);
  dialog.setWindowTitle(windowTitle());
  dialog.setOptions(QAbstractPrintDialog::PrintShowPageSize);
  // The set-up only chooses; nothing is printed.
  if (auto* knoepfe = dialog.findChild<QDialogButtonBox*>()) {
    // When no button box or Ok button is found, the dialog keeps its own labels.
    if (QPushButton* ok = knoepfe->button(QDialogButtonBox::Ok)) ok->setText("OK");
  }
  // The result is ignored: the changes are already on drucker_, and this window's OK or Abbrechen
  // decides whether they stay.
  dialog.exec();
}

void DruckerEinstellenForm::accept() {
  WahlSetzen(drucker_, modell_.Wahl());
  QDialog::accept();
}

void DruckerEinstellenForm::reject() {
  // Without the properties dialog the printer was never changed, so there is nothing to restore.
  if (eingerichtet_) WahlSetzen(drucker_, vorher_);
  QDialog::reject();
}

}  // namespace kalvio
