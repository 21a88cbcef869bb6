#include "ledger/IndexSortieren.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <span>
#include <tuple>
#include <utility>
#include <vector>

#include "ledger/Buchhaltung.h"
#include "ledger/Textnummern.h"

namespace kalvio {
namespace {

// The orders as one number each, compared at once instead of field by
// field: abs(Ref) first, on equal numbers the first account's side (+n)
// first; the account and the day before it where the order asks for them.
std::uint64_t Vorzeichenlos(std::int16_t wert) { return static_cast<std::uint64_t>(wert + 32768); }
std::uint64_t NummerSchluessel(const IndexEintrag& e) {
  return (static_cast<std::uint64_t>(std::abs(static_cast<int>(e.ref))) << 1) | (e.ref < 0 ? 1u : 0u);
}
// The number takes 17 bits, the day and the account 16 each.
std::uint64_t KontoSchluessel(const IndexEintrag& e) {
  return Vorzeichenlos(e.konto) << 33 | Vorzeichenlos(e.tag) << 17 | NummerSchluessel(e);
}
std::uint64_t DatumSchluessel(const IndexEintrag& e) { return Vorzeichenlos(e.tag) << 17 | NummerSchluessel(e); }

// A radix sort over the key's low `bytes` bytes, one stable pass a byte from
// the lowest: linear in the entries, where the index of a large accounting
// is sorted at every opening. The keys are unique, so the order is the one
// a comparison sort would give.
template <std::uint64_t (*schluessel)(const IndexEintrag&), int bytes>
void Sortieren(std::span<IndexEintrag> eintraege) {
  std::vector<IndexEintrag> puffer(eintraege.size());
  std::span<IndexEintrag> von = eintraege;
  std::span<IndexEintrag> nach = puffer;
  for (int b = 0; b < bytes; ++b) {
    const int schieben = 8 * b;
    std::array<std::size_t, 256> stelle{};
    for (const IndexEintrag& e : von) ++stelle[(schluessel(e) >> schieben) & 0xFF];
    // A byte that all entries share changes nothing.
    if (std::find(stelle.begin(), stelle.end(), von.size()) != stelle.end()) continue;
    std::size_t summe = 0;
    for (std::size_t& s : stelle) summe += std::exchange(s, summe);
    for (const IndexEintrag& e : von) nach[stelle[(schluessel(e) >> schieben) & 0xFF]++] = e;
    std::swap(von, nach);
  }
  if (von.data() != eintraege.data()) std::copy(von.begin(), von.end(), eintraege.begin());
}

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
  void (*sortieren)(std::span<IndexEintrag>) = nullptr;
  TextId text = 0;
  switch (modus) {
    case NachKonto: sortieren = Sortieren<KontoSchluessel, 7>, text = TextSortiereNachKonto; break;
    case NachDatum: sortieren = Sortieren<DatumSchluessel, 5>, text = TextSortiereNachDatum; break;
    case NachNummer: sortieren = Sortieren<NummerSchluessel, 3>, text = TextSortiereNachNummer; break;
    default: return false;
  }
  index.indexUnsortiert = true;
  if (index.AnzahlEintraege() == 0) {
    ui.Sanduhr(false);
    return true;
  }
  ui.Sanduhr(true);
  ui.HinweisZeigen(texte.LadeText(text));
  sortieren(index.Eintraege());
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
