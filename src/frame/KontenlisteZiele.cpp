/*
 * Holds the account list's receivers in a map keyed by name, searched by string_view. Registering
 * again under a name overwrites the earlier receiver.
 */
#include "frame/KontenlisteZiele.h"

namespace kalvio {

void KontenlisteZiele::Eintragen(std::string ziel, Ziel eintrag) { ziele_[std::move(ziel)] = std::move(eintrag); }

void KontenlisteZiele::Austragen(std::string_view ziel) {
  if (const auto it = ziele_.find(ziel); it != ziele_.end()) ziele_.erase(it);
}

const KontenlisteZiele::Ziel* KontenlisteZiele::Suchen(std::string_view ziel) const {
  const auto it = ziele_.find(ziel);
  return it == ziele_.end() ? nullptr : &it->second;
}

}  // namespace kalvio
