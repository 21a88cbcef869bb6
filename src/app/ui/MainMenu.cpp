/*
 * Builds the main window from top to bottom: toolbar, a dark two-pixel line, the MDI workspace and
 * a status strip, and then the menus from MenueBaum. The widgets keep no state of their own. Each
 * menu entry, button click, language switch, refresh and activation runs through Ausfuehren, which
 * calls MainMenuModell and then Anwenden. Anwenden copies the model's texts, enablement,
 * visibility, check marks, tooltips, status text and caption onto the widgets. The model reaches
 * the desktop through the hooks set in AnschluesseSetzen. Activation is deferred to the event loop
 * and guarded against re-entry.
 */
#include "app/ui/MainMenu.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QDialog>
#include <QLabel>
#include <QMdiArea>
#include <QMenu>
#include <QMenuBar>
#include <QPrinter>
#include <QTimer>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>

#include "app/MenueBaum.h"
#include "app/Textnummern.h"
#include "app/ui/StartOptForm.h"
#include "frame/Fensternamen.h"
#include "frame/ui/FensterLauf.h"
#include "frame/ui/QtText.h"
#include "output/ui/DruckerEinstellenForm.h"

namespace kalvio {
namespace {

// The design in twips at 15 twips a pixel: a 795 high toolbar of 735 wide
// buttons placed every 720, 480 wide pictures, a 300 high status line.
constexpr int kLeistenHoehe = 53;
constexpr int kKnopfGroesse = 49;
constexpr int kKnopfAbstand = 48;
constexpr int kBildGroesse = 32;
constexpr int kStatusHoehe = 20;

// Index i names the icon of button Command1_i and is also the number passed to modell_.Knopf(i),
// so this order ties each picture to its action.
constexpr std::array<const char*, AnzahlKnoepfe> kSymbole = {"oeffnen", "sichern", "buchen",           "kontoblatt",
                                                             "journal", "bilanz",  "jahresuebersicht", "suchen",
                                                             "rechner", "hilfe",   "beenden"};

const QColor kDunkelgrau(128, 128, 128);

// A fixed-height coloured strip. setAutoFillBackground is what makes the palette's Window colour
// actually get painted.
QWidget* Streifen(QWidget* eltern, const char* name, int hoehe, const QColor& farbe) {
  auto* streifen = new QWidget(eltern);
  streifen->setObjectName(name);
  streifen->setFixedHeight(hoehe);
  streifen->setAutoFillBackground(true);
  QPalette palette = streifen->palette();
  palette.setColor(QPalette::Window, farbe);
  streifen->setPalette(palette);
  return streifen;
}

}  // namespace

MainMenu::MainMenu(Programm& programm, Sitzung& sitzung, QWidget* eltern)
    : QMainWindow(eltern), programm_(programm), modell_(programm, sitzung) {
  setObjectName("MainMenu");
  auto* mitte = new QWidget(this);
  auto* layout = new QVBoxLayout(mitte);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  layout->addWidget(WerkzeugleisteBauen());
  layout->addWidget(Streifen(mitte, "Picture2", 2, kDunkelgrau));
  mdi_ = new QMdiArea(mitte);
  mdi_->setObjectName("Arbeitsflaeche");
  // A window larger than the workspace (a small screen, a large scale
  // factor) is scrolled to, never cut off.
  mdi_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  mdi_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  // Lets eventFilter see the mouse entering the workspace, where the status line goes back to its
  // normal style and text.
  mdi_->viewport()->installEventFilter(this);
  layout->addWidget(mdi_, 1);
  QWidget* picture3 = Streifen(mitte, "Picture3", kStatusHoehe, palette().color(QPalette::Button));
  statusLabel_ = new QLabel(picture3);
  statusLabel_->setObjectName("StatusLabel");
  auto* statusLayout = new QVBoxLayout(picture3);
  statusLayout->setContentsMargins(6, 0, 6, 0);
  statusLayout->addWidget(statusLabel_);
  layout->addWidget(picture3);
  setCentralWidget(mitte);

  // The order matters. MenuesBauen fills aktionen_ and AnschluesseSetzen sets the model's hooks
  // before the first model refresh; Anwenden then gives the still empty actions their texts.
  MenuesBauen();
  AnschluesseSetzen();
  FensterEintragen(fensternamen::StartOptForm, [this](QWidget* e) { return new StartOptForm(programm_, e); });
  StatusNormal();
  modell_.MenueAktualisieren();
  Anwenden();
}

MainMenu::~MainMenu() {
  // Only the names this window registered are removed, so registrations made by other hosts stay
  // in place.
  for (const std::string& name : eingetragen_) programm_.Fenster().Austragen(name);
}

void MainMenu::MenuesBauen() {
  std::map<std::string_view, QMenu*> menues;
  // Relies on MenueBaum listing each submenu before its children, because menues.at throws
  // std::out_of_range for a parent that is not built yet.
  for (const MenueEintrag& eintrag : MenueBaum()) {
    QMenu* eltern = eintrag.eltern.empty() ? nullptr : menues.at(eintrag.eltern);
    if (eintrag.art == EintragsArt::Trennlinie) {
      eltern->addSeparator();
      continue;
    }
    const QString name = QString::fromUtf8(eintrag.name.data(), static_cast<qsizetype>(eintrag.name.size()));
    QAction* aktion = nullptr;
    if (eintrag.art == EintragsArt::Untermenue) {
      // Menus and actions start without text. Anwenden sets it from the model's state, which is
      // also how a language switch relabels them.
      QMenu* menue = eltern ? eltern->addMenu(QString()) : menuBar()->addMenu(QString());
      menue->setObjectName(name);
      menues[eintrag.name] = menue;
      aktion = menue->menuAction();
    } else {
      aktion = eltern ? eltern->addAction(QString()) : menuBar()->addAction(QString());
      aktion->setCheckable(eintrag.abhakbar);
      if (!eintrag.kurzwahl.empty()) aktion->setShortcut(QKeySequence(QString::fromUtf8(eintrag.kurzwahl.data())));
      // Copied into the lambda so the name outlives this loop. The inner lambda may refer to it by
      // reference because Ausfuehren calls it at once.
      const std::string schluessel(eintrag.name);
      connect(aktion, &QAction::triggered, this,
              [this, schluessel] { Ausfuehren([this, &schluessel] { modell_.Eintrag(schluessel); }); });
    }
    aktion->setObjectName(name);
    // Submenus land in aktionen_ too, so Anwenden also sets their titles, enablement and
    // visibility. A repeated name replaces the earlier action in the map.
    aktionen_[std::string(eintrag.name)] = aktion;
  }
}

QWidget* MainMenu::WerkzeugleisteBauen() {
  werkzeugleiste_ = Streifen(this, "Toolbar", kLeistenHoehe, kDunkelgrau);
  for (int i = 0; i < AnzahlKnoepfe; ++i) {
    auto* knopf = new QToolButton(werkzeugleiste_);
    knopf->setObjectName(QString("Command1_%1").arg(i));
    // Buttons are placed by hand, not by a layout. Button i starts at x = 48 i, so button 10
    // starts at 480, and each is 49 wide, overlapping the next by one pixel.
    knopf->setGeometry(i * kKnopfAbstand, 2, kKnopfGroesse, kKnopfGroesse);
    knopf->setIcon(QIcon(QString(":/symbole/%1.png").arg(kSymbole[i])));
    knopf->setIconSize(QSize(kBildGroesse, kBildGroesse));
    knopf->installEventFilter(this);
    connect(knopf, &QToolButton::clicked, this, [this, i] {
      StatusNormal();
      Ausfuehren([this, i] { modell_.Knopf(i); });
    });
    knoepfe_[i] = knopf;
  }
  return werkzeugleiste_;
}

void MainMenu::AnschluesseSetzen() {
  MainMenuAnschluesse& haken = modell_.haken;
  // Opens the file with the desktop's default program and tells the model whether that could be
  // started.
  haken.dokumentOeffnen = [](const std::filesystem::path& pfad) {
    return QDesktopServices::openUrl(QUrl::fromLocalFile(QString::fromStdString(pfad.string())));
  };
  haken.druckerEinrichten = [this] {
    DruckerEinstellenForm dialog(programm_, *Drucker(), this);
    dialog.exec();  // a cancelled set-up keeps the printer as it was
  };
  // beendet_ is set before close(), so closeEvent accepts without asking the model again.
  haken.beenden = [this] {
    beendet_ = true;
    close();
    QCoreApplication::exit(0);
  };
}

void MainMenu::FensterEintragen(const std::string& name, FensterBauer bauen) {
  FensterOrt ort{this, mdi_, [this] { MenueAktualisieren(); }};
  FensterLaufEintragen(programm_.Fenster(), name, std::move(bauen), std::move(ort));
  eingetragen_.push_back(name);
}

void MainMenu::StatusLeeren() { statusLabel_->clear(); }

QPrinter* MainMenu::Drucker() {
  // Created on first use and owned by this window, so every print and set-up in this window works
  // on the same printer object.
  if (!drucker_) drucker_ = std::make_unique<QPrinter>();
  return drucker_.get();
}

void MainMenu::Ausfuehren(const std::function<void()>& aktion) {
  aktion();
  Anwenden();
}

void MainMenu::SpracheWaehlen(int sprachNr) {
  Ausfuehren([this, sprachNr] { modell_.SpracheWaehlen(sprachNr); });
}

void MainMenu::MenueAktualisieren() {
  Ausfuehren([this] { modell_.MenueAktualisieren(); });
}

void MainMenu::Aktivieren() {
  // A message shown while activating activates the window again when it
  // closes; the running activation covers that.
  if (imAktivieren_) return;
  imAktivieren_ = true;
  Ausfuehren([this] { modell_.Aktivieren(); });
  imAktivieren_ = false;
}

void MainMenu::Anwenden() {
  const HauptfensterBild& bild = modell_.Bild();
  for (const auto& [name, aktion] : aktionen_) {
    const EintragsZustand& zustand = modell_.Zustand(name);
    aktion->setText(Q(zustand.text));
    aktion->setEnabled(zustand.aktiv);
    aktion->setVisible(zustand.sichtbar);
    if (aktion->isCheckable()) aktion->setChecked(zustand.abgehakt);
  }
  // The posting window keeps menus and toolbar off, not the workspace it lives in.
  menuBar()->setEnabled(bild.menuesAktiv);
  werkzeugleiste_->setEnabled(bild.menuesAktiv);
  // Positions are fixed, so a button the model hides leaves a gap in the toolbar.
  for (int i = 0; i < AnzahlKnoepfe; ++i) {
    knoepfe_[i]->setVisible(bild.knopfSichtbar[i]);
    knoepfe_[i]->setToolTip(Q(bild.knopfTipp[i]));
  }
  statusLabel_->setText(Q(bild.statusText));
  setWindowTitle(Q(bild.caption));
}

void MainMenu::StatusNormal() { statusLabel_->setStyleSheet("color: black; font-weight: normal;"); }

void MainMenu::changeEvent(QEvent* ereignis) {
  QMainWindow::changeEvent(ereignis);
  // Only a change that leaves this window active plans an activation; losing the focus does
  // nothing.
  if (ereignis->type() == QEvent::ActivationChange && isActiveWindow()) AktivierungPlanen();
}

void MainMenu::showEvent(QShowEvent* ereignis) {
  QMainWindow::showEvent(ereignis);
  // The first showing counts as an activation even where no window manager
  // hands out the focus.
  if (!gezeigt_) AktivierungPlanen();
  gezeigt_ = true;
}

void MainMenu::AktivierungPlanen() {
  // Several requests that arrive before the timer fires collapse into a single activation.
  if (aktivierungGeplant_) return;
  // After the event: a modal window that just closed is gone by then.
  aktivierungGeplant_ = true;
  QTimer::singleShot(0, this, [this] {
    aktivierungGeplant_ = false;
    Aktivieren();
  });
}

void MainMenu::closeEvent(QCloseEvent* ereignis) {
  // Once quitting has begun, later close events pass without asking. Otherwise the model decides,
  // and a refused close keeps the window open.
  if (beendet_ || modell_.SchliessenAnfragen()) {
    beendet_ = true;
    ereignis->accept();
  } else {
    ereignis->ignore();
  }
}

bool MainMenu::eventFilter(QObject* objekt, QEvent* ereignis) {
  const QEvent::Type art = ereignis->type();
  // Each toolbar button shows its tip in the status line while the mouse is over it, and puts back
  // the normal style and status text when the mouse leaves. The event is always passed on, never
  // consumed.
  for (int i = 0; i < AnzahlKnoepfe; ++i) {
    if (objekt != knoepfe_[i]) continue;
    if (art == QEvent::Enter) statusLabel_->setText(Q(modell_.Bild().knopfTipp[i]));
    if (art == QEvent::Leave) {
      StatusNormal();
      statusLabel_->setText(Q(modell_.Bild().statusText));
    }
    return QMainWindow::eventFilter(objekt, ereignis);
  }
  if (objekt == mdi_->viewport() && art == QEvent::Enter) {
    StatusNormal();
    statusLabel_->setText(Q(modell_.Bild().statusText));
  }
  return QMainWindow::eventFilter(objekt, ereignis);
}

}  // namespace kalvio
