/*
 * Builds the account sheet dialog's widgets, hands every user action to AnschKontoModell and
 * copies the model's state back into the widgets. Each signal handler goes through Ausfuehren,
 * which runs one model call and then Anwenden, so the widgets are rebuilt from the model after
 * every action rather than kept in step by hand. Anwenden writes under signal blockers, so its own
 * changes do not call back into the model. Focus moves to whichever field the model names
 * (FokusSetzen), and focus-in events on the two dates and the month list tell the model which
 * field was entered. OK shows the sheet Kontoblatt modally through the model's blattZeigen hook,
 * and the model is then reactivated and reapplied.
 */
#include "views/ui/Ansch_Konto_Form.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "frame/Fensternamen.h"
#include "frame/ui/FensterWirt.h"
#include "frame/ui/HilfeTastenFilter.h"
#include "frame/ui/QtText.h"
#include "views/Textnummern.h"
#include "views/ui/Kontoblatt.h"

namespace kalvio {
namespace {

// Sets the Qt object name and hands the same widget back, so a widget can be created and named in
// one expression.
template <class T>
T* Benannt(T* w, const char* name) {
  w->setObjectName(QString::fromUtf8(name));
  return w;
}

// Writes only when the text differs, so a field the user is typing in keeps its cursor; the
// blocker keeps the write from emitting textChanged or any other signal.
void TextZeigen(QLineEdit* feld, const std::string& text) {
  if (feld->text() == Q(text)) return;
  const QSignalBlocker sperre(feld);
  feld->setText(Q(text));
}

// The blocker also silences toggled, so a box set from the model never starts a model call.
void Haken(QAbstractButton* knopf, bool an) {
  const QSignalBlocker sperre(knopf);
  knopf->setChecked(an);
}

}  // namespace

// The widgets are built first; Laden then fills the month list, and Aktivieren and Anwenden set
// the first state. The list items must exist before Anwenden can make one of them current.
Ansch_Konto_Form::Ansch_Konto_Form(Programm& programm, Buchhaltung& buchhaltung, QWidget* eltern)
    : QDialog(eltern, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::MSWindowsFixedSizeDialogHint),
      programm_(programm),
      b_(buchhaltung),
      modell_(programm, buchhaltung) {
  setObjectName("Ansch_Konto_Form");
  setModal(true);
  AnschKontoModell& m = modell_;

  label1_ = Benannt(new QLabel(this), "Label1");
  kontoNr_ = Benannt(new QLineEdit(this), "Konto_Nr");
  // At most six characters; the field is as wide as nine zeros in the current font.
  kontoNr_->setMaxLength(6);
  kontoNr_->setFixedWidth(kontoNr_->fontMetrics().horizontalAdvance(QString(9, QChar('0'))));
  kontoname_ = Benannt(new QLabel(this), "Kontoname");
  kontoname_->setMinimumWidth(kontoname_->fontMetrics().horizontalAdvance(QString(30, QChar('x'))));
  auto* liste = Benannt(new QPushButton(Q(m.Text(TextKontenlisteAnsch)), this), "Get_Kontenliste");
  currency_ = Benannt(new QCheckBox(Q(m.Text(TextFremdwaehrungAnzeigen)), this), "chkboxCurrency");
  check1_ = Benannt(new QCheckBox(Q(m.Text(TextBelegnummernAnzeigen)), this), "Check1");
  ganz_ = Benannt(new QRadioButton(Q(m.Text(TextGanzesBlatt)), this), "Ganzes_Blatt");
  monat_ = Benannt(new QRadioButton(Q(m.Text(TextMonatOption)), this), "Monat");
  periode_ = Benannt(new QRadioButton(Q(m.Text(TextPeriodeOption)), this), "Periode");
  stand_ = Benannt(new QRadioButton(Q(m.Text(TextKontostandOption)), this), "Stand");
  // The group makes the four modes exclusive; Anwenden lifts that briefly to show a state with
  // none checked.
  auto* modi = new QButtonGroup(this);
  for (QRadioButton* r : {ganz_, monat_, periode_, stand_}) modi->addButton(r);
  monatsliste_ = Benannt(new QListWidget(this), "Monatsliste");
  von_ = Benannt(new QLineEdit(this), "VonDatum");
  bis_ = Benannt(new QLineEdit(this), "BisDatum");
  for (QLineEdit* f : {von_, bis_}) {
    // Both date fields take at most five characters and are as wide as eight zeros.
    f->setMaxLength(5);
    f->setFixedWidth(f->fontMetrics().horizontalAdvance(QString(8, QChar('0'))));
  }
  vonLabel_ = Benannt(new QLabel(this), "VonDatumLabel");
  bisLabel_ = Benannt(new QLabel(this), "BisDatumLabel");
  opBox_ = Benannt(new QCheckBox(Q(m.Text(TextOffenePostenBox)), this), "OPBox");
  ok_ = Benannt(new QPushButton("OK", this), "OK");
  auto* abort = Benannt(new QPushButton(Q(m.Text(TextSchliessen)), this), "Abort");
  // With no auto-default button, Return on a focused button is not taken as a click and reaches
  // keyPressEvent, which hands it to the model.
  for (QPushButton* k : {liste, ok_, abort}) k->setAutoDefault(false);

  auto* layout = new QVBoxLayout(this);
  auto* konto = new QHBoxLayout;
  konto->addWidget(label1_);
  konto->addWidget(kontoNr_);
  konto->addWidget(kontoname_, 1);
  konto->addWidget(liste);
  layout->addLayout(konto);
  layout->addWidget(currency_);
  layout->addWidget(check1_);
  auto* raster = new QGridLayout;
  raster->addWidget(ganz_, 0, 0);
  raster->addWidget(monat_, 1, 0);
  // The month list spans rows 1 to 3 of the second column, beside the Monat option.
  raster->addWidget(monatsliste_, 1, 1, 3, 1);
  raster->addWidget(periode_, 4, 0);
  raster->addWidget(vonLabel_, 4, 1);
  raster->addWidget(von_, 4, 2);
  raster->addWidget(bisLabel_, 5, 1);
  raster->addWidget(bis_, 5, 2);
  raster->addWidget(opBox_, 6, 1);
  raster->addWidget(stand_, 7, 0);
  // Column 3 takes all spare width, so the controls stay packed to the left.
  raster->setColumnStretch(3, 1);
  layout->addLayout(raster);
  auto* knoepfe = new QHBoxLayout;
  knoepfe->addStretch();
  knoepfe->addWidget(ok_);
  knoepfe->addWidget(abort);
  layout->addLayout(knoepfe);
  // The dialog takes the size of its layout and cannot be resized.
  layout->setSizeConstraint(QLayout::SetFixedSize);

  // textEdited is emitted only for user input, not for setText, so the text that TextZeigen writes
  // back never returns here.
  connect(kontoNr_, &QLineEdit::textEdited, this,
          [this](const QString& t) { Ausfuehren([&] { modell_.KontoNrAendern(t.toStdString()); }); });
  connect(von_, &QLineEdit::textEdited, this,
          [this](const QString& t) { Ausfuehren([&] { modell_.VonDatumAendern(t.toStdString()); }); });
  connect(bis_, &QLineEdit::textEdited, this,
          [this](const QString& t) { Ausfuehren([&] { modell_.BisDatumAendern(t.toStdString()); }); });
  connect(ganz_, &QRadioButton::clicked, this, [this] { Ausfuehren([&] { modell_.GanzesBlattKlick(); }); });
  connect(monat_, &QRadioButton::clicked, this, [this] { Ausfuehren([&] { modell_.MonatKlick(); }); });
  connect(periode_, &QRadioButton::clicked, this, [this] { Ausfuehren([&] { modell_.PeriodeKlick(); }); });
  connect(stand_, &QRadioButton::clicked, this, [this] { Ausfuehren([&] { modell_.StandKlick(); }); });
  connect(opBox_, &QCheckBox::clicked, this, [this](bool an) { Ausfuehren([&] { modell_.OpBoxKlick(an); }); });
  connect(check1_, &QCheckBox::clicked, this, [this](bool an) { Ausfuehren([&] { modell_.BelegeKlick(an); }); });
  connect(currency_, &QCheckBox::clicked, this, [this](bool an) { Ausfuehren([&] { modell_.CurrencyKlick(an); }); });
  // A click or a key in the month list chooses the month and moves on to OK.
  connect(monatsliste_, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
    // The clicked item is turned into its row index for the model.
    Ausfuehren([&] { modell_.MonatslisteWahl(monatsliste_->row(item)); });
    FokusSetzen();
  });
  // Also follows the arrow keys. Row -1 (no current row) is ignored, and Anwenden sets the row
  // under a blocker, so only the user's moves arrive here.
  connect(monatsliste_, &QListWidget::currentRowChanged, this, [this](int zeile) {
    if (zeile < 0) return;
    Ausfuehren([&] { modell_.MonatslisteWahl(zeile); });
    FokusSetzen();
  });
  connect(liste, &QPushButton::clicked, this, [this] { Ausfuehren([&] { modell_.KontenlisteKlick(); }); });
  connect(ok_, &QPushButton::clicked, this, [this] {
    Ausfuehren([&] { modell_.Ok(); });
    // Focus moves after Anwenden, so it follows the state that has just been applied.
    FokusSetzen();
  });
  // Abort goes through the overridden reject, which tells the model before the dialog closes.
  connect(abort, &QPushButton::clicked, this, &Ansch_Konto_Form::reject);
  // Only these three widgets report focus-in through eventFilter.
  for (QWidget* w : {static_cast<QWidget*>(von_), static_cast<QWidget*>(bis_), static_cast<QWidget*>(monatsliste_)})
    w->installEventFilter(this);

