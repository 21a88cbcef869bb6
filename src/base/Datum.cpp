/*
 * Reads, checks and formats dates by the separator and order of a Datumsformat. The readers split
 * the text at the separator, assign the parts by the order string, then pass MonatPruefen and
 * DatumPruefen; TagMonatMitJahrLesen checks and strips a year before handing day and month to
 * TagMonatLesen. Two-digit years get their century from Jahrhundert, and a year-less February
 * takes the period's year.
 */
#include "base/Datum.h"

#include <limits>
#include <vector>

#include "base/Monate.h"
#include "base/Textnummern.h"
#include "base/Zahlen.h"

namespace kalvio {
namespace {

// Adds one leading zero below two characters: 7 gives "07", 12 stays.
std::string ZweiStellen(int zahl) {
  std::string text = std::to_string(zahl);
  return text.size() < 2 ? "0" + text : text;
}

// A letter the pattern lacks yields the largest size_t, so it compares as standing after every
// letter found.
std::size_t Position(std::string_view muster, char buchstabe) {
  const auto pos = muster.find(buchstabe);
  return pos == std::string_view::npos ? std::numeric_limits<std::size_t>::max() : pos;
}

bool NurZiffern(std::string_view text, std::size_t mindestens, std::size_t hoechstens) {
  return text.size() >= mindestens && text.size() <= hoechstens &&
         text.find_first_not_of("0123456789") == std::string_view::npos;
}

}  // namespace

std::string DatumsReihenfolgeAus(std::string_view muster) {
  if (muster.empty()) return "MDY";
  const auto d = Position(muster, 'd');
  const auto m = Position(muster, 'M');
  const auto y = Position(muster, 'y');
  // Only y against M decides YMD ("yyyy-MM-dd"); otherwise day against month decides: "dd.MM.yyyy"
  // gives DMY, "M/d/yyyy" gives MDY.
  if (y < m) return "YMD";
  if (d < m) return "DMY";
  if (m < d) return "MDY";
  // Reached only when both d and M are missing.
  return {};
}

std::string Jahrhundert(std::string_view jahrText) {
  // A text KlarLesen cannot read counts as 0 and gives "20".
  const auto wert = KlarLesen(jahrText).value_or(0);
  return wert < 50 * 10000 ? "20" : "19";
}

int VollesJahr(std::string_view jahrText) {
  const int jahr = GanzzahlLesen(jahrText);
  // Values of 100 and up and negative ones pass as they are; only 0 to 99 get a century.
  if (jahr >= 100 || jahr < 0) return jahr;
  return (Jahrhundert(jahrText) == "20" ? 2000 : 1900) + jahr;
}

bool IstSchaltjahr(int jahr) { return (jahr % 4 == 0 && jahr % 100 != 0) || jahr % 400 == 0; }

std::string TagMonatText(int tag, int monat, const Datumsformat& format) {
  // YMD also puts the month first, since a year-less text has no year in front.
  if (format.reihenfolge == "DMY") return std::to_string(tag) + format.trenner + std::to_string(monat);
  if (format.reihenfolge == "MDY" || format.reihenfolge == "YMD")
    return std::to_string(monat) + format.trenner + std::to_string(tag);
  return {};
}

std::string DatumText(int tag, int monat, std::string_view jahrText, const Datumsformat& format) {
  const std::string t = ZweiStellen(tag);
  const std::string m = ZweiStellen(monat);
  const std::string& s = format.trenner;
  if (format.reihenfolge == "DMY") return t + s + m + s + std::string(jahrText);
  if (format.reihenfolge == "MDY") return m + s + t + s + std::string(jahrText);
  if (format.reihenfolge == "YMD") return std::string(jahrText) + s + m + s + t;
  return {};
}

Ergebnis<TagMonat> DatumPruefen(int tag, int monat, const Periode& periode, std::string_view jahrText) {
  if (tag < 1 || tag > 31) return Ergebnis<TagMonat>::Fehler(TextTagImDatum);
  if (monat < 1 || monat > 12) return Ergebnis<TagMonat>::Fehler(TextMonatImDatum);
  if (tag == 31 && (monat == 4 || monat == 6 || monat == 9 || monat == 11))
    return Ergebnis<TagMonat>::Fehler(TextTagImDatum);
  if (monat == 2) {
    // February's year comes from the period: with a period starting in July, 2 < 7 picks endJahr;
    // with one starting in January, startJahr.
    if (jahrText.empty()) jahrText = monat < periode.startMonat ? periode.endJahr : periode.startJahr;
    if (tag > (IstSchaltjahr(VollesJahr(jahrText)) ? 29 : 28)) return Ergebnis<TagMonat>::Fehler(TextTagImDatum);
  }
  // 5 March gives 3 * 31 + 5 - 31 = 67; every month counts as 31 days.
  return TagMonat{tag, monat, KalenderTagAus(tag, monat)};
}

Ergebnis<TagMonat> TagMonatLesen(std::string_view text, const Datumsformat& format, const Periode& periode) {
  // An empty separator counts as not found and fails as a wrong separator.
  const auto trenner = format.trenner.empty() ? std::string_view::npos : text.find(format.trenner);
  if (trenner == std::string_view::npos) return Ergebnis<TagMonat>::Fehler(TextFalscherSeparator);
  if (format.reihenfolge != "DMY" && format.reihenfolge != "MDY" && format.reihenfolge != "YMD")
    return Ergebnis<TagMonat>::Fehler(TextUnzulaessigerMonat);
  const std::string_view vorn = text.substr(0, trenner);
  std::string_view hinten = text.substr(trenner + format.trenner.size());
  // A year typed after the month is not part of the month: "5.3.98" is 5 March.
  hinten = hinten.substr(0, hinten.find(format.trenner));
  // Only DMY reads the day first; MDY and YMD read month, then day.
  const bool tagZuerst = format.reihenfolge == "DMY";
  const int tag = GanzzahlLesen(tagZuerst ? vorn : hinten);
  const int monat = GanzzahlLesen(tagZuerst ? hinten : vorn);
  // Input mode 1 skips the complete-months check; the month must only lie in the period.
  if (const TextId fehler = MonatPruefen(monat, 1, 1, periode)) return Ergebnis<TagMonat>::Fehler(fehler);
  return DatumPruefen(tag, monat, periode);
}

Ergebnis<TagMonat> TagMonatMitJahrLesen(std::string_view text, const Datumsformat& format, const Periode& periode) {
  const std::string& s = format.trenner;
  if (s.empty() || text.find(s) == std::string_view::npos) return Ergebnis<TagMonat>::Fehler(TextFalscherSeparator);
  std::vector<std::string_view> teile;
  // Splits at every separator and keeps empty parts, which NurZiffern then rejects: "5..3" has an
  // empty middle part.
  for (std::size_t von = 0;;) {
    const auto bis = text.find(s, von);
    teile.push_back(text.substr(von, bis - von));
    if (bis == std::string_view::npos) break;
    von = bis + s.size();
  }
  // A separator was found, so there are at least two parts; teile[2] is read only when there are
  // exactly three.
  const bool mitJahr = teile.size() == 3;
  const bool jahrVorn = mitJahr && format.reihenfolge == "YMD";
  const std::string_view jahr = !mitJahr ? std::string_view() : jahrVorn ? teile[0] : teile[2];
  const std::string_view erster = teile[jahrVorn ? 1 : 0];
  const std::string_view zweiter = teile[jahrVorn ? 2 : 1];
  if (teile.size() > 3 || !NurZiffern(erster, 1, 2) || !NurZiffern(zweiter, 1, 2) ||
      (mitJahr && !NurZiffern(jahr, 2, 2) && !NurZiffern(jahr, 4, 4)))
    return Ergebnis<TagMonat>::Fehler(TextFalschesDatumsformat);
  // Rejoined without the year so that TagMonatLesen does the month and February checks.
  const auto datum = TagMonatLesen(std::string(erster) + s + std::string(zweiter), format, periode);
  if (!datum || !mitJahr) return datum;
  // Months before the start month belong to endJahr: with a July start and endJahr "99", "5.3.99"
  // is compared with "99".
  const std::string_view periodenJahr = datum->monat < periode.startMonat ? periode.endJahr : periode.startJahr;
  // Two digits go through VollesJahr like the period year; four are taken as typed.
  const int gegeben = jahr.size() == 2 ? VollesJahr(jahr) : GanzzahlLesen(jahr);
  if (gegeben != VollesJahr(periodenJahr)) return Ergebnis<TagMonat>::Fehler(TextAusserhalbPeriode);
  return datum;
}

Ergebnis<VollesDatum> DatumLesen(std::string_view text, const Datumsformat& format, const Periode& periode) {
  const auto& s = format.trenner;
  const auto erster = s.empty() ? std::string_view::npos : text.find(s);
  const auto zweiter = erster == std::string_view::npos ? erster : text.find(s, erster + s.size());
  // Fewer than two separators, or an empty separator, fail as a wrong date format.
  if (zweiter == std::string_view::npos) return Ergebnis<VollesDatum>::Fehler(TextFalschesDatumsformat);
  const std::string_view teil1 = text.substr(0, erster);
  const std::string_view teil2 = text.substr(erster + s.size(), zweiter - erster - s.size());
  // The year part runs to the end of the text, further separators included.
  const std::string_view teil3 = text.substr(zweiter + s.size());
  VollesDatum datum;
  if (format.reihenfolge == "DMY") {
    datum = {GanzzahlLesen(teil1), GanzzahlLesen(teil2), std::string(teil3), {}, 0, 0};
  } else if (format.reihenfolge == "MDY") {
    datum = {GanzzahlLesen(teil2), GanzzahlLesen(teil1), std::string(teil3), {}, 0, 0};
  } else if (format.reihenfolge == "YMD") {
    datum = {GanzzahlLesen(teil3), GanzzahlLesen(teil2), std::string(teil1), {}, 0, 0};
  } else {
    return Ergebnis<VollesDatum>::Fehler(TextFalschesDatumsformat);
  }
  datum.jahrhundert = Jahrhundert(datum.jahrText);
  // February is checked against the year typed with the date itself.
  const auto geprueft = DatumPruefen(datum.tag, datum.monat, periode, datum.jahrText.empty() ? "00" : datum.jahrText);
  // The year text is never empty in that call, so the period is not consulted, and the month is
  // not checked against the period.
  if (!geprueft) return Ergebnis<VollesDatum>::Fehler(geprueft.FehlerText());
  datum.kalenderTag = geprueft->kalenderTag;
  // KalenderTagAus(1, monat): 63 for March.
  datum.kalenderTagMonatsanfang = datum.monat * 31 - 30;
  return datum;
}

int MonatAusTagMonat(std::string_view text, const Datumsformat& format) {
  // Without a separator, DMY gives 0, while MDY and YMD read the whole text as the month.
  const auto trenner = format.trenner.empty() ? std::string_view::npos : text.find(format.trenner);
  if (format.reihenfolge == "DMY") {
    if (trenner == std::string_view::npos) return 0;
    std::string_view hinten = text.substr(trenner + format.trenner.size());
    return GanzzahlLesen(hinten.substr(0, hinten.find(format.trenner)));
  }
  if (format.reihenfolge == "MDY" || format.reihenfolge == "YMD") return GanzzahlLesen(text.substr(0, trenner));
  return 0;
}

}  // namespace kalvio
