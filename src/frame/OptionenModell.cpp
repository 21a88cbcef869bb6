/*
 * Drives an options dialog of radio-button groups from a plan. Laden fetches the caption and each
 * frame's and option's text by consecutive text numbers. A click stores the chosen position in its
 * group's setting.
 */
#include "frame/OptionenModell.h"

namespace kalvio {

OptionenModell::OptionenModell(Programm& programm, OptionenPlan plan) : programm_(programm), plan_(std::move(plan)) {}

void OptionenModell::Laden() {
  caption = programm_.LadeText(plan_.caption);
  okText = "OK";
  abbrechenText = programm_.LadeText(plan_.abbrechen);
  frameText.clear();
  for (int i = 0; i < Rahmen(); ++i) frameText.push_back(programm_.LadeText(plan_.ersterRahmen + i));
  optionText.clear();
  for (int i = 0; i < Optionen(); ++i) optionText.push_back(programm_.LadeText(plan_.ersteOption + i));
  geschlossen_ = false;
}

bool OptionenModell::Option(int n) const {
  if (n < 1 || n > Optionen()) return false;
  // Options are numbered from 1, frame after frame: with 3 options per frame, option 5 is frame
  // index 1, position 1.
  return *plan_.einstellungen[static_cast<std::size_t>((n - 1) / OptionenJeRahmen())] == (n - 1) % OptionenJeRahmen();
}

void OptionenModell::OptionKlick(int n) {
  if (n < 1 || n > Optionen()) return;
  *plan_.einstellungen[static_cast<std::size_t>((n - 1) / OptionenJeRahmen())] = (n - 1) % OptionenJeRahmen();
  if (plan_.geaendert) *plan_.geaendert = true;
  if (plan_.nachKlick) plan_.nachKlick(n);
}

void OptionenModell::Hilfe() {
  if (plan_.hilfeKontext) programm_.ZeigeHilfe(*plan_.hilfeKontext);
}

}  // namespace kalvio
