// The list of accountings: the structure files of the start directory in
// FileList and the buttons Laden_Button, NeueBuch_Button, Abbrechen and
// Mandanten. A child window of the main window; its logic is FileFormModell.
#pragma once

#include <QWidget>

#include "store/FileFormModell.h"

class QListWidget;
class QPushButton;

namespace kalvio {

class FileForm : public QWidget {
  Q_OBJECT

 public:
  FileForm(Programm& programm, Sitzung& sitzung, QWidget* eltern = nullptr);

  FileFormModell& Modell() { return modell_; }

 protected:
  bool eventFilter(QObject* objekt, QEvent* ereignis) override;
  void showEvent(QShowEvent* ereignis) override;

 private:
  // The window as it stands in the workspace: its sub-window, else itself.
  QWidget* Rahmen();
  void Ausfuehren(const std::function<void()>& aktion);
  void Anwenden();
  void Einpassen();
  void StatusLeeren();

  FileFormModell modell_;
  QListWidget* fileList_ = nullptr;
  QPushButton* laden_ = nullptr;
  QPushButton* neueBuch_ = nullptr;
  QPushButton* abbrechen_ = nullptr;
  QPushButton* mandanten_ = nullptr;
  bool eingepasst_ = false;
  bool angeschlossen_ = false;
};

}  // namespace kalvio
