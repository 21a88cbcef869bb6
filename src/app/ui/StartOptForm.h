// The start-screen options: show the start screen at the next start or not.
#pragma once

#include <QDialog>

#include "app/LogoModell.h"

namespace kalvio {

class StartOptForm : public QDialog {
  Q_OBJECT

 public:
  explicit StartOptForm(Programm& programm, QWidget* eltern = nullptr);

 private:
  StartOptModell modell_;
};

}  // namespace kalvio
