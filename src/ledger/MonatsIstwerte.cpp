/*
 * Sums one account's postings into twelve calendar-month totals. It walks the account's run in the
 * posting index with a silent Kontodurchlauf and negates the amounts of revenue accounts.
 */
#include "ledger/MonatsIstwerte.h"

#include "ledger/Buchhaltung.h"
#include "ledger/Kontodurchlauf.h"
#include "ledger/PeriodenTag.h"

namespace kalvio {

std::array<Geldbetrag, 12> MonatsIstwerte(const Buchhaltung& b, int kontoIndex, Oberflaeche& ui, const Texte& texte) {
  std::array<Geldbetrag, 12> summen{};
  Kontodurchlauf lauf(b, ui, texte);
  lauf.meldungenUnterdrueckt = true;
  lauf.LaufSuchen(kontoIndex);
  // LaufSuchen found no entries for the account, so all twelve months stay zero.
  if (lauf.keineBuchungen) return summen;
  const int ertragAnfang = b.konten.KlassenGrenze(GrenzeErtragAnfang);
  // A boundary below 1 treats no account as revenue.
  const bool ertrag = ertragAnfang >= 1 && kontoIndex >= ertragAnfang;
  lauf.LaufEndeSuchen(kontoIndex);
  for (int i = lauf.laufAnfang; i <= lauf.laufEnde; ++i) {
    const IndexEintrag& eintrag = b.buchungsIndex[i];
    lauf.PostenLesen(eintrag.ref);
    // The index holds PeriodenTage, so each is turned back into a KalenderTag first. With
    // periodenBasis 218 (August 1st), tag 1 gives KalenderTag 218, which is month 8.
    const int monat = AusKalenderTag(ZuKalenderTag(eintrag.tag, b.periodenBasis)).monat;
    if (monat < 1 || monat > 12) continue;
    Geldbetrag& summe = summen[static_cast<std::size_t>(monat - 1)];
    summe = ertrag ? summe - lauf.postenBetrag : summe + lauf.postenBetrag;
  }
  return summen;
}

}  // namespace kalvio
