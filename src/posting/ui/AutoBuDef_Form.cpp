/*
 * A modal Qt dialog over AutoBuDefModell for one template line. The model loads first, and its
 * texts label the options, check boxes and fields. Every radio click, box click and keystroke is
 * passed to the model. A rejected edit beeps and the field is reset to the model's value, so the
 * model's state is always what is shown. The account list is registered as a target while the
 * dialog lives and is removed in the destructor.
 */
#include "posting/ui/AutoBuDef_Form.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "frame/Fensternamen.h"
#include "frame/ui/FensterWirt.h"
#include "frame/ui/HilfeTastenFilter.h"
#include "frame/ui/QtText.h"

namespace kalvio {
namespace {

// Builds a named line edit limited to `laenge` characters.
QLineEdit* Feld(const char* name, int laenge, QWidget* eltern) {
  auto* feld = new QLineEdit(eltern);
  feld->setObjectName(name);
  feld->setMaxLength(laenge);
  return feld;
}

// With autoDefault off, Enter on a focused button does not press it. Only OK is the default
// button.
QPushButton* Knopf(const std::string& text, const char* name, QWidget* eltern) {
  auto* knopf = new QPushButton(Q(text), eltern);
  knopf->setObjectName(name);
  knopf->setAutoDefault(false);
  return knopf;
}

// Sets a field's text without moving the cursor more than the text moved.
void Zeigen(QLineEdit* feld, const std::string& text) {
  const QString neu = Q(text);
  if (feld->text() == neu) return;
  const int cursor = feld->cursorPosition();
  feld->setText(neu);
  // The old cursor position is clamped to the new length. For example, cursor 5 with a new text
  // "12" lands at 2.
  feld->setCursorPosition(std::min(cursor, int(neu.size())));
}

}  // namespace

AutoBuDef_Form::AutoBuDef_Form(Programm& programm, Buchhaltung& buchhaltung, int vorlage, QWidget* eltern)
    : QDialog(eltern), programm_(programm), modell_(programm, buchhaltung, vorlage) {
  setObjectName("AutoBuDef_Form");
  setModal(true);
  // Laden must run before any of the model's texts or values are read below.
  modell_.Laden();
  setWindowTitle(Q(modell_.caption));

  auto* frame1 = new QGroupBox(Q(modell_.frame1Text), this);
  frame1->setObjectName("Frame1");
  const auto option = [frame1](const std::string& text, const char* name) {
    auto* knopf = new QRadioButton(Q(text), frame1);
    knopf->setObjectName(name);
    return knopf;
  };
  const auto haken = [frame1](const std::string& text, const char* name) {
    auto* box = new QCheckBox(Q(text), frame1);
    box->setObjectName(name);
    return box;
  };
  vorsteuer_ = option(modell_.vorsteuerText, "Vorsteuer");
  mwSt_ = option(modell_.mwStText, "MwSt");
  stBasis_ = haken(modell_.stBasisText, "StBasis");
  gewSkonti_ = option(modell_.gewSkontiText, "GewSkonti");
  erhSkonti_ = option(modell_.erhSkontiText, "ErhSkonti");
  skBasis_ = haken(modell_.skBasisText, "SkBasis");
  benutzer_ = option(modell_.benutzerText, "BenutzerOption");
  benutzerBasis_ = haken(modell_.benutzerBasisText, "BenutzerBasis");
  auto* rahmen = new QGridLayout(frame1);
  rahmen->addWidget(vorsteuer_, 0, 0);
  rahmen->addWidget(mwSt_, 1, 0);
  rahmen->addWidget(stBasis_, 1, 1);
  rahmen->addWidget(gewSkonti_, 2, 0);
  rahmen->addWidget(erhSkonti_, 3, 0);
  // SkBasis spans the rows of both discount options, because it serves either of them.
  rahmen->addWidget(skBasis_, 2, 1, 2, 1);
  rahmen->addWidget(benutzer_, 4, 0);
  rahmen->addWidget(benutzerBasis_, 4, 1);
  rahmen->setColumnStretch(1, 1);

  kontobezeichnung_ = new QLabel(this);
  kontobezeichnung_->setObjectName("Kontobezeichnung");
  kontobezeichnung_->setWordWrap(true);
  kontonummer_ = Feld("Kontonummer", 6, this);
  auto* kontenliste = Knopf(modell_.kontenlisteText, "Kontenliste", this);
  satzbezeichnung_ = new QLabel(this);
  satzbezeichnung_->setObjectName("Satzbezeichnung");
  prozentsatz_ = Feld("Prozentsatz", int(MaxSatzLaenge), this);
  label1_ = new QLabel(this);
  label1_->setObjectName("Label1");
  textZusatz_ = Feld("TextZusatz", int(MaxTextZusatzLaenge), this);
  auto* tastenLabel = new QLabel(Q(modell_.tastenLabel), this);
  tastenLabel->setObjectName("TastenLabel");
  tastenfeld_ = new QComboBox(this);
  tastenfeld_->setObjectName("Tastenfeld");
  tastenfeld_->setEditable(true);
  tastenfeld_->setInsertPolicy(QComboBox::NoInsert);
  // The blank first item lets the user choose no key. The edit line takes at most one character.
  tastenfeld_->addItem(QString());
  for (const std::string& taste : AutoBuDefModell::TastenListe()) tastenfeld_->addItem(Q(taste));
  tastenfeld_->lineEdit()->setMaxLength(1);

  auto* ok = new QPushButton("OK", this);
  ok->setObjectName("OKButton");
  ok->setDefault(true);
  auto* abbrechen = Knopf(modell_.abbrechenText, "Abbrechen", this);
  auto* hilfe = Knopf(modell_.hilfeText, "Hilfe", this);

  // The four fields share the width of twelve zeros in the current font.
  const int kurz = kontonummer_->fontMetrics().horizontalAdvance(QString(12, QChar('0')));
  kontonummer_->setFixedWidth(kurz);
  prozentsatz_->setFixedWidth(kurz);
  textZusatz_->setFixedWidth(kurz);
  tastenfeld_->setFixedWidth(kurz);
  auto* felder = new QGridLayout;
  felder->addWidget(kontobezeichnung_, 0, 0, 1, 3);
  felder->addWidget(kontonummer_, 1, 0);
  felder->addWidget(kontenliste, 1, 1, Qt::AlignLeft);
  felder->addWidget(satzbezeichnung_, 2, 0, 1, 3);
  felder->addWidget(prozentsatz_, 3, 0);
  felder->addWidget(label1_, 4, 0, 1, 3);
  felder->addWidget(textZusatz_, 5, 0);
  felder->addWidget(tastenLabel, 6, 0, 1, 3);
  felder->addWidget(tastenfeld_, 7, 0);
  felder->setColumnStretch(2, 1);
  auto* knoepfe = new QHBoxLayout;
  knoepfe->addStretch();
  knoepfe->addWidget(ok);
  knoepfe->addWidget(abbrechen);
  knoepfe->addWidget(hilfe);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(frame1);
  layout->addLayout(felder);
  layout->addLayout(knoepfe);
  setMinimumWidth(kontobezeichnung_->fontMetrics().horizontalAdvance(QString(60, QChar('x'))));

  // An option change can alter enabled boxes, prompts and the visibility of the extra text, so the
  // whole dialog is redrawn after it.
  const auto optionVerbinden = [this](QRadioButton* knopf, AutoBuDefOption wert) {
    connect(knopf, &QRadioButton::clicked, this, [this, wert] {
      modell_.OptionWaehlen(wert);
      Anwenden();
    });
  };
  optionVerbinden(vorsteuer_, AutoBuDefOption::Vorsteuer);
  optionVerbinden(mwSt_, AutoBuDefOption::MwSt);
  optionVerbinden(gewSkonti_, AutoBuDefOption::GewSkonti);
  optionVerbinden(erhSkonti_, AutoBuDefOption::ErhSkonti);
  optionVerbinden(benutzer_, AutoBuDefOption::Benutzer);
  // The boxes only set the model. Nothing else on screen depends on them here.
  connect(stBasis_, &QCheckBox::clicked, this, [this](bool an) { modell_.StBasisSetzen(an); });
  connect(skBasis_, &QCheckBox::clicked, this, [this](bool an) { modell_.SkBasisSetzen(an); });
  connect(benutzerBasis_, &QCheckBox::clicked, this, [this](bool an) { modell_.BenutzerBasisSetzen(an); });
  // Each edit goes to the model's setter. On false it beeps. In either case the field then shows
  // the model's value, so rejected typing is undone in place.
  const auto feldVerbinden = [this](QLineEdit* feld, bool (AutoBuDefModell::*aendern)(std::string_view),
                                    const std::string& (AutoBuDefModell::*wert)() const) {
    connect(feld, &QLineEdit::textEdited, this, [this, feld, aendern, wert](const QString& text) {
      if (!(modell_.*aendern)(text.toStdString())) QApplication::beep();
      Zeigen(feld, (modell_.*wert)());
    });
  };
  feldVerbinden(kontonummer_, &AutoBuDefModell::KontonummerAendern, &AutoBuDefModell::Kontonummer);
  feldVerbinden(prozentsatz_, &AutoBuDefModell::ProzentsatzAendern, &AutoBuDefModell::Prozentsatz);
  feldVerbinden(textZusatz_, &AutoBuDefModell::TextZusatzAendern, &AutoBuDefModell::TextZusatz);
  // The key is checked when its line is left or an item is picked, not on each keystroke.
  connect(tastenfeld_->lineEdit(), &QLineEdit::editingFinished, this, &AutoBuDef_Form::TasteVerlassen);
  connect(tastenfeld_, &QComboBox::activated, this, [this] { TasteVerlassen(); });
  connect(kontenliste, &QPushButton::clicked, this, [this] { modell_.KontenlisteKlick(); });
  connect(ok, &QPushButton::clicked, this, &AutoBuDef_Form::Ok);
  connect(abbrechen, &QPushButton::clicked, this, &AutoBuDef_Form::reject);
  connect(hilfe, &QPushButton::clicked, this, [this] { modell_.Hilfe(); });
  HilfeTastenFilter::Installieren(this, programm, HilfeKontextAutoBuDef);

  // The account list hands its choice to this window and steps aside.
  KontenlisteZiele::Ziel ziel;
  // Takes the account, shows its number and returns focus to the number field. Verbergen tells the
  // list to hide itself.
  ziel.uebernehmen = [this](const KontoUebergabe& konto) {
    modell_.KontoUebernehmen(konto.kontoNr);
    Zeigen(kontonummer_, modell_.Kontonummer());
    kontonummer_->setFocus();
    return KontenlisteFolge::Verbergen;
  };
  programm_.KontenlistenZiele().Eintragen(KontenlisteZielAutoBuDef, std::move(ziel));

  // The fields are filled from the loaded model before the first Anwenden.
  Zeigen(kontonummer_, modell_.Kontonummer());
  Zeigen(prozentsatz_, modell_.Prozentsatz());
  Zeigen(textZusatz_, modell_.TextZusatz());
  tastenfeld_->setCurrentText(Q(modell_.Taste()));
  Anwenden();
  adjustSize();
  kontonummer_->setFocus();
}

// Removing the target keeps the account list from calling into a destroyed dialog.
AutoBuDef_Form::~AutoBuDef_Form() { programm_.KontenlistenZiele().Austragen(KontenlisteZielAutoBuDef); }

void AutoBuDef_Form::Anwenden() {
  const AutoBuDefOption option = modell_.Option();
  vorsteuer_->setChecked(option == AutoBuDefOption::Vorsteuer);
  mwSt_->setChecked(option == AutoBuDefOption::MwSt);
  gewSkonti_->setChecked(option == AutoBuDefOption::GewSkonti);
  erhSkonti_->setChecked(option == AutoBuDefOption::ErhSkonti);
  benutzer_->setChecked(option == AutoBuDefOption::Benutzer);
  stBasis_->setChecked(modell_.StBasis());
  skBasis_->setChecked(modell_.SkBasis());
  benutzerBasis_->setChecked(modell_.BenutzerBasis());
  stBasis_->setEnabled(modell_.StBasisAktiv());
  skBasis_->setEnabled(modell_.SkBasisAktiv());
  benutzerBasis_->setEnabled(modell_.BenutzerBasisAktiv());
  kontobezeichnung_->setText(Q(modell_.Kontobezeichnung()));
  satzbezeichnung_->setText(Q(modell_.Satzbezeichnung()));
  label1_->setText(Q(modell_.ZusatzTitel()));
  label1_->setVisible(modell_.TextZusatzSichtbar());
  textZusatz_->setVisible(modell_.TextZusatzSichtbar());
}

// Beeps when the model rejects the key. The combo then shows the model's key, so a rejected
// character is replaced.
void AutoBuDef_Form::TasteVerlassen() {
  if (!modell_.TasteVerlassen(tastenfeld_->currentText().toStdString())) QApplication::beep();
  if (tastenfeld_->currentText() != Q(modell_.Taste())) tastenfeld_->setCurrentText(Q(modell_.Taste()));
}

// The key is committed first, since OK can be clicked without the key line's editingFinished
// having fired. If the model stays open, focus goes to the field it names.
void AutoBuDef_Form::Ok() {
  TasteVerlassen();
  modell_.Ok();
  if (modell_.Geschlossen()) {
    accept();
    return;
  }
  switch (modell_.Fokus()) {
    case AutoBuDefFeld::Prozentsatz: prozentsatz_->setFocus(); break;
    case AutoBuDefFeld::Tastenfeld: tastenfeld_->setFocus(); break;
    default: kontonummer_->setFocus(); break;
  }
}

void AutoBuDef_Form::reject() {
  // Esc, Abbrechen and the frame's close button: the line stays as it was.
  modell_.Abbrechen();
  QDialog::reject();
}

// The line number is read from programm.ausgabe.vorlagenZeile each time a window is created, not
// at registration.
void AutoBuDefFormEintragen(FensterWirt& wirt, Programm& programm, Buchhaltung& buchhaltung) {
  wirt.FensterEintragen(fensternamen::AutoBuDef_Form, [&programm, &buchhaltung](QWidget* eltern) {
    return new AutoBuDef_Form(programm, buchhaltung, programm.ausgabe.vorlagenZeile, eltern);
  });
}

}  // namespace kalvio
