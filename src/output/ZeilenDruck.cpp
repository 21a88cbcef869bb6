#include "output/ZeilenDruck.h"

#include <algorithm>

namespace kalvio {

ZeilenDruck::ZeilenDruck(Druckauftrag& auftrag, const DruckPlan& plan, FormatKontext kontext, std::function<int()> kopf)
    : auftrag_(auftrag), d_(auftrag.drucker), plan_(plan), kontext_(std::move(kontext)), kopf_(std::move(kopf)) {}

void ZeilenDruck::Kopf() {
  if (kopf_) linkerRand_ = kopf_();
  aufSeite_ = 0;
  seitenAnfang_ = true;
}

void ZeilenDruck::NeueSeite() {
  d_.NeueSeite();
  if (!auftrag_.Gestoppt()) Kopf();
}

void ZeilenDruck::Drucken(const std::vector<BerichtZeile>& zeilen) {
  for (const BerichtZeile& zeile : zeilen)
    if (!Zeile(zeile)) return;
}

bool ZeilenDruck::Zeile(const BerichtZeile& zeile) {
  if (auftrag_.Gestoppt()) return false;
  switch (zeile.art) {
    case ZeilenArt::Trenner:
    case ZeilenArt::Doppelt: Regel(zeile); return true;
    case ZeilenArt::Leer: Leer(); return true;
    default: break;
  }
  // Beyond the page's lines a short printable area (Letter, large
  // margins) must not lose a line at its bottom.
  if (SeiteVoll(d_, 1, plan_.freiZeilen)) NeueSeite();
  Zellen(zeile);
  ++auftrag_.zeilen;
  seitenAnfang_ = false;
  if (plan_.seitenGrenzeFeld) {
    const auto* grenze = std::get_if<std::int64_t>(&zeile.Wert(*plan_.seitenGrenzeFeld));
    if (grenze && *grenze > 0 && d_.y >= *grenze) NeueSeite();
  }
  if (zeile.art != ZeilenArt::Buchung) return true;
  auftrag_.Warten();
  ++aufSeite_;
  if (plan_.gruppe > 0 && ++inGruppe_ == plan_.gruppe) {
    inGruppe_ = 0;
    if (aufSeite_ < plan_.zeilenJeSeite)
      TrennZeile(d_, plan_.trennSpalten);
    else if (!zeile.schluss)
      NeueSeite();
    else
      aufSeite_ = 0;
  }
  return !auftrag_.Gestoppt();
}

void ZeilenDruck::Regel(const BerichtZeile& zeile) {
  // The rule and the total after it stay together: the page must hold the total as well.
  if (SeiteVoll(d_, 2, plan_.freiZeilen + 1)) NeueSeite();
  seitenAnfang_ = false;
  if (!plan_.regel) {
    TrennRegel(d_, plan_.trennSpalten, linkerRand_);
    return;
  }
  const DruckRegel& regel = *plan_.regel;
  const std::string& einheit = zeile.art == ZeilenArt::Doppelt ? regel.doppelt : regel.einfach;
  if (einheit.empty()) return;
  std::string text = einheit;
  if (regel.mindestBreite > 0)
    while (d_.TextBreite(text) < regel.mindestBreite) text += einheit;
  d_.Spalte(regel.spalte);
  if (regel.breite > 0)
    RechtsBuendig(d_, text, regel.breite);
  else
    d_.Drucken(text);
  d_.ZeilenEnde();
}

void ZeilenDruck::Leer() {
  // A page does not start with an empty line of the rows: its header ends with one.
  if (plan_.leer == LeerDruck::Nichts || seitenAnfang_) return;
  if (SeiteVoll(d_, 1, plan_.freiZeilen)) {
    NeueSeite();
    return;
  }
  if (plan_.leer == LeerDruck::TrennZeile)
    TrennZeile(d_, plan_.trennSpalten);
  else
    d_.ZeilenEnde();
}

void ZeilenDruck::Zellen(const BerichtZeile& zeile) {
  const bool titel = zeile.art == ZeilenArt::Titel;
  const bool summe = zeile.art != ZeilenArt::Buchung;
  std::vector<const DruckSpalte*> spalten;
  for (const DruckSpalte& s : plan_.spalten) {
    const bool wert = !std::holds_alternative<std::monostate>(zeile.Wert(s.feld));
    if ((summe && s.nurBuchung) || ((titel || s.nurMitWert) && !wert)) continue;
    spalten.push_back(&s);
  }
  const bool fett = d_.Zustand().fett;
  for (std::size_t i = 0; i < spalten.size(); ++i)
    Spalte(*spalten[i], i + 1 < spalten.size() ? spalten[i + 1] : nullptr, zeile);
  d_.ZeilenEnde();
  if (titel) d_.Fett(fett);
}

void ZeilenDruck::Spalte(const DruckSpalte& spalte, const DruckSpalte* naechste, const BerichtZeile& zeile) {
  const bool titel = zeile.art == ZeilenArt::Titel;
  if (spalte.spalte > 0) d_.Spalte(spalte.spalte);
  if (titel) {
    // Bold after the column is found: a heading starts where the column's lines start.
    d_.Fett(true);
  } else {
    if (spalte.trenner) d_.Drucken(std::string(TrennZeichen) + " ");
    d_.Drucken(spalte.vor);
  }
  std::string text = spalte.format(zeile.Wert(spalte.feld), kontext_);
  if (text.empty()) return;
  if (spalte.ausrichtung == Ausrichtung::Rechts) {
    int breite = spalte.breite;
    // A value keeps one blank before the next column's separator: with a
    // narrow font the columns stand closer than their widths.
    if (naechste && naechste->spalte > 0 && (naechste->trenner || naechste->vor.starts_with(TrennZeichen)))
      breite = std::min(breite, d_.SpaltenX(naechste->spalte) - d_.TextBreite(" ") - d_.x);
    RechtsBuendig(d_, text, breite);
    return;
  }
  // A posting's text gives way to the next column; a total's label stands whole.
  if (spalte.breite > 0 && zeile.art == ZeilenArt::Buchung) {
    int grenze = spalte.breite;
    if (naechste && naechste->spalte > 0)
      grenze = std::min(grenze, d_.SpaltenX(naechste->spalte) - d_.x - d_.ZeichenBreite() / 2);
    text = TextKuerzen(std::move(text), grenze + 1, [this](std::string_view s) { return d_.TextBreite(s); });
  }
  d_.Drucken(text);
}

}  // namespace kalvio
