// The row (or column) of push buttons of a window. Its buttons carry object
// names and are never pressed by Enter merely because they have the focus:
// what Enter does is the window's choice.
#pragma once

#include <QBoxLayout>

class QPushButton;

namespace kalvio {

class KnopfReihe : public QBoxLayout {
 public:
  // The buttons belong to `fenster`; the row still has to be placed in its layout.
  explicit KnopfReihe(QWidget* fenster, Qt::Orientation richtung = Qt::Horizontal);

  // Adds a button at the end of the row.
  QPushButton* Knopf(const char* name, const QString& text);

 private:
  QWidget* fenster_;
};

}  // namespace kalvio
