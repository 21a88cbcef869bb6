/*
 * Adds a new accounting name to the client that lists an old one. It reads the whole client
 * register and writes back only the changed record, by its number.
 */
#include "store/MandantNachfolger.h"

#include <algorithm>
#include <string>

#include "store/MandantDatei.h"
#include "store/NamePruefen.h"

namespace kalvio {

bool MandantNachfolger(const std::filesystem::path& startVerzeichnis, std::string_view alterName,
                       std::string_view neuerName) {
  const MandantDatei datei(startVerzeichnis);
  std::string fehler;
  auto saetze = datei.Lesen(fehler);
  if (!saetze) return false;
  // Names compare through NameKlein, which lower-cases only ASCII letters, so "abc" matches "ABC".
  const std::string alt = NameKlein(alterName);
  const std::string neu = NameKlein(neuerName);
  auto gleich = [](const std::string& eintrag, const std::string& name) { return NameKlein(eintrag) == name; };
  for (std::size_t nr = 1; nr <= saetze->size(); ++nr) {
    MandantSatz& satz = (*saetze)[nr - 1];
    if (satz.Frei()) continue;
    auto& dateien = satz.mandantDateien;
    if (std::none_of(dateien.begin(), dateien.end(), [&](const std::string& e) { return gleich(e, alt); })) continue;
    const auto vorhanden =
        std::find_if(dateien.begin(), dateien.end(), [&](const std::string& e) { return gleich(e, neu); });
    if (vorhanden != dateien.end()) {
      // The client window selects its last accounting by the exact entry.
      satz.mandantLetzteDatei = *vorhanden;
    } else if (dateien.size() < MaxMandantDateien) {
      // The new name goes at the end of the list, unsorted; the client window sorts the list when
      // it shows it.
      dateien.emplace_back(neuerName);
      satz.mandantLetzteDatei = dateien.back();
    } else {
      continue;
    }
    // The first client that gets the name ends the search, and its write result is the answer.
    return datei.Schreiben(nr, satz, fehler);
  }
  return true;
}

}  // namespace kalvio
