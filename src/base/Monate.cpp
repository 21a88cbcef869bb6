/*
 * Places months in period order through FortlaufenderMonat, checks typed months against the
 * Periode, and maps month numbers to and from their names in the display language.
 */
#include "base/Monate.h"

#include "base/Datum.h"
#include "base/Textnummern.h"

namespace kalvio {

MonatsLage MonatImBereich(int monat, const Periode& periode) {
  const int start = periode.startMonat;
  const int fortlaufend = FortlaufenderMonat(monat, start);
  MonatsLage lage;
  // Start 7, end 6: month 3 becomes 15 and lies between 7 and 18.
  lage.inPeriode = fortlaufend >= start && fortlaufend <= FortlaufenderMonat(periode.endMonat, start);
  // With no complete month the end is 0, below any month at or after a start month of 1 or more,
  // so inBisher stays false.
  const int bisherEnde = periode.letzterVollerMonat == 0 ? 0 : FortlaufenderMonat(periode.letzterVollerMonat, start);
  lage.inBisher = fortlaufend >= start && fortlaufend <= bisherEnde;
  // Month 0 counts as in the period while no month is complete.
  if (monat == 0 && periode.letzterVollerMonat == 0) lage.inPeriode = true;
  return lage;
}

TextId MonatPruefen(int monat, int kleinsterMonat, int eingabeModus, const Periode& periode) {
  if (monat > 12 || monat < kleinsterMonat) return TextUnzulaessigerMonat;
  const MonatsLage lage = MonatImBereich(monat, periode);
  if (!lage.inPeriode) return TextAusserhalbPeriode;
  if (eingabeModus == 3 && lage.inBisher) return TextBereichBisher;
  return 0;
}

std::optional<std::pair<std::string, std::string>> MonatsName(int n, const Texte& texte) {
  if (n == 0) return std::pair{texte(TextKein), texte(TextKeiner)};
  if (n < 1 || n > 24) return std::nullopt;
  // 13 to 24 reuse the names of 1 to 12: 14 gives February.
  const int monat = (n - 1) % 12;
  return std::pair{texte(TextJanuarKurz + monat), texte(TextJanuarLang + monat)};
}

int MonatAusName(std::string_view name, const Texte& texte) {
  if (name == texte(TextKeiner)) return 0;
  for (int monat = 1; monat <= 12; ++monat) {
    if (name == texte(TextJanuarKurz + monat - 1) || name == texte(TextJanuarLang + monat - 1)) return monat;
  }
  return 0;
}

}  // namespace kalvio
