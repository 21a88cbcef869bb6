// The start screen: program title, pictures, version, the "do not show
// again" box and the button to more information. Its logic is LogoModell.
#pragma once

#include <QDialog>

#include "app/LogoModell.h"

class QCheckBox;
class QLabel;
class QPushButton;

namespace kalvio {

class Logo : public QDialog {
  Q_OBJECT

 public:
  // Runs the start-up (LogoModell::Laden) and sets the texts.
  Logo(LogoModell& modell, QWidget* eltern = nullptr);

  // True when the settings skip the start screen: the caller goes straight on.
  bool Ueberspringen() const { return modell_.Ueberspringen(); }

 signals:
  // OK was pressed: the main window is to open.
  void Weiter();

 private:
  LogoModell& modell_;
};

}  // namespace kalvio