  // OK shows the sheet modally over the dialog, which then comes back.
  modell_.blattZeigen = [this](const std::string& caption) {
    // The dialog takes the sheet's caption before the sheet opens over it.
    setWindowTitle(Q(caption));
    {
      // The sheet lives only in this block, so it is destroyed as soon as exec returns and before
      // the model is reactivated.
      Kontoblatt blatt(programm_, b_, caption, this);
      blatt.exec();
    }
    // As in the constructor, Aktivieren and then Anwenden bring the dialog up to date once the
    // sheet is gone.
    modell_.Aktivieren();
    Anwenden();
  };
  HilfeTastenFilter::Installieren(this, programm, HilfeKontextAnsicht);

  modell_.Laden();
  for (const std::string& name : modell_.monatsliste) monatsliste_->addItem(Q(name));
  // The list is four rows high plus its frame on both sides; the row hint is taken from the first
  // item, so the list must be filled before this line.
  monatsliste_->setFixedHeight(monatsliste_->sizeHintForRow(0) * 4 + 2 * monatsliste_->frameWidth());
  modell_.Aktivieren();
  Anwenden();
  kontoNr_->setFocus();
}

// Copies every model property to its widget. It runs after each model call, so it must not start
// model calls itself; every write that could emit a signal is made under a blocker.
void Ansch_Konto_Form::Anwenden() {
  const AnschKontoModell& m = modell_;
  setWindowTitle(Q(m.caption));
  label1_->setText(Q(m.kontoLabel));
  // Red, blue or the default colour, as the model chooses.
  label1_->setStyleSheet(m.kontoLabelFarbe == LabelFarbe::Rot    ? "color: red;"
                         : m.kontoLabelFarbe == LabelFarbe::Blau ? "color: blue;"
                                                                 : "");
  TextZeigen(kontoNr_, m.KontoNr());
  kontoname_->setText(Q(m.Kontoname()));
  currency_->setVisible(m.CurrencySichtbar());
  Haken(currency_, m.Currency());
  check1_->setVisible(m.BelegeSichtbar());
  Haken(check1_, m.BelegeAnzeigen());
  // An exclusive group cannot show none checked: lift it while setting.
  auto* gruppe = ganz_->group();
  gruppe->setExclusive(false);
  Haken(ganz_, m.GanzesBlatt());
  Haken(monat_, m.Monat());
  Haken(periode_, m.Periode());
  Haken(stand_, m.Stand());
  gruppe->setExclusive(true);
  stand_->setEnabled(m.StandAktiv());
  Haken(opBox_, m.OpBox());
  {
    const QSignalBlocker sperre(monatsliste_);
    // Row -1 leaves no current row, and clearSelection removes any highlight that remains.
    monatsliste_->setCurrentRow(m.MonatslistePosition());
    if (m.MonatslistePosition() < 0) monatsliste_->clearSelection();
  }
  TextZeigen(von_, m.VonDatum());
  TextZeigen(bis_, m.BisDatum());
  vonLabel_->setText(Q(m.vonDatumLabel));
  bisLabel_->setText(Q(m.bisDatumLabel));
  ok_->setEnabled(m.OkAktiv());
  // A model that has closed itself closes the dialog through the base reject, so the overridden
  // reject does not send Abort.
  if (m.Geschlossen()) QDialog::reject();
}

