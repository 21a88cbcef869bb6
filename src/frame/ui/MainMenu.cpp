#include "frame/ui/MainMenu.h"

#include <QActionGroup>
#include <QMdiArea>
#include <QMenuBar>

#include "frame/ui/StartOptForm.h"

namespace kalvio {
namespace {

constexpr TextId TextOptionen = 1376;
constexpr TextId TextSprache = 1386;
constexpr TextId TextProgStart = 1398;
constexpr TextId TextHilfeMenue = 1402;
constexpr TextId TextHilfeInhalt = 1403;
// Both arrays are indexed by language number, so entry nr takes its caption and object name from
// the same position.
constexpr std::array<TextId, AnzahlSprachen> kSprachTexte = {1387, 1388, 1389, 1390, 1410};
constexpr std::array<const char*, AnzahlSprachen> kSprachNamen = {
    "Optionen_Sprache_Deutsch", "Optionen_Sprache_Englisch", "Optionen_Sprache_Französisch",
    "Optionen_Sprache_Spanisch", "Optionen_Sprache_Dänisch"};

}  // namespace

// Every action is made with empty text, and TexteSetzen fills in all captions from Programm. So it
// runs at the end of the constructor and again after each language change.
MainMenu::MainMenu(Programm& programm, QWidget* eltern) : QMainWindow(eltern), programm_(programm) {
  setObjectName("MainMenu");
  mdi_ = new QMdiArea(this);
  mdi_->setObjectName("Arbeitsflaeche");
  setCentralWidget(mdi_);

  optionen_ = menuBar()->addMenu(QString());
  optionen_->setObjectName("Optionen");
  sprache_ = optionen_->addMenu(QString());
  sprache_->setObjectName("Optionen_Sprache");
  // The group makes the language entries exclusive: checking one unchecks the others.
  auto* gruppe = new QActionGroup(this);
  for (int nr = 0; nr < AnzahlSprachen; ++nr) {
    QAction* eintrag = sprache_->addAction(QString());
    eintrag->setObjectName(QString::fromUtf8(kSprachNamen[nr]));
    eintrag->setCheckable(true);
    gruppe->addAction(eintrag);
    // nr is captured by value so each entry passes its own language number.
    connect(eintrag, &QAction::triggered, this, [this, nr] { SpracheWaehlen(nr); });
    sprachen_[nr] = eintrag;
  }
  progStart_ = optionen_->addAction(QString());
  progStart_->setObjectName("Optionen_ProgStart");
  connect(progStart_, &QAction::triggered, this, [this] {
    // The start options dialog lives on the stack and is destroyed when exec returns.
    StartOptForm fenster(programm_, this);
    fenster.exec();
  });

  hilfe_ = menuBar()->addMenu(QString());
  hilfe_->setObjectName("Hilfe");
  hilfeInhalt_ = hilfe_->addAction(QString());
  hilfeInhalt_->setObjectName("Hilfe_Inhalt");
  // Context 0 opens the contents page of the current help file.
  connect(hilfeInhalt_, &QAction::triggered, this, [this] { programm_.ZeigeHilfe(0); });

  TexteSetzen();
}

void MainMenu::SpracheWaehlen(int sprachNr) {
  programm_.SpracheWaehlen(sprachNr);
  TexteSetzen();
}

void MainMenu::TexteSetzen() {
  auto text = [this](TextId id) { return QString::fromStdString(programm_.LadeText(id)); };
  setWindowTitle("Kalvio");
  optionen_->setTitle(text(TextOptionen));
  sprache_->setTitle(text(TextSprache));
  for (int nr = 0; nr < AnzahlSprachen; ++nr) {
    sprachen_[nr]->setText(text(kSprachTexte[nr]));
    // The check follows Programm's current language, not the clicked entry. A switch that leaves
    // SprachNr unchanged therefore keeps the old entry checked.
    sprachen_[nr]->setChecked(nr == programm_.SprachNr());
  }
  progStart_->setText(text(TextProgStart));
  hilfe_->setTitle(text(TextHilfeMenue));
  hilfeInhalt_->setText(text(TextHilfeInhalt));
}

}  // namespace kalvio
