/*
 * Keeps the calculator targets in a map ordered by window name; the transparent comparator lets
 * Austragen and Suchen take a string_view directly.
 */
#include "frame/RechnerZiele.h"

namespace kalvio {

void RechnerZiele::Eintragen(std::string fenster, RechnerZiel ziel) { ziele_[std::move(fenster)] = std::move(ziel); }

void RechnerZiele::Austragen(std::string_view fenster) {
  if (const auto it = ziele_.find(fenster); it != ziele_.end()) ziele_.erase(it);
}

const RechnerZiel* RechnerZiele::Suchen(std::string_view fenster) const {
  const auto it = ziele_.find(fenster);
  return it == ziele_.end() ? nullptr : &it->second;
}

}  // namespace kalvio
