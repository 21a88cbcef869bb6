/*
 * Moves each periodic posting's first date past the old period's end. Kandidaten maps walk
 * positions to day, month and year text across both periods. The loop in PeriodischeVorruecken
 * counts existing candidate days by the posting's rhythm until one falls after the end.
 */
#include "store/PeriodischeVorruecken.h"

#include "base/Meldungen.h"
#include "files/StrukturInhalt.h"
#include "ledger/PeriodenTag.h"

namespace kalvio {
namespace {

// Candidates cover the old period's positions and the same number again into the new period.
constexpr int LetzterKandidat = 2 * LetzterTag;

// The number of months between two occurrences, 0 for the rhythms that do
// not go by the day of month.
int MonatsAbstand(int periodizitaet) {
  switch (periodizitaet) {
    case 4: return 1;
    case 6: return 2;
    case 7: return 3;
    case 8: return 4;
    case 9: return 6;
    default: return 0;
  }
}

struct Kandidaten {
  const Periode& alt;
  const Periode& neu;
  int basis;

  // Day and month of candidate `c`; a candidate above 372 stands for the
  // day 372 places earlier, one year later.
  TagMonat Tag(int c) const { return AusKalenderTag(ZuKalenderTag(c > LetzterTag ? c - LetzterTag : c, basis)); }
  // The year text of the candidate's month: by the old period up to 372,
  // by the new one beyond.
  std::string Jahr(int c) const {
    const Periode& p = c > LetzterTag ? neu : alt;
    // Months before the period's start month belong to its end year.
    return Tag(c).monat < p.startMonat ? p.endJahr : p.startJahr;
  }
  bool Existiert(int c) const {
    const TagMonat t = Tag(c);
    return DatumPruefen(t.tag, t.monat, alt, Jahr(c)).Ok();
  }
  bool Monatsletzter(int c) const {
    const TagMonat t = Tag(c);
    // The day exists but its successor does not, which makes it the last day of its month, e.g.
    // February 28 in a year without February 29.
    return Existiert(c) && !DatumPruefen(t.tag + 1, t.monat, alt, Jahr(c)).Ok();
  }
};

}  // namespace

void PeriodischeVorruecken(StrukturInhalt& inhalt, const AltePeriode& alt, const Datumsformat& format, Oberflaeche& ui,
                           const Texte& texte) {
  const Periode neu{
      inhalt.startTag, inhalt.startMonat, inhalt.startJahr, inhalt.endTag, inhalt.endMonat, inhalt.endJahr, 0};
  const Kandidaten kandidaten{alt.periode, neu, inhalt.periodenBasis};
  const int ende = ZuPeriodenTag(alt.periodenEnde, inhalt.periodenBasis);
  for (PeriodischeBuchung& buchung : inhalt.periodischeBuchungen) {
    if (buchung.periErstmals.empty()) continue;
    const auto erstmals = TagMonatLesen(buchung.periErstmals, format, alt.periode);
    if (!erstmals) {
      FehlerMelden(ui, texte, erstmals.FehlerText());
      continue;
    }
    const int d = ZuPeriodenTag(erstmals->kalenderTag, inhalt.periodenBasis);
    const int monate = MonatsAbstand(buchung.periodizitaet);
    int gefunden = 0;
    if (buchung.periodizitaet == 1) {
      // -1 marks the rhythm that restarts on the new period's first day.
      gefunden = -1;
    } else {
      // Starts at -1, so the first counted day (the first date itself, when it exists) is
      // occurrence 0.
      int zaehler = -1;
      for (int c = d; c <= LetzterKandidat && gefunden == 0; ++c) {
        if (!kandidaten.Existiert(c)) continue;
        if (buchung.periodizitaet == 2 || buchung.periodizitaet == 3) {
          ++zaehler;
          // Weekly example: a first date at position 10 and no skipped days give 10, 17, 24 and so
          // on; the first of these past ende is taken.
          if (c > ende && zaehler % (buchung.periodizitaet == 2 ? 7 : 14) == 0) gefunden = c;
        } else if (monate > 0) {
          if (kandidaten.Tag(c).tag != erstmals->tag) continue;
          ++zaehler;
          if (c > ende && zaehler % monate == 0) gefunden = c;
        } else if (buchung.periodizitaet == 5) {
          if (c > ende && kandidaten.Monatsletzter(c)) gefunden = c;
        }
      }
    }
    // No candidate up to LetzterKandidat, or a rhythm that none of the branches handles: the dates
    // stay as they are.
    if (gefunden == 0) continue;
    const TagMonat neuerTag = gefunden < 0 ? TagMonat{inhalt.startTag, inhalt.startMonat, 0} : kandidaten.Tag(gefunden);
    buchung.periErstmals = TagMonatText(neuerTag.tag, neuerTag.monat, format);
    buchung.periZuletzt.clear();
  }
}

}  // namespace kalvio
