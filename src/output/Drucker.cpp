/*
 * Keeps the position, column and page rules in the base class and passes only measuring, drawing
 * and page turns to the back end. A page opens lazily on the first text or rule after NeueSeite.
 * The document is ended or discarded at most once.
 */
#include "output/Drucker.h"

namespace kalvio {

bool Drucker::Schrift(const std::string& name, double punkte) {
  SchriftZustand neu = schrift_;
  neu.name = name;
  neu.punkte = punkte;
  if (!SchriftWaehlen(neu)) {
    // The old font is chosen again so that the back end's font matches schrift_ after the failed
    // try.
    SchriftWaehlen(schrift_);
    return false;
  }
  schrift_ = std::move(neu);
  return true;
}

void Drucker::Fett(bool an) {
  schrift_.fett = an;
  SchriftWaehlen(schrift_);
}

void Drucker::Unterstrichen(bool an) {
  schrift_.unterstrichen = an;
  SchriftWaehlen(schrift_);
}

void Drucker::Platz(int hoehe) {
  // A page that already holds text moves on when the line would run past the bottom. At y 0 an
  // oversized line still prints on the current page.
  if (seiteOffen_ && y + hoehe > SeitenHoehe() && y > 0) NeueSeite();
  if (seiteOffen_) return;
  seiteOffen_ = true;
  SeiteBeginnen(++seite_);
}

void Drucker::Drucken(std::string_view text) {
  if (text.empty()) return;
  Platz(TextHoehe());
  TextAusgeben(x, y, text);
  x += TextBreite(text);
}

void Drucker::ZeilenEnde() {
  x = 0;
  y += TextHoehe();
}

void Drucker::Spalte(int n) {
  // A column below 1 counts as column 1.
  const int ziel = SpaltenX(n < 1 ? 1 : n);
  if (x > ziel) ZeilenEnde();
  x = ziel;
}

void Drucker::Linie(int x1, int y1, int x2, int y2) {
  Platz(0);
  LinieAusgeben(x1, y1, x2, y2, 2);
  x = x2;
  y = y2;
}

void Drucker::QuerformatSetzen(bool quer) {
  quer_ = quer;
  AusrichtungSetzen(quer);
}

void Drucker::NeueSeite() {
  seiteOffen_ = false;
  x = y = 0;
}

bool Drucker::DokumentEnde() {
  // beendet_ lets the first of DokumentEnde or DokumentAbbrechen act; a later DokumentEnde reports
  // true without sending.
  if (beendet_) return true;
  beendet_ = true;
  return Beenden();
}

void Drucker::DokumentAbbrechen() {
  if (beendet_) return;
  beendet_ = true;
  Abbrechen();
}

}  // namespace kalvio
