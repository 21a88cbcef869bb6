/*
 * Builds the journal window around a JournalModell and keeps it in step with that model. The radio
 * buttons, range fields, buttons and grid pass each user event to the model, mostly through
 * Ausfuehren, which runs the model call and then Anwenden. Anwenden copies the model's whole state
 * back onto the widgets: caption, order, visible field pairs, enabled buttons, grid and focus.
 * SteuerungVon and WidgetVon translate between widgets and JournalSteuerung values, so both sides
 * speak of controls by the same names. Closing goes through reject, which tells the model to quit
 * unless it is already closed.
 */
#include "views/ui/JournalForm.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QResizeEvent>
#include <QVBoxLayout>

#include "frame/Fensternamen.h"
#include "frame/ui/Eingabefeld.h"
#include "frame/ui/FensterGroesse.h"
#include "frame/ui/FensterWirt.h"
#include "frame/ui/HilfeTastenFilter.h"
#include "frame/ui/KnopfReihe.h"
#include "frame/ui/QtText.h"
#include "frame/ui/Twips.h"
#include "posting/MemoModell.h"
#include "posting/ui/Memo_Form.h"
#include "views/Textnummern.h"
#include "views/ui/RasterAnsicht.h"

namespace kalvio {
namespace {}  // namespace

JournalForm::JournalForm(Programm& programm, Buchhaltung& buchhaltung, QWidget* eltern)
    : QDialog(eltern, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                          Qt::WindowMaximizeButtonHint),
      modell_(programm, buchhaltung, [this, &programm, &buchhaltung] {
        // The hooks are built by a lambda that runs in place, so the model receives them at
        // construction. Each hook captures this: memo windows open with the journal as their
        // parent, and nachVorne redraws, raises and activates this window.
        JournalHaken haken;
        haken.memoOeffnen = [this, &programm, &buchhaltung](MemoAufruf aufruf) {
          MemoFormZeigen(programm, buchhaltung, std::move(aufruf), this);
        };
        haken.nachVorne = [this] {
          Anwenden();
          raise();
          activateWindow();
        };
        return haken;
      }()) {
  setObjectName("JournalForm");
  setModal(true);
  // The model is loaded before any widget is built, because the widgets below read their texts and
  // date labels from it.
  modell_.Laden();

  auto* layout = new QVBoxLayout(this);
  auto* oben = new QHBoxLayout;
  auto* frame = new QGroupBox(Q(modell_.Text(TextJournalRahmen)), this);
  frame->setObjectName("Frame1");
  auto* optionen = new QVBoxLayout(frame);
  // A radio button never sets the order itself. Its click goes to OrdnungWaehlen, and the checked
  // state is then set again from modell_.Ordnung() in Anwenden.
  const auto option = [&](QRadioButton*& knopf, TextId text, const char* name, JournalOrdnung ordnung) {
    knopf = new QRadioButton(Q(modell_.Text(text)), frame);
    knopf->setObjectName(name);
    optionen->addWidget(knopf);
    connect(knopf, &QRadioButton::clicked, this,
            [this, ordnung] { Ausfuehren([&] { modell_.OrdnungWaehlen(ordnung); }); });
  };
  option(nachNr_, TextJournalNachNr, "NachNrButton", JournalOrdnung::NachNr);
  option(nachDatNr_, TextJournalNachDatNr, "NachDatNrButton", JournalOrdnung::NachDatNr);
  option(nachKtoDatNr_, TextJournalNachKtoDatNr, "NachKtoDatNrButton", JournalOrdnung::NachKtoDatNr);
  oben->addWidget(frame);

  auto* bereich = new QGridLayout;
  const auto feld = [&](QLabel*& label, const std::string& text, const char* labelName, QLineEdit*& edit,
                        const char* name, int zeile, int spalte, JournalSteuerung steuerung) {
    label = new QLabel(Q(text), this);
    label->setObjectName(labelName);
    edit = new QLineEdit(this);
    edit->setObjectName(name);
    // Account fields take up to 6 characters and every other field up to 5. For example, VonKonto
    // accepts six digits, while VonNummer stops after five.
    edit->setMaxLength(steuerung == JournalSteuerung::VonKonto || steuerung == JournalSteuerung::BisKonto ? 6 : 5);
    edit->setFixedWidth(PixelBreite(this, 900));
    // The filter lets eventFilter see mouse presses and focus changes on each field, so the model
    // learns which control the user entered.
    edit->installEventFilter(this);
    bereich->addWidget(label, zeile, spalte);
    bereich->addWidget(edit, zeile, spalte + 1);
    // Typed text goes to modell_.Eingeben for this field's control, and Anwenden is the follow-up
    // that shows the result.
    EingabeFiltern(
        edit, [this, steuerung](const std::string& getippt) { return modell_.Eingeben(steuerung, getippt); },
        [this] { Anwenden(); });
  };
  feld(vonNummerLabel_, modell_.Text(TextJournalVonNummer), "VonNummerLabel", vonNummer_, "VonNummerField", 0, 0,
       JournalSteuerung::VonNummer);
  feld(bisNummerLabel_, modell_.Text(TextJournalBisNummer), "BisNummerLabel", bisNummer_, "BisNummerField", 0, 2,
       JournalSteuerung::BisNummer);
  feld(vonDatumLabel_, modell_.vonDatumLabel, "VonDatumLabel", vonDatum_, "VonDatum", 1, 0, JournalSteuerung::VonDatum);
  feld(bisDatumLabel_, modell_.bisDatumLabel, "BisDatumLabel", bisDatum_, "BisDatum", 1, 2, JournalSteuerung::BisDatum);
  feld(vonKontoLabel_, modell_.Text(TextJournalVonKonto), "VonKontoLabel", vonKonto_, "VonKontoField", 2, 0,
       JournalSteuerung::VonKonto);
  feld(bisKontoLabel_, modell_.Text(TextJournalBisKonto), "BisKontoLabel", bisKonto_, "BisKontoField", 2, 2,
       JournalSteuerung::BisKonto);
  auto* rechts = new QVBoxLayout;
  rechts->addLayout(bereich);
  accountFormatBox_ = new QCheckBox(Q(modell_.Text(TextJournalImportformat)), this);
  accountFormatBox_->setObjectName("AccountFormatBox");
  // The check box reports its new state straight to the model, without going through Ausfuehren.
  connect(accountFormatBox_, &QCheckBox::clicked, this, [this](bool an) { modell_.AccountFormatBoxKlick(an); });
  rechts->addWidget(accountFormatBox_);
  rechts->addStretch();
  oben->addLayout(rechts);
  oben->addStretch();
  layout->addLayout(oben);

  auto* knoepfe = new KnopfReihe(this);
  const auto knopf = [&](const std::string& text, const char* name) { return knoepfe->Knopf(name, Q(text)); };
  kontenliste_ = knopf(modell_.Text(TextJournalKontenliste), "Kontenliste");
  ok_ = knopf("OK", "OKButton");
  aendern_ = knopf(modell_.Text(TextJournalAendern), "Aendern");
  loeschen_ = knopf(modell_.Text(TextJournalLoeschen), "Löschen");
  drucken_ = knopf(modell_.Text(TextJournalDrucken), "DruckenButton");
  auto* hilfe = knopf(modell_.Text(TextHilfe), "Hilfe");
  auto* zurueck = knopf(modell_.Text(TextSchliessen), "Zurück");
  knoepfe->addStretch();
  layout->addLayout(knoepfe);
  // Every action button goes through Ausfuehren, so the enabled states, fields and grid are
  // redrawn after the model has acted.
  connect(kontenliste_, &QPushButton::clicked, this, [this] { Ausfuehren([this] { modell_.KontenlisteKlick(); }); });
  connect(ok_, &QPushButton::clicked, this, [this] { Ausfuehren([this] { modell_.Ok(); }); });
  connect(aendern_, &QPushButton::clicked, this, [this] { Ausfuehren([this] { modell_.Aendern(); }); });
  connect(loeschen_, &QPushButton::clicked, this, [this] { Ausfuehren([this] { modell_.Loeschen(); }); });
  connect(drucken_, &QPushButton::clicked, this, [this] { Ausfuehren([this] { modell_.Drucken(); }); });
  // Help goes to the model alone; no redraw follows it.
  connect(hilfe, &QPushButton::clicked, this, [this] { modell_.Hilfe(); });
  // Zurück uses the same path as Escape and the close button, so the model's Quit runs in every
  // case.
  connect(zurueck, &QPushButton::clicked, this, &JournalForm::reject);

  grid_ = new RasterAnsicht(this);
  grid_->Binden(&modell_.raster);
  // The grid takes the height once it shows; before, the options keep their
  // own size and the space stays below them.
  layout->addWidget(grid_, 1000);
  layout->addStretch(1);
  // The grid reports rows in the core's numbering, where the header is row 0. The visible top row
  // is passed along so the model knows how far the list is scrolled.
  connect(grid_, &RasterAnsicht::geklickt, this,
          [this](int zeile, int) { Ausfuehren([&] { modell_.Klick(zeile, grid_->SichtbareObersteZeile()); }); });
  connect(grid_, &RasterAnsicht::doppelklick, this, [this](int zeile, int spalte) {
    Ausfuehren([&] { modell_.Doppelklick(zeile, spalte, grid_->SichtbareObersteZeile()); });
  });
  grid_->installEventFilter(this);
  HilfeTastenFilter::Installieren(this, programm, HilfeKontextJournal);

  // 9700 twips wide (wider when the columns need it in this font).
  RasterFensterPlatzieren(this, grid_, 9700);
  // Column widths the user drags are kept in QSettings under a key built from this object name and
  // the column count.
  grid_->SpaltenMerken(objectName());
  FensterGroesseMerken(this);
  // The first Anwenden shows the loaded state and sets the focus the model chose.
  Anwenden();
}

JournalForm::~JournalForm() { grid_->Binden(nullptr); }

// Maps a widget to its control. Any widget that is not one of these eight, including null, yields
// Keins.
JournalSteuerung JournalForm::SteuerungVon(const QWidget* w) const {
  if (w == vonNummer_) return JournalSteuerung::VonNummer;
  if (w == bisNummer_) return JournalSteuerung::BisNummer;
  if (w == vonDatum_) return JournalSteuerung::VonDatum;
  if (w == bisDatum_) return JournalSteuerung::BisDatum;
  if (w == vonKonto_) return JournalSteuerung::VonKonto;
  if (w == bisKonto_) return JournalSteuerung::BisKonto;
  if (w == ok_) return JournalSteuerung::Ok;
  if (w == grid_) return JournalSteuerung::Raster;
  return JournalSteuerung::Keins;
}

// Inverse of SteuerungVon over the same eight widgets. Keins yields null, which callers must
// check.
QWidget* JournalForm::WidgetVon(JournalSteuerung steuerung) const {
  switch (steuerung) {
    case JournalSteuerung::VonNummer: return vonNummer_;
    case JournalSteuerung::BisNummer: return bisNummer_;
    case JournalSteuerung::VonDatum: return vonDatum_;
    case JournalSteuerung::BisDatum: return bisDatum_;
    case JournalSteuerung::VonKonto: return vonKonto_;
    case JournalSteuerung::BisKonto: return bisKonto_;
    case JournalSteuerung::Ok: return ok_;
    case JournalSteuerung::Raster: return grid_;
    case JournalSteuerung::Keins: break;
  }
  return nullptr;
}

void JournalForm::Anwenden() {
  setWindowTitle(Q(modell_.caption));
  const JournalOrdnung ordnung = modell_.Ordnung();
  nachNr_->setChecked(ordnung == JournalOrdnung::NachNr);
  nachDatNr_->setChecked(ordnung == JournalOrdnung::NachDatNr);
  nachKtoDatNr_->setChecked(ordnung == JournalOrdnung::NachKtoDatNr);
  // Each label and field of a pair is shown or hidden together. Both field contents are refreshed
  // even while hidden, so they are current when the pair appears.
  const auto paar = [this](QLabel* vonLabel, QLineEdit* von, QLabel* bisLabel, QLineEdit* bis, bool sichtbar) {
    for (QWidget* w : std::initializer_list<QWidget*>{vonLabel, von, bisLabel, bis}) w->setVisible(sichtbar);
    FeldZeigen(von, modell_.Feld(SteuerungVon(von)));
    FeldZeigen(bis, modell_.Feld(SteuerungVon(bis)));
  };
  paar(vonNummerLabel_, vonNummer_, bisNummerLabel_, bisNummer_, modell_.NummernSichtbar());
  paar(vonDatumLabel_, vonDatum_, bisDatumLabel_, bisDatum_, modell_.DatenSichtbar());
  paar(vonKontoLabel_, vonKonto_, bisKontoLabel_, bisKonto_, modell_.KontenSichtbar());
  accountFormatBox_->setVisible(modell_.AccountFormatBoxSichtbar());
  accountFormatBox_->setChecked(modell_.AccountFormatBox());
  kontenliste_->setEnabled(modell_.KontenlisteAktiv());
  ok_->setEnabled(modell_.OkAktiv());
  aendern_->setEnabled(modell_.AendernAktiv());
  loeschen_->setEnabled(modell_.LoeschenAktiv());
  drucken_->setEnabled(modell_.DruckenAktiv());
  grid_->setVisible(modell_.RasterSichtbar());
  grid_->Anwenden();
  // The focus moves only where the model moved it, not on every redraw.
  if (modell_.Fokus() != angewandterFokus_) {
    angewandterFokus_ = modell_.Fokus();
    // A hidden target does not take the focus. angewandterFokus_ is still updated, so the move is
    // not retried on later redraws.
    if (QWidget* w = WidgetVon(angewandterFokus_); w && w->isVisible()) w->setFocus();
  }
  // The base reject is called directly so that the override's Quit does not run again for a model
  // that has already closed.
  if (modell_.Geschlossen() && isVisible()) QDialog::reject();
}

bool JournalForm::eventFilter(QObject* objekt, QEvent* ereignis) {
  // A non-widget object casts to null, which SteuerungVon maps to Keins, so its events pass
  // through untouched.
  auto* w = qobject_cast<QWidget*>(objekt);
  const JournalSteuerung steuerung = SteuerungVon(w);
  if (steuerung != JournalSteuerung::Keins) {
    if (ereignis->type() == QEvent::MouseButtonPress) {
      Ausfuehren([&] { modell_.FeldKlick(steuerung); });
    } else if (ereignis->type() == QEvent::FocusIn) {
      // The model's resulting focus is recorded as already applied. For example, when the user
      // tabs into BisDatum, the next Anwenden does not pull the focus back to a control the model
      // held earlier.
      modell_.Betreten(steuerung);
      angewandterFokus_ = modell_.Fokus();
    }
  }
  // The event is never consumed: the field still handles its click or focus normally.
  return QDialog::eventFilter(objekt, ereignis);
}

void JournalForm::keyPressEvent(QKeyEvent* ereignis) {
  if (ereignis->key() == Qt::Key_Return || ereignis->key() == Qt::Key_Enter) {
    const JournalSteuerung steuerung = SteuerungVon(focusWidget());
    // A push button with the focus is pressed; elsewhere Enter is OK's.
    if (auto* knopf = qobject_cast<QPushButton*>(focusWidget()); knopf && steuerung == JournalSteuerung::Keins) {
      knopf->click();
      return;
    }
    Ausfuehren([&] { modell_.Enter(steuerung); });
    return;
  }
  // Escape: Zurück.
  QDialog::keyPressEvent(ereignis);
}

void JournalForm::changeEvent(QEvent* ereignis) {
  // Only gaining activation reaches the model, for example when a memo window closes and the
  // journal is active again; losing it does not.
  if (ereignis->type() == QEvent::ActivationChange && isActiveWindow()) Ausfuehren([this] { modell_.Aktivieren(); });
  QDialog::changeEvent(ereignis);
}

void JournalForm::resizeEvent(QResizeEvent* ereignis) {
  // Only a resize by the user, not the window's own sizing as it opens.
  if (isVisible() && ereignis->spontaneous()) modell_.GroesseGeaendert();
  QDialog::resizeEvent(ereignis);
}

void JournalForm::reject() {
  // Quit runs only for a model that is still open, so a close started by the model does not quit
  // it twice.
  if (!modell_.Geschlossen()) modell_.Quit();
  QDialog::reject();
}

void JournalFormEintragen(FensterWirt& wirt, Programm& programm, Buchhaltung& buchhaltung) {
  // Each open creates a new window under the given parent. The captured references must stay valid
  // for as long as the host may open the window.
  wirt.FensterEintragen(fensternamen::JournalForm, [&programm, &buchhaltung](QWidget* eltern) {
    return new JournalForm(programm, buchhaltung, eltern);
  });
}

}  // namespace kalvio
