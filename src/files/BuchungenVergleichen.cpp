/*
 * Sorts the change of one posting record into one of three counters in BuchungsVergleich.
 */
#include "files/BuchungenVergleichen.h"

#include "files/BuchungsSatz.h"

namespace kalvio {

void SatzVergleichen(std::string_view vorher, std::string_view nachher, bool nurZahlen, BuchungsVergleich& vergleich) {
  const BuchungsSatz v = BuchungsSatzLesen(vorher);
  const BuchungsSatz n = BuchungsSatzLesen(nachher);
  const bool gleicheZahlen = v.datum == n.datum && v.betrag == n.betrag && v.konto1 == n.konto1 && v.konto2 == n.konto2;
  // Checked first: a dated record that is now all zero counts as discarded, even though its
  // numbers differ.
  if (v.datum > 0 && n.datum == 0 && n.betrag.IstNull() && n.konto1 == 0 && n.konto2 == 0) {
    ++vergleich.verworfen;
  } else if (v.datum == n.datum && v.konto1 == n.konto2 && v.konto2 == n.konto1 && v.betrag == -n.betrag &&
             !gleicheZahlen) {
    ++vergleich.getauscht;
  } else if (!gleicheZahlen || (!nurZahlen && vorher != nachher)) {
    ++vergleich.geaendert;
  }
}

}  // namespace kalvio
