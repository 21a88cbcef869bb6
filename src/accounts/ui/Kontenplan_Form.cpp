/*
 * Builds the modal chart-of-accounts dialog over KontenplanModell and keeps the two in step. Each
 * user action runs through Ausfuehren, which makes one model call and then has Anwenden copy the
 * model's whole state back into the widgets: table rows and current row, both fields, the checked
 * level and kind, the enabled buttons and the focus. The event filter, installed on every child,
 * also turns focus loss, Enter in the fields and arrow or page keys in the grid into model calls.
 * The dialog closes only through the model: Esc, the close button and Exit_Ctrl call Schliessen,
 * and Anwenden accepts once the model reports Geschlossen.
 */
#include "accounts/ui/Kontenplan_Form.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QTableView>
#include <QVBoxLayout>

#include "accounts/Textnummern.h"
#include "frame/Fensternamen.h"
#include "frame/ui/Eingabefeld.h"
#include "frame/ui/FensterWirt.h"
#include "frame/ui/HilfeTastenFilter.h"
#include "frame/ui/KnopfReihe.h"
#include "frame/ui/QtText.h"
#include "frame/ui/Twips.h"
#include "frame/ui/ZeilenModell.h"

namespace kalvio {
namespace {

// Design widths of the six grid columns in twips; PixelBreite turns them into pixels for this
// widget, and the loop below widens any column whose header text needs more.
constexpr std::array<int, KontenplanSpalten> kSpaltenTwips = {600, 1200, 4200, 750, 850, 1000};

// Focus that comes or goes with another window (a message box) is no move
// within this window.
bool InnerhalbDesFensters(const QEvent* ereignis) {
  // The caller passes only FocusOut events, so the cast holds; focus lost because another window
  // became active or a popup opened is ignored, so a message box raised by a leave handler does
  // not run that handler again.
  const auto grund = static_cast<const QFocusEvent*>(ereignis)->reason();
  return grund != Qt::ActiveWindowFocusReason && grund != Qt::PopupFocusReason;
}

}  // namespace

Kontenplan_Form::Kontenplan_Form(Programm& programm, Buchhaltung& buchhaltung, KontenplanAnschluesse haken,
                                 QWidget* eltern)
    : QDialog(eltern), modell_(programm, buchhaltung, std::move(haken)) {
  setObjectName("Kontenplan_Form");
  setModal(true);
  // The chart is loaded before the title or any widget state is read from the model.
  modell_.Laden();
  setWindowTitle(Q(modell_.Caption()));
  const auto text = [&programm](TextId id) { return Q(programm.LadeText(id)); };

  kontoNr_ = new QLineEdit(this);
  kontoNr_->setObjectName("KontoNr");
  kontoNr_->setMaxLength(static_cast<int>(MaxKontoNrZeichen));
  kontoName_ = new QLineEdit(this);
  kontoName_->setObjectName("KontoName");
  kontoName_->setMaxLength(static_cast<int>(MaxKontoNameZeichen));
  // Typing: the box keeps what the model takes (an apostrophe for a double
  // quote, nothing beyond the limit).
  const auto tippen = [this](QLineEdit* feld, auto aendern) {
    // EingabeFiltern hands each edit to the model's member function through the pointer and keeps
    // the model's answer; Entf_Ctrl is then enabled anew because EntfAktiv can change with the
    // typed text.
    EingabeFiltern(
        feld, [this, aendern](const std::string& getippt) { return (modell_.*aendern)(getippt); },
        [this] { entf_->setEnabled(modell_.EntfAktiv()); });
  };
  tippen(kontoNr_, &KontenplanModell::KontoNrAendern);
  tippen(kontoName_, &KontenplanModell::KontoNameAendern);

  auto* frame1 = new QGroupBox(text(TextStufe), this);
  frame1->setObjectName("Frame1");
  auto* stufenLayout = new QGridLayout(frame1);
  auto* label8 = new QLabel(text(TextKontogruppe), frame1);
  label8->setObjectName("Label8");
  auto* label9 = new QLabel(text(TextDetailkonto), frame1);
  label9->setObjectName("Label9");
  stufenLayout->addWidget(label8, 0, 0, 1, 3, Qt::AlignCenter);
  stufenLayout->addWidget(label9, 0, 3, Qt::AlignCenter);
  for (int s = 1; s <= StufeDetailkonto; ++s) {
    auto* knopf = new QRadioButton(QString::number(s), frame1);
    knopf->setObjectName(QString("Level%1").arg(s));
    // Qt's own exclusivity is off: the checked button is set only by Anwenden from the model, so a
    // click the model refuses is undone on the next refresh.
    knopf->setAutoExclusive(false);
    stufenLayout->addWidget(knopf, 1, s - 1, Qt::AlignCenter);
    stufen_[static_cast<std::size_t>(s - 1)] = knopf;
    connect(knopf, &QRadioButton::clicked, this, [this, s] { Ausfuehren([this, s] { modell_.StufeKlick(s); }); });
  }

  auto* frame3 = new QGroupBox(text(TextKontoart), this);
  frame3->setObjectName("Frame3");
  auto* artenLayout = new QGridLayout(frame3);
  int stelle = 0;
  for (const ArtKnopf& k : ArtKnoepfe()) {
    // A kind with text id 0 has no entry in the text table and gets a fixed English label.
    auto* knopf = new QRadioButton(k.text == 0 ? QString("Eq&uity account") : text(k.text), frame3);
    knopf->setObjectName(QString::fromUtf8(k.name));
    knopf->setAutoExclusive(false);
    // Buttons fill columns of three rows: stelle 4 lands in row 1, column 1.
    artenLayout->addWidget(knopf, stelle % 3, stelle / 3);
    ++stelle;
    arten_[k.art] = knopf;
    const int art = k.art;
    connect(knopf, &QRadioButton::clicked, this, [this, art] { Ausfuehren([this, art] { modell_.ArtKlick(art); }); });
  }
  // Equity accounts are offered in English only.
  arten_[ArtEquity]->setVisible(programm.SprachNr() == SprachNrEnglisch);

  auto* knoepfe = new KnopfReihe(this);
  auto* ok = knoepfe->Knopf("OK", "OK");
  insert_ = knoepfe->Knopf("Insert_Ctrl", text(TextLeerzeileEinfuegen));
  entf_ = knoepfe->Knopf("Entf_Ctrl", text(TextLeerzeileEntfernen));
  loesch_ = knoepfe->Knopf("Loesch_Ctrl", text(TextKontoLoeschen));
  auto* hilfe = knoepfe->Knopf("Hilfe", text(TextHilfe));
  auto* exit = knoepfe->Knopf("Exit_Ctrl", text(TextSchliessen));
  connect(ok, &QPushButton::clicked, this, [this] { Ausfuehren([this] { modell_.OkKlick(); }); });
  connect(insert_, &QPushButton::clicked, this, [this] { Ausfuehren([this] { modell_.InsertKlick(); }); });
  connect(entf_, &QPushButton::clicked, this, [this] { Ausfuehren([this] { modell_.EntfKlick(); }); });
  connect(loesch_, &QPushButton::clicked, this, [this] { Ausfuehren([this] { modell_.LoeschKlick(); }); });
  // Help leaves the model's state alone, so it skips Ausfuehren and the refresh.
  connect(hilfe, &QPushButton::clicked, this, [this] { modell_.HilfeKlick(); });
  connect(exit, &QPushButton::clicked, this, [this] { Ausfuehren([this] { modell_.Schliessen(); }); });

  // The grid's rows as the model shows them (the model counts from row 1).
  tabelle_ = new ZeilenModell({.zeilen = [this] { return modell_.Zeilen(); },
                               .spalten = [] { return KontenplanSpalten; },
                               .zelle = [this](int zeile, int spalte) { return modell_.Zelle(zeile + 1, spalte); },
                               .kopf = [this](int spalte) { return modell_.Kopf(spalte); },
                               .kopfAusrichtung = [](int) -> std::optional<Qt::Alignment> { return Qt::AlignCenter; }},
                              this);
  grid_ = new QTableView(this);
  grid_->setObjectName("Grid1");
  grid_->setModel(tabelle_);
  grid_->setSelectionBehavior(QAbstractItemView::SelectRows);
  grid_->setSelectionMode(QAbstractItemView::SingleSelection);
  grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  grid_->verticalHeader()->hide();
  // Row height is the font's line height plus 4 pixels.
  grid_->verticalHeader()->setDefaultSectionSize(grid_->fontMetrics().height() + 4);
  int breite = 0;
  for (int s = 0; s < KontenplanSpalten; ++s) {
    // The design's width, or the header's when the language needs more.
    const int kopf = grid_->fontMetrics().horizontalAdvance(Q(modell_.Kopf(s))) + 16;
    const int spalte = std::max(PixelBreite(grid_, kSpaltenTwips[static_cast<std::size_t>(s)]), kopf);
    grid_->setColumnWidth(s, spalte);
    breite += spalte;
  }
  grid_->horizontalHeader()->setStretchLastSection(true);
  // The sum of the columns plus the vertical scroll bar and the frame on both sides, so every
  // column fits without horizontal scrolling.
  grid_->setMinimumWidth(breite + grid_->verticalScrollBar()->sizeHint().width() + 2 * grid_->frameWidth());
  connect(grid_, &QTableView::clicked, this,
          [this](const QModelIndex& index) { Ausfuehren([this, index] { modell_.GridKlick(index.row() + 1); }); });

  auto* felder = new QGridLayout;
  felder->addWidget(new QLabel(text(TextSpalteIndex + 1), this), 0, 0);
  felder->addWidget(new QLabel(text(TextSpalteIndex + 2), this), 0, 1);
  felder->addWidget(kontoNr_, 1, 0);
  felder->addWidget(kontoName_, 1, 1);
  felder->setColumnStretch(1, 1);
  auto* rahmen = new QHBoxLayout;
  rahmen->addWidget(frame1);
  rahmen->addWidget(frame3, 1);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(felder);
  layout->addLayout(rahmen);
  layout->addLayout(knoepfe);
  layout->addWidget(grid_, 1);

  // Only widgets that exist at this point get the filter; the fields, grid and buttons are all
  // created above.
  for (QWidget* kind : findChildren<QWidget*>()) kind->installEventFilter(this);
  // The window's help context; the later filters of the fields and two kind
  // buttons run first and take F1 and F4 there.
  HilfeTastenFilter::Installieren(this, programm, HilfeKontextKontenplan);
  HilfeTastenFilter::Installieren(kontoNr_, programm, HilfeKontextKontenplan);
  HilfeTastenFilter::Installieren(kontoName_, programm, HilfeKontextKontenplan);
  HilfeTastenFilter::Installieren(arten_[ArtSammel], programm, HilfeKontextSammelkonto);
  HilfeTastenFilter::Installieren(arten_[ArtStartkapital], programm, HilfeKontextStartkapital);

  // Groesse needs the finished layout for sizeHint; Anwenden(true) then fills every widget and
  // sets the first focus.
  Groesse();
  Anwenden(true);
}

void Kontenplan_Form::Groesse() {
  // As high as the screen less a little, as wide as the grid, centred.
  const QRect frei = screen() ? screen()->availableGeometry() : QRect(0, 0, 1024, 768);
  // Example: 1000 available pixels give 1000 less the pixels of 850 twips, but never fewer than
  // 480.
  const int hoehe = std::max(480, frei.height() - PixelHoehe(this, 850));
  const int breite = grid_->minimumWidth() + PixelBreite(this, 300);
  resize(std::max(breite, sizeHint().width()), hoehe);
  // Moves the window's centre onto the centre of the available screen area.
  move(frei.center() - rect().center());
}

void Kontenplan_Form::Ausfuehren(const std::function<void()>& aktion, bool fokusSetzen) {
  // While Anwenden sets widgets, any action they trigger is dropped, so the model never receives
  // its own state back as user input.
  if (anwenden_) return;
  aktion();
  Anwenden(fokusSetzen);
}

void Kontenplan_Form::Anwenden(bool fokusSetzen) {
  anwenden_ = true;
  tabelle_->Aktualisieren();
  // The model's current row counts from 1, the view's from 0.
  const int zeile = modell_.AktuelleZeile() - 1;
  grid_->selectRow(zeile);
  // Scrolls to column 1 of the current row so the row comes into view.
  grid_->scrollTo(tabelle_->index(zeile, 1));
  FeldZeigen(kontoNr_, modell_.KontoNrText());
  FeldZeigen(kontoName_, modell_.KontoNameText());
  for (int s = 1; s <= StufeDetailkonto; ++s)
    stufen_[static_cast<std::size_t>(s - 1)]->setChecked(modell_.Stufe() == s);
  for (auto& [art, knopf] : arten_) knopf->setChecked(modell_.Art() == art);
  insert_->setEnabled(modell_.InsertAktiv());
  entf_->setEnabled(modell_.EntfAktiv());
  loesch_->setEnabled(modell_.LoeschAktiv());
  // Focus moves only when the caller asks; after a field is left or a grid key is handled, it
  // stays where the user put it.
  if (fokusSetzen && modell_.Fokus() == KontenplanFokus::KontoNr) kontoNr_->setFocus();
  if (fokusSetzen && modell_.Fokus() == KontenplanFokus::KontoName) kontoName_->setFocus();
  anwenden_ = false;
  // accept runs only after anwenden_ is cleared, and only once the model has finished closing.
  if (modell_.Geschlossen()) accept();
}

void Kontenplan_Form::reject() {
  // Esc and the window's close button are Exit_Ctrl: the window closes only
  // when the chart may be kept.
  Ausfuehren([this] { modell_.Schliessen(); });
}

void Kontenplan_Form::closeEvent(QCloseEvent* ereignis) {
  // While the model keeps the window open, the close is refused and handed to reject, which asks
  // the model; if the model agrees, Anwenden calls accept.
  if (!modell_.Geschlossen()) {
    ereignis->ignore();
    reject();
    return;
  }
  QDialog::closeEvent(ereignis);
}

bool Kontenplan_Form::eventFilter(QObject* objekt, QEvent* ereignis) {
  const auto typ = ereignis->type();
  // Leaving a field commits it through the model without setting focus, since focus is already
  // moving elsewhere.
  if (typ == QEvent::FocusOut && InnerhalbDesFensters(ereignis) && !anwenden_) {
    if (objekt == kontoNr_) Ausfuehren([this] { modell_.KontoNrVerlassen(); }, false);
    if (objekt == kontoName_) Ausfuehren([this] { modell_.KontoNameVerlassen(); }, false);
  }
  if (typ == QEvent::KeyPress) {
    const int taste = static_cast<QKeyEvent*>(ereignis)->key();
    const bool enter = taste == Qt::Key_Return || taste == Qt::Key_Enter;
    if (enter && objekt == kontoNr_) {
      Ausfuehren([this] { modell_.KontoNrEnter(); });
      // Enter is consumed so that it does not also press the dialog's default button.
      return true;
    }
    if (enter && objekt == kontoName_) {
      Ausfuehren([this] { modell_.KontoNameEnter(); });
      return true;
    }
    // Up and Down move one row, PageUp and PageDown ten; any other key gives 0 and passes on to
    // QDialog.
    const int schritt = taste == Qt::Key_Up         ? -1
                        : taste == Qt::Key_Down     ? 1
                        : taste == Qt::Key_PageUp   ? -10
                        : taste == Qt::Key_PageDown ? 10
                                                    : 0;
    if (objekt == grid_ && schritt != 0) {
      // Moving in the grid commits the row first, as a click does.
      const int ziel = std::clamp(modell_.AktuelleZeile() + schritt, 1, modell_.Zeilen());
      Ausfuehren([this, ziel] { modell_.GridKlick(ziel); }, false);
      return true;
    }
  }
  return QDialog::eventFilter(objekt, ereignis);
}

void KontenplanFormEintragen(FensterWirt& wirt, Programm& programm, Buchhaltung& buchhaltung,
                             KontenplanAnschluesse haken) {
  // haken is copied into the factory and again into each new window; programm and buchhaltung are
  // held by reference, so they must outlive the registration.
  wirt.FensterEintragen(fensternamen::Kontenplan_Form, [&programm, &buchhaltung, haken](QWidget* eltern) {
    return new Kontenplan_Form(programm, buchhaltung, haken, eltern);
  });
}

}  // namespace kalvio
