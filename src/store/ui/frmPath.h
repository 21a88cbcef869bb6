// The backup window: lblPrompt, the path field txtPath, the directory tree
// dirDirs (directories only, from the root of the file system) and the
// buttons cmdOK and cmdCancel. A modal dialog of the main window; its logic
// is FrmPathModell. There is no drive list: the tree reaches every place.
#pragma once

#include <QDialog>
#include <memory>

#include "store/FrmPathModell.h"

class QFileSystemModel;
class QLineEdit;
class QTreeView;

namespace kalvio {

class FensterWirt;
class Buchhaltung;

class frmPath : public QDialog {
  Q_OBJECT

 public:
  frmPath(Programm& programm, Buchhaltung& buchhaltung, std::string& letztesZiel, QWidget* eltern = nullptr,
          SicherungsOptionen optionen = {});

  FrmPathModell& Modell() { return modell_; }

 protected:
  void showEvent(QShowEvent* ereignis) override;

 private:
  void Ausfuehren(const std::function<void()>& aktion);
  void Anwenden();
  void BaumZeigen(const QString& pfad);

  FrmPathModell modell_;
  QLineEdit* txtPath_ = nullptr;
  QTreeView* dirDirs_ = nullptr;
  QFileSystemModel* verzeichnisse_ = nullptr;
  bool zentriert_ = false;
};

// Registers the window as "frmPath" (menu entry Datei_Sichern, toolbar
// button 1) for the open accounting `offene`; the last target is kept for
// the run.
void FrmPathEintragen(FensterWirt& wirt, Programm& programm, Buchhaltung& offene);

}  // namespace kalvio
