/*
 * Builds the Qt face of the period window over BuchperiodeModell, which holds all of its state.
 * The constructor creates the model first, calls Aktivieren, and only then reads the model's
 * captions to build the fields, the strict-rules check box and the small Label8. Each user edit
 * goes to a model call followed by Anwenden, which copies the model's name, dates and check state
 * back into the widgets. OK either closes the window or moves focus to the field the model names,
 * and every way of cancelling passes through reject. BuchperiodeFormEintragen registers a factory
 * that builds the hooks from the session each time the window opens.
 */
#include "store/ui/Buchperiode_Form.h"

#include <QCheckBox>
#include <QFontMetrics>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

#include "frame/Fensternamen.h"
#include "frame/ui/FensterWirt.h"
#include "frame/ui/HilfeTastenFilter.h"
#include "frame/ui/QtText.h"
#include "frame/ui/Twips.h"
#include "store/BuchhaltungOeffnen.h"
#include "store/NamePruefen.h"
#include "store/Sitzung.h"
#include "store/ui/PassWEnt_Form.h"

namespace kalvio {
namespace {

// Maximum pixel width of the header line, converted with PixelBreite on each edit so it follows
// the window's screen.
constexpr int DetailBreiteTwips = 9440;
// Side of the square Label8, in twips; the constructor fixes it to that many pixels in both
// directions.
constexpr int Label8Twips = 255;

QLabel* Beschriftung(const std::string& text, const char* name, QWidget* eltern) {
  auto* label = new QLabel(Q(text), eltern);
  label->setObjectName(name);
  return label;
}

QLineEdit* Feld(const char* name, int laenge, QWidget* eltern) {
  auto* feld = new QLineEdit(eltern);
  feld->setObjectName(name);
  // A length of 0 sets no character limit; Detail is built this way because DetailGeaendert limits
  // its width instead.
  if (laenge > 0) feld->setMaxLength(laenge);
  return feld;
}

// Sets a field's text without moving the cursor more than the text moved.
void Zeigen(QLineEdit* feld, const std::string& text) {
  const QString neu = Q(text);
  // Returns early on equal text so that an edit the model keeps unchanged leaves the cursor where
  // the user put it.
  if (feld->text() == neu) return;
  const int cursor = feld->cursorPosition();
  feld->setText(neu);
  // Example: with the cursor at 8 and a new text of 6 characters, the cursor lands at 6.
  feld->setCursorPosition(std::min(cursor, int(neu.size())));
}

// The window's own part of the hooks: the password entry over it, and
// hiding it.
BuchperiodeHaken MitFenster(BuchperiodeHaken haken, Programm& programm, QDialog* fenster) {
  // Only a caller that passed no password entry gets the window's own, parented to this dialog.
  if (!haken.passwortAbfrage) haken.passwortAbfrage = PassWEntAbfrage(programm, fenster);
  QPointer<QDialog> zeiger(fenster);
  // The QPointer makes a call after the dialog is destroyed do nothing.
  haken.fensterVerbergen = [zeiger] {
    if (zeiger) zeiger->hide();
  };
  return haken;
}

}  // namespace

Buchperiode_Form::Buchperiode_Form(Programm& programm, Buchhaltung& buchhaltung, BuchperiodeHaken haken,
                                   QWidget* eltern)
    : QDialog(eltern), modell_(programm, buchhaltung, MitFenster(std::move(haken), programm, this)) {
  setObjectName("Buchperiode_Form");
  setModal(true);
  // Must run before the captions below are read, since they come from the model.
  modell_.Aktivieren();
  setWindowTitle(Q(modell_.caption));

  auto* label1 = Beschriftung(modell_.nameText, "Label1", this);
  buchName_ = Feld("Buch_Name", int(MaxNamenLaenge), this);
  label1->setBuddy(buchName_);
  auto* label2 = Beschriftung(modell_.dosNameText, "Label2", this);
  auto* label3 = Beschriftung(modell_.anfangText, "Label3", this);
  startDatum_ = Feld("StartDatum", int(MaxDatumLaenge), this);
  auto* label4 = Beschriftung(modell_.endeText, "Label4", this);
  endDatum_ = Feld("EndDatum", int(MaxDatumLaenge), this);
  auto* label5 = Beschriftung(modell_.kopfzeileText, "Label5", this);
  detail_ = Feld("Detail", 0, this);
  check1_ = new QCheckBox(Q(modell_.strengeRegelnText), this);
  check1_->setObjectName("Check1");
  auto* label6 = Beschriftung(modell_.regelnHinweis, "Label6", this);
  auto* label7 = Beschriftung(modell_.regelnWarnung, "Label7", this);
  label7->setWordWrap(true);
  label7->setStyleSheet("color: red");
  label8_ = new QLabel(this);
  label8_->setObjectName("Label8");
  const int seite = PixelBreite(this, Label8Twips);
  label8_->setFixedSize(seite, seite);
  // Clicks on Label8 are caught in eventFilter and lift the strict rules.
  label8_->installEventFilter(this);

  auto* ok = new QPushButton("OK", this);
  ok->setObjectName("OK_Button");
  ok->setDefault(true);
  auto* abbrechen = new QPushButton(Q(modell_.abbrechenText), this);
  abbrechen->setObjectName("Abbrechen_Button");
  // Only OK is the default button, so Enter in a field triggers OK.
  abbrechen->setAutoDefault(false);
  auto* hilfe = new QPushButton(Q(modell_.hilfeText), this);
  hilfe->setObjectName("Hilfe");
  hilfe->setAutoDefault(false);

  auto* felder = new QGridLayout;
  // The short fields hold 8 characters; the hint stands beside the name.
  const int feldBreite = buchName_->fontMetrics().horizontalAdvance(QString(10, QChar('W')));
  for (QLineEdit* feld : {buchName_, startDatum_, endDatum_}) feld->setFixedWidth(feldBreite);
  felder->addWidget(label1, 0, 0);
  felder->addWidget(buchName_, 0, 1);
  felder->addWidget(label2, 0, 2);
  felder->addWidget(label3, 1, 0);
  felder->addWidget(startDatum_, 1, 1);
  felder->addWidget(label4, 2, 0);
  felder->addWidget(endDatum_, 2, 1);
  felder->addWidget(label5, 3, 0, 1, 3);
  felder->addWidget(detail_, 4, 0, 1, 3);
  felder->setColumnStretch(2, 1);
  auto* knoepfe = new QHBoxLayout;
  knoepfe->addStretch();
  knoepfe->addWidget(ok);
  knoepfe->addWidget(abbrechen);
  knoepfe->addWidget(hilfe);
  auto* unten = new QHBoxLayout;
  unten->addStretch();
  unten->addWidget(label8_);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(felder);
  layout->addSpacing(8);
  layout->addWidget(check1_);
  layout->addWidget(label6);
  layout->addWidget(label7);
  layout->addLayout(knoepfe);
  layout->addLayout(unten);
  adjustSize();

  // textEdited fires only for user typing, not for the setText calls in Anwenden, so writing the
  // model's text back does not call the model again.
  connect(buchName_, &QLineEdit::textEdited, this, [this](const QString& text) {
    modell_.NameAendern(text.toStdString());
    Anwenden();
  });
  connect(startDatum_, &QLineEdit::textEdited, this, [this](const QString& text) {
    modell_.StartDatumAendern(text.toStdString());
    Anwenden();
  });
  connect(endDatum_, &QLineEdit::textEdited, this, [this](const QString& text) {
    modell_.EndDatumAendern(text.toStdString());
    Anwenden();
  });
  // The header line skips Anwenden: it is width-checked in DetailGeaendert and the model does not
  // rewrite it.
  connect(detail_, &QLineEdit::textEdited, this, &Buchperiode_Form::DetailGeaendert);
  connect(check1_, &QCheckBox::clicked, this, [this](bool an) {
    modell_.StrengeRegelnKlick(an);
    Anwenden();
  });
  connect(ok, &QPushButton::clicked, this, &Buchperiode_Form::Ok);
  connect(abbrechen, &QPushButton::clicked, this, &Buchperiode_Form::reject);
  connect(hilfe, &QPushButton::clicked, this, [this] { modell_.Hilfe(); });
  HilfeTastenFilter::Installieren(this, programm, HilfeKontextBuchperiode);

  detail_->setText(Q(modell_.Detail()));
  // Seeds the fallback text, so the first edit that is too wide returns to the model's header
  // line.
  detailVorher_ = detail_->text();
  Anwenden();
  buchName_->setFocus();
}

void Buchperiode_Form::Anwenden() {
  Zeigen(buchName_, modell_.BuchName());
  Zeigen(startDatum_, modell_.StartDatum());
  Zeigen(endDatum_, modell_.EndDatum());
  check1_->setChecked(modell_.StrengeRegeln());
  check1_->setEnabled(modell_.StrengeRegelnAktiv());
}

void Buchperiode_Form::DetailGeaendert(const QString& text) {
  const int grenze = PixelBreite(this, DetailBreiteTwips);
  if (QFontMetrics(detail_->font()).horizontalAdvance(text) > grenze) {
    const int cursor = detail_->cursorPosition();
    detail_->setText(detailVorher_);
    // Assumes one character was added. Example: typing at position 41 leaves the cursor at 41;
    // after the rollback it stands at 40. The max keeps it at 0 or above.
    detail_->setCursorPosition(std::max(0, cursor - 1));
    return;
  }
  detailVorher_ = text;
  modell_.DetailAendern(text.toStdString());
}

void Buchperiode_Form::Ok() {
  modell_.Ok();
  // A closed model means the entries were accepted and handled.
  if (modell_.Geschlossen()) {
    accept();
    return;
  }
  activateWindow();
  // Only the two dates have their own focus case; any other field the model names falls back to
  // the name.
  switch (modell_.Fokus()) {
    case BuchperiodeFeld::StartDatum: startDatum_->setFocus(); break;
    case BuchperiodeFeld::EndDatum: endDatum_->setFocus(); break;
    default: buchName_->setFocus(); break;
  }
}

void Buchperiode_Form::reject() {
  // Esc, Abbrechen_Button and the frame's close button.
  if (!modell_.Geschlossen()) modell_.Abbrechen();
  QDialog::reject();
}

bool Buchperiode_Form::eventFilter(QObject* objekt, QEvent* ereignis) {
  if (objekt == label8_ && ereignis->type() == QEvent::MouseButtonPress) {
    modell_.StrengeRegelnAufheben();
    Anwenden();
    // The click is consumed, so the label does nothing else with it.
    return true;
  }
  return QDialog::eventFilter(objekt, ereignis);
}

void BuchperiodeFormEintragen(FensterWirt& wirt, Programm& programm, Sitzung& sitzung) {
  // The factory holds references, so programm and sitzung must outlive the registration. The hooks
  // are copied from the session each time the window is built.
  wirt.FensterEintragen(fensternamen::Buchperiode_Form, [&programm, &sitzung](QWidget* eltern) {
    BuchperiodeHaken haken;
    haken.periodischeBuchungen = sitzung.haken.periodischeBuchungen;
    haken.menueAktualisieren = sitzung.haken.menueAktualisieren;
    haken.buchhaltungLeeren = [&sitzung] { sitzung.BuchhaltungLeeren(); };
    return new Buchperiode_Form(programm, sitzung.Offene(), std::move(haken), eltern);
  });
}

}  // namespace kalvio
