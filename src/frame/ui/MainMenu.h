// The main window: the MDI parent that holds the program's other windows.
// For now it carries the options and help menus; the full menu tree,
// toolbar and status line follow.
#pragma once

#include <QMainWindow>
#include <array>

#include "frame/Programm.h"

class QAction;
class QMdiArea;
class QMenu;

namespace kalvio {

class MainMenu : public QMainWindow {
  Q_OBJECT

 public:
  explicit MainMenu(Programm& programm, QWidget* eltern = nullptr);

  QMdiArea* Arbeitsflaeche() const { return mdi_; }

  // The language switch from the menu: language, help file and settings,
  // then the menus in the new language.
  void SpracheWaehlen(int sprachNr);

 private:
  void TexteSetzen();

  Programm& programm_;
  QMdiArea* mdi_;
  QMenu* optionen_;
  QMenu* sprache_;
  QMenu* hilfe_;
  QAction* progStart_;
  QAction* hilfeInhalt_;
  std::array<QAction*, AnzahlSprachen> sprachen_{};
};

}  // namespace kalvio
