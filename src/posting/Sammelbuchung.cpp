/*
 * Records, per posting number, each part's signed amount on the collective account and sums the
 * parts.
 */
#include "posting/Sammelbuchung.h"

namespace kalvio {

void Sammelbuchung::TeilBuchen(int nr, int konto1, int konto2, Geldbetrag betrag, int sammelKontoIndex) {
  Geldbetrag teil;
  // If both accounts are the collective one the part is -betrag; index 0 always gives 0.
  if (sammelKontoIndex != 0 && konto1 == sammelKontoIndex) teil = betrag;
  if (sammelKontoIndex != 0 && konto2 == sammelKontoIndex) teil = -betrag;
  for (Sammelteil& t : teile_) {
    if (t.nr == nr) {
      t.betrag = teil;
      return;
    }
  }
  teile_.push_back({nr, teil});
}

Geldbetrag Sammelbuchung::Betrag() const {
  Geldbetrag summe;
  for (const Sammelteil& t : teile_) summe += t.betrag;
  return summe;
}

}  // namespace kalvio
