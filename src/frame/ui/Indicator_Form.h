// The wait window with its progress bar: a red bar (Shape1) growing inside
// its frame (Shape2) while a long operation runs. No close button.
#pragma once

#include <QDialog>

class QFrame;

namespace kalvio {

class Indicator_Form : public QDialog {
  Q_OBJECT

 public:
  explicit Indicator_Form(QWidget* eltern = nullptr);

  // Shows the window centred on the screen with the caller's caption and an
  // empty bar.
  void Zeigen(const QString& titel);
  // The bar at `prozent` of its full width, drawn at once.
  void Fortschritt(int prozent);

 private:
  QFrame* shape2_;
  QFrame* shape1_;
};

}  // namespace kalvio
