/*
 * Builds the account sheet window around a KontoblattModell: a menu bar whose actions call the
 * model, a grid bound to the model's rows, and a status line. Each menu command and grid click
 * runs through Ausfuehren, which calls the model and then Anwenden to update the grid, enabled
 * actions and hint. The constructor loads the model before it binds the grid, then sizes the
 * window from the grid's columns and the screen. reject and closeEvent both close the model once
 * before the dialog goes.
 */
#include "views/ui/Kontoblatt.h"

#include <QCloseEvent>
#include <QLabel>
#include <QMenuBar>
#include <QScreen>
#include <QStyle>
#include <QVBoxLayout>

#include "frame/Fensternamen.h"
#include "frame/ui/FensterGroesse.h"
#include "frame/ui/FensterWirt.h"
#include "frame/ui/HilfeTastenFilter.h"
#include "frame/ui/QtText.h"
#include "frame/ui/Twips.h"
#include "posting/ui/Memo_Form.h"
#include "views/Textnummern.h"
#include "views/ui/RasterAnsicht.h"

namespace kalvio {

Kontoblatt::Kontoblatt(Programm& programm, Buchhaltung& buchhaltung, std::string caption, QWidget* eltern)
    : QDialog(eltern, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::WindowMaximizeButtonHint),
      programm_(programm),
      modell_(programm, buchhaltung, std::move(caption), {}) {
  setObjectName("Kontoblatt");
  setModal(true);
  setWindowTitle(Q(modell_.Caption()));

  auto* leiste = new QMenuBar(this);
  // Makes one action with the model's text for the given text id and adds it to the menu bar or
  // submenu. Its command runs through Ausfuehren, so the window redraws afterwards.
  const auto aktion = [this](QWidget* ziel, TextId text, const char* name, auto befehl) {
    auto* a = new QAction(Q(modell_.Text(text)), this);
    a->setObjectName(QString::fromUtf8(name));
    ziel->addAction(a);
    connect(a, &QAction::triggered, this, [this, befehl] { Ausfuehren(befehl); });
    return a;
  };
  KontoblattModell& m = modell_;
  aktion(leiste, TextMenueHinzufuegen, "Add", [&m] { m.Hinzufuegen(); });
  aendern_ = aktion(leiste, TextMenueAendern, "Aendern", [&m] { m.Aendern(); });
  loeschen_ = aktion(leiste, TextMenueLoeschen, "Löschen", [&m] { m.Loeschen(); });
  kopieren_ = aktion(leiste, TextMenueKopieren, "Kopieren", [&m] { m.Kopieren(); });
  aktion(leiste, TextMenueNeuberechnen, "Recalculate", [&m] { m.Neuberechnen(); });
  suchen_ = leiste->addMenu(Q(modell_.Text(TextMenueSuchen)));
  suchen_->setObjectName("Suchen");
  aktion(suchen_, TextMenueSucheImKonto, "SucheImKonto", [&m] { m.SucheImKonto(); });
  aktion(suchen_, TextMenueGesamtsuche, "SucheGesamt", [&m] { m.SucheGesamt(); });
  aktion(leiste, TextMenueDruck, "Drucken", [&m] { m.Drucken(); });
  aktion(leiste, TextHilfe, "Help", [&m] { m.Hilfe(); });
  // The quit action's own command is empty; the reject connected to it does the closing.
  auto* quit = aktion(leiste, TextSchliessen, "Quit", [] {});
  connect(quit, &QAction::triggered, this, &Kontoblatt::reject);

  grid_ = new RasterAnsicht(this);
  auto* layout = new QVBoxLayout(this);
  layout->setMenuBar(leiste);
  layout->setContentsMargins(2, 2, 2, 2);
  layout->addWidget(grid_);
  hinweis_ = new QLabel(this);
  hinweis_->setObjectName("Hinweis");
  layout->addWidget(hinweis_);
  connect(grid_, &RasterAnsicht::geklickt, this, [this](int zeile, int spalte) {
    Ausfuehren([&] { modell_.Klick(zeile, spalte, grid_->SichtbareObersteZeile()); });
  });
  connect(grid_, &RasterAnsicht::doppelklick, this, [this](int zeile, int spalte) {
    Ausfuehren([&] { modell_.Doppelklick(zeile, spalte, grid_->SichtbareObersteZeile()); });
  });

  // The screen keeps the whole posting text: the grid's column fits it, and
  // a column the user narrows ends it with dots and shows it as a tool tip.
  modell_.TextBreiteSetzen([](std::string_view) { return 0; });
  KontoblattHaken haken;
  // Memo windows open with the sheet as their parent.
  haken.memoOeffnen = [this, &programm, &buchhaltung](MemoAufruf aufruf) {
    MemoFormZeigen(programm, buchhaltung, std::move(aufruf), this);
  };
  modell_.HakenSetzen(std::move(haken));
  HilfeTastenFilter::Installieren(this, programm, HilfeKontextAnsicht);

  // The rows must exist before the grid binds to them and measures its columns, and Groesse relies
  // on those column widths.
  modell_.Laden();
  grid_->Binden(&modell_.Grid());
  grid_->SpaltenMerken(objectName());
  Groesse();
  FensterGroesseMerken(this);
  Anwenden();
}

Kontoblatt::~Kontoblatt() { grid_->Binden(nullptr); }

// Height is the available height less PixelHoehe(850), but never below 200 px. For example, with
// 700 px available and a deduction of 550 px, the height is 200. Without a screen, a 1024×768 area
// is assumed, and the window is centred in the area used.
void Kontoblatt::Groesse() {
  // The grid as wide as its columns and a scroll bar, the window as high as the screen allows.
  const QScreen* schirm = screen();
  const QRect frei = schirm ? schirm->availableGeometry() : QRect(0, 0, 1024, 768);
  const int breite = grid_->SpaltenBreite() + PixelBreite(this, 450) + PixelBreite(this, 100);
  const int hoehe = std::max(200, frei.height() - PixelHoehe(this, 850));
  resize(std::min(breite, frei.width()), hoehe);
  setGeometry(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, size(), frei));
}

void Kontoblatt::Anwenden() {
  // Once the model is closed, the widgets are left as they are.
  if (modell_.Geschlossen()) return;
  grid_->Anwenden();
  aendern_->setEnabled(modell_.AendernAktiv());
  loeschen_->setEnabled(modell_.LoeschenAktiv());
  kopieren_->setEnabled(modell_.KopierenAktiv());
  suchen_->setEnabled(modell_.SuchenAktiv());
  // Both the menu and the action that shows it in the bar are switched, so the menu title is
  // dimmed too.
  suchen_->menuAction()->setEnabled(modell_.SuchenAktiv());
  hinweis_->setText(Q(modell_.Hinweis()));
}

void Kontoblatt::reject() {
  // The model is closed only once, whether the Quit action or the title bar's close button comes
  // first.
  if (!modell_.Geschlossen()) modell_.Schliessen();
  QDialog::reject();
}

void Kontoblatt::closeEvent(QCloseEvent* ereignis) {
  if (!modell_.Geschlossen()) modell_.Schliessen();
  QDialog::closeEvent(ereignis);
}

void KontoblattEintragen(FensterWirt& wirt, Programm& programm, Buchhaltung& buchhaltung) {
  wirt.FensterEintragen(fensternamen::Kontoblatt, [&programm, &buchhaltung](QWidget* eltern) {
    // The title is computed anew each time the window opens.
    return new Kontoblatt(programm, buchhaltung, KontoblattTitel(programm, buchhaltung), eltern);
  });
}

}  // namespace kalvio
