/*
 * Draws a bar chart from the stored Diagrammdaten on each repaint, and DatenSetzen replaces the
 * data and asks for a repaint. The title and legend are always drawn. The axis and bars appear
 * only when there are categories and series and the plot area is large enough. AchseBerechnen
 * supplies the bounds and step, and yVon maps values linearly onto the plot area.
 */
#include "frame/ui/Diagramm.h"

#include <QLocale>
#include <QPainter>
#include <algorithm>
#include <cmath>

#include "frame/ui/QtText.h"

namespace kalvio {
namespace {

// The series' colours in turn: plan light, actual dark, further ones after.
QColor Farbe(std::size_t reihe) {
  static const QColor farben[] = {QColor(0x9e, 0xc5, 0xe8), QColor(0x1f, 0x4e, 0x8c), QColor(0xe0, 0x8a, 0x2c),
                                  QColor(0x4c, 0x9a, 0x4c)};
  // Colours repeat after four series, so the series at index 4 gets the first colour again.
  return farben[reihe % std::size(farben)];
}

QString Zahl(double wert) { return QLocale().toString(wert, 'f', 0); }

}  // namespace

Diagramm::Diagramm(QWidget* eltern) : QWidget(eltern) {
  setObjectName("Diagramm");
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void Diagramm::DatenSetzen(Diagrammdaten daten) {
  daten_ = std::move(daten);
  update();
}

void Diagramm::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(rect(), palette().base());
  p.setRenderHint(QPainter::Antialiasing, false);
  const QFontMetrics fm(font());
  const int zeile = fm.height();
  const int n = static_cast<int>(daten_.kategorien.size());
  // Title and legend.
  QFont fett = font();
  fett.setBold(true);
  p.setFont(fett);
  p.setPen(palette().text().color());
  p.drawText(QRect(8, 4, width() - 16, zeile), Qt::AlignLeft | Qt::AlignVCenter, Q(daten_.titel));
  p.setFont(font());
  int x = width() - 8;
  // The legend is laid out from the right edge, last series first, so that it reads left to right
  // in series order: the name, the colour box before it, then a 16-pixel gap.
  for (std::size_t r = daten_.reihen.size(); r-- > 0;) {
    const QString name = Q(daten_.reihen[r].name);
    x -= fm.horizontalAdvance(name);
    p.drawText(QPoint(x, 4 + fm.ascent()), name);
    x -= zeile + 4;
    p.fillRect(QRect(x, 4 + 2, zeile, zeile - 4), Farbe(r));
    x -= 16;
  }
  if (n == 0 || daten_.reihen.empty()) return;

  const DiagrammAchse achse = AchseBerechnen(daten_);
  int beschriftung = 0;
  // The widest tick label sets the left margin; adding half a step to the upper bound keeps
  // rounding in the repeated sum from dropping the top tick.
  for (double w = achse.unten; w <= achse.oben + achse.schritt / 2; w += achse.schritt)
    beschriftung = std::max(beschriftung, fm.horizontalAdvance(Zahl(w)));
  const QRect feld(beschriftung + 16, 4 + zeile + 8, width() - beschriftung - 24, height() - 2 * zeile - 20);
  // Nothing more is drawn if there are fewer than 4 pixels per category or less than 20 pixels of
  // height.
  if (feld.width() < n * 4 || feld.height() < 20) return;
  const auto yVon = [&](double w) {
    return feld.bottom() -
           static_cast<int>(std::lround((w - achse.unten) / (achse.oben - achse.unten) * feld.height()));
  };
  // Ticks and grid lines.
  const QColor raster = palette().mid().color();
  for (double w = achse.unten; w <= achse.oben + achse.schritt / 2; w += achse.schritt) {
    const int y = yVon(w);
    // The tick within half a step of zero is drawn as the solid zero line, and the others are
    // dotted.
    const bool null = std::abs(w) < achse.schritt / 2;
    p.setPen(null ? QPen(palette().text().color(), 1) : QPen(raster, 1, Qt::DotLine));
    p.drawLine(feld.left(), y, feld.right(), y);
    p.setPen(palette().text().color());
    p.drawText(QRect(0, y - zeile / 2, beschriftung + 8, zeile), Qt::AlignRight | Qt::AlignVCenter, Zahl(w));
  }
  p.drawLine(feld.left(), feld.top(), feld.left(), feld.bottom());
  // The bars.
  const double breite = static_cast<double>(feld.width()) / n;
  const int reihen = static_cast<int>(daten_.reihen.size());
  // A category's bars share 80% of its width, each at least 2 pixels: 300 pixels over 3 categories
  // and 2 series give 40 per bar.
  const double balken = std::max(2.0, breite * 0.8 / reihen);
  const int null = yVon(0);
  for (int k = 0; k < n; ++k) {
    // Each group is centred in its slot, and each bar runs between the zero line and its value, so
    // negative values hang below the zero line.
    const double links = feld.left() + k * breite + (breite - balken * reihen) / 2;
    for (int r = 0; r < reihen; ++r) {
      const auto& werte = daten_.reihen[static_cast<std::size_t>(r)].werte;
      // A series shorter than the category list has no bars for the remaining categories.
      if (static_cast<std::size_t>(k) >= werte.size()) continue;
      const int y = yVon(werte[static_cast<std::size_t>(k)]);
      const QRect b(QPoint(static_cast<int>(links + r * balken), std::min(y, null)),
                    QPoint(static_cast<int>(links + (r + 1) * balken) - 2, std::max(y, null)));
      p.fillRect(b, Farbe(static_cast<std::size_t>(r)));
    }
    p.setPen(palette().text().color());
    p.drawText(QRect(static_cast<int>(feld.left() + k * breite), feld.bottom() + 4, static_cast<int>(breite), zeile),
               Qt::AlignHCenter | Qt::AlignTop, Q(daten_.kategorien[static_cast<std::size_t>(k)]));
  }
}

}  // namespace kalvio
