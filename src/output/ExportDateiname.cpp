#include "output/ExportDateiname.h"

#include <string_view>

#include "frame/Ansichtswerte.h"
#include "frame/Ausgabewerte.h"
#include "ledger/Buchhaltung.h"
#include "output/Textnummern.h"

namespace kalvio {
namespace {

// The reports without a register entry yet, by the name of their kind;
// each moves into its report's entry as the report is built.
struct Name {
  std::string_view schluessel;
  TextId text;
};
constexpr Name kNamen[] = {
    {"MONEA", TextNameMonEa}, {"JAHRUE", TextNameJahrUe},  {"MONUE", TextNameMonUe},
    {"NAMEN", TextNameNamen}, {"BUCHMEMO", TextNameMemos}, {"PLANMEMO", TextNameMemos},
};

}  // namespace

std::string ExportDateiname(const Ausgabewerte& ausgabe, const Ansichtswerte& ansicht, const Buchhaltung& b,
                            const Texte& texte, const BerichtRegister& berichte) {
  const std::string& schluessel = ausgabe.berichtSchluessel;
  if (const BerichtEintrag* bericht = berichte.Finden(schluessel))
    return bericht->dateiname ? bericht->dateiname(ausgabe, ansicht, b, texte) : std::string();
  if (schluessel == "BWA") {
    switch (ausgabe.gliederungsArt) {
      case GliederungBilanz: return texte(TextNameGliederungBilanz);
      case GliederungErfolg: return texte(TextNameGliederungErfolg);
      case GliederungBwa: return texte(TextNameBwa);
      default: return {};
    }
  }
  for (const Name& n : kNamen)
    if (n.schluessel == schluessel) return texte(n.text);
  return {};
}

}  // namespace kalvio
