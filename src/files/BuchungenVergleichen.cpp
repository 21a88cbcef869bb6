#include "files/BuchungenVergleichen.h"

#include <algorithm>

#include "files/BuchungsSatz.h"

namespace kalvio {

BuchungsVergleich BuchungenVergleichen(std::string_view vorher, std::size_t vorherLaenge, std::string_view nachher) {
  BuchungsVergleich vergleich;
  const bool alt = vorherLaenge == AlteBuchungsSatzLaenge;
  if (!alt && vorherLaenge != BuchungsSatzLaenge) return vergleich;
  const std::size_t anzahl = std::min(vorher.size() / vorherLaenge, nachher.size() / BuchungsSatzLaenge);
  for (std::size_t i = 0; i < anzahl; ++i) {
    const std::string_view altBytes = vorher.substr(i * vorherLaenge, vorherLaenge);
    const std::string_view neuBytes = nachher.substr(i * BuchungsSatzLaenge, BuchungsSatzLaenge);
    const BuchungsSatz v = alt ? AltenBuchungsSatzLesen(altBytes) : BuchungsSatzLesen(altBytes);
    const BuchungsSatz n = BuchungsSatzLesen(neuBytes);
    const bool gleicheZahlen =
        v.datum == n.datum && v.betrag == n.betrag && v.konto1 == n.konto1 && v.konto2 == n.konto2;
    if (v.datum > 0 && n.datum == 0 && n.betrag.IstNull() && n.konto1 == 0 && n.konto2 == 0) {
      ++vergleich.verworfen;
    } else if (v.datum == n.datum && v.konto1 == n.konto2 && v.konto2 == n.konto1 && v.betrag == -n.betrag &&
               !gleicheZahlen) {
      ++vergleich.getauscht;
    } else if (!gleicheZahlen || (!alt && altBytes != neuBytes)) {
      ++vergleich.geaendert;
    }
  }
  return vergleich;
}

}  // namespace kalvio
