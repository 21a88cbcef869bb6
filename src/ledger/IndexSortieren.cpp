#include "ledger/IndexSortieren.h"

#include <algorithm>
#include <cstdlib>
#include <tuple>

#include "ledger/Buchhaltung.h"
#include "ledger/Textnummern.h"

namespace kalvio {
namespace {

// abs(Ref) first; on equal numbers the first account's side (+n) first.
auto NummerSchluessel(const IndexEintrag& e) { return std::make_tuple(std::abs(e.ref), -e.ref); }

bool VorNachKonto(const IndexEintrag& a, const IndexEintrag& b) {
  return std::tuple(a.konto, a.tag, NummerSchluessel(a)) < std::tuple(b.konto, b.tag, NummerSchluessel(b));
}
bool VorNachDatum(const IndexEintrag& a, const IndexEintrag& b) {
  return std::tuple(a.tag, NummerSchluessel(a)) < std::tuple(b.tag, NummerSchluessel(b));
}
bool VorNachNummer(const IndexEintrag& a, const IndexEintrag& b) { return NummerSchluessel(a) < NummerSchluessel(b); }

// A pair of neighbours as the account order wants it; the opening-capital
// run has an order of its own.
bool InKontoOrdnung(const IndexEintrag& a, const IndexEintrag& b, int startKapitalIndex) {
  if (b.konto != a.konto) return b.konto > a.konto;
  if (a.konto == startKapitalIndex) return true;
  if (b.tag != a.tag) return b.tag > a.tag;
  return std::abs(b.ref) >= std::abs(a.ref);
}

}  // namespace

bool IndexSortieren(BuchungsIndex& index, int modus, Oberflaeche& ui, const Texte& texte) {
  bool (*vor)(const IndexEintrag&, const IndexEintrag&) = nullptr;
  TextId text = 0;
  switch (modus) {
    case NachKonto: vor = VorNachKonto, text = TextSortiereNachKonto; break;
    case NachDatum: vor = VorNachDatum, text = TextSortiereNachDatum; break;
    case NachNummer: vor = VorNachNummer, text = TextSortiereNachNummer; break;
    default: return false;
  }
  index.indexUnsortiert = true;
  if (index.AnzahlEintraege() == 0) {
    ui.Sanduhr(false);
    return true;
  }
  ui.Sanduhr(true);
  ui.HinweisZeigen(texte.LadeText(text));
  const auto eintraege = index.Eintraege();
  std::sort(eintraege.begin(), eintraege.end(), vor);
  ui.HinweisSchliessen();
  ui.Sanduhr(false);
  return true;
}

void KapitalkontoOrdnen(BuchungsIndex& index, int startKapitalIndex, Oberflaeche& ui) {
  Lauf lauf;
  LaufSuchen(index, startKapitalIndex, lauf);
  if (lauf.keineBuchungen) return;
  LaufEndeSuchen(index, startKapitalIndex, lauf);
  if (lauf.keineBuchungen) return;
  ui.Sanduhr(true);
  const auto imLauf = index.Eintraege().subspan(static_cast<std::size_t>(lauf.laufAnfang - 1),
                                                static_cast<std::size_t>(lauf.laufEnde - lauf.laufAnfang + 1));
  std::stable_sort(imLauf.begin(), imLauf.end(), [](const IndexEintrag& a, const IndexEintrag& b) {
    return std::tuple(a.tag, a.gegenkonto) < std::tuple(b.tag, b.gegenkonto);
  });
  ui.Sanduhr(false);
}

void IndexPruefen(Buchhaltung& buchhaltung, Oberflaeche& ui, const Texte& texte) {
  BuchungsIndex& index = buchhaltung.buchungsIndex;
  if (!index.indexUnsortiert || index.AnzahlEintraege() < 2) return;
  const int kapital = buchhaltung.konten.startKapitalIndex;
  const auto eintraege = index.Eintraege();
  const auto falsch = std::adjacent_find(
      eintraege.begin(), eintraege.end(),
      [kapital](const IndexEintrag& a, const IndexEintrag& b) { return !InKontoOrdnung(a, b, kapital); });
  if (falsch != eintraege.end()) IndexSortieren(index, NachKonto, ui, texte);
  KapitalkontoOrdnen(index, kapital, ui);
  index.indexUnsortiert = false;
}

}  // namespace kalvio
