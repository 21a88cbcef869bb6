// The main window: the MDI parent with the menu tree, the toolbar of eleven
// buttons (Command1_0 to Command1_10), the status line (StatusLabel) and the
// accounting in the caption. Its logic is MainMenuModell; the windows of the
// menus open through the program's window registry, hosted by this window.
#pragma once

#include <QMainWindow>
#include <array>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/MainMenuModell.h"
#include "frame/ui/FensterWirt.h"

class QAction;
class QLabel;
class QMdiArea;
class QPrinter;
class QToolButton;

namespace kalvio {

class MainMenu : public QMainWindow, public FensterWirt {
  Q_OBJECT

 public:
  // The main window of the open accounting of `sitzung`.
  MainMenu(Programm& programm, Sitzung& sitzung, QWidget* eltern = nullptr);
  ~MainMenu() override;

  MainMenuModell& Modell() { return modell_; }
  QMdiArea* Arbeitsflaeche() const { return mdi_; }
  QLabel* StatusLabel() const { return statusLabel_; }

  // The host of the windows: modal ones over this window, child windows in
  // the workspace; closing or hiding a child window refreshes the menus.
  // The registrations end with this window.
  void FensterEintragen(const std::string& name, FensterBauer bauen) override;
  QPrinter* Drucker() override;
  void StatusLeeren() override;

  // The language switch from the menu.
  void SpracheWaehlen(int sprachNr);

 public slots:
  void MenueAktualisieren() override;
  // The activation rules: refresh, save, reset the output values, and at the
  // first activation after the start screen the list of accountings.
  void Aktivieren();

 protected:
  void closeEvent(QCloseEvent* ereignis) override;
  void changeEvent(QEvent* ereignis) override;
  void showEvent(QShowEvent* ereignis) override;
  bool eventFilter(QObject* objekt, QEvent* ereignis) override;

 private:
  void MenuesBauen();
  QWidget* WerkzeugleisteBauen();
  void AnschluesseSetzen();
  void Anwenden();
  void StatusNormal();
  void AktivierungPlanen();
  void Ausfuehren(const std::function<void()>& aktion);

  Programm& programm_;
  MainMenuModell modell_;
  QMdiArea* mdi_ = nullptr;
  QWidget* werkzeugleiste_ = nullptr;
  QLabel* statusLabel_ = nullptr;
  std::array<QToolButton*, AnzahlKnoepfe> knoepfe_{};
  std::map<std::string, QAction*, std::less<>> aktionen_;
  std::vector<std::string> eingetragen_;
  std::unique_ptr<QPrinter> drucker_;
  bool beendet_ = false;
  bool imAktivieren_ = false;
  bool aktivierungGeplant_ = false;
  bool gezeigt_ = false;
};

}  // namespace kalvio
