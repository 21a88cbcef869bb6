// Qt's own texts (file dialog and its overwrite question, printer and page
// dialogs, print preview, standard buttons) in the display language: the
// translations Qt installs on the system, one catalogue at a time.
#pragma once

#include <QString>
#include <memory>

class QTranslator;

namespace kalvio {

class QtUebersetzung {
 public:
  QtUebersetzung();
  ~QtUebersetzung();
  QtUebersetzung(const QtUebersetzung&) = delete;
  QtUebersetzung& operator=(const QtUebersetzung&) = delete;

  // Replaces the catalogue in use by Qt's catalogue of SprachNr 0 to 4.
  // False when the system has none for it: Qt then speaks English.
  bool Laden(int sprachNr);

  // Where the system keeps Qt's catalogues.
  static QString Verzeichnis();

 private:
  std::unique_ptr<QTranslator> uebersetzer_;
};

}  // namespace kalvio
