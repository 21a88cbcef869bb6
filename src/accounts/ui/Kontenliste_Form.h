// The account list window: the menus Aktiven, Passiven, Aufwand, Ertrag and
// Zurück, the six picture buttons Command1 to Command6 and the two lists
// Kontenliste_1 (in table order) and Kontenliste_2 (sorted by name), one at a
// time. Beside the posting window in the workspace, otherwise a modal
// window; its logic is KontenlisteModell.
#pragma once

#include <QWidget>
#include <array>

#include "accounts/KontenlisteModell.h"

class QAction;
class QMenu;
class QMenuBar;
class QPushButton;
class QStackedWidget;
class QTreeWidget;

namespace kalvio {

class FensterWirt;

class Kontenliste_Form : public QWidget {
  Q_OBJECT

 public:
  Kontenliste_Form(Programm& programm, const Buchhaltung& buchhaltung, QWidget* eltern = nullptr);

  KontenlisteModell& Modell() { return modell_; }

 protected:
  bool eventFilter(QObject* objekt, QEvent* ereignis) override;
  void showEvent(QShowEvent* ereignis) override;

 private:
  QWidget* Rahmen();
  void Ausfuehren(const std::function<void()>& aktion);
  void Anwenden();
  void ListeKlick(int liste);
  void TitelAusrichten();

  KontenlisteModell modell_;
  QMenuBar* menues_ = nullptr;
  QMenu* aktiven_ = nullptr;
  QMenu* passiven_ = nullptr;
  std::array<QAction*, 6> eintraege_{};  // ExklDeb, Debitoren, AlleAkt, ExklKred, Kreditoren, AllePass
  QAction* aufwand_ = nullptr;
  QAction* ertrag_ = nullptr;
  QAction* zurueck_ = nullptr;
  std::array<QPushButton*, AnzahlListenKnoepfe> knoepfe_{};
  QStackedWidget* listen_ = nullptr;
  QTreeWidget* liste1_ = nullptr;
  QTreeWidget* liste2_ = nullptr;
  bool ausgerichtet_ = false;
  bool platziert_ = false;
};

// Registers the window as "Kontenliste_Form" for the open accounting of
// `buchhaltung`: shown beside the posting window when asked for without
// modality, else as a modal window for one choice.
void KontenlisteFormEintragen(FensterWirt& wirt, Programm& programm, Buchhaltung& buchhaltung);

}  // namespace kalvio
