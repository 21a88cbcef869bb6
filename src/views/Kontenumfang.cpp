/*
 * Picks the account indexes a sheet printout or export walks, by print scope: the shown account, a
 * from-to range in either order, or everything from the asset boundary to the account count.
 */
#include "views/Kontenumfang.h"

#include <algorithm>

#include "ledger/Buchhaltung.h"

namespace kalvio {

std::vector<int> KontenImUmfang(const Buchhaltung& b, const Ausgabewerte& ausgabe, const Ansichtswerte& ansicht) {
  int von = 0, bis = -1;
  switch (ausgabe.druckUmfang) {
    case EinKonto: von = bis = ansicht.ansichtKonto; break;
    case Kontenbereich:
      // A range entered backwards works the same: 30 to 10 becomes 10 to 30.
      von = std::min(ausgabe.bereichVonKonto, ausgabe.bereichBisKonto);
      bis = std::max(ausgabe.bereichVonKonto, ausgabe.bereichBisKonto);
      break;
    default:
      von = b.konten.KlassenGrenze(GrenzeAktivenAnfang);
      bis = b.konten.anzahlKonten;
      break;
  }
  std::vector<int> konten;
  // Indexes below 1 are never kept.
  for (int k = std::max(von, 1); k <= bis; ++k)
    if (KontenTabelle::IndexGueltig(k)) konten.push_back(k);
  return konten;
}

}  // namespace kalvio
