/*
 * Builds the from/to date labels from the order code and the separator.
 */
#include "views/DatumsLabels.h"
#include "views/Textnummern.h"

namespace kalvio {

DatumsLabels DatumsLabelsFuer(const Texte& texte, const std::string& trenner, const std::string& reihenfolge) {
  DatumsLabels l;
  l.reihenfolgeBekannt = reihenfolge == "DMY" || reihenfolge == "MDY" || reihenfolge == "YMD";
  if (reihenfolge == "DMY") {
    l.von = texte(TextVonTT) + trenner + texte(TextMMDoppelpunkt);
    l.bis = texte(TextBisTT) + trenner + texte(TextMMDoppelpunkt);
  } else {
    l.von = texte(TextVonMM) + trenner + texte(TextTTDoppelpunkt);
    l.bis = texte(TextBisMM) + trenner + texte(TextTTDoppelpunkt);
  }
  return l;
}

}  // namespace kalvio
