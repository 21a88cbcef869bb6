// What a window needs from the window that hosts it: a place in the
// registry of windows opened by name, the printer, and a way to say that
// the open accounting changed. The main window implements it; a window
// never needs to know the main window itself.
#pragma once

#include <functional>
#include <string>

class QPrinter;
class QWidget;

namespace kalvio {

// Makes a window with the given parent.
using FensterBauer = std::function<QWidget*(QWidget* eltern)>;

class FensterWirt {
 public:
  virtual ~FensterWirt() = default;

  // Registers a window that menus, toolbar and other windows open by name
  // (a constant of frame/Fensternamen.h); how it runs is FensterLauf's.
  virtual void FensterEintragen(const std::string& name, FensterBauer bauen) = 0;
  // Menus, toolbar, status line and caption anew for the open accounting.
  virtual void MenueAktualisieren() = 0;
  // The printer chosen in the printer set-up; printing uses the same.
  virtual QPrinter* Drucker() = 0;
  // Clears the status line (the list of accountings shows none).
  virtual void StatusLeeren() = 0;
};

// The host of the top-level window `fenster` lives in; nullptr outside one.
FensterWirt* WirtVon(QWidget* fenster);

}  // namespace kalvio
