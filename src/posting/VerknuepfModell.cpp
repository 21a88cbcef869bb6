/*
 * Keeps the list of accounts linked to one posting template in step with the link window. The
 * constructor fills the candidates with detail accounts of the expense-to-revenue range, and fills
 * the linked list from the template. Each item is a padded number followed by the name. Clicks
 * record the chosen row. Hinzufuegen and Entfernen change the linked list and then write it back
 * at once through Festhalten, which parses the numbers out of the items again.
 */
#include "posting/VerknuepfModell.h"

#include <algorithm>
#include <charconv>

#include "base/Meldungen.h"
#include "posting/AutomatikArten.h"
#include "posting/Textnummern.h"

namespace kalvio {
namespace {

// Only the first six characters of an item are parsed. Numbers longer than that would be cut.
constexpr std::size_t NummernZeichen = 6;

}  // namespace

// Example: "1000    Kasse" gives the head "1000  ", parsing starts at 0 and stops at the space,
// which yields 1000. An empty or blank head, or one not starting with a digit, gives 0.
std::int32_t VerknuepfEintragNr(const std::string& eintrag) {
  const std::string kopf = eintrag.substr(0, NummernZeichen);
  const std::size_t anfang = kopf.find_first_not_of(' ');
  if (anfang == std::string::npos) return 0;
  std::int32_t nr = 0;
  std::from_chars(kopf.data() + anfang, kopf.data() + kopf.size(), nr);
  return nr;
}

VerknuepfModell::VerknuepfModell(Programm& programm, Buchhaltung& buchhaltung, int vorlage)
    : programm_(programm), b_(buchhaltung), vorlage_(static_cast<std::size_t>(std::max(vorlage, 1) - 1)) {
  const Texte& t = programm.Sprache();
  if (vorlage_ < b_.buchungsVorlagen.size()) kontoNr_ = VorlagenKonto(b_.buchungsVorlagen[vorlage_].vorlageKonto);
  const std::string nummer = std::to_string(kontoNr_);
  // KontoSuchen's result 0 is taken as no such account, which leaves the name empty.
  const int index = b_.konten.KontoSuchen(kontoNr_);
  const std::string name = index != 0 ? b_.konten[index].kontoBezeichnung : std::string();
  caption = t(TextVerknuepfenKontoNr) + nummer;
  frage = t(TextVerknuepfenFrage) + nummer + " " + name + t(TextVerknuepfenFrageEnde);
  hinzufuegenText = t(TextHinzufuegen);
  entfernenText = t(TextEntfernen);
  zurueckText = t(TextSchliessen);
  hilfeText = t(TextHilfe);

  const KontenTabelle& konten = b_.konten;
  // The scan starts at the expense boundary but never below 1. It stops at the revenue boundary or
  // at the first invalid index, and keeps only detail accounts whose number is not 0.
  const int von = std::max(1, konten.KlassenGrenze(GrenzeAufwandAnfang));
  const int bis = konten.KlassenGrenze(GrenzeErtragEnde);
  for (int i = von; i <= bis && KontenTabelle::IndexGueltig(i); ++i) {
    const KontoZeile& zeile = konten[i];
    if (zeile.kontoStufe == StufeDetailkonto && zeile.kontoNr != 0) kandidaten_.push_back(Eintrag(zeile.kontoNr));
  }
  if (vorlage_ < b_.buchungsVorlagen.size()) {
    for (std::int32_t nr : b_.buchungsVorlagen[vorlage_].verknuepfteKonten) verknuepfte_.push_back(Eintrag(nr));
  }
}

std::string VerknuepfModell::Eintrag(std::int32_t kontoNr) const {
  std::string eintrag = std::to_string(kontoNr);
  eintrag.resize(std::max(eintrag.size(), VerknuepfNummernBreite), ' ');
  const int index = b_.konten.KontoSuchen(kontoNr);
  if (index != 0) eintrag += b_.konten[index].kontoBezeichnung;
  return eintrag;
}

void VerknuepfModell::KandidatKlick(int zeile) {
  if (zeile < 0 || zeile >= static_cast<int>(kandidaten_.size())) return;
  kandidat_ = zeile;
  hinzufuegenAktiv_ = true;
}

void VerknuepfModell::VerknuepftKlick(int zeile) {
  if (zeile < 0 || zeile >= static_cast<int>(verknuepfte_.size())) return;
  verknuepft_ = zeile;
  entfernenAktiv_ = true;
}

void VerknuepfModell::Hinzufuegen() {
  // Nothing happens without a chosen candidate or a template line that exists.
  if (kandidat_ < 0 || vorlage_ >= b_.buchungsVorlagen.size()) return;
  const std::int32_t nr = VerknuepfEintragNr(kandidaten_[static_cast<std::size_t>(kandidat_)]);
  for (const std::string& eintrag : verknuepfte_) {
    if (VerknuepfEintragNr(eintrag) == nr)
      return FehlerMelden(programm_.Ui(), programm_.Sprache(), TextSchonZugewiesen);
  }
  // One account triggers one template: with two, a posting and its later
  // change would apply different ones.
  for (std::size_t i = 0; i < b_.buchungsVorlagen.size(); ++i) {
    const std::vector<std::int32_t>& andere = b_.buchungsVorlagen[i].verknuepfteKonten;
    // Only automatic templates other than this one block the account.
    if (i != vorlage_ && IstAutomatikVorlage(b_.buchungsVorlagen[i]) &&
        std::find(andere.begin(), andere.end(), nr) != andere.end())
      return FehlerMelden(programm_.Ui(), programm_.Sprache(), TextAndereAutomatik);
  }
  // The list only grows past these two checks, so no number appears twice in it.
  verknuepfte_.push_back(Eintrag(nr));
  Festhalten();
}

void VerknuepfModell::Entfernen() {
  if (verknuepft_ < 0 || verknuepft_ >= static_cast<int>(verknuepfte_.size())) return;
  verknuepfte_.erase(verknuepfte_.begin() + verknuepft_);
  // The selection stays on the same position, or moves to the new last row. When the list empties
  // it becomes −1 and Entfernen turns off.
  verknuepft_ = std::min(verknuepft_, static_cast<int>(verknuepfte_.size()) - 1);
  if (verknuepfte_.empty()) entfernenAktiv_ = false;
  Festhalten();
}

// The linked list can only hold items when vorlage_ is a valid index, which the constructor and
// Hinzufuegen ensure. Entfernen therefore reaches this point only with a valid template. The whole
// list is rebuilt each time.
void VerknuepfModell::Festhalten() {
  BuchungsVorlage& v = b_.buchungsVorlagen[vorlage_];
  v.verknuepfteKonten.clear();
  for (const std::string& eintrag : verknuepfte_) v.verknuepfteKonten.push_back(VerknuepfEintragNr(eintrag));
  v.vorlageKontoNr = kontoNr_;
  b_.strukturGeaendert = true;
}

}  // namespace kalvio