// Keins leaves the focus where it is.
void Ansch_Konto_Form::FokusSetzen() {
  switch (modell_.Fokus()) {
    case AnschKontoFeld::KontoNr: kontoNr_->setFocus(); break;
    case AnschKontoFeld::Monatsliste: monatsliste_->setFocus(); break;
    case AnschKontoFeld::VonDatum: von_->setFocus(); break;
    case AnschKontoFeld::BisDatum: bis_->setFocus(); break;
    case AnschKontoFeld::Ok: ok_->setFocus(); break;
    case AnschKontoFeld::Keins: break;
  }
}

// Any widget not listed gives Keins, including the account-list button and the boxes.
AnschKontoFeld Ansch_Konto_Form::FeldVon(QObject* objekt) const {
  if (objekt == kontoNr_) return AnschKontoFeld::KontoNr;
  if (objekt == von_) return AnschKontoFeld::VonDatum;
  if (objekt == bis_) return AnschKontoFeld::BisDatum;
  if (objekt == monatsliste_) return AnschKontoFeld::Monatsliste;
  if (objekt == ok_) return AnschKontoFeld::Ok;
  return AnschKontoFeld::Keins;
}

// Focus-in is reported to the model, and the event then goes on to the base filter unchanged.
bool Ansch_Konto_Form::eventFilter(QObject* objekt, QEvent* ereignis) {
  if (ereignis->type() == QEvent::FocusIn) {
    const AnschKontoFeld feld = FeldVon(objekt);
    if (feld != AnschKontoFeld::Keins) Ausfuehren([&] { modell_.Betreten(feld); });
  }
  return QDialog::eventFilter(objekt, ereignis);
}

// Return and Enter are handed to the model together with the focused field. Focus is set only
// while the dialog stays open, because Anwenden may already have closed it.
void Ansch_Konto_Form::keyPressEvent(QKeyEvent* ereignis) {
  if (ereignis->key() == Qt::Key_Return || ereignis->key() == Qt::Key_Enter) {
    const AnschKontoFeld feld = FeldVon(focusWidget());
    Ausfuehren([&] { modell_.Enter(feld); });
    if (!modell_.Geschlossen()) FokusSetzen();
    return;
  }
  // Escape: Abort.
  QDialog::keyPressEvent(ereignis);
}

// Escape and Abort end here; the model gets Abort only if it has not already closed itself.
void Ansch_Konto_Form::reject() {
  if (!modell_.Geschlossen()) modell_.Abort();
  QDialog::reject();
}

// The factory captures both objects by reference, so they must outlive the registration.
void AnschKontoFormEintragen(FensterWirt& wirt, Programm& programm, Buchhaltung& buchhaltung) {
  wirt.FensterEintragen(fensternamen::Ansch_Konto_Form, [&programm, &buchhaltung](QWidget* eltern) {
    return new Ansch_Konto_Form(programm, buchhaltung, eltern);
  });
}

}  // namespace kalvio
