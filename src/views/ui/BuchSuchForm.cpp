/*
 * Builds the posting search dialog: five search kinds, the text, amount and date fields, three
 * option boxes, a vertical row of buttons and the result grid bound to the model's Treffer raster.
 * Button and box actions run a BuchSuchModell call through Ausfuehren, which accepts the dialog
 * once the model reports that it has closed and otherwise rebuilds the widgets in Anwenden. Keys
 * in the four fields and in two of the options are filtered and handed to the model as single
 * codes, and the model decides whether a key is consumed. The grid's height follows the model's
 * FensterHoehe, and the model's focus counter decides when the focus moves.
 */
#include "views/ui/BuchSuchForm.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QVBoxLayout>

#include "frame/Fensternamen.h"
#include "frame/ui/Eingabefeld.h"
#include "frame/ui/FensterWirt.h"
#include "frame/ui/HilfeTastenFilter.h"
#include "frame/ui/KnopfReihe.h"
#include "frame/ui/QtText.h"
#include "frame/ui/Twips.h"
#include "posting/ui/Memo_Form.h"
#include "views/Textnummern.h"
#include "views/ui/RasterAnsicht.h"

namespace kalvio {

// The model gets a hook that opens the memo window over this dialog. Laden runs before any widget
// is built, because the caption and the texts are read from the model.
BuchSuchForm::BuchSuchForm(Programm& programm, Buchhaltung& buchhaltung, QWidget* eltern)
    : QDialog(eltern, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                          Qt::WindowMaximizeButtonHint),
      modell_(programm, buchhaltung, BuchSuchHaken{[this, &programm, &buchhaltung](MemoAufruf aufruf) {
                MemoFormZeigen(programm, buchhaltung, std::move(aufruf), this);
              }}) {
  setObjectName("BuchSuchForm");
  setModal(true);
  modell_.Laden();
  setWindowTitle(Q(modell_.caption));

  // The five kinds.
  auto* frame = new QGroupBox(Q(modell_.Text(TextSuchenNach)), this);
  frame->setObjectName("Frame1");
  auto* arten = new QVBoxLayout(frame);
  gruppe_ = new QButtonGroup(frame);
  // Each entry ties a model kind to an option's object name and text; optionen_ is keyed by the
  // kind, so Anwenden can check the option the model names.
  const struct {
    const char* art;
    const char* name;
    TextId text;
  } kinds[] = {{SuchArtText, "TextOption", TextTextOption},
               {SuchArtMemotext, "MemoTextOption", TextMemoTextOption},
               {SuchArtBeleg, "BelegOption", TextBelegOption},
               {SuchArtBetrag, "BetragOption", TextBetragOption},
               {SuchArtOp, "OPOption", TextOpOption}};
  for (const auto& k : kinds) {
    auto* option = new QRadioButton(Q(modell_.Text(k.text)), frame);
    option->setObjectName(k.name);
    gruppe_->addButton(option);
    arten->addWidget(option);
    optionen_[k.art] = option;
    // The lambda keeps its own copy of the kind as a std::string.
    const std::string art = k.art;
    connect(option, &QRadioButton::clicked, this, [this, art] { Ausfuehren([&] { modell_.ArtWaehlen(art); }); });
  }

  // A length of 0 leaves the field without a limit. Every field gets the event filter, and all
  // four are listed in tastenFelder_.
  const auto feld = [this](const char* name, int laenge = 0) {
    auto* f = new QLineEdit(this);
    f->setObjectName(name);
    if (laenge > 0) f->setMaxLength(laenge);
    f->installEventFilter(this);
    return f;
  };
  buchungstext_ = feld("Buchungstext");
  betrag_ = feld("Betrag");
  von_ = feld("VonDatum", 5);
  bis_ = feld("BisDatum", 5);
  // Maps each filtered widget to the field its keys are reported as; of the five options, only the
  // text and OP options take part.
  tastenFelder_ = {{buchungstext_, BuchSuchFeld::Buchungstext},
                   {betrag_, BuchSuchFeld::Betrag},
                   {von_, BuchSuchFeld::VonDatum},
                   {bis_, BuchSuchFeld::BisDatum},
                   {optionen_[SuchArtText], BuchSuchFeld::TextOption},
                   {optionen_[SuchArtOp], BuchSuchFeld::OpOption}};
  optionen_[SuchArtText]->installEventFilter(this);
  optionen_[SuchArtOp]->installEventFilter(this);
  // Typing goes straight to the model's Eingeben member; the text it returns is shown in the field
  // before the rest of the dialog is refreshed.
  const auto geaendert = [this](QLineEdit* f, auto eingeben) {
    connect(f, &QLineEdit::textEdited, this, [this, f, eingeben](const QString& text) {
      const std::string& neu = (modell_.*eingeben)(text.toStdString());
      FeldZeigen(f, neu);
      Anwenden();
    });
  };
  geaendert(buchungstext_, &BuchSuchModell::TextEingeben);
  geaendert(betrag_, &BuchSuchModell::BetragEingeben);
  geaendert(von_, &BuchSuchModell::VonDatumEingeben);
  geaendert(bis_, &BuchSuchModell::BisDatumEingeben);
  vonLabel_ = new QLabel(Q(modell_.vonDatumLabel), this);
  vonLabel_->setObjectName("VonDatumLabel");
  bisLabel_ = new QLabel(Q(modell_.bisDatumLabel), this);
  bisLabel_->setObjectName("BisDatumLabel");

  // Each box passes its new state to the model member given by the member pointer.
  const auto box = [this](const char* name, TextId text, void (BuchSuchModell::*klick)(bool)) {
    auto* b = new QCheckBox(Q(modell_.Text(text)), this);
    b->setObjectName(name);
    connect(b, &QCheckBox::clicked, this, [this, klick](bool an) { Ausfuehren([&] { (modell_.*klick)(an); }); });
    return b;
  };
  ganzWort_ = box("GanzWortBox", TextGanzWortBox, &BuchSuchModell::GanzWortKlick);
  grossKlein_ = box("GrossKleinBox", TextGrossKleinBox, &BuchSuchModell::GrossKleinKlick);
  betrAdd_ = box("BetrAddBox", TextBetrAddBox, &BuchSuchModell::BetrAddKlick);

  auto* knoepfe = new KnopfReihe(this, Qt::Vertical);
  // befehl is copied into the connected lambda, because the temporary passed by the caller is gone
  // once knopf returns.
  const auto knopf = [this, knoepfe](const char* name, TextId text, const std::function<void()>& befehl) {
    auto* k = knoepfe->Knopf(name, Q(modell_.Text(text)));
    connect(k, &QPushButton::clicked, this, [this, befehl] { Ausfuehren(befehl); });
    return k;
  };
  start_ = knopf("StartButton", TextStartButton, [this] { modell_.Start(); });
  aendern_ = knopf("Aendern", TextSuchAendern, [this] { modell_.Aendern(); });
  kopieren_ = knopf("Kopieren", TextSuchKopieren, [this] { modell_.Kopieren(); });
  // Help and back are not kept in members: Anwenden never enables, disables or hides them.
  knopf("Hilfe", TextHilfe, [this] { modell_.Hilfe(); });
  knopf("Zurück", TextSchliessen, [this] { modell_.Schliessen(); });

  grid_ = new RasterAnsicht(this);
  // The grid reads the model's Treffer raster through this pointer.
  grid_->Binden(&modell_.Treffer());
  connect(grid_, &RasterAnsicht::geklickt, this,
          [this](int zeile, int spalte) { Ausfuehren([&] { modell_.RasterKlick(zeile, spalte); }); });
  connect(grid_, &RasterAnsicht::doppelklick, this,
          [this](int zeile, int spalte) { Ausfuehren([&] { modell_.RasterDoppelklick(zeile, spalte); }); });

  auto* felder = new QGridLayout;
  felder->addWidget(buchungstext_, 0, 0, 1, 4);
  felder->addWidget(betrag_, 1, 0, 1, 2);
  felder->addWidget(vonLabel_, 2, 0);
  felder->addWidget(von_, 2, 1);
  felder->addWidget(bisLabel_, 2, 2);
  felder->addWidget(bis_, 2, 3);
  felder->addWidget(ganzWort_, 3, 0, 1, 4);
  felder->addWidget(grossKlein_, 4, 0, 1, 4);
  felder->addWidget(betrAdd_, 5, 0, 1, 4);
  // The stretch row keeps the fields at the top of their column.
  felder->setRowStretch(6, 1);
  knoepfe->addStretch();
  auto* oben = new QHBoxLayout;
  oben->addWidget(frame);
  oben->addLayout(felder, 1);
  oben->addLayout(knoepfe);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(oben);
  layout->addWidget(grid_);
  // The window can grow but never shrinks below the layout's minimum.
  layout->setSizeConstraint(QLayout::SetMinimumSize);

  // The window is at least as wide as the list's columns; the list takes what the user adds.
  grid_->SpaltenMerken(objectName());
  // Applied once here, so that SpaltenBreite and the header length already reflect the remembered
  // columns.
  grid_->Anwenden();
  // (the header's length: a column is never narrower than the style allows).
  grid_->setMinimumWidth(std::max(grid_->SpaltenBreite(), grid_->horizontalHeader()->length()) +
                         grid_->verticalScrollBar()->sizeHint().width() + 2 * grid_->frameWidth());
  HilfeTastenFilter::Installieren(this, programm, HilfeKontextBuchSuch);
  modell_.Aktivieren();
  Anwenden();
}

// After a closing call the widgets are left alone and the dialog is accepted; otherwise they are
// refreshed.
void BuchSuchForm::Ausfuehren(const std::function<void()>& befehl) {
  befehl();
  if (modell_.Geschlossen())
    accept();
  else
    Anwenden();
}

void BuchSuchForm::Anwenden() {
  if (modell_.Geschlossen()) return;
  // An empty kind means that no option is checked; an exclusive group cannot uncheck its checked
  // button, so exclusivity is lifted for the uncheck.
  if (modell_.Art().empty()) {
    if (QAbstractButton* gewaehlt = gruppe_->checkedButton()) {
      gruppe_->setExclusive(false);
      gewaehlt->setChecked(false);
      gruppe_->setExclusive(true);
    }
  } else if (auto it = optionen_.find(modell_.Art()); it != optionen_.end()) {
    it->second->setChecked(true);
  }
  optionen_[SuchArtBeleg]->setVisible(modell_.BelegOptionSichtbar());
  optionen_[SuchArtOp]->setEnabled(modell_.OpOptionAktiv());
  FeldZeigen(buchungstext_, modell_.Buchungstext());
  FeldZeigen(betrag_, modell_.Betrag());
  FeldZeigen(von_, modell_.VonDatum());
  FeldZeigen(bis_, modell_.BisDatum());
  for (QWidget* w : std::initializer_list<QWidget*>{vonLabel_, von_, bisLabel_, bis_})
    w->setVisible(modell_.DatumSichtbar());
  ganzWort_->setChecked(modell_.GanzeWoerter());
  grossKlein_->setChecked(modell_.GrossKleinBeachten());
  betrAdd_->setChecked(modell_.BetraegeAddieren());
  start_->setEnabled(modell_.StartAktiv());
  aendern_->setEnabled(modell_.AendernAktiv());
  kopieren_->setEnabled(modell_.KopierenAktiv());
  grid_->setVisible(modell_.RasterSichtbar());
  grid_->Anwenden();
  HoeheAnwenden();
  // Focus moves only when the model's counter has changed, so a refresh after each keystroke does
  // not pull the focus back.
  if (modell_.FokusStand() != fokusStand_) {
    fokusStand_ = modell_.FokusStand();
    // A field that no filtered widget stands for moves no focus.
    for (const auto& [widget, feld] : tastenFelder_)
      if (feld == modell_.Fokus()) static_cast<QWidget*>(widget)->setFocus();
  }
}

// Runs only when the model's window height changes. The grid is at least the model's raster height
// (through PixelHoehe) and never less than two header heights.
void BuchSuchForm::HoeheAnwenden() {
  if (hoehe_ == modell_.FensterHoehe()) return;
  hoehe_ = modell_.FensterHoehe();
  grid_->setMinimumHeight(std::max(PixelHoehe(this, modell_.RasterHoehe()), grid_->horizontalHeader()->height() * 2));
  // Activating the layout recomputes the size hint before it is used below.
  layout()->activate();
  // A size the user gave the window stays where it is large enough.
  if (isVisible())
    resize(size().expandedTo(sizeHint()));
  else
    adjustSize();
  // Centred vertically on the screen as it grows.
  if (const QScreen* schirm = screen(); schirm && isVisible()) {
    const QRect frei = schirm->availableGeometry();
    // The window is placed half the spare height below the top of the free area; for example, a
    // free height of 1000 and a frame of 600 put it 200 below the top. A window taller than the
    // screen stays at the top.
    move(x(), frei.top() + std::max(0, (frei.height() - frameGeometry().height()) / 2));
  }
}

bool BuchSuchForm::eventFilter(QObject* objekt, QEvent* ereignis) {
  const auto it = tastenFelder_.find(objekt);
  // Objects that are not key fields go to the base filter untouched.
  if (it == tastenFelder_.end()) return QDialog::eventFilter(objekt, ereignis);
  if (ereignis->type() == QEvent::MouseButtonPress) {
    if (objekt == buchungstext_) Ausfuehren([this] { modell_.TextfeldKlick(); });
    if (objekt == betrag_) Ausfuehren([this] { modell_.BetragfeldKlick(); });
    // The model is told about the click, and the press is passed on, so it still places the
    // cursor.
    return false;
  }
  if (ereignis->type() != QEvent::KeyPress) return false;
  const auto* taste = static_cast<QKeyEvent*>(ereignis);
  // Return or Enter and Escape map to the model's codes; other keys count only as one ASCII
  // character without Ctrl, Alt or Meta, so '5' gives 53. Arrows, accented letters and shortcuts
  // stay with Qt.
  int code = 0;
  if (taste->key() == Qt::Key_Return || taste->key() == Qt::Key_Enter)
    code = TasteEnter;
  else if (taste->key() == Qt::Key_Escape)
    code = TasteEscape;
  else if (!(taste->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) &&
           taste->text().size() == 1 && taste->text()[0].unicode() < 128)
    code = taste->text()[0].unicode();
  if (code == 0) return false;
  bool verbraucht = false;
  // The model says whether it used the key; true keeps the key from reaching the widget.
  Ausfuehren([&] { verbraucht = modell_.Taste(it->second, code); });
  return verbraucht;
}

void BuchSuchForm::reject() {
  // Closing from the title bar ends here; the model is closed only once before the base reject
  // closes the dialog.
  if (!modell_.Geschlossen()) modell_.Schliessen();
  QDialog::reject();
}

// The factory captures both objects by reference, so they must outlive the registration.
void BuchSuchFormEintragen(FensterWirt& wirt, Programm& programm, Buchhaltung& buchhaltung) {
  wirt.FensterEintragen(fensternamen::BuchSuchForm, [&programm, &buchhaltung](QWidget* eltern) {
    return new BuchSuchForm(programm, buchhaltung, eltern);
  });
}

}  // namespace kalvio
