// Paints the toolbar icons and the note window's picture into PNG files:
// kalvio-symbole <directory>. Each icon is drawn on a 32-unit grid in the
// colours of the start screen's pictures, at 32 and 64 pixels (@2x).
#include <QDir>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <cstdio>
#include <functional>

namespace {

// Ink is for outlines, paper for fills, green for lines of writing, and gold and red for
// highlights.
const QColor kTinte(0x1f, 0x3a, 0x5f);
const QColor kPapier(0xf7, 0xf3, 0xe8);
const QColor kAkzent(0x2e, 0x8b, 0x57);
const QColor kGold(0xd4, 0xa0, 0x17);
const QColor kRot(0xc0, 0x39, 0x2b);

// Round caps and joins. Widths are in grid units, so a 2.0 pen is 4 pixels wide at @2x once main
// has scaled the painter.
void Stift(QPainter& p, const QColor& farbe = kTinte, double breite = 2.0) {
  p.setPen(QPen(farbe, breite, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
}

// A sheet of paper with a folded corner.
void Blatt(QPainter& p) {
  // The outline cuts the corner from (20,3) to (26,9); the polyline then draws the fold in to the
  // inner corner (20,9).
  Stift(p);
  p.setBrush(kPapier);
  QPainterPath blatt;
  blatt.moveTo(7, 3);
  blatt.lineTo(20, 3);
  blatt.lineTo(26, 9);
  blatt.lineTo(26, 29);
  blatt.lineTo(7, 29);
  blatt.closeSubpath();
  p.drawPath(blatt);
  p.drawPolyline(QPolygonF({QPointF(20, 3), QPointF(20, 9), QPointF(26, 9)}));
}

// A folder: the darker back panel with its tab between x 11 and 13, then the lighter front flap,
// slanted from (8,15) to (30,15). Drawing order puts the flap in front.
void Oeffnen(QPainter& p) {
  Stift(p);
  p.setBrush(kGold.darker(115));
  QPainterPath hinten;
  hinten.moveTo(3, 8);
  hinten.lineTo(11, 8);
  hinten.lineTo(13, 11);
  hinten.lineTo(25, 11);
  hinten.lineTo(25, 26);
  hinten.lineTo(3, 26);
  hinten.closeSubpath();
  p.drawPath(hinten);
  p.setBrush(kGold);
  p.drawPolygon(QPolygonF({QPointF(3, 26), QPointF(8, 15), QPointF(30, 15), QPointF(25, 26)}));
}

// A diskette: a dark body with the corner cut at (24,4)–(28,8), a grey shutter with a dark slot,
// and a paper label carrying two green lines.
void Sichern(QPainter& p) {
  Stift(p);
  p.setBrush(kTinte);
  QPainterPath koerper;
  koerper.moveTo(4, 4);
  koerper.lineTo(24, 4);
  koerper.lineTo(28, 8);
  koerper.lineTo(28, 28);
  koerper.lineTo(4, 28);
  koerper.closeSubpath();
  p.drawPath(koerper);
  p.setBrush(QColor(0xc8, 0xcc, 0xd0));
  p.drawRect(QRectF(9, 4, 13, 8));
  p.setBrush(kTinte);
  p.drawRect(QRectF(17, 6, 3, 4));
  p.setBrush(kPapier);
  p.drawRect(QRectF(8, 16, 16, 10));
  Stift(p, kAkzent, 1.5);
  p.drawLine(QPointF(11, 20), QPointF(21, 20));
  p.drawLine(QPointF(11, 23), QPointF(18, 23));
}

void Buchen(QPainter& p) {
  Blatt(p);
  Stift(p, kTinte, 1.5);
  for (double y : {12.0, 16.0, 20.0, 24.0}) p.drawLine(QPointF(10, y), QPointF(19, y));
  // The pen, lying across the sheet.
  p.save();
  // The 40° turn about (22,18) applies to the pen alone, between save and restore. In Qt's y-down
  // space a positive angle turns clockwise.
  p.translate(22, 18);
  p.rotate(40);
  Stift(p);
  p.setBrush(kGold);
  p.drawRect(QRectF(-2.5, -13, 5, 17));
  p.setBrush(kTinte);
  p.drawPolygon(QPolygonF({QPointF(-2.5, 4), QPointF(2.5, 4), QPointF(0, 9)}));
  p.restore();
}

// A T-account: the bar at y 10, the stem at x 16.5, and short green entries on each side that stop
// 2 units from the stem (at 14.5 and 18.5).
void Kontoblatt(QPainter& p) {
  Blatt(p);
  Stift(p, kTinte, 2.0);
  p.drawLine(QPointF(10, 10), QPointF(23, 10));
  p.drawLine(QPointF(16.5, 10), QPointF(16.5, 26));
  Stift(p, kAkzent, 1.5);
  for (double y : {14.0, 18.0, 22.0}) {
    p.drawLine(QPointF(10, y), QPointF(14.5, y));
    p.drawLine(QPointF(18.5, y), QPointF(23, y));
  }
}

// A margin line at x 12.5 divides short marks (9 to 11) from longer entries (14.5 to 23).
void Journal(QPainter& p) {
  Blatt(p);
  Stift(p, kTinte, 1.5);
  p.drawLine(QPointF(12.5, 7), QPointF(12.5, 26));
  Stift(p, kAkzent, 1.5);
  for (double y : {9.0, 13.0, 17.0, 21.0, 25.0}) {
    p.drawLine(QPointF(9, y), QPointF(11, y));
    p.drawLine(QPointF(14.5, y), QPointF(23, y));
  }
}

// A balance: post, beam and base, with strings from each beam end at x 7 and 25.
void Bilanz(QPainter& p) {
  Stift(p);
  p.drawLine(QPointF(16, 5), QPointF(16, 26));
  p.drawLine(QPointF(5, 9), QPointF(27, 9));
  p.setBrush(kTinte);
  p.drawRect(QRectF(10, 26, 12, 3));
  p.drawEllipse(QPointF(16, 5), 2, 2);
  Stift(p, kTinte, 1.2);
  for (double x : {7.0, 25.0}) {
    p.drawLine(QPointF(x, 9), QPointF(x - 4.5, 19));
    p.drawLine(QPointF(x, 9), QPointF(x + 4.5, 19));
  }
  Stift(p);
  p.setBrush(kGold);
  // Angles are in sixteenths of a degree. From 3 o'clock, −180° runs clockwise through 6 o'clock,
  // giving the lower half of the box y 14–24, whose flat edge at y 19 meets the strings' ends.
  for (double x : {7.0, 25.0}) p.drawChord(QRectF(x - 5.5, 14, 11, 10), 0, -180 * 16);
}

// A calendar: a paper page, a green band over its top 6 units, a 3 × 4 grid of day squares and two
// rings that reach above the page from y 3.
void Jahresuebersicht(QPainter& p) {
  Stift(p);
  p.setBrush(kPapier);
  p.drawRoundedRect(QRectF(4, 6, 24, 22), 2, 2);
  p.setBrush(kAkzent);
  p.drawRect(QRectF(4, 6, 24, 6));
  p.setBrush(kTinte);
  // Without a pen the day squares are fill only; Stift restores the pen before the rings.
  p.setPen(Qt::NoPen);
  for (int zeile = 0; zeile < 3; ++zeile) {
    for (int spalte = 0; spalte < 4; ++spalte) p.drawRect(QRectF(7 + spalte * 5, 14.5 + zeile * 4.3, 3.2, 2.8));
  }
  Stift(p);
  p.drawLine(QPointF(10, 3), QPointF(10, 8));
  p.drawLine(QPointF(22, 3), QPointF(22, 8));
}

// The thick handle is drawn first so that the paper-filled lens covers its inner end.
void Suchen(QPainter& p) {
  Stift(p, kTinte, 4.0);
  p.drawLine(QPointF(20, 20), QPointF(28, 28));
  Stift(p, kTinte, 2.5);
  p.setBrush(kPapier);
  p.drawEllipse(QPointF(13, 13), 9, 9);
  Stift(p, kAkzent, 1.5);
  p.drawLine(QPointF(9, 11), QPointF(17, 11));
  p.drawLine(QPointF(9, 15), QPointF(15, 15));
}

// A calculator: a dark body, a pale green display and a 3 × 3 grid of keys.
void Rechner(QPainter& p) {
  Stift(p);
  p.setBrush(kTinte);
  p.drawRoundedRect(QRectF(6, 3, 20, 26), 2.5, 2.5);
  p.setBrush(kAkzent.lighter(140));
  Stift(p, kTinte, 1.0);
  p.drawRect(QRectF(9, 6, 14, 6));
  p.setBrush(kPapier);
  for (int zeile = 0; zeile < 3; ++zeile) {
    for (int spalte = 0; spalte < 3; ++spalte) p.drawRect(QRectF(9 + spalte * 5, 15 + zeile * 4.5, 3.5, 3));
  }
}

void Hilfe(QPainter& p) {
  Stift(p);
  p.setBrush(QColor(0x2a, 0x6f, 0xb5));
  p.drawEllipse(QPointF(16, 16), 13, 13);
  // Qt substitutes a near match when this family is missing. The pixel size is in grid units, so
  // the mark grows with the image.
  QFont schrift("Liberation Sans");
  schrift.setBold(true);
  schrift.setPixelSize(20);
  p.setFont(schrift);
  // The pen, not the brush, colours the text.
  p.setPen(Qt::white);
  p.drawText(QRectF(3, 4, 26, 25), Qt::AlignCenter, "?");
}

void Beenden(QPainter& p) {
  Stift(p, kRot, 3.5);
  // The arc starts at 120° and sweeps 300° counter-clockwise, leaving a 60° gap centred at the
  // top, where the line from y 4 to 16 stands.
  p.drawArc(QRectF(6, 7, 20, 20), 120 * 16, 300 * 16);
  p.drawLine(QPointF(16, 4), QPointF(16, 16));
}

// An hourglass whose outline crosses itself at (16,16), with gold sand in both bulbs and bars
// across the top and bottom.
void Warten(QPainter& p) {
  Stift(p);
  p.setBrush(kPapier);
  p.drawPolygon(
      QPolygonF({QPointF(8, 5), QPointF(24, 5), QPointF(16, 16), QPointF(24, 27), QPointF(8, 27), QPointF(16, 16)}));
  p.setPen(Qt::NoPen);
  p.setBrush(kGold);
  p.drawPolygon(QPolygonF({QPointF(12, 10), QPointF(20, 10), QPointF(16, 15)}));
  p.drawPolygon(QPolygonF({QPointF(16, 20), QPointF(22, 26), QPointF(10, 26)}));
  Stift(p);
  p.drawLine(QPointF(6, 4), QPointF(26, 4));
  p.drawLine(QPointF(6, 28), QPointF(26, 28));
}

// Pairs a file base name with the function that paints on the 32-unit grid.
struct Symbol {
  const char* name;
  std::function<void(QPainter&)> malen;
};

}  // namespace

int main(int argc, char** argv) {
  // This must be set before QGuiApplication is built, so that Qt uses the offscreen platform and
  // the tool runs without a display.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  // Exit codes: 2 for a wrong argument count, 1 for the first file that cannot be written, 0 when
  // every file is written.
  if (argc != 2) {
    std::fprintf(stderr, "usage: kalvio-symbole <directory>\n");
    return 2;
  }
  // The directory is not created, so saving into a missing one fails.
  const QDir ziel(QString::fromLocal8Bit(argv[1]));
  const Symbol symbole[] = {{"oeffnen", Oeffnen},
                            {"sichern", Sichern},
                            {"buchen", Buchen},
                            {"kontoblatt", Kontoblatt},
                            {"journal", Journal},
                            {"bilanz", Bilanz},
                            {"jahresuebersicht", Jahresuebersicht},
                            {"suchen", Suchen},
                            {"rechner", Rechner},
                            {"hilfe", Hilfe},
                            {"beenden", Beenden},
                            {"warten", Warten}};
  for (const Symbol& symbol : symbole) {
    for (int faktor : {1, 2}) {
      // A new QImage holds undefined pixels, so the fill gives the transparent background.
      QImage bild(32 * faktor, 32 * faktor, QImage::Format_ARGB32_Premultiplied);
      bild.fill(Qt::transparent);
      QPainter p(&bild);
      p.setRenderHint(QPainter::Antialiasing);
      p.setRenderHint(QPainter::TextAntialiasing);
      // Scaling lets every painter keep its 32-unit coordinates at both sizes.
      p.scale(faktor, faktor);
      symbol.malen(p);
      // The painter is ended before saving so the image is complete.
      p.end();
      const QString datei = ziel.filePath(QString(symbol.name) + (faktor == 2 ? "@2x.png" : ".png"));
      // The tool stops at the first failure; files written before it stay.
      if (!bild.save(datei)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(datei));
        return 1;
      }
    }
  }
  return 0;
}
