// The help window: shows the help pages shipped with the program, one
// folder per help file (named by the file's stem), one page per context.
#pragma once

#include <QString>
#include <QUrl>
#include <QWidget>

#include "base/Texte.h"

class QLabel;
class QTextBrowser;
class QToolButton;

namespace kalvio {

class HilfeFenster : public QWidget {
  Q_OBJECT

 public:
  explicit HilfeFenster(const Texte* texte, QWidget* eltern = nullptr);

  // The page of `kontext` in the help of `datei` ("KALHENG.HLP"); the
  // contents for 0, and for a context without a page of its own the contents
  // with a note.
  void Zeigen(const QString& datei, int kontext);

  // Where the page of a context lies in the resources; empty when missing.
  static QUrl Seite(const QString& datei, int kontext);

  QUrl AktuelleSeite() const;
  QString Hinweis() const;

 private:
  void TexteSetzen();

  const Texte* texte_;
  QString datei_;
  QTextBrowser* browser_;
  QLabel* hinweis_;
  QToolButton* inhalt_;
  QToolButton* zurueck_;
  QToolButton* vorwaerts_;
};

}  // namespace kalvio
