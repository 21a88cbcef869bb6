/*
 * Turns typed period dates into two-digit year texts, checks a start and an end for order and
 * length, and stores them in the structure content. PeriodenDatumLesen feeds PeriodePruefen;
 * PeriodeSetzen itself checks nothing.
 */
#include "store/PeriodePruefen.h"
#include "store/Textnummern.h"

#include <string>

namespace kalvio {

Ergebnis<VollesDatum> PeriodenDatumLesen(std::string_view text, const Datumsformat& format) {
  // Read against an empty Periode; the year is then checked here.
  auto gelesen = DatumLesen(text, format, Periode{});
  if (!gelesen) return gelesen;
  VollesDatum datum = *gelesen;
  const std::string& jahr = datum.jahrText;
  const bool ziffern = !jahr.empty() && jahr.find_first_not_of("0123456789") == std::string::npos;
  if (!ziffern || jahr.size() == 3 || jahr.size() > 4) return Ergebnis<VollesDatum>::Fehler(TextFalschesDatumsformat);
  // Example: "5" becomes "05"; "2023" becomes "23" and passes only if VollesJahr("23") gives 2023
  // back.
  std::string zweistellig = jahr.size() == 1 ? "0" + jahr : jahr;
  if (jahr.size() == 4) {
    const int voll = std::stoi(jahr);
    zweistellig = jahr.substr(2);
    if (VollesJahr(zweistellig) != voll) return Ergebnis<VollesDatum>::Fehler(TextJahrAusserhalb);
  }
  datum.jahrText = zweistellig;
  datum.jahrhundert = Jahrhundert(zweistellig);
  return datum;
}

TextId PeriodePruefen(const VollesDatum& start, const VollesDatum& ende) {
  const int startJahr = VollesJahr(start.jahrText);
  const int endJahr = VollesJahr(ende.jahrText);
  if (endJahr < startJahr) return TextEndeVorBeginn;
  if (endJahr == startJahr) {
    if (ende.monat < start.monat || (ende.monat == start.monat && ende.tag < start.tag)) return TextEndeVorBeginn;
    return 0;
  }
  // Here the end lies in a later year: an end month after the start month, or a gap of two years
  // or more, is too long; an earlier end month is fine, e.g. 1.7.23 to 30.6.24.
  if (endJahr > startJahr + 1 || ende.monat > start.monat) return TextPeriodeZuLang;
  if (ende.monat < start.monat) return 0;
  // Same month a year on: 15.7.23 to 14.7.24 gives text 1269, while 1.7.23 to 1.7.24 is too long.
  return start.tag > ende.tag ? TextNichtAmMonatsersten : TextPeriodeZuLang;
}

void PeriodeSetzen(StrukturInhalt& inhalt, const VollesDatum& start, const VollesDatum& ende,
                   const Datumsformat& format) {
  inhalt.startTag = start.tag;
  inhalt.startMonat = start.monat;
  inhalt.periodenStart = start.kalenderTag;
  inhalt.startJahr = start.jahrText;
  inhalt.startJahrhundert = Jahrhundert(start.jahrText);
  inhalt.startDatumText = DatumText(start.tag, start.monat, start.jahrText, format);
  inhalt.endTag = ende.tag;
  inhalt.endMonat = ende.monat;
  inhalt.periodenEnde = ende.kalenderTag;
  inhalt.endJahr = ende.jahrText;
  inhalt.endJahrhundert = Jahrhundert(ende.jahrText);
  inhalt.endDatumText = DatumText(ende.tag, ende.monat, ende.jahrText, format);
  inhalt.neueBuchhaltung = false;
}

}  // namespace kalvio
