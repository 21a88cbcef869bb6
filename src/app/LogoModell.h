// The start screen: runs the start-up and decides what its controls show
// and do. The Qt window binds to it.
#pragma once

#include <string>

#include "frame/Programm.h"

namespace kalvio {

inline constexpr int HilfeKontextWeitereInformationen = 998;

class LogoModell {
 public:
  explicit LogoModell(Programm& programm) : programm_(programm) {}

  // Start-up: settings file and language, the screen's texts.
  void Laden();

  std::string nichtMehrZeigenText;  // "Diesen Startbildschirm nicht mehr zeigen"
  std::string informationText;      // "Weitere &Informationen"
  std::string versionText;          // "Version 6.76"
  bool deutscheBilder = true;       // Picture4-6 for German, Picture7 otherwise

  // The settings ask to skip the start screen: OK is pressed at once.
  bool Ueberspringen() const { return programm_.Einstellungen().StartBildAus(); }

  void Ok() { programm_.dateiDialogBeimStart = true; }
  void Informationen() { programm_.ZeigeHilfe(HilfeKontextWeitereInformationen); }
  // Every click hides the start screen for the next starts, whatever the
  // state of the box: showing it again is done in the start-screen options.
  void NichtMehrZeigen() { programm_.StartBildSetzen(false); }

 private:
  Programm& programm_;
};

// The start-screen options window.
class StartOptModell {
 public:
  explicit StartOptModell(Programm& programm);

  std::string caption;          // "Programmstartbildschirm"
  std::string rahmenText;       // the same with ":"
  std::string nichtZeigenText;  // "&Nicht zeigen"
  std::string zeigenText;       // "&Zeigen"

  void NichtZeigen() { programm_.StartBildSetzen(false); }
  void Zeigen() { programm_.StartBildSetzen(true); }

 private:
  Programm& programm_;
};

}  // namespace kalvio
