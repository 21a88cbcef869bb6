/*
 * A frameless note window with a picture beside one text line. Zeigen sets the text, sizes the
 * window to it, centres it on the primary screen and paints it immediately.
 */
#include "frame/ui/Message.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QScreen>
#include <QStyle>

namespace kalvio {

Message::Message(QWidget* eltern) : QWidget(eltern, Qt::Dialog | Qt::FramelessWindowHint) {
  setObjectName("Message");
  // Showing it does not take focus from the window the user is working in.
  setAttribute(Qt::WA_ShowWithoutActivating);
  setStyleSheet(
      "#Message { background: #404040; border: 1px solid black; }"
      "#Label1 { color: white; font-weight: bold; }");
  auto* bild = new QLabel(this);
  bild->setObjectName("Picture1");
  bild->setPixmap(QIcon(":/symbole/warten.png").pixmap(32, 32));
  label1_ = new QLabel(this);
  label1_->setObjectName("Label1");
  label1_->setAlignment(Qt::AlignCenter);
  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(16, 12, 24, 12);
  layout->setSpacing(16);
  layout->addWidget(bild);
  layout->addWidget(label1_, 1);
}

void Message::Zeigen(const QString& text) {
  label1_->setText(text);
  // Resizing to the new text before centring keeps a longer text centred rather than growing to
  // the right.
  adjustSize();
  if (const QScreen* schirm = QGuiApplication::primaryScreen()) {
    setGeometry(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, size(), schirm->availableGeometry()));
  }
  show();
  raise();
  // repaint paints synchronously, since the caller may not return to the event loop until it hides
  // the note.
  repaint();
}

QString Message::Text() const { return label1_->text(); }

}  // namespace kalvio
