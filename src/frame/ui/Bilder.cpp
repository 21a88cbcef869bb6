/*
 * Paints the program icon and the start pictures onto transparent square pixmaps. Every shape is
 * placed as a fraction of the side length s, so each picture scales to any size. ProgrammSymbol
 * collects one pixmap per listed size into a QIcon, and StartBildMalen paints one picture of the
 * chosen kind.
 */
#include "frame/ui/Bilder.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>

namespace kalvio {
namespace {

const QColor kTinte(0x1f, 0x3a, 0x5f);
const QColor kPapier(0xf7, 0xf3, 0xe8);
const QColor kAkzent(0x2e, 0x8b, 0x57);
const QColor kGold(0xd4, 0xa0, 0x17);

// A page split by a middle line, with five ruled lines on each side; at s = 100 the first pair
// lies at y = 25 and the last at 73.
void Hauptbuch(QPainter& p, double s) {
  p.setBrush(kPapier);
  p.drawRoundedRect(QRectF(0.12 * s, 0.1 * s, 0.76 * s, 0.8 * s), 0.05 * s, 0.05 * s);
  p.drawLine(QPointF(0.5 * s, 0.14 * s), QPointF(0.5 * s, 0.86 * s));
  for (int i = 0; i < 5; ++i) {
    const double y = (0.25 + 0.12 * i) * s;
    p.drawLine(QPointF(0.18 * s, y), QPointF(0.44 * s, y));
    p.drawLine(QPointF(0.56 * s, y), QPointF(0.82 * s, y));
  }
}

void Bilanz(QPainter& p, double s) {
  p.drawLine(QPointF(0.12 * s, 0.85 * s), QPointF(0.88 * s, 0.85 * s));
  // Bar heights are fractions of s, rising from the baseline at 0.85 s, and only the fourth bar
  // takes the accent colour.
  const double hoehen[] = {0.3, 0.45, 0.38, 0.62};
  for (int i = 0; i < 4; ++i) {
    p.setBrush(i == 3 ? kAkzent : kPapier);
    p.drawRect(QRectF((0.16 + 0.18 * i) * s, (0.85 - hoehen[i]) * s, 0.13 * s, hoehen[i] * s));
  }
}

// Coins stack upward 0.12 s apart, the highest at 0.34 s; the paper ellipse at 0.22 s is drawn
// last, so it lies on top.
void Muenzen(QPainter& p, double s) {
  p.setBrush(kGold);
  for (int i = 0; i < 4; ++i) {
    const double y = (0.7 - 0.12 * i) * s;
    p.drawEllipse(QRectF(0.2 * s, y, 0.6 * s, 0.18 * s));
  }
  p.setBrush(kPapier);
  p.drawEllipse(QRectF(0.2 * s, 0.22 * s, 0.6 * s, 0.18 * s));
}

void Welt(QPainter& p, double s) {
  const QRectF kugel(0.14 * s, 0.14 * s, 0.72 * s, 0.72 * s);
  p.setBrush(kPapier);
  p.drawEllipse(kugel);
  p.drawEllipse(QRectF(0.35 * s, 0.14 * s, 0.3 * s, 0.72 * s));
  p.drawLine(QPointF(0.14 * s, 0.5 * s), QPointF(0.86 * s, 0.5 * s));
  p.drawLine(QPointF(0.2 * s, 0.32 * s), QPointF(0.8 * s, 0.32 * s));
  p.drawLine(QPointF(0.2 * s, 0.68 * s), QPointF(0.8 * s, 0.68 * s));
}

void ProgrammSymbolMalen(QPainter& p, double s) {
  p.setBrush(kTinte);
  p.drawRoundedRect(QRectF(0.06 * s, 0.12 * s, 0.88 * s, 0.72 * s), 0.06 * s, 0.06 * s);
  p.setBrush(kPapier);
  p.drawRect(QRectF(0.12 * s, 0.17 * s, 0.36 * s, 0.6 * s));
  p.drawRect(QRectF(0.52 * s, 0.17 * s, 0.36 * s, 0.6 * s));
  for (int i = 0; i < 3; ++i) {
    const double y = (0.32 + 0.14 * i) * s;
    p.drawLine(QPointF(0.18 * s, y), QPointF(0.42 * s, y));
  }
  p.setBrush(kGold);
  p.drawEllipse(QRectF(0.5 * s, 0.5 * s, 0.44 * s, 0.44 * s));
  p.setBrush(kAkzent);
  p.drawEllipse(QRectF(0.64 * s, 0.64 * s, 0.16 * s, 0.16 * s));
}

}  // namespace

QIcon ProgrammSymbol() {
  QIcon symbol;
  for (const int groesse : {16, 24, 32, 48, 64, 128, 256}) {
    QPixmap bild(groesse, groesse);
    bild.fill(Qt::transparent);
    QPainter p(&bild);
    p.setRenderHint(QPainter::Antialiasing);
    // The pen grows with the size but never goes below one pixel: 16 gives 1 and 256 gives 8.
    p.setPen(QPen(kTinte, std::max(1.0, groesse / 32.0)));
    ProgrammSymbolMalen(p, groesse);
    // The painter is ended before the pixmap goes into the icon.
    p.end();
    symbol.addPixmap(bild);
  }
  return symbol;
}

QPixmap StartBildMalen(StartBild art, int groesse) {
  QPixmap bild(groesse, groesse);
  bild.fill(Qt::transparent);
  QPainter p(&bild);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(kTinte, groesse / 32.0));
  switch (art) {
    case StartBild::Hauptbuch: Hauptbuch(p, groesse); break;
    case StartBild::Bilanz: Bilanz(p, groesse); break;
    case StartBild::Muenzen: Muenzen(p, groesse); break;
    case StartBild::Welt: Welt(p, groesse); break;
  }
  return bild;
}

}  // namespace kalvio
