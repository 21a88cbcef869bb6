// What a chart shows, as plain data: named categories along the axis (the
// months) and series of values, one bar of each series per category. The
// overviews fill it; the chart widget and the printout draw it.
#pragma once

#include <string>
#include <vector>

namespace kalvio {

struct DiagrammReihe {
  std::string name;
  std::vector<double> werte;  // one per category
};

struct Diagrammdaten {
  std::string titel;
  std::vector<std::string> kategorien;
  std::vector<DiagrammReihe> reihen;
};

// The axis of a chart: a round step and the lowest and highest tick, so
// that every value lies between them and 0 is a tick.
struct DiagrammAchse {
  double unten = 0;
  double oben = 1;
  double schritt = 1;
};
DiagrammAchse AchseBerechnen(const Diagrammdaten& daten, int hoechstensStriche = 6);

}  // namespace kalvio
