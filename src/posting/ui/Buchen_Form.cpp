/*
 * A Qt posting window over BuchenModell. It builds the entry fields, the button rows and the grid
 * of this session's postings. Focus changes, keys, typing and clicks go to the model, and
 * Ausfuehren then redraws the whole window from it with Anwenden. The hooks handed to the model at
 * construction let it open memos, ask about tax postings, hide the window and bring it forward.
 * The flag anwenden_ marks a redraw, so texts set by the window are not taken as typing and focus
 * events are not passed on. BuchenFormEintragen registers the MDI window and the modal variant
 * that other views open.
 */
#include "posting/ui/Buchen_Form.h"

#include <QApplication>
#include <QDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPushButton>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>
#include <memory>

#include "frame/Fensternamen.h"
#include "frame/ui/Eingabefeld.h"
#include "frame/ui/FensterWirt.h"
#include "frame/ui/HilfeTastenFilter.h"
#include "frame/ui/KuerzendesLabel.h"
#include "frame/ui/QtText.h"
#include "frame/ui/Twips.h"
#include "frame/ui/ZeilenModell.h"
#include "posting/MemoModell.h"
#include "posting/Textnummern.h"
#include "posting/ui/Calculator.h"
#include "posting/ui/Memo_Form.h"
#include "posting/ui/TaxHandleForm.h"

