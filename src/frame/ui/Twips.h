// Twips of the layouts in pixels of the screen a widget is on: widths by its
// horizontal, heights by its vertical logical resolution. Fonts stay in
// points, so a window grows with them on a screen of higher resolution.
#pragma once

#include <QWidget>

#include "base/Twips.h"

namespace kalvio {

inline int PixelBreite(const QWidget* w, int twips) { return TwipsInPixel(twips, w->logicalDpiX()); }
inline int PixelHoehe(const QWidget* w, int twips) { return TwipsInPixel(twips, w->logicalDpiY()); }
inline int TwipsBreite(const QWidget* w, int pixel) { return PixelInTwips(pixel, w->logicalDpiX()); }

}  // namespace kalvio
