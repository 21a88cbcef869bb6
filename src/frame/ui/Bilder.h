// The program's own pictures, painted at run time so that they stay sharp
// at any size and need no image files.
#pragma once

#include <QIcon>
#include <QPixmap>

namespace kalvio {

enum class StartBild { Hauptbuch, Bilanz, Muenzen, Welt };

QPixmap StartBildMalen(StartBild art, int groesse);

// The program's icon (an open ledger with a coin) in the sizes window
// managers ask for; the title bars of all windows carry it.
QIcon ProgrammSymbol();

}  // namespace kalvio
