// The labels of the from/to date fields of the views by the user's date
// order: "Von, [TT.MM]:" for day first, "Von, [MM.TT]:" otherwise.
#pragma once

#include <string>

#include "base/Texte.h"

namespace kalvio {

struct DatumsLabels {
  std::string von, bis;
  bool reihenfolgeBekannt = false;  // "DMY", "MDY" or "YMD"
};

DatumsLabels DatumsLabelsFuer(const Texte& texte, const std::string& trenner, const std::string& reihenfolge);

}  // namespace kalvio
