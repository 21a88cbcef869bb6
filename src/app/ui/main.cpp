// The desktop program: start screen, then the main window.
#include <QApplication>
#include <QLocale>
#include <QScreen>
#include <filesystem>

#include "app/LogoModell.h"
#include "app/ui/Logo.h"
#include "app/ui/MainMenu.h"
#include "app/ui/SitzungsAnschluss.h"
#include "frame/Programm.h"
#include "frame/ui/FensterGroesse.h"
#include "frame/ui/QtOberflaeche.h"
#include "planning/PlanBerichte.h"
#include "planning/UebersichtBerichte.h"
#include "platform/Dateien.h"
#include "platform/ui/QtRegion.h"
#include "statements/BilanzBerichte.h"
#include "store/Sitzung.h"
#include "views/AnsichtsBerichte.h"

using namespace kalvio;

namespace {

// Screen height in twips / 7200: windows that fit lists to the screen scale
// their design heights by it.
float BildschirmFaktor() {
  const QScreen* schirm = QGuiApplication::primaryScreen();
  if (!schirm || schirm->logicalDotsPerInchY() <= 0) return 1.0f;
  const double twips = schirm->geometry().height() * 1440.0 / schirm->logicalDotsPerInchY();
  return static_cast<float>(twips / 7200.0);
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  // The user's window sizes and column widths live under these names (QSettings).
  QApplication::setOrganizationName("Kalvio");
  QApplication::setApplicationName("Kalvio");
  QApplication::setApplicationDisplayName("Kalvio");
  QApplication::setApplicationVersion("6.76");
  FensterEinrichten();

  QtOberflaeche ui;
  SystemUhr uhr;
  std::error_code fehler;
  Maschinenfakten fakten{std::filesystem::current_path(fehler), TempVerzeichnis(), RegionAusLocale(QLocale::system()),
                         BildschirmFaktor()};
  Programm programm(ui, uhr, fakten);
  ui.ProgrammSetzen(&programm);
  AnsichtsBerichteEintragen(Berichte());
  BilanzBerichteEintragen(Berichte());
  PlanBerichteEintragen(Berichte());
  UebersichtBerichteEintragen(Berichte());

  // The open accounting outlives the main window, which reads it.
  Sitzung sitzung(programm);
  LogoModell modell(programm);
  Logo logo(modell);
  std::unique_ptr<MainMenu> hauptfenster;
  QObject::connect(&logo, &Logo::Weiter, [&] {
    hauptfenster = std::make_unique<MainMenu>(programm, sitzung);
    SitzungAnschliessen(*hauptfenster, programm, sitzung);
    // The maximised size also where no window manager maximises.
    if (const QScreen* schirm = QGuiApplication::primaryScreen()) {
      hauptfenster->setGeometry(schirm->availableGeometry());
    }
    hauptfenster->showMaximized();
    logo.close();
  });
  if (logo.Ueberspringen()) {
    modell.Ok();
    emit logo.Weiter();
  } else {
    logo.show();
  }
  return QApplication::exec();
}
