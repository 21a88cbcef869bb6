/*
 * Scans the posting index once for the latest calendar day overall and the latest before the
 * period's start. From that it builds the date text and fills empty range texts.
 */
#include "views/LetztesBuchungsdatum.h"

#include <algorithm>

#include "ledger/Buchhaltung.h"
#include "ledger/PeriodenTag.h"

namespace kalvio {

LetzteBuchungsdaten LetztesBuchungsdatum(const Buchhaltung& buchhaltung) {
  int letzter = 0;
  int letzterVorStart = 0;
  for (const IndexEintrag& eintrag : buchhaltung.buchungsIndex.Eintraege()) {
    // Index days are turned into calendar days by the period base, so that days can be compared
    // across a period over the turn of the year.
    const int kalenderTag = ZuKalenderTag(eintrag.tag, buchhaltung.periodenBasis);
    letzter = std::max(letzter, kalenderTag);
    // Days before the period start are kept apart, since Letztes prefers them as the latest date.
    if (kalenderTag < buchhaltung.periodenStart) letzterVorStart = std::max(letzterVorStart, kalenderTag);
  }
  LetzteBuchungsdaten daten;
  // Without postings the period's first day stands in, so that no caller
  // shows a date that means nothing.
  daten.letztes = letzter > 0 ? AusKalenderTag(letzter)
                              : TagMonat{buchhaltung.startTag, buchhaltung.startMonat, buchhaltung.periodenStart};
  if (letzterVorStart > 0) daten.letztesVorStart = AusKalenderTag(letzterVorStart);
  return daten;
}

std::string LetztesDatumText(const Buchhaltung& buchhaltung, const Datumsformat& format) {
  const TagMonat letztes = LetztesBuchungsdatum(buchhaltung).Letztes();
  return TagMonatText(letztes.tag, letztes.monat, format);
}

void StandardBereich(std::string& vonText, std::string& bisText, const Buchhaltung& buchhaltung,
                     const Datumsformat& format) {
  if (vonText.empty()) vonText = TagMonatText(buchhaltung.startTag, buchhaltung.startMonat, format);
  if (bisText.empty()) bisText = LetztesDatumText(buchhaltung, format);
}

}  // namespace kalvio
