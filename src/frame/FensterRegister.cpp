/*
 * Keeps the window registry: a map from name to three callbacks, looked up by string_view without
 * building a string. Showing, closing and asking whether a window is open go through the entry's
 * callbacks. An absent name or an empty callback means not shown, nothing to close or not open.
 * Also holds two small menu helpers.
 */
#include "frame/FensterRegister.h"

#include "base/Meldungen.h"
#include "frame/Programm.h"
#include "frame/Textnummern.h"

namespace kalvio {

void FensterRegister::Eintragen(std::string name, Eintrag eintrag) {
  eintraege_.insert_or_assign(std::move(name), std::move(eintrag));
}

void FensterRegister::Austragen(std::string_view name) {
  if (const auto it = eintraege_.find(name); it != eintraege_.end()) eintraege_.erase(it);
}

bool FensterRegister::Eingetragen(std::string_view name) const { return Suchen(name) != nullptr; }

const FensterRegister::Eintrag* FensterRegister::Suchen(std::string_view name) const {
  const auto it = eintraege_.find(name);
  return it == eintraege_.end() ? nullptr : &it->second;
}

bool FensterRegister::Zeigen(const FensterAufruf& aufruf) const {
  const Eintrag* eintrag = Suchen(aufruf.name);
  if (!eintrag || !eintrag->zeigen) return false;
  // A modal window runs its own event loop, in which windows may register:
  // call a copy, not the entry in the map.
  const auto zeigen = eintrag->zeigen;
  zeigen(aufruf);
  return true;
}

void FensterRegister::Schliessen(std::string_view name) const {
  const Eintrag* eintrag = Suchen(name);
  if (!eintrag || !eintrag->schliessen) return;
  // Copied before the call, so that a window which unregisters itself while closing does not
  // destroy the function being run.
  const auto schliessen = eintrag->schliessen;
  schliessen();
}

bool FensterRegister::Offen(std::string_view name) const {
  const Eintrag* eintrag = Suchen(name);
  return eintrag && eintrag->offen && eintrag->offen();
}

void NichtVerfuegbarMelden(Oberflaeche& ui, const Texte& texte, const std::string& funktion) {
  std::string text = texte.LadeText(TextNochNichtVerfuegbar);
  // A given function name comes first, separated from the note by a blank line.
  if (!funktion.empty()) text = funktion + "\n\n" + text;
  Melden(ui, texte, text, TitelMitteilung, Symbol::Information);
}

std::string OhneKurztaste(std::string_view text) {
  std::string ergebnis;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '&') {
      // Example: "Sa&ve && Exit" becomes "Save & Exit": a single & is dropped, a doubled one keeps
      // its second, and a lone & at the end is dropped.
      if (i + 1 < text.size() && text[i + 1] == '&') ergebnis += text[++i];
      continue;
    }
    ergebnis += text[i];
  }
  return ergebnis;
}

}  // namespace kalvio
