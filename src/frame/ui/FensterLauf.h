// How a window registered by name runs: asked for modally it is made with
// the host as parent, runs as a dialog (exec() for a QDialog) and is deleted
// afterwards; otherwise it becomes a child window of the workspace, made
// once and shown again for as long as it lives. Every window goes through
// here, so that each one only says how it is made.
#pragma once

#include <functional>
#include <string>

#include "frame/ui/FensterWirt.h"

class QMdiArea;

namespace kalvio {

class FensterRegister;

struct FensterOrt {
  QWidget* eltern = nullptr;        // the host: the parent of modal windows
  QMdiArea* flaeche = nullptr;      // the workspace of the child windows
  std::function<void()> verborgen;  // after a child window hid or closed, while the host lives
};

// Registers `name` in `fenster`: shown, closed (a modal dialog is rejected,
// so another window can close it) and asked whether it is open.
void FensterLaufEintragen(FensterRegister& fenster, const std::string& name, FensterBauer bauen, FensterOrt ort);

}  // namespace kalvio