namespace kalvio {

// The lambda completes `haken` before modell_ is built. The memo and tax hooks get defaults only
// when the caller supplied none, while verbergen and nachVorne are always set here. Each hook
// holds a QPointer and does nothing once the form is gone.
Buchen_Form::Buchen_Form(Programm& programm, Buchhaltung& buchhaltung, BuchenHaken haken, QWidget* eltern)
    : QWidget(eltern), modell_(programm, buchhaltung, [&] {
        QPointer<Buchen_Form> zeiger(this);
        if (!haken.memoOeffnen) {
          haken.memoOeffnen = [zeiger, &programm, &buchhaltung](MemoAufruf aufruf) {
            MemoFormZeigen(programm, buchhaltung, std::move(aufruf), zeiger);
            // Redraws after MemoFormZeigen returns, if the form still exists.
            if (zeiger) zeiger->Anwenden();
          };
        }
        if (!haken.steuerbuchungFragen) {
          haken.steuerbuchungFragen = [zeiger, &programm](int) {
            // The tax posting just rewritten shows in the list behind the question.
            if (zeiger) zeiger->Anwenden();
            // The form's answer comes from TaxHandleFormFragen.
            return TaxHandleFormFragen(programm.Sprache(), zeiger);
          };
        }
        haken.verbergen = [zeiger] {
          if (!zeiger) return;
          // Opened for another window: the modal frame ends, control goes back.
          if (auto* rahmen = qobject_cast<QDialog*>(zeiger->parentWidget())) {
            rahmen->accept();
            return;
          }
          // In the MDI area both the subwindow frame and the form are hidden.
          if (auto* rahmen = qobject_cast<QMdiSubWindow*>(zeiger->parentWidget())) rahmen->hide();
          zeiger->hide();
        };
        haken.nachVorne = [zeiger] {
          if (!zeiger) return;
          // The activation gives the focus back to the field that had it
          // last (and tells the model so); the field the model chose before
          // takes it afterwards.
          const BuchenFeld ziel = zeiger->modell_.Fokus();
          if (auto* rahmen = qobject_cast<QMdiSubWindow*>(zeiger->parentWidget())) {
            rahmen->show();
            if (QMdiArea* flaeche = rahmen->mdiArea()) flaeche->setActiveSubWindow(rahmen);
          }
          zeiger->show();
          zeiger->activateWindow();
          zeiger->Anwenden();
          // A zero-delay timer runs after the activation's own focus handling has finished, so the
          // field saved in `ziel` takes focus last.
          QTimer::singleShot(0, zeiger, [zeiger, ziel] {
            if (!zeiger) return;
            if (QLineEdit* feld = zeiger->Feld(ziel); feld && feld->isEnabled()) feld->setFocus();
          });
        };
        return std::move(haken);
      }()) {
  setObjectName("Buchen_Form");
  const Texte& t = programm.Sprache();
  auto label = [this](const std::string& text, const char* name) {
    auto* l = new QLabel(Q(text), this);
    l->setObjectName(name);
    return l;
  };
  // What changes with the accounts typed (names, balances, totals, the
  // currency) never moves the fields: cut to the room the fields leave.
  auto wechselnd = [this](const char* name) {
    auto* l = new KuerzendesLabel(this);
    l->setObjectName(name);
    return l;
  };
  label1_ = label(modell_.datumsForm, "Label1");
  // The last argument is each field's maximum length in characters.
  auto* datum = FeldBauen(BuchenFeld::Datum, "Datum", 5);
  auto* betrag = FeldBauen(BuchenFeld::Betrag, "Betrag", 14);
  auto* kto = FeldBauen(BuchenFeld::Kto, "Kto", 6);
  auto* gkto = FeldBauen(BuchenFeld::Gkto, "Gkto", 6);
  auto* text = FeldBauen(BuchenFeld::Buchungstext, "Buchungstext", 30);
  auto* beleg = FeldBauen(BuchenFeld::BenutzerNrBox, "BenutzerNrBox", 5);
  auto* fremd = FeldBauen(BuchenFeld::FremdBetrag, "txtboxFremdBetrag", 14);
  auto* kurs = FeldBauen(BuchenFeld::Kurs, "txtboxExchRate", 10);
  nummer_ = new QLineEdit(this);
  nummer_->setObjectName("Nummer");
  nummer_->setEnabled(false);
  label8_ = wechselnd("Label8");
  saldoK1_ = wechselnd("SaldoK1");
  label9_ = wechselnd("Label9");
  saldoK2_ = wechselnd("SaldoK2");
  label10_ = label(t(TextSammelbetrag), "Label10");
  label11_ = wechselnd("Label11");
  label12_ = label({}, "Label12");
  benutzerNrLabel_ = label(t(TextBelegnummer), "BenutzerNrLabel");
  lblCurrency_ = wechselnd("lblCurrency");
  lbKurs_ = label(t(TextKurs), "lbKurs");
  // Balances and the collective amount are right-aligned.
  for (QLabel* l : {saldoK1_, saldoK2_, label11_}) l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

  // Widths are given in twips and converted to pixels for this widget by PixelBreite.
  const int feldBreite = PixelBreite(this, 1300);
  datum->setFixedWidth(PixelBreite(this, 800));
  for (QLineEdit* f : {betrag, fremd}) f->setFixedWidth(PixelBreite(this, 1800));
  for (QLineEdit* f : {kto, gkto, beleg, nummer_}) f->setFixedWidth(PixelBreite(this, 900));
  kurs->setFixedWidth(feldBreite);
  text->setFixedWidth(PixelBreite(this, 2900) + 8);

  auto* eingabe = new QGridLayout;
  // Account names and balances sit over the Kto and Gkto columns, two columns each.
  eingabe->addWidget(label8_, 0, 2, 1, 2);
  eingabe->addWidget(saldoK1_, 1, 2, 1, 2);
  eingabe->addWidget(label9_, 0, 4, 1, 2);
  eingabe->addWidget(saldoK2_, 1, 4, 1, 2);
  eingabe->addWidget(label1_, 2, 0);
  eingabe->addWidget(label(t(TextBetragLabel), "Label2"), 2, 1);
  eingabe->addWidget(label(t(TextBetragLabel + 1), "Label3"), 2, 2);
  eingabe->addWidget(label(t(TextBetragLabel + 2), "Label4"), 2, 3);
  eingabe->addWidget(label(t(TextBetragLabel + 3), "Label5"), 2, 4);
  eingabe->addWidget(label(t(TextExportNr), "Label6"), 2, 5);
  eingabe->addWidget(datum, 3, 0);
  eingabe->addWidget(betrag, 3, 1);
  eingabe->addWidget(kto, 3, 2);
  eingabe->addWidget(gkto, 3, 3);
  eingabe->addWidget(text, 3, 4);
  eingabe->addWidget(nummer_, 3, 5);
  eingabe->addWidget(benutzerNrLabel_, 2, 6);
  eingabe->addWidget(beleg, 3, 6);
  eingabe->addWidget(lblCurrency_, 4, 0);
  eingabe->addWidget(fremd, 4, 1);
  eingabe->addWidget(lbKurs_, 4, 2);
  eingabe->addWidget(kurs, 4, 3);
  eingabe->addWidget(label10_, 5, 0, 1, 2);
  eingabe->addWidget(label11_, 5, 1);
  eingabe->addWidget(label12_, 5, 6);
  eingabe->setColumnStretch(7, 1);

  auto* knoepfe = new QHBoxLayout;
  knoepfe->addWidget(KnopfBauen("VerbuchenButton", TextVerbuchen, &BuchenModell::Verbuchen));
  knoepfe->addWidget(KnopfBauen("Abbr_Button", TextAbbrechen, &BuchenModell::Abbrechen));
  knoepfe->addWidget(KnopfBauen("cmdCurrency", TextFremdwaehrung, &BuchenModell::Waehrung));
  knoepfe->addWidget(KnopfBauen("StartSaBu", TextStartSaBu, &BuchenModell::StartSaBu));
  knoepfe->addWidget(KnopfBauen("EndSaBu", TextEndSaBu, &BuchenModell::EndSaBu));
  knoepfe->addWidget(KnopfBauen("Memo", TextSpalteMemo, &BuchenModell::Memo));
  knoepfe->addWidget(KnopfBauen("StandardButton", TextStandardKnopf, &BuchenModell::Standard));
  // These two have no model action. Their clicks are connected separately below.
  knoepfe->addWidget(KnopfBauen("Rechner_Button", TextRechnerKnopf, nullptr));
  knoepfe->addWidget(KnopfBauen("Kontenliste_Button", TextKontenlisteKnopf, nullptr));
  auto* listenKnoepfe = new QHBoxLayout;
  listenKnoepfe->addWidget(KnopfBauen("Aendern", TextAendernKnopf, &BuchenModell::Aendern));
  listenKnoepfe->addWidget(KnopfBauen("Kopieren", TextKopierenKnopf, &BuchenModell::Kopieren));
  listenKnoepfe->addWidget(KnopfBauen("Löschen", TextLoeschen, &BuchenModell::Loeschen));
  listenKnoepfe->addStretch();
  listenKnoepfe->addWidget(KnopfBauen("Help", TextHilfe, &BuchenModell::Hilfe));
  // Records this window's object name as the calculator's caller, then acts as if F4 had been
  // pressed.
  connect(knoepfe_["Rechner_Button"], &QPushButton::clicked, this, [this, &programm] {
    programm.Rechnerfelder().AufruferSetzen(objectName().toStdString());
    programm.HilfeTasten(TasteF4, HilfeKontextBuchen);
  });
  // The calculator serves the amount field (the foreign amount while the
  // currency fields are shown).
  const auto rechnerFeld = [this] { return modell_.WaehrungSichtbar() ? BuchenFeld::FremdBetrag : BuchenFeld::Betrag; };
  // Registers the calculator's link: it reads the field's text, writes the result back through the
  // model's Eingeben with a redraw, and reactivates the model the same way.
  RechnerFeldEintragen(
      programm, this,
      {[this, rechnerFeld] { return Feld(rechnerFeld())->text().toStdString(); },
       [this, rechnerFeld](const std::string& wert) { Ausfuehren([&] { modell_.Eingeben(rechnerFeld(), wert); }); },
       [this] { Ausfuehren([this] { modell_.Aktivieren(true); }); }, false});
  // The two buttons serve the field that has the focus: they take none.
  knoepfe_["Rechner_Button"]->setFocusPolicy(Qt::NoFocus);
  knoepfe_["Kontenliste_Button"]->setFocusPolicy(Qt::NoFocus);
  connect(knoepfe_["Kontenliste_Button"], &QPushButton::clicked, this,
          [this] { Ausfuehren([this] { modell_.KontenlisteKlick(); }); });

  // Grid1: the rows of the model's list, seven columns.
  std::vector<std::string> kopf;
  // Headers come from consecutive text entries starting at TextSpalteDatum.
  for (int s = 0; s < ListenSpalten; ++s) kopf.push_back(t(TextSpalteDatum + s));
  tabelle_ =
      new ZeilenModell({.zeilen = [this] { return modell_.Liste().Anzahl(); },
                        .spalten = [] { return ListenSpalten; },
                        .zelle =
                            [this](int zeile, int spalte) {
                              const auto& zeilen = modell_.Liste().Zeilen();
                              // Returns an empty cell when the view asks for a row the model no
                              // longer has.
                              if (zeile >= static_cast<int>(zeilen.size())) return std::string();
                              return zeilen[static_cast<std::size_t>(zeile)].Zellen()[static_cast<std::size_t>(spalte)];
                            },
                        .kopf = [kopf](int spalte) { return kopf[static_cast<std::size_t>(spalte)]; },
                        .ausrichtung = [](int spalte) -> std::optional<Qt::Alignment> {
                          // Columns 1 and 6 are right-aligned.
                          return (spalte == 1 || spalte == 6 ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter;
                        }},
                       this);
  grid1_ = new QTableView(this);
  grid1_->setObjectName("Grid1");
  grid1_->setModel(tabelle_);
  grid1_->setSelectionBehavior(QAbstractItemView::SelectRows);
  grid1_->setSelectionMode(QAbstractItemView::SingleSelection);
  grid1_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  grid1_->verticalHeader()->hide();
  grid1_->setFocusPolicy(Qt::ClickFocus);
  // Column widths in twips, one for each of the ListenSpalten columns.
  const int breiten[] = {1060, 1800, 840, 840, 2900, 200, 800};
  int gesamt = 0;
  for (int s = 0; s < ListenSpalten; ++s) {
    grid1_->setColumnWidth(s, PixelBreite(this, breiten[s]));
    gesamt += PixelBreite(this, breiten[s]);
  }
  grid1_->setMinimumWidth(gesamt + 24);
  connect(grid1_, &QTableView::clicked, this,
          [this](const QModelIndex& i) { Ausfuehren([this, i] { modell_.ZeileWaehlen(i.row()); }); });
  // A double click selects the row and opens it for changing.
  connect(grid1_, &QTableView::doubleClicked, this, [this](const QModelIndex& i) {
    Ausfuehren([this, i] {
      modell_.ZeileWaehlen(i.row());
      modell_.Aendern();
    });
  });

  auto* layout = new QVBoxLayout(this);
  layout->addLayout(eingabe);
  layout->addLayout(knoepfe);
  layout->addLayout(listenKnoepfe);
  layout->addWidget(grid1_);
  HilfeTastenFilter::Installieren(this, programm, HilfeKontextBuchen);
  // The window height is fixed. The grid takes what room the rows above leave.
  setFixedHeight(PixelHoehe(this, 5025));
  Anwenden();
}

// The event filter sends the field's focus and key events to eventFilter. During a redraw the
// input filter passes the text through unchanged. Otherwise the model's Eingeben decides what the
// field holds.
QLineEdit* Buchen_Form::FeldBauen(BuchenFeld feld, const char* name, int laenge) {
  auto* f = new QLineEdit(this);
  f->setObjectName(name);
  f->setMaxLength(laenge);
  f->installEventFilter(this);
  felder_[feld] = f;
  // While the window shows the model, a change of a field is no typing.
  EingabeFiltern(
      f, [this, feld](const std::string& getippt) { return anwenden_ ? getippt : modell_.Eingeben(feld, getippt); },
      [this, feld] {
        // After the foreign amount or the rate changes, the whole window is redrawn, not only the
        // field.
        if (!anwenden_ && (feld == BuchenFeld::FremdBetrag || feld == BuchenFeld::Kurs)) Anwenden();
      });
  return f;
}

// Buttons are found again by name in knoepfe_. The event filter lets Enter on the posting button
// reach eventFilter.
QPushButton* Buchen_Form::KnopfBauen(const char* name, TextId text, void (BuchenModell::*aktion)()) {
  auto* k = new QPushButton(Q(modell_.Text(text)), this);
  k->setObjectName(QString::fromUtf8(name));
  k->setAutoDefault(false);
  k->installEventFilter(this);
  knoepfe_[name] = k;
  if (aktion != nullptr)
    connect(k, &QPushButton::clicked, this, [this, aktion] { Ausfuehren([this, aktion] { (modell_.*aktion)(); }); });
  return k;
}

// Returns null for a value without a field, such as Keins or Verbuchen.
QLineEdit* Buchen_Form::Feld(BuchenFeld feld) const {
  const auto it = felder_.find(feld);
  return it == felder_.end() ? nullptr : it->second;
}

// Every user action runs through here, so the window shows the model's state after each one.
void Buchen_Form::Ausfuehren(const std::function<void()>& aktion) {
  aktion();
  Anwenden();
}

// anwenden_ stays true for the whole redraw, so field changes here are not typing and focus moves
// here are not passed to the model.
void Buchen_Form::Anwenden() {
  anwenden_ = true;
  setWindowTitle(Q(modell_.Caption()));
  // Opened for another window the form sits in a modal frame of its own.
  if (auto* rahmen = qobject_cast<QDialog*>(parentWidget())) rahmen->setWindowTitle(windowTitle());
  const BuchungsTexte& t = modell_.Felder();
  const std::pair<BuchenFeld, const std::string*> texte[] = {{BuchenFeld::Datum, &t.datum},
                                                             {BuchenFeld::Betrag, &t.betrag},
                                                             {BuchenFeld::Kto, &t.konto},
                                                             {BuchenFeld::Gkto, &t.gegenkonto},
                                                             {BuchenFeld::Buchungstext, &t.text},
                                                             {BuchenFeld::BenutzerNrBox, &t.belegnummer},
                                                             {BuchenFeld::FremdBetrag, &t.fremdbetrag},
                                                             {BuchenFeld::Kurs, &modell_.kurs}};
  for (const auto& [feld, wert] : texte) {
    // Fills each field from the model's texts. The rate comes from modell_.kurs rather than from
    // Felder.
    FeldZeigen(Feld(feld), *wert);
  }
  nummer_->setText(Q(modell_.Nummer()));
  label8_->setText(Q(modell_.kontoName));
  saldoK1_->setText(Q(modell_.kontoSaldo));
  label9_->setText(Q(modell_.gegenkontoName));
  saldoK2_->setText(Q(modell_.gegenkontoSaldo));
  label10_->setVisible(modell_.SammelbetragSichtbar());
  label11_->setVisible(modell_.SammelbetragSichtbar());
  label11_->setText(Q(modell_.sammelbetrag));
  label12_->setText(Q(modell_.ModusText()));
  lblCurrency_->setText(Q(modell_.waehrungsKuerzel));
  const bool waehrung = modell_.WaehrungSichtbar();
  for (QWidget* w :
       std::initializer_list<QWidget*>{Feld(BuchenFeld::FremdBetrag), Feld(BuchenFeld::Kurs), lblCurrency_, lbKurs_})
    w->setVisible(waehrung);
  Feld(BuchenFeld::Betrag)->setEnabled(modell_.BetragAktiv());
  Feld(BuchenFeld::Buchungstext)->setEnabled(modell_.TextAktiv());
  Feld(BuchenFeld::BenutzerNrBox)->setVisible(modell_.BelegfeldSichtbar());
  benutzerNrLabel_->setVisible(modell_.BelegfeldSichtbar());
  knoepfe_["cmdCurrency"]->setVisible(modell_.WaehrungsknopfSichtbar());
  knoepfe_["StartSaBu"]->setEnabled(modell_.StartSaBuAktiv());
  knoepfe_["EndSaBu"]->setEnabled(modell_.EndSaBuAktiv());
  knoepfe_["Aendern"]->setEnabled(modell_.AendernAktiv());
  knoepfe_["Kopieren"]->setEnabled(modell_.KopierenAktiv());
  knoepfe_["Löschen"]->setEnabled(modell_.LoeschenAktiv());
  knoepfe_["StandardButton"]->setEnabled(modell_.StandardAktiv());
  knoepfe_["Memo"]->setEnabled(modell_.MemoAktiv());
  knoepfe_["Kontenliste_Button"]->setEnabled(modell_.KontenlisteAktiv());
  grid1_->setVisible(modell_.ListeSichtbar());
  const int zeilen = modell_.Liste().Anzahl();
  tabelle_->Neu();
  if (modell_.AktuelleZeile() >= 0) grid1_->selectRow(modell_.AktuelleZeile());
  if (tabelle_->rowCount() > zeilen) grid1_->scrollToBottom();
  // When the model names Verbuchen, focus goes to the posting button. Otherwise it goes to the
  // named field, if it exists and is enabled.
  QWidget* ziel = modell_.Fokus() == BuchenFeld::Verbuchen ? static_cast<QWidget*>(knoepfe_["VerbuchenButton"])
                                                           : Feld(modell_.Fokus());
  if (ziel != nullptr && ziel->isEnabled()) ziel->setFocus();
  anwenden_ = false;
  // The model can ask to be hidden: the MDI frame and the form are then hidden.
  if (!modell_.Sichtbar() && isVisible()) {
    if (auto* rahmen = qobject_cast<QMdiSubWindow*>(parentWidget())) rahmen->hide();
    hide();
  }
}

// Showing a window that the model regards as hidden activates the model and redraws.
void Buchen_Form::showEvent(QShowEvent* ereignis) {
  QWidget::showEvent(ereignis);
  if (!modell_.Sichtbar()) {
    modell_.Aktivieren();
    Anwenden();
  }
}

// Works out which field, if any, the event belongs to. During a redraw nothing is passed to the
// model.
bool Buchen_Form::eventFilter(QObject* objekt, QEvent* ereignis) {
  BuchenFeld feld = BuchenFeld::Keins;
  for (const auto& [f, widget] : felder_)
    if (widget == objekt) feld = f;
  const bool verbuchen = objekt == knoepfe_["VerbuchenButton"];
  if (anwenden_) return QWidget::eventFilter(objekt, ereignis);
  if (ereignis->type() == QEvent::FocusIn && feld != BuchenFeld::Keins) {
    modell_.Betreten(feld);
    // Only the account-list button is updated here. A full redraw would move the focus again.
    knoepfe_["Kontenliste_Button"]->setEnabled(modell_.KontenlisteAktiv());
  } else if (ereignis->type() == QEvent::FocusOut && feld != BuchenFeld::Keins) {
    // Only the date text and the account names and balances are refreshed. Anwenden would also
    // move focus to the model's field, away from the field the user is entering. anwenden_ keeps
    // the date's setText from counting as typing.
    modell_.Verlassen(feld);
    anwenden_ = true;
    const BuchungsTexte& t = modell_.Felder();
    if (feld == BuchenFeld::Datum) Feld(feld)->setText(Q(t.datum));
    label8_->setText(Q(modell_.kontoName));
    saldoK1_->setText(Q(modell_.kontoSaldo));
    label9_->setText(Q(modell_.gegenkontoName));
    saldoK2_->setText(Q(modell_.gegenkontoSaldo));
    anwenden_ = false;
  } else if (ereignis->type() == QEvent::KeyPress) {
    auto* taste = static_cast<QKeyEvent*>(ereignis);
    const int k = taste->key();
    // Enter on a field or on the posting button goes to the model and is consumed. Enter elsewhere
    // passes on.
    if (k == Qt::Key_Return || k == Qt::Key_Enter) {
      if (verbuchen || feld != BuchenFeld::Keins) {
        Ausfuehren([&] { modell_.Enter(verbuchen ? BuchenFeld::Verbuchen : feld); });
        return true;
      }
    } else if (k == Qt::Key_Escape) {
      Ausfuehren([this] { modell_.Escape(); });
      return true;
    } else if (k == Qt::Key_Insert) {
      Ausfuehren([this] { modell_.EinfuegeTaste(); });
      return true;
    } else if ((taste->modifiers() & Qt::ControlModifier) && k >= Qt::Key_A && k <= Qt::Key_Z && k != Qt::Key_C &&
               k != Qt::Key_V && k != Qt::Key_X) {
      bool gefunden = false;
      Ausfuehren([&] { gefunden = modell_.Kurztaste(static_cast<char>('A' + (k - Qt::Key_A))); });
      if (gefunden) return true;
    } else if (feld != BuchenFeld::Keins && modell_.ModusText() == modell_.Text(TextUeberschreiben) &&
               !taste->text().isEmpty() && taste->text().at(0).isPrint()) {
      // Overwrite mode: the typed character replaces the one after the cursor.
      QLineEdit* f = Feld(feld);
      // The character after the cursor is selected, so the typed one replaces it. At the end of
      // the text nothing is selected, so the character is appended.
      if (!f->hasSelectedText() && f->cursorPosition() < f->text().size()) f->setSelection(f->cursorPosition(), 1);
    }
  }
  return QWidget::eventFilter(objekt, ereignis);
}

BuchenFormSteuerung BuchenFormEintragen(FensterWirt& wirt, Programm& programm, Buchhaltung& buchhaltung) {
  // The shared QPointer lets the controls reach the MDI instance. It stays null until the window
  // is created and becomes null again once it is destroyed.
  auto zeiger = std::make_shared<QPointer<Buchen_Form>>();
  wirt.FensterEintragen(fensternamen::Buchen_Form, [&programm, &buchhaltung, zeiger](QWidget* eltern) {
    auto* fenster = new Buchen_Form(programm, buchhaltung, {}, eltern);
    *zeiger = fenster;
    return fenster;
  });
  // The views (account sheet, journal, search) are modal; the posting
  // window they open is a modal window of its own over them, without the
  // list of this session's postings, and gives control back when it hides.
  programm.buchungBearbeiten = [&programm, &buchhaltung](const BuchungsAuftrag& auftrag) {
    // Without an open accounting nothing opens.
    if (buchhaltung.buchhaltungsPfad.empty()) return;
    // The frame goes over the topmost modal window, or else over the active window.
    QWidget* oben = QApplication::activeModalWidget();
    if (!oben) oben = QApplication::activeWindow();
    QDialog rahmen(oben);
    rahmen.setObjectName("Buchen_Form_Modal");
    auto* layout = new QVBoxLayout(&rahmen);
    layout->setContentsMargins(0, 0, 0, 0);
    // The caller's name is set only while the modal frame runs.
    programm.ausgabe.buchungsformularAufrufer = auftrag.aufrufer;
    auto* fenster = new Buchen_Form(programm, buchhaltung, {}, &rahmen);
    layout->addWidget(fenster);
    // For a new posting the form starts empty. Otherwise it opens posting `nr`, as a copy when the
    // order is Kopieren.
    if (auftrag.art != BuchungsAuftragsArt::Neu)
      fenster->Modell().FremdOeffnen(auftrag.nr, auftrag.art == BuchungsAuftragsArt::Kopieren, auftrag.aufrufer);
    // exec blocks until the form hides. The form is a child of `rahmen`, so it is destroyed with
    // the frame when this call returns.
    rahmen.exec();
    programm.ausgabe.buchungsformularAufrufer.clear();
  };
  BuchenFormSteuerung steuerung;
  // Both controls do nothing while no MDI posting window exists.
  steuerung.zuruecksetzen = [zeiger] {
    if (*zeiger) (*zeiger)->Modell().ZustandZuruecksetzen();
  };
  steuerung.neuBeginnen = [zeiger] {
    if (*zeiger) (*zeiger)->Modell().NeuBeginnen();
  };
  return steuerung;
}

}  // namespace kalvio
