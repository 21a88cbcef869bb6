#include "output/ZeilenDruck.h"

#include <algorithm>

namespace kalvio {

ZeilenDruck::ZeilenDruck(Druckauftrag& auftrag, const DruckPlan& plan, FormatKontext kontext, std::function<int()> kopf)
    : auftrag_(auftrag), d_(auftrag.drucker), plan_(plan), kontext_(std::move(kontext)), kopf_(std::move(kopf)) {}

void ZeilenDruck::Kopf() {
  if (kopf_) linkerRand_ = kopf_();
  aufSeite_ = 0;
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
  if (zeile.art == ZeilenArt::Trenner) {
    // The rule and the total after it stay together.
    if (SeiteVoll(d_, 2)) NeueSeite();
    TrennRegel(d_, plan_.trennSpalten, linkerRand_);
    return true;
  }
  if (zeile.art == ZeilenArt::Leer) return true;
  // Beyond the page's lines a short printable area (Letter, large
  // margins) must not lose a line at its bottom.
  if (SeiteVoll(d_, 1)) NeueSeite();
  Zellen(zeile);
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

void ZeilenDruck::Zellen(const BerichtZeile& zeile) {
  const bool summe = zeile.art != ZeilenArt::Buchung;
  std::vector<const DruckSpalte*> spalten;
  for (const DruckSpalte& s : plan_.spalten)
    if (!summe || !s.nurBuchung) spalten.push_back(&s);
  for (std::size_t i = 0; i < spalten.size(); ++i)
    Spalte(*spalten[i], i + 1 < spalten.size() ? spalten[i + 1] : nullptr, zeile);
  d_.ZeilenEnde();
}

void ZeilenDruck::Spalte(const DruckSpalte& spalte, const DruckSpalte* naechste, const BerichtZeile& zeile) {
  if (spalte.trenner)
    Trenner(d_, spalte.spalte);
  else
    d_.Spalte(spalte.spalte);
  std::string text = spalte.format(zeile.Wert(spalte.feld), kontext_);
  if (text.empty()) return;
  if (spalte.ausrichtung == Ausrichtung::Rechts) {
    RechtsBuendig(d_, text, spalte.breite);
    return;
  }
  // A posting's text gives way to the next column; a total's label stands whole.
  if (spalte.breite > 0 && zeile.art == ZeilenArt::Buchung) {
    int grenze = spalte.breite;
    if (naechste) grenze = std::min(grenze, d_.SpaltenX(naechste->spalte) - d_.x - d_.ZeichenBreite() / 2);
    text = TextKuerzen(std::move(text), grenze + 1, [this](std::string_view s) { return d_.TextBreite(s); });
  }
  d_.Drucken(text);
}

}  // namespace kalvio
