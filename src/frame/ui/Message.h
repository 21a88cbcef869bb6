// The note window: a picture and one centred line of white bold text on
// dark grey (Label1), shown while something runs. No close button.
#pragma once

#include <QWidget>

class QLabel;

namespace kalvio {

class Message : public QWidget {
  Q_OBJECT

 public:
  explicit Message(QWidget* eltern = nullptr);

  // Shows the window with `text`, sized to it and centred on the screen,
  // and draws it at once: the caller goes on working without events.
  void Zeigen(const QString& text);
  QString Text() const;

 private:
  QLabel* label1_;
};

}  // namespace kalvio
