/*
 * Builds the export window's widgets and keeps them in step with FileExportModell. Every click or
 * edit goes to the model first, and Anwenden then copies the model's state back into the checks,
 * visibility, enabled flags and focus. The constructor activates the model only after all widgets
 * exist, and exec shows nothing when activation has already closed the model. OK, Zurück and Enter
 * all go through the model, which decides whether the window closes.
 */
#include "output/ui/FileExportForm.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "frame/Fensternamen.h"
#include "frame/ui/FensterWirt.h"
#include "frame/ui/HilfeTastenFilter.h"
#include "frame/ui/QtText.h"
#include "output/Textnummern.h"

namespace kalvio {

FileExportForm::FileExportForm(Programm& programm, Buchhaltung& buchhaltung, QWidget* eltern)
    : QDialog(eltern, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                          Qt::MSWindowsFixedSizeDialogHint),
      modell_(programm, buchhaltung) {
  setObjectName("FileExportForm");
  setModal(true);
  setWindowTitle(Q(modell_.Caption()));

  auto* layout = new QVBoxLayout(this);
  auto* frame1 = new QGroupBox(Q(modell_.Text(TextSpaltenBegrenzer)), this);
  frame1->setObjectName("Frame1");
  auto* spalten = new QVBoxLayout(frame1);
  auto* trenner = new QButtonGroup(frame1);
  // Each separator option is created, named, added to the exclusive group and wired to tell the
  // model its choice. Anwenden then brings the rest into line, such as the custom field's
  // visibility and the OK state.
  const auto option = [&](QRadioButton*& knopf, const QString& text, const char* name, TrennerWahl wahl) {
    knopf = new QRadioButton(text, frame1);
    knopf->setObjectName(name);
    trenner->addButton(knopf);
    spalten->addWidget(knopf);
    connect(knopf, &QRadioButton::clicked, this, [this, wahl] {
      modell_.TrennerWaehlen(wahl);
      Anwenden();
    });
  };
  option(tab_, "&Tab", "TabOption", TrennerWahl::Tab);
  option(komma_, Q(modell_.Text(TextKomma)), "KommaOption", TrennerWahl::Komma);
  option(space_, Q(modell_.Text(TextLeerzeichen)), "SpaceOption", TrennerWahl::Leerzeichen);
  option(semikolon_, Q(modell_.Text(TextSemikolon)), "SemikolonOption", TrennerWahl::Semikolon);
  option(custom_, Q(modell_.Text(TextBenutzerdefiniert)), "CustomOption", TrennerWahl::Benutzer);
  auto* eigene = new QHBoxLayout;
  label2_ = new QLabel(Q(modell_.Text(TextWerteSeparator)), frame1);
  label2_->setObjectName("Label2");
  benutzerSeparator_ = new QLineEdit(frame1);
  benutzerSeparator_->setObjectName("BenutzerSeparator");
  // textEdited fires only on user edits, not on setText, so Anwenden's own setText does not loop
  // back into the model.
  connect(benutzerSeparator_, &QLineEdit::textEdited, this, [this](const QString& text) {
    modell_.BenutzerSeparatorAendern(text.toStdString());
    Anwenden();
  });
  eigene->addWidget(label2_);
  eigene->addWidget(benutzerSeparator_);
  spalten->addLayout(eigene);
  layout->addWidget(frame1);

  anfZeichBox_ = new QCheckBox(Q(modell_.Text(TextAnfuehrungszeichen)), this);
  anfZeichBox_->setObjectName("AnfZeichBox");
  // The quotation box and the character set buttons update the model without calling Anwenden; the
  // next Anwenden reads their state back from the model.
  connect(anfZeichBox_, &QCheckBox::clicked, this, [this](bool an) { modell_.AnfZeichBoxKlick(an); });
  layout->addWidget(anfZeichBox_);

  auto* frame2 = new QGroupBox(Q(modell_.Text(TextZeichensatz)), this);
  frame2->setObjectName("Frame2");
  auto* zeichensatz = new QHBoxLayout(frame2);
  ansi_ = new QRadioButton("&ANSI (Windows)", frame2);
  ansi_->setObjectName("ANSIOption");
  dos_ = new QRadioButton("&DOS", frame2);
  dos_->setObjectName("DOSOption");
  for (QRadioButton* knopf : {ansi_, dos_}) {
    zeichensatz->addWidget(knopf);
    // The model gets true for DOS and false for ANSI.
    connect(knopf, &QRadioButton::clicked, this, [this, knopf] { modell_.ZeichensatzWaehlen(knopf == dos_); });
  }
  layout->addWidget(frame2);

  auto* tabelle = new QHBoxLayout;
  expToSpread_ = new QCheckBox(this);
  expToSpread_->setObjectName("ExpToSpread");
  connect(expToSpread_, &QCheckBox::clicked, this, [this](bool an) { modell_.ExpToSpreadKlick(an); });
  label3_ = new QLabel(Q(modell_.Text(TextTabellenkalkulation)), this);
  label3_->setObjectName("Label3");
  tabelle->addWidget(expToSpread_);
  tabelle->addWidget(label3_);
  tabelle->addStretch();
  layout->addLayout(tabelle);

  auto* knoepfe = new QHBoxLayout;
  // No button is auto-default, so none becomes the dialog's default; keyPressEvent handles Enter
  // instead.
  const auto knopf = [&](const QString& text, const char* name) {
    auto* k = new QPushButton(text, this);
    k->setObjectName(name);
    k->setAutoDefault(false);
    knoepfe->addWidget(k);
    return k;
  };
  knoepfe->addStretch();
  ok_ = knopf("OK", "OK");
  connect(ok_, &QPushButton::clicked, this, &FileExportForm::Ok);
  connect(knopf(Q(modell_.Text(TextHilfe)), "Hilfe"), &QPushButton::clicked, this, [this] { modell_.Hilfe(); });
  connect(knopf(Q(modell_.Text(TextSchliessen)), "Zurueck"), &QPushButton::clicked, this, &FileExportForm::reject);
  layout->addLayout(knoepfe);
  // SetFixedSize keeps the window at its size hint, so hiding the custom separator or the
  // spreadsheet box shrinks it.
  layout->setSizeConstraint(QLayout::SetFixedSize);
  HilfeTastenFilter::Installieren(this, programm, HilfeKontextExport);

  // Activation may change the model's state, so it runs after the widgets exist. The custom
  // separator text is copied once here, and after that Anwenden copies it only when it differs.
  modell_.Aktivieren();
  benutzerSeparator_->setText(Q(modell_.BenutzerSeparator()));
  Anwenden();
}

int FileExportForm::exec() {
  // When activation has already written the file and closed the model, this returns Rejected
  // without showing the window.
  if (modell_.Geschlossen()) return QDialog::Rejected;
  return QDialog::exec();
}

void FileExportForm::Anwenden() {
  const std::pair<QRadioButton*, TrennerWahl> optionen[] = {{tab_, TrennerWahl::Tab},
                                                            {komma_, TrennerWahl::Komma},
                                                            {space_, TrennerWahl::Leerzeichen},
                                                            {semikolon_, TrennerWahl::Semikolon},
                                                            {custom_, TrennerWahl::Benutzer}};
  // An exclusive group does not let its last checked button be unchecked, so exclusivity is lifted
  // while all options are cleared and then restored.
  if (modell_.Wahl() == TrennerWahl::Keine) {
    // Nothing chosen yet: no option shows checked.
    tab_->group()->setExclusive(false);
    for (const auto& [knopf, wahl] : optionen) knopf->setChecked(false);
    tab_->group()->setExclusive(true);
  }
  // Otherwise the button of the model's choice is checked, and the group unchecks the others.
  for (const auto& [knopf, wahl] : optionen)
    if (modell_.Wahl() == wahl) knopf->setChecked(true);
  benutzerSeparator_->setVisible(modell_.BenutzerSeparatorSichtbar());
  // Text is set only when it differs, so the cursor in the field is not moved back while the user
  // types.
  if (benutzerSeparator_->text() != Q(modell_.BenutzerSeparator()))
    benutzerSeparator_->setText(Q(modell_.BenutzerSeparator()));
  label2_->setEnabled(modell_.BenutzerSeparatorAktiv());
  anfZeichBox_->setChecked(modell_.AnfZeichBox());
  (modell_.Dos() ? dos_ : ansi_)->setChecked(true);
  expToSpread_->setVisible(modell_.ExpToSpreadSichtbar());
  label3_->setVisible(modell_.ExpToSpreadSichtbar());
  expToSpread_->setChecked(modell_.ExpToSpread());
  ok_->setEnabled(modell_.OkAktiv());
  // Focus moves only for these two targets; when OK is disabled, focus stays where it is.
  if (modell_.Fokus() == ExportFokus::BenutzerSeparator) benutzerSeparator_->setFocus();
  if (modell_.Fokus() == ExportFokus::Ok && ok_->isEnabled()) ok_->setFocus();
}

void FileExportForm::Ok() {
  // If the model is still open after Ok, Anwenden shows whatever Ok changed.
  modell_.Ok();
  if (modell_.Geschlossen()) {
    // The base reject ends the dialog directly; the override's Zurueck step does not apply,
    // because the model is already closed.
    QDialog::reject();
    return;
  }
  Anwenden();
}

void FileExportForm::reject() {
  // Zurueck runs only while the model is open; a model already closed by Ok is left as it is.
  if (!modell_.Geschlossen()) modell_.Zurueck();
  QDialog::reject();
}

void FileExportForm::keyPressEvent(QKeyEvent* ereignis) {
  if (ereignis->key() == Qt::Key_Return || ereignis->key() == Qt::Key_Enter) {
    // On a push button Enter is that button's; elsewhere OK's when it is enabled.
    if (auto* knopf = qobject_cast<QPushButton*>(focusWidget())) {
      knopf->click();
      return;
    }
    // When OK is disabled, Enter is swallowed and not passed on to QDialog.
    if (modell_.OkAktiv()) Ok();
    return;
  }
  QDialog::keyPressEvent(ereignis);  // Esc: reject, which is Zurück
}

void FileExportFormEintragen(FensterWirt& wirt, Programm& programm, Buchhaltung& buchhaltung) {
  // The factory captures programm and buchhaltung by reference, so they must outlive every window
  // it creates.
  wirt.FensterEintragen(fensternamen::FileExportForm, [&programm, &buchhaltung](QWidget* eltern) {
    return new FileExportForm(programm, buchhaltung, eltern);
  });
}

}  // namespace kalvio
