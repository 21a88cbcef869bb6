// The program's own pictures, painted at run time so that they stay sharp
// at any size and need no image files.
#pragma once

#include <QPixmap>

namespace kalvio {

enum class StartBild { Hauptbuch, Bilanz, Muenzen, Welt };

QPixmap StartBildMalen(StartBild art, int groesse);

}  // namespace kalvio
