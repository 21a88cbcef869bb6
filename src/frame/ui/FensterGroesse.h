// Windows that fit the screen and keep their size: a top-level window is
// fitted into the free area of its screen (and made wide enough for its
// title) whenever it shows, Qt's own dialogs included; a window that asks
// for it keeps its size in the user's configuration (QSettings, under the
// window's object name).
#pragma once

class QWidget;

namespace kalvio {

// `fenster`, a top-level window, inside the available geometry of its
// screen, and at least as wide as its title where the screen allows.
void FensterEinpassen(QWidget* fenster);

// What every window of the program gets from now on: the program's icon
// (child windows of the workspace inherit it), and FensterEinpassen each
// time a top-level window shows. Once, after the application is made.
void FensterEinrichten();

// `fenster` takes the size (and the maximised state) it had when it last
// closed, within the screen, and keeps its size when it hides. Called after
// the window sized itself: the remembered size wins.
void FensterGroesseMerken(QWidget* fenster);

}  // namespace kalvio
