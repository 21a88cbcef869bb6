#include "app/LogoModell.h"

namespace kalvio {

void LogoModell::Laden() {
  programm_.EinstellungenLaden();
  check1Text = programm_.LadeText(810);
  command2Text = programm_.LadeText(811);
  label3Text = programm_.LadeText(824) + ProgrammVersion;
  deutscheBilder = programm_.SprachNr() == SprachNrDeutsch;
}

StartOptModell::StartOptModell(Programm& programm)
    : caption(programm.LadeText(1070)),
      frame1(programm.LadeText(1070) + ":"),
      option1(programm.LadeText(1071)),
      option2(programm.LadeText(1072)),
      programm_(programm) {}

}  // namespace kalvio
