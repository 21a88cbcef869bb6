/*
 * Sends each user edit of a line edit through a model filter and shows what the model kept.
 */
#include "frame/ui/Eingabefeld.h"

#include <QLineEdit>
#include <algorithm>

#include "frame/ui/QtText.h"

namespace kalvio {

void EingabeFiltern(QLineEdit* feld, EingabeFilter filter, std::function<void()> danach) {
  // textEdited fires only on user edits, so the setText below does not run the filter again.
  QObject::connect(feld, &QLineEdit::textEdited, feld,
                   [feld, filter = std::move(filter), danach = std::move(danach)](const QString& getippt) {
                     const QString behalten = Q(filter(getippt.toStdString()));
                     if (behalten != getippt) {
                       const int cursor = feld->cursorPosition();
                       feld->setText(behalten);
                       // The cursor is kept within the kept text: at 5 with 3 characters kept, it
                       // goes to 3.
                       feld->setCursorPosition(std::min(cursor, static_cast<int>(behalten.size())));
                     }
                     if (danach) danach();
                   });
}

void FeldZeigen(QLineEdit* feld, const std::string& text) {
  if (feld->text() != Q(text)) feld->setText(Q(text));
}

}  // namespace kalvio
