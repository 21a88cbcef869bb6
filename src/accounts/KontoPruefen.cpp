/*
 * The two account checks: a range test of the number, and a test that a table line exists and is a
 * posting account; each returns FehlerKonto or 0.
 */
#include "accounts/KontoPruefen.h"

#include "accounts/Textnummern.h"
#include "base/Meldungen.h"

namespace kalvio {

int KontoNrPruefen(std::int32_t kontoNr, bool still, Oberflaeche& ui, const Texte& texte) {
  if (kontoNr >= 1 && kontoNr <= MaxKontoNr) return 0;
  if (!still) FehlerMelden(ui, texte, TextKontonummerAusserhalb);
  return FehlerKonto;
}

DetailkontoErgebnis DetailkontoPruefen(const KontenTabelle& konten, int kontoIndex, bool still, Oberflaeche& ui,
                                       const Texte& texte) {
  // The index is checked before the table is read, and a line without a name counts as no account
  // at all.
  if (!KontenTabelle::IndexGueltig(kontoIndex) || konten[kontoIndex].kontoBezeichnung.empty()) {
    if (!still) FehlerMelden(ui, texte, TextKontoExistiertNicht);
    return {FehlerKonto, true};
  }
  if (konten[kontoIndex].kontoStufe == StufeDetailkonto) return {};
  // Shown even when silent: the caller learns of a group heading either way.
  FehlerMelden(ui, texte, TextKeinDetailkonto);
  return {FehlerKonto, false};
}

}  // namespace kalvio
