/*
 * Builds the client register window as a thin view over MandantFormModell: each user action
 * becomes a model call through Ausfuehren, and Anwenden then copies the model's picture
 * (MandantFormBild) back into the lists, text fields, button states, focus and closing. While
 * Anwenden writes the widgets, anwenden_ is set so that the change signals this causes are not
 * sent back to the model. The constructor creates and names the widgets, captions them from
 * MandantFormBeschriftungen, wires the signals and installs the window as event filter on itself
 * and every child. It then loads the model and applies it once. Keys and focus changes reach the
 * model through eventFilter, and a close by the frame reaches it through closeEvent.
 */
#include "store/ui/MandantForm.h"

#include <QCloseEvent>
#include <QFocusEvent>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "frame/Fensternamen.h"
#include "frame/ui/FensterWirt.h"
#include "frame/ui/HilfeTastenFilter.h"
#include "frame/ui/QtText.h"

namespace kalvio {
namespace {

// With auto-default off, a focused button does not click itself on Enter. Enter goes to the
// model's Enter through eventFilter instead.
QPushButton* Knopf(QWidget* eltern, const char* name) {
  auto* knopf = new QPushButton(eltern);
  // The name goes through fromUtf8 because one button name, LöschenButton, is not plain ASCII. The
  // caption loop below finds buttons by this name.
  knopf->setObjectName(QString::fromUtf8(name));
  knopf->setAutoDefault(false);
  return knopf;
}

QListWidget* Liste(QWidget* eltern, const char* name) {
  auto* liste = new QListWidget(eltern);
  liste->setObjectName(name);
  return liste;
}

QPlainTextEdit* TextFeld(QWidget* eltern, const char* name) {
  auto* feld = new QPlainTextEdit(eltern);
  feld->setObjectName(name);
  // Tab moves to the next control instead of typing a tab character into the address or the
  // remarks.
  feld->setTabChangesFocus(true);
  return feld;
}

// The list shows `eintraege` with `index` current; rebuilt only when the
// entries changed, so that scrolling stays where it is.
void ListeAnwenden(QListWidget* liste, const std::vector<std::string>& eintraege, int index) {
  QStringList neu;
  for (const std::string& eintrag : eintraege) neu << Q(eintrag);
  QStringList alt;
  for (int i = 0; i < liste->count(); ++i) alt << liste->item(i)->text();
  // With equal entries, for example the same three client names after a button click, clear and
  // addItems are skipped.
  if (alt != neu) {
    liste->clear();
    liste->addItems(neu);
  }
  // A negative index clears the current row and also any highlighted row, so no entry looks
  // chosen.
  if (index >= 0) {
    liste->setCurrentRow(index);
  } else {
    liste->setCurrentRow(-1);
    liste->clearSelection();
  }
}

// Focus that comes or goes with another window (a message box, the main
// window) is no move within this window.
bool InnerhalbDesFensters(const QEvent* ereignis) {
  // The cast holds only for FocusIn and FocusOut events, which are the only ones eventFilter
  // passes here.
  const auto grund = static_cast<const QFocusEvent*>(ereignis)->reason();
  return grund != Qt::ActiveWindowFocusReason && grund != Qt::PopupFocusReason;
}

}  // namespace

MandantForm::MandantForm(Programm& programm, MandantFormAnschluesse haken, QWidget* eltern)
    : QWidget(eltern), modell_(programm, std::move(haken)) {
  setObjectName("MandantForm");
  auto* label1 = new QLabel(this);
  label1->setObjectName("Label1");
  auto* label2 = new QLabel(this);
  label2->setObjectName("Label2");
  auto* label3 = new QLabel(this);
  label3->setObjectName("Label3");
  auto* label4 = new QLabel(this);
  label4->setObjectName("Label4");
  mandList_ = Liste(this, "MandList");
  buchhList_ = Liste(this, "BuchhList");
  file1_ = Liste(this, "File1");
  adresse_ = TextFeld(this, "Adresse");
  bemerkungen_ = TextFeld(this, "Bemerkungen");
  // Each label's mnemonic moves focus to its paired control.
  label3->setBuddy(adresse_);
  label4->setBuddy(bemerkungen_);
  label1->setBuddy(mandList_);
  label2->setBuddy(buchhList_);
  oeffnen_ = Knopf(this, "OeffnenButton");
  suchen_ = Knopf(this, "SuchenButton");
  auto* abbrechen = Knopf(this, "AbbrechenButton");
  auto* hilfe = Knopf(this, "Hilfe");
  buchhEntfernen_ = Knopf(this, "BuchhEntfernen");
  zuweisen_ = Knopf(this, "ZuweisenButton");
  auto* neu = Knopf(this, "NeuButton");
  aendern_ = Knopf(this, "AendernButton");
  loeschen_ = Knopf(this, "LöschenButton");

  // Column 0 holds the clients and the address, and column 1 holds the accountings with File1
  // below them and the remarks. Column 2 holds the button column, which spans all four rows.
  auto* buchhaltungen = new QVBoxLayout;
  buchhaltungen->addWidget(buchhList_, 1);
  buchhaltungen->addWidget(file1_, 1);
  auto* knoepfe = new QVBoxLayout;
  for (QPushButton* knopf : {oeffnen_, zuweisen_, buchhEntfernen_}) knoepfe->addWidget(knopf);
  knoepfe->addSpacing(12);
  for (QPushButton* knopf : {neu, aendern_, loeschen_, suchen_}) knoepfe->addWidget(knopf);
  knoepfe->addStretch();
  knoepfe->addWidget(hilfe);
  knoepfe->addWidget(abbrechen);
  auto* layout = new QGridLayout(this);
  layout->addWidget(label1, 0, 0);
  layout->addWidget(label2, 0, 1);
  layout->addWidget(mandList_, 1, 0);
  layout->addLayout(buchhaltungen, 1, 1);
  layout->addLayout(knoepfe, 0, 2, 4, 1);
  layout->addWidget(label3, 2, 0);
  layout->addWidget(label4, 2, 1);
  layout->addWidget(adresse_, 3, 0);
  layout->addWidget(bemerkungen_, 3, 1);
  layout->setColumnStretch(0, 3);
  layout->setColumnStretch(1, 2);
  layout->setRowStretch(1, 3);
  layout->setRowStretch(3, 2);

  // Each caption entry names a control by object name and goes to the window title, a label or a
  // button. An entry whose name matches nothing is skipped. This must run after all widgets exist
  // and are named.
  for (const Beschriftung& b : MandantFormBeschriftungen()) {
    const QString text = Q(programm.LadeText(b.text));
    const QString name = QString::fromUtf8(b.control);
    if (name == objectName()) {
      setWindowTitle(text);
    } else if (auto* label = findChild<QLabel*>(name)) {
      label->setText(text);
    } else if (auto* knopf = findChild<QPushButton*>(name)) {
      knopf->setText(text);
    }
  }

  // A row change reaches the model only outside Anwenden and only for a real row. A row of -1, as
  // left by clear() or a deselection, is dropped.
  auto klick = [this](QListWidget* liste, void (MandantFormModell::*ereignis)(int)) {
    connect(liste, &QListWidget::currentRowChanged, this, [this, ereignis](int zeile) {
      if (!anwenden_ && zeile >= 0) Ausfuehren([&] { (modell_.*ereignis)(zeile); });
    });
  };
  klick(mandList_, &MandantFormModell::MandListKlick);
  klick(buchhList_, &MandantFormModell::BuchhListKlick);
  // File1 takes a click, not a current row: focus alone must assign nothing.
  connect(file1_, &QListWidget::itemClicked, this,
          [this](QListWidgetItem* eintrag) { Ausfuehren([&] { modell_.File1Klick(file1_->row(eintrag)); }); });
  // A double click on an accounting opens it, like the Öffnen button.
  connect(buchhList_, &QListWidget::itemDoubleClicked, this, [this] { Ausfuehren([this] { modell_.Oeffnen(); }); });
  // Every edit sends the whole text. The anwenden_ guard keeps TextAnwenden's setPlainText from
  // echoing back to the model.
  connect(adresse_, &QPlainTextEdit::textChanged, this, [this] {
    if (!anwenden_) Ausfuehren([this] { modell_.AdresseAendern(adresse_->toPlainText().toStdString()); });
  });
  connect(bemerkungen_, &QPlainTextEdit::textChanged, this, [this] {
    if (!anwenden_) Ausfuehren([this] { modell_.BemerkungenAendern(bemerkungen_->toPlainText().toStdString()); });
  });
  // Each button is paired with the model method it calls.
  const std::pair<QPushButton*, void (MandantFormModell::*)()> aktionen[] = {
      {oeffnen_, &MandantFormModell::Oeffnen},
      {suchen_, &MandantFormModell::Suchen},
      {abbrechen, &MandantFormModell::Abbrechen},
      {hilfe, &MandantFormModell::Hilfe},
      {buchhEntfernen_, &MandantFormModell::BuchhEntfernen},
      {zuweisen_, &MandantFormModell::Zuweisen},
      {neu, &MandantFormModell::Neu},
      {aendern_, &MandantFormModell::Aendern},
      {loeschen_, &MandantFormModell::Loeschen},
  };
  for (const auto& [knopf, ereignis] : aktionen) {
    // The member pointer is copied into the lambda, because `ereignis` refers into the local
    // array, which is gone once the constructor returns.
    connect(knopf, &QPushButton::clicked, this, [this, e = ereignis] { Ausfuehren([&] { (modell_.*e)(); }); });
  }

  // The window sees Enter and Esc before its controls.
  installEventFilter(this);
  // Only widgets that exist at this point get the filter, so this must follow the creation of
  // every control. The text fields' viewports are children too, which is why eventFilter also
  // checks them.
  for (QWidget* kind : findChildren<QWidget*>()) kind->installEventFilter(this);
  HilfeTastenFilter::Installieren(this, programm, HilfeKontextMandanten);

  // The model loads first, and the first Anwenden then fills every control from it.
  modell_.Laden();
  Anwenden();
}

// Inside a QMdiSubWindow the frame is that subwindow, so resizing and closing act on the whole
// child window. Otherwise the frame is the form itself.
QWidget* MandantForm::Rahmen() {
  auto* unterfenster = qobject_cast<QMdiSubWindow*>(parentWidget());
  return unterfenster ? static_cast<QWidget*>(unterfenster) : this;
}

// The widgets show the model's state after every action. The reference captures in the callers'
// lambdas are valid because the action runs right here.
void MandantForm::Ausfuehren(const std::function<void()>& aktion) {
  aktion();
  Anwenden();
}

void MandantForm::TextAnwenden(QPlainTextEdit* feld, const std::string& text) {
  const QString neu = Q(text);
  // Equal text is left alone, which keeps the cursor and sends no textChanged.
  if (feld->toPlainText() == neu) return;
  feld->setPlainText(neu);
  // After a real change, the cursor goes behind the new text.
  feld->moveCursor(QTextCursor::End);
}

void MandantForm::Anwenden() {
  const MandantFormBild& bild = modell_.Bild();
  // Only the list and text writes are guarded. Enabling buttons and moving focus send none of the
  // signals the model listens to.
  anwenden_ = true;
  ListeAnwenden(mandList_, bild.mandList, bild.mandListIndex);
  ListeAnwenden(buchhList_, bild.buchhList, bild.buchhListIndex);
  // File1 never has a current row. An entry there is taken only by a click.
  ListeAnwenden(file1_, bild.file1, -1);
  file1_->setVisible(bild.file1Sichtbar);
  TextAnwenden(adresse_, bild.adresse);
  TextAnwenden(bemerkungen_, bild.bemerkungen);
  anwenden_ = false;
  oeffnen_->setEnabled(bild.oeffnenAktiv);
  suchen_->setEnabled(bild.suchenAktiv);
  buchhEntfernen_->setEnabled(bild.buchhEntfernenAktiv);
  zuweisen_->setEnabled(bild.zuweisenAktiv);
  aendern_->setEnabled(bild.aendernAktiv);
  loeschen_->setEnabled(bild.loeschenAktiv);
  // The focus target is an object name. An empty or unknown name leaves the focus where it is.
  if (!bild.fokus.empty()) {
    if (auto* ziel = findChild<QWidget*>(Q(bild.fokus))) ziel->setFocus(Qt::OtherFocusReason);
  }
  // Closing comes last, after the widgets carry the final state. closeEvent then sees schliessen
  // and does not call Abbrechen again.
  if (bild.schliessen) Rahmen()->close();
}

void MandantForm::showEvent(QShowEvent* ereignis) {
  QWidget::showEvent(ereignis);
  // The sizing and centering happen on the first show only, so later shows keep the user's size
  // and place.
  if (zentriert_) return;
  zentriert_ = true;
  QWidget* rahmen = Rahmen();
  // The frame gets at least 760×500. For example, a size hint of 600×550 becomes 760×550.
  rahmen->resize(rahmen->sizeHint().expandedTo(QSize(760, 500)));
  auto* unterfenster = qobject_cast<QMdiSubWindow*>(rahmen);
  if (unterfenster && unterfenster->mdiArea()) {
    const QRect flaeche = unterfenster->mdiArea()->viewport()->rect();
    // The frame is centred in the MDI viewport and clamped at 0. For example, an area 700 wide and
    // a frame 760 wide give (700−760)/2 = −30, which becomes 0, so the frame sits at the left
    // edge.
    unterfenster->move(std::max(0, (flaeche.width() - rahmen->width()) / 2),
                       std::max(0, (flaeche.height() - rahmen->height()) / 2));
  }
}

void MandantForm::closeEvent(QCloseEvent* ereignis) {
  // Closed by its frame: what is being edited is kept all the same.
  if (!modell_.Bild().schliessen) modell_.Abbrechen();
  // The base class then closes the widget as usual.
  QWidget::closeEvent(ereignis);
}

void MandantForm::mousePressEvent(QMouseEvent* ereignis) {
  // A click on the form's own background, outside any child that takes it, hides File1 in the
  // model.
  Ausfuehren([this] { modell_.File1Verbergen(); });
  QWidget::mousePressEvent(ereignis);
}

bool MandantForm::eventFilter(QObject* objekt, QEvent* ereignis) {
  // Both the edits and their viewports count as text fields, since every child, viewports
  // included, got this filter.
  const bool textFeld = objekt == adresse_ || objekt == bemerkungen_ || objekt == adresse_->viewport() ||
                        objekt == bemerkungen_->viewport();
  switch (ereignis->type()) {
    case QEvent::KeyPress: {
      const int taste = static_cast<QKeyEvent*>(ereignis)->key();
      // Esc cancels from any control and is consumed.
      if (taste == Qt::Key_Escape) {
        Ausfuehren([this] { modell_.Abbrechen(); });
        return true;
      }
      // In a text field, Enter passes on and makes a line break. Anywhere else it goes to the
      // model's Enter and is consumed.
      if ((taste == Qt::Key_Return || taste == Qt::Key_Enter) && !textFeld) {
        Ausfuehren([this] { modell_.Enter(); });
        return true;
      }
      break;
    }
    case QEvent::FocusIn:
      // Only the edits themselves count, not their viewports. Focus that comes with another
      // window, such as a message box, does not switch the model's text mode.
      if ((objekt == adresse_ || objekt == bemerkungen_) && InnerhalbDesFensters(ereignis))
        Ausfuehren([this] { modell_.TextFokus(true); });
      break;
    case QEvent::FocusOut:
      if ((objekt == adresse_ || objekt == bemerkungen_) && InnerhalbDesFensters(ereignis))
        Ausfuehren([this] { modell_.TextFokus(false); });
      // File1 losing focus within the window hides it, as a background click does.
      if (objekt == file1_ && InnerhalbDesFensters(ereignis)) Ausfuehren([this] { modell_.File1Verbergen(); });
      break;
    default: break;
  }
  // All other events, and keys not handled above, go on unchanged.
  return QWidget::eventFilter(objekt, ereignis);
}

// Each new window gets its own copy of the hooks. `programm` is held by reference and must outlive
// the registration.
void MandantFormEintragen(FensterWirt& wirt, Programm& programm, MandantFormAnschluesse haken) {
  wirt.FensterEintragen(fensternamen::MandantForm,
                        [&programm, haken](QWidget* eltern) { return new MandantForm(programm, haken, eltern); });
}

}  // namespace kalvio
