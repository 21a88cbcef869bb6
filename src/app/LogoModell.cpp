/*
 * Loads the settings before reading any text, so the start screen shows the saved language, and
 * gives the start-screen options window its labels.
 */
#include "app/LogoModell.h"

#include "app/Textnummern.h"

namespace kalvio {

void LogoModell::Laden() {
  programm_.EinstellungenLaden();
  nichtMehrZeigenText = programm_.LadeText(TextStartNichtMehr);
  informationText = programm_.LadeText(TextMehrInformation);
  // ProgrammVersion brings its own leading blank.
  versionText = programm_.LadeText(TextVersion) + ProgrammVersion;
  deutscheBilder = programm_.SprachNr() == SprachNrDeutsch;
}

StartOptModell::StartOptModell(Programm& programm)
    : caption(programm.LadeText(TextStartbildschirm)),
      rahmenText(programm.LadeText(TextStartbildschirm) + ":"),
      nichtZeigenText(programm.LadeText(TextStartNichtZeigen)),
      zeigenText(programm.LadeText(TextStartZeigen)),
      programm_(programm) {}

}  // namespace kalvio
