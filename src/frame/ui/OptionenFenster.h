// The option windows: a modal dialog over an OptionenModell with one frame
// of option buttons for each setting, OK and Abbrechen.
#pragma once

#include <QDialog>
#include <memory>
#include <vector>

#include "frame/OptionenModell.h"

class QRadioButton;

namespace kalvio {

struct OptionenFensterArt {
  // How a frame lines up its options.
  Qt::Orientation richtung = Qt::Horizontal;
  // Enter and Escape close the window (OK is the default button); otherwise
  // Enter presses the option or button that has the focus and the window stays.
  bool enterSchliesst = false;
};

class OptionenFenster : public QDialog {
  Q_OBJECT

 public:
  OptionenFenster(Programm& programm, std::unique_ptr<OptionenModell> modell, OptionenFensterArt art,
                  QWidget* eltern = nullptr);

 protected:
  void keyPressEvent(QKeyEvent* ereignis) override;

 private:
  void Anwenden();

  std::unique_ptr<OptionenModell> modell_;
  OptionenFensterArt art_;
  std::vector<QRadioButton*> optionen_;
};

}  // namespace kalvio
