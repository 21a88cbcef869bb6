/*
 * Turns the per-month plan and actual amounts of one overview row into a two-series chart, and
 * draws that chart on the printer. UeberDiagramm walks the period's months from PeriodenMonate,
 * labels each with its short month name and takes budget and actual by period position.
 * UeberDiagrammDrucken places the title, a legend, a value axis from AchseBerechnen and, per
 * month, one bar per series, with the second series hatched. It moves the printer's current
 * position as it draws and starts a new page when the chart box does not fit.
 */
#include "planning/UeberDiagramm.h"

#include <algorithm>
#include <cmath>

#include "base/Monate.h"
#include "base/Zahlen.h"
#include "ledger/Buchhaltung.h"
#include "planning/Textnummern.h"

namespace kalvio {

// The index p is the period position, not the calendar month: with a period starting in April, p 0
// is April and reads budgetMonat[0]. When vorzeichen is negative the actual is turned, so that it
// is signed as the block shows it.
Diagrammdaten UeberDiagramm(const Buchhaltung& b, const UeberWerte& werte, int vorzeichen, std::string titel,
                            const Texte& t) {
  Diagrammdaten d;
  d.titel = std::move(titel);
  DiagrammReihe plan{t(TextBudget), {}}, ist{t(TextAktuell), {}};
  const std::vector<int> monate = PeriodenMonate(b);
  for (std::size_t p = 0; p < monate.size(); ++p) {
    const auto name = MonatsName(monate[p], t);
    // A month without a name is labelled with its number.
    d.kategorien.push_back(name ? name->first : std::to_string(monate[p]));
    plan.werte.push_back(werte.budgetMonat[p].AlsDouble());
    ist.werte.push_back((vorzeichen < 0 ? -werte.istMonat[p] : werte.istMonat[p]).AlsDouble());
  }
  d.reihen = {std::move(plan), std::move(ist)};
  return d;
}

namespace {

std::string Zahl(double wert) {
  char puffer[32];
  // %.0f rounds to whole units, so tick labels carry no decimals.
  std::snprintf(puffer, sizeof puffer, "%.0f", wert);
  return puffer;
}

void Rechteck(Drucker& d, int x1, int y1, int x2, int y2) {
  d.Linie(x1, y1, x2, y1);
  d.Linie(x2, y1, x2, y2);
  d.Linie(x2, y2, x1, y2);
  d.Linie(x1, y2, x1, y1);
}

}  // namespace

void UeberDiagrammDrucken(Druckauftrag& auftrag, const Diagrammdaten& daten, int hoehe) {
  Drucker& d = auftrag.drucker;
  if (daten.kategorien.empty() || daten.reihen.empty()) return;
  // Beyond the box, the title, the legend and the month labels need about three more text lines.
  if (d.y + hoehe + 3 * d.TextHoehe() > d.SeitenHoehe()) {
    d.NeueSeite();
    // A stopped job leaves the chart undrawn.
    if (auftrag.Gestoppt()) return;
  }
  d.ZeilenEnde();
  const int links = d.SpaltenX(9);
  d.Spalte(9);
  d.Fett(true);
  d.Drucken(daten.titel);
  d.Fett(false);
  // The legend: a sample of each series' bar after its name.
  for (std::size_t r = 0; r < daten.reihen.size(); ++r) {
    d.Drucken("    " + daten.reihen[r].name + " ");
    // Each sample is 300 wide and half a text line high, starting a quarter line down so that it
    // sits centred in the line.
    const int x = d.x, y = d.y + d.TextHoehe() / 4;
    const int h = d.TextHoehe() / 2;
    Rechteck(d, x, y, x + 300, y + h);
    // Odd series are hatched with vertical strokes every 40, the same way as their bars further
    // down.
    if (r % 2 == 1)
      for (int sx = x + 40; sx < x + 300; sx += 40) d.Linie(sx, y, sx, y + h);
    d.x = x + 300;
  }
  d.ZeilenEnde();
  const DiagrammAchse achse = AchseBerechnen(daten);
  // Room is kept for the widest expected label plus a gap of 100 before the axis.
  const int beschriftung = d.TextBreite("-00000000") + 100;
  const int x0 = links + beschriftung;
  // The width is what the page leaves after a margin of 300, capped at 10400 minus the labels and
  // never below 2000.
  const int breite = std::max(2000, std::min(d.SeitenBreite() - x0 - 300, 10400 - beschriftung));
  const int oben = d.y + d.TextHoehe() / 2;
  const int unten = oben + hoehe;
  const auto yVon = [&](double w) {
    return unten - static_cast<int>(std::lround((w - achse.unten) / (achse.oben - achse.unten) * hoehe));
  };
  // Ticks and their values; the zero line drawn through.
  for (double w = achse.unten; w <= achse.oben + achse.schritt / 2; w += achse.schritt) {
    const int y = yVon(w);
    d.Linie(x0 - 60, y, std::abs(w) < achse.schritt / 2 ? x0 + breite : x0, y);
    const std::string text = Zahl(w);
    d.x = x0 - 100 - d.TextBreite(text);
    d.y = y - d.TextHoehe() / 2;
    d.Drucken(text);
  }
  d.Linie(x0, oben, x0, unten);
  const int n = static_cast<int>(daten.kategorien.size());
  const int feld = breite / n;
  const int reihen = static_cast<int>(daten.reihen.size());
  // Three quarters of each month's field is shared by the series, at least 20 each. Example: width
  // 9000 over 12 months gives a field of 750, and two series get 281 each.
  const int balken = std::max(20, (feld * 3 / 4) / reihen);
  const int null = yVon(0);
  for (int k = 0; k < n; ++k) {
    // The group of bars is centred in its field.
    const int xFeld = x0 + k * feld + (feld - balken * reihen) / 2;
    for (int r = 0; r < reihen; ++r) {
      const auto& werte = daten.reihen[static_cast<std::size_t>(r)].werte;
      // A series with fewer values than months leaves those months empty.
      if (static_cast<std::size_t>(k) >= werte.size()) continue;
      const int y = yVon(werte[static_cast<std::size_t>(k)]);
      const int x1 = xFeld + r * balken, x2 = x1 + balken - 10;
      // A value that maps onto the zero line would give a flat box, so it is skipped.
      if (y == null) continue;
      Rechteck(d, x1, std::min(y, null), x2, std::max(y, null));
      if (r % 2 == 1)
        for (int sx = x1 + 40; sx < x2; sx += 40) d.Linie(sx, std::min(y, null), sx, std::max(y, null));
    }
    const std::string& name = daten.kategorien[static_cast<std::size_t>(k)];
    d.x = x0 + k * feld + (feld - d.TextBreite(name)) / 2;
    d.y = unten + 60;
    d.Drucken(name);
  }
  // Two line ends leave space below the chart.
  d.ZeilenEnde();
  d.ZeilenEnde();
}

}  // namespace kalvio
