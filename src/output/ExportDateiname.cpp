#include "output/ExportDateiname.h"

#include <string_view>

#include "frame/Ansichtswerte.h"
#include "frame/Ausgabewerte.h"
#include "ledger/Buchhaltung.h"
#include "views/Kontoblatt.h"

namespace kalvio {
namespace {

struct Name {
  std::string_view schluessel;
  TextId text;
};
constexpr Name kNamen[] = {
    {"JOURNAL", TextNameJournal},        {"BILANZ", TextNameBilanz},  {"BILANZUSA", TextNameBilanz},
    {"BILANZMONATLICH", TextNameSalden}, {"SUMSAL", TextNameSumSal},  {"MONEA", TextNameMonEa},
    {"JAHRUE", TextNameJahrUe},          {"MONUE", TextNameMonUe},    {"NAMEN", TextNameNamen},
    {"BUCHMEMO", TextNameMemos},         {"PLANMEMO", TextNameMemos},
};

}  // namespace

std::string ExportDateiname(const Ausgabewerte& ausgabe, const Ansichtswerte& ansicht, const Buchhaltung& b,
                            const Texte& texte) {
  const std::string& schluessel = ausgabe.berichtSchluessel;
  if (KontoblattModusAus(schluessel)) {
    if (ausgabe.druckUmfang == AlleKonten) return texte(TextNameKonten);
    if (ausgabe.druckUmfang != EinKonto || !KontenTabelle::IndexGueltig(ansicht.ansichtKonto)) return {};
    return texte(TextNameKonto) + std::to_string(b.konten[ansicht.ansichtKonto].kontoNr) + ".TXT";
  }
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
