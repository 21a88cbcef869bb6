/*
 * Maps the program's printer interface onto a QPainter drawing on a QPrinter, which is either a
 * system printer or a PDF file. Positions and widths arrive in twips (1440 per inch) and are
 * scaled by the device resolution. Font metrics are read against the printer. Calls must follow
 * this order: choose a font, then SeiteBeginnen for each page, which opens the painter on page 1
 * and starts new pages after it, then drawing, then Beenden or Abbrechen. Once fehler_ is set,
 * later pages and the final Beenden do nothing.
 */
#include "output/qt/QtDrucker.h"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QPrinter>
#include <cmath>

namespace kalvio {
namespace {

QString Q(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

}  // namespace

QString DruckFamilie(const QString& name) {
  const QStringList familien = QFontDatabase::families();
  // An installed family is returned as asked, in any letter case.
  if (familien.contains(name, Qt::CaseInsensitive)) return name;
  // Metric-compatible: the same widths, so the columns fall where they should.
  const QString ersatz = name.compare("Arial", Qt::CaseInsensitive) == 0         ? QStringLiteral("Liberation Sans")
                         : name.compare("Courier New", Qt::CaseInsensitive) == 0 ? QStringLiteral("Liberation Mono")
                         : name.compare("Times New Roman", Qt::CaseInsensitive) == 0
                             ? QStringLiteral("Liberation Serif")
                             : QString();
  // A substitute counts only when it is itself installed; otherwise empty text tells
  // SchriftWaehlen to fail.
  if (!ersatz.isEmpty() && familien.contains(ersatz)) return ersatz;
  return {};
}

QtDrucker::QtDrucker(QPrinter& drucker) : drucker_(drucker) {
  // An invalid printer marks the error at once, so no page is ever begun on it.
  if (!drucker_.isValid()) fehler_ = true;
}

QtDrucker::QtDrucker(std::unique_ptr<QPrinter> drucker) : eigener_(std::move(drucker)), drucker_(*eigener_) {
  if (!drucker_.isValid()) fehler_ = true;
}

QtDrucker::~QtDrucker() {
  // Ends a painter still open, for example when neither Beenden nor Abbrechen was called.
  if (painter_.isActive()) painter_.end();
}

// For example, at 1200 dpi, 720 twips (half an inch) are 600 pixels.
double QtDrucker::Pixel(int twips) const { return twips * drucker_.resolution() / 1440.0; }

int QtDrucker::Twips(double pixel) const {
  return static_cast<int>(std::lround(pixel * 1440.0 / drucker_.resolution()));
}

int QtDrucker::TextBreite(std::string_view text) const {
  return Twips(QFontMetricsF(schrift_, &drucker_).horizontalAdvance(Q(text)));
}

int QtDrucker::TextHoehe() const { return Twips(QFontMetricsF(schrift_, &drucker_).height()); }

int QtDrucker::ZeichenBreite() const {
  // The average width that character columns are counted in: the letters and
  // the blank weighted by their frequency in text (the classic definition of
  // a font's average width). Newer fonts store an average over all their
  // glyphs instead, which would spread the columns wider than the layouts
  // were drawn for.
  static constexpr int gewichte[] = {64, 14, 27, 35, 100, 20, 14, 42, 63, 3,  6, 35, 20,
                                     56, 56, 17, 4,  49,  56, 71, 31, 10, 18, 3, 18, 2};
  const QFontMetricsF metrik(schrift_, &drucker_);
  // The blank's weight 166 and the 26 letter weights add up to 1000, so dividing by 1000 gives the
  // weighted mean advance.
  double summe = 166 * metrik.horizontalAdvance(QChar(' '));
  for (int i = 0; i < 26; ++i) summe += gewichte[i] * metrik.horizontalAdvance(QChar('a' + i));
  return Twips(summe / 1000.0);
}

int QtDrucker::SeitenBreite() const { return Twips(drucker_.width()); }

int QtDrucker::SeitenHoehe() const { return Twips(drucker_.height()); }

bool QtDrucker::SchriftWaehlen(const SchriftZustand& schrift) {
  const QString familie = DruckFamilie(Q(schrift.name));
  // The previous font stays in effect when the family cannot be printed.
  if (familie.isEmpty()) return false;
  QFont font(familie);
  font.setPointSizeF(schrift.punkte);
  font.setBold(schrift.fett);
  font.setUnderline(schrift.unterstrichen);
  font.setStyleStrategy(QFont::PreferMatch);
  schrift_ = font;
  // An open painter picks up the new font at once; otherwise SeiteBeginnen sets it.
  if (painter_.isActive()) painter_.setFont(schrift_);
  return true;
}

void QtDrucker::SeiteBeginnen(int seite) {
  if (fehler_) return;
  if (!painter_.isActive()) {
    // Beginning the painter also starts the first page, so only later pages call newPage.
    if (!painter_.begin(&drucker_)) {
      fehler_ = true;
      return;
    }
  } else if (seite > 1 && !drucker_.newPage()) {
    fehler_ = true;
    return;
  }
  // The font is set again after begin, because beginning a painter resets its font.
  painter_.setFont(schrift_);
}

void QtDrucker::TextAusgeben(int x, int y, std::string_view text) {
  if (!painter_.isActive()) return;
  const QFontMetricsF metrik(schrift_, &drucker_);
  // y is the top of the line, and adding the ascent moves it to the baseline that drawText
  // expects.
  painter_.drawText(QPointF(Pixel(x), Pixel(y) + metrik.ascent()), Q(text));
}

void QtDrucker::LinieAusgeben(int x1, int y1, int x2, int y2, int breite) {
  if (!painter_.isActive()) return;
  // The width in pixels of a 300 dpi device, so rules look alike on any resolution.
  QPen stift(Qt::black);
  // For example, width 2 on a 600 dpi device gives a pen 2 pixels wide.
  stift.setWidthF(breite * drucker_.resolution() / 300.0 / 2.0);
  painter_.setPen(stift);
  painter_.drawLine(QPointF(Pixel(x1), Pixel(y1)), QPointF(Pixel(x2), Pixel(y2)));
}

void QtDrucker::AusrichtungSetzen(bool quer) {
  drucker_.setPageOrientation(quer ? QPageLayout::Landscape : QPageLayout::Portrait);
}

bool QtDrucker::Beenden() {
  if (fehler_) return false;
  // A document with no page begun is still opened before it is ended, so ending completes it.
  if (!painter_.isActive() && !painter_.begin(&drucker_)) return false;
  const bool beendet = painter_.end();
  // Succeeds only if end worked and the printer reports no error.
  return beendet && drucker_.printerState() != QPrinter::Error;
}

void QtDrucker::Abbrechen() {
  if (painter_.isActive()) {
    // Aborting before end discards the job instead of finishing it.
    drucker_.abort();
    painter_.end();
  }
}

}  // namespace kalvio
