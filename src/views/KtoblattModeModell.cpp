/*
 * Loads the option window's texts, and applies a click at once: option 1 stores 0, option 2 stores
 * 1, and the structure is marked changed. Other numbers are ignored.
 */
#include "views/KtoblattModeModell.h"

namespace kalvio {

void KtoblattModeModell::Laden() {
  caption = programm_.LadeText(TextOptionenKontoblatt);
  frameText = programm_.LadeText(TextHinweisNeuberechnungFrame);
  option1Text = programm_.LadeText(TextImmerHinweisen);
  option2Text = programm_.LadeText(TextNieHinweisen);
  okText = "OK";
  abbrechenText = programm_.LadeText(TextKtoblattModeAbbrechen);
  geschlossen_ = false;
}

void KtoblattModeModell::OptionKlick(int n) {
  if (n != 1 && n != 2) return;
  b_.hinweisNeuberechnung = n - 1;
  b_.strukturGeaendert = true;
}

}  // namespace kalvio
