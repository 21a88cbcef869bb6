/*
 * Shows the account list in a Qt window whose state lives in modell_. Each menu entry, picture
 * button, list click and key calls one model method through Ausfuehren. Anwenden then copies the
 * model's Bild into the widgets, including whether the window stays, hides or closes. The menu bar
 * holds the Aktiven and Passiven menus and the Aufwand, Ertrag and Zurück actions. Below it sit
 * the square buttons and two lists, stacked so that only one shows. After the first show,
 * TitelAusrichten pads the menu titles so that each stands above its buttons.
 */
#include "accounts/ui/Kontenliste_Form.h"

#include <QAction>
#include <QApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QStackedWidget>
#include <QStyle>
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "frame/Fensternamen.h"
#include "frame/ui/FensterWirt.h"
#include "frame/ui/HilfeTastenFilter.h"
#include "frame/ui/QtText.h"

namespace kalvio {
namespace {

constexpr int kKnopf = 52;  // the square buttons
constexpr int kBild = 40;   // their pictures
const QColor kDunkelgrau(0x4a, 0x4a, 0x4a);
const QColor kHellgrau(0xd8, 0xd8, 0xd8);
const QColor kGelb(0xff, 0xe6, 0x3c);
const QColor kTinte(0x1f, 0x3a, 0x5f);
const QColor kPlus(0x2e, 0x8b, 0x57);
const QColor kMinus(0xb0, 0x30, 0x30);

// Head and shoulders centred at x, with every size a fraction of the picture width s.
void Person(QPainter& p, double s, double x) {
  p.setBrush(kTinte);
  p.drawEllipse(QRectF(x - 0.1 * s, 0.2 * s, 0.2 * s, 0.2 * s));
  QPainterPath koerper;
  koerper.moveTo(x - 0.2 * s, 0.82 * s);
  koerper.quadTo(x - 0.2 * s, 0.45 * s, x, 0.45 * s);
  koerper.quadTo(x + 0.2 * s, 0.45 * s, x + 0.2 * s, 0.82 * s);
  koerper.closeSubpath();
  p.drawPath(koerper);
}

// A white box with two ruled lines, centred at x.
void Kasten(QPainter& p, double s, double x) {
  p.setBrush(Qt::white);
  p.drawRect(QRectF(x - 0.22 * s, 0.3 * s, 0.44 * s, 0.5 * s));
  p.drawLine(QPointF(x - 0.22 * s, 0.45 * s), QPointF(x + 0.22 * s, 0.45 * s));
  p.drawLine(QPointF(x - 0.22 * s, 0.6 * s), QPointF(x + 0.22 * s, 0.6 * s));
}

// A plus or minus at the top right, in its own colour; the vertical stroke is drawn only for plus.
void Zeichen(QPainter& p, double s, bool plus) {
  p.setPen(QPen(plus ? kPlus : kMinus, 0.08 * s, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(0.66 * s, 0.3 * s), QPointF(0.9 * s, 0.3 * s));
  if (plus) p.drawLine(QPointF(0.78 * s, 0.18 * s), QPointF(0.78 * s, 0.42 * s));
}

// A vertical arrow, down in the minus colour or up in the plus colour, its head made of two
// strokes from the tip.
void Pfeil(QPainter& p, double s, bool hinauf) {
  p.setPen(QPen(hinauf ? kPlus : kMinus, 0.1 * s, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  const double y0 = hinauf ? 0.78 : 0.22;
  const double y1 = hinauf ? 0.22 : 0.78;
  p.drawLine(QPointF(0.5 * s, y0 * s), QPointF(0.5 * s, y1 * s));
  const double spitze = hinauf ? 0.2 : -0.2;
  p.drawLine(QPointF(0.5 * s, y1 * s), QPointF(0.3 * s, (y1 + spitze) * s));
  p.drawLine(QPointF(0.5 * s, y1 * s), QPointF(0.7 * s, (y1 + spitze) * s));
}

// Picture1, Picture1a, Picture2, Picture2a, Picture3, Picture4: assets,
// Debitors, liabilities, Kreditors, expenses, revenues.
QPixmap ListenBild(int knopf, bool gelb) {
  // Painted at twice the size with a device pixel ratio of 2, so the picture stays sharp on
  // high-density screens while keeping its logical size.
  const qreal faktor = 2.0;
  QPixmap bild(QSize(kBild, kBild) * faktor);
  bild.setDevicePixelRatio(faktor);
  bild.fill(gelb ? kGelb : kHellgrau);
  QPainter p(&bild);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(kTinte, 1.5));
  const double s = kBild;
  // Buttons 0 to 3 pair a box or a person with plus or minus; 4 gets a down arrow and any higher
  // index an up arrow.
  switch (knopf) {
    case 0:
      Kasten(p, s, 0.4 * s);
      Zeichen(p, s, true);
      break;
    case 1:
      Person(p, s, 0.4 * s);
      Zeichen(p, s, true);
      break;
    case 2:
      Kasten(p, s, 0.4 * s);
      Zeichen(p, s, false);
      break;
    case 3:
      Person(p, s, 0.4 * s);
      Zeichen(p, s, false);
      break;
    case 4: Pfeil(p, s, false); break;
    default: Pfeil(p, s, true); break;
  }
  return bild;
}

QTreeWidget* Liste(QWidget* eltern, const char* name, int spalten) {
  auto* liste = new QTreeWidget(eltern);
  liste->setObjectName(name);
  liste->setColumnCount(spalten);
  liste->setHeaderHidden(true);
  // A flat list with one row per entry. With two columns, the first takes its content's width and
  // the last stretches.
  liste->setRootIsDecorated(false);
  liste->setUniformRowHeights(true);
  liste->setAllColumnsShowFocus(true);
  liste->header()->setStretchLastSection(true);
  if (spalten > 1) liste->header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
  return liste;
}

// Fills the list unless it shows these items already (scrolling stays).
void ListeAnwenden(QTreeWidget* liste, const std::vector<std::string>& eintraege, bool inSpalten) {
  // Compared on the raw entry kept in UserRole, not on the shown text; rebuilding would reset the
  // selection and scroll position.
  bool gleich = liste->topLevelItemCount() == static_cast<int>(eintraege.size());
  for (int i = 0; gleich && i < liste->topLevelItemCount(); ++i)
    gleich = liste->topLevelItem(i)->data(0, Qt::UserRole).toString() == Q(eintraege[static_cast<std::size_t>(i)]);
  if (gleich) return;
  liste->clear();
  for (const std::string& eintrag : eintraege) {
    auto* zeile = new QTreeWidgetItem(liste);
    zeile->setData(0, Qt::UserRole, Q(eintrag));
    if (eintrag.empty()) {
      zeile->setFlags(Qt::ItemIsEnabled);  // a separator: nothing to choose
      continue;
    }
    // Only the first list splits an entry into number and name; an entry that Liste1Lesen cannot
    // read shows whole in the first column.
    const std::optional<ListenKonto> konto = inSpalten ? Liste1Lesen(eintrag) : std::nullopt;
    if (konto) {
      zeile->setText(0, QString::number(konto->kontoNr));
      zeile->setText(1, Q(konto->name));
    } else {
      zeile->setText(0, Q(eintrag));
    }
  }
}

}  // namespace

Kontenliste_Form::Kontenliste_Form(Programm& programm, const Buchhaltung& buchhaltung, QWidget* eltern)
    : QWidget(eltern), modell_(programm, buchhaltung) {
  setObjectName("Kontenliste_Form");
  QFont schrift = font();
  schrift.setBold(true);
  setFont(schrift);
  QPalette farben = palette();
  farben.setColor(QPalette::Window, kDunkelgrau);
  setPalette(farben);
  setAutoFillBackground(true);

  menues_ = new QMenuBar(this);
  menues_->setObjectName("Menues");
  // A non-native bar stays inside the window, where actionGeometry gives the positions that
  // TitelAusrichten measures.
  menues_->setNativeMenuBar(false);
  menues_->setAutoFillBackground(true);
  QPalette hell = menues_->palette();
  // The bar takes the usual button colour, so its titles stand out against the dark window.
  hell.setColor(QPalette::Window, QApplication::palette().color(QPalette::Button));
  menues_->setPalette(hell);
  // Titles start empty; Anwenden fills them from the model.
  aktiven_ = menues_->addMenu(QString());
  aktiven_->setObjectName("Aktiven");
  passiven_ = menues_->addMenu(QString());
  passiven_->setObjectName("Passiven");
  const char* const eintragsNamen[] = {"ExklDeb", "Debitoren", "AlleAkt", "ExklKred", "Kreditoren", "AllePass"};
  for (std::size_t i = 0; i < eintraege_.size(); ++i) {
    // The first three entries go into Aktiven and the rest into Passiven. Index i is cast to
    // KontenlisteMenue, so eintragsNamen and the enum must list the entries in the same order.
    eintraege_[i] = (i < 3 ? aktiven_ : passiven_)->addAction(QString());
    eintraege_[i]->setObjectName(eintragsNamen[i]);
    const auto wahl = static_cast<KontenlisteMenue>(i);
    connect(eintraege_[i], &QAction::triggered, this, [this, wahl] { Ausfuehren([&] { modell_.Menue(wahl); }); });
  }
  aufwand_ = menues_->addAction(QString());
  aufwand_->setObjectName("Aufwand");
  ertrag_ = menues_->addAction(QString());
  ertrag_->setObjectName("Ertrag");
  zurueck_ = menues_->addAction(QString());
  zurueck_->setObjectName(QString::fromUtf8("Zurück"));
  connect(aufwand_, &QAction::triggered, this,
          [this] { Ausfuehren([this] { modell_.Menue(KontenlisteMenue::Aufwand); }); });
  connect(ertrag_, &QAction::triggered, this,
          [this] { Ausfuehren([this] { modell_.Menue(KontenlisteMenue::Ertrag); }); });
  connect(zurueck_, &QAction::triggered, this, [this] { Ausfuehren([this] { modell_.Schliessen(); }); });

  auto* knopfReihe = new QHBoxLayout;
  knopfReihe->setSpacing(4);
  for (int i = 0; i < AnzahlListenKnoepfe; ++i) {
    auto* knopf = new QPushButton(this);
    knopf->setObjectName(QString("Command%1").arg(i + 1));
    knopf->setFixedSize(kKnopf, kKnopf);
    knopf->setIconSize(QSize(kBild, kBild));
    knopf->setAutoDefault(false);
    // Without focus, the buttons leave keys to the list and the filter. The model numbers them
    // from 1.
    knopf->setFocusPolicy(Qt::NoFocus);
    connect(knopf, &QPushButton::clicked, this, [this, i] { Ausfuehren([this, i] { modell_.Knopf(i + 1); }); });
    knoepfe_[static_cast<std::size_t>(i)] = knopf;
    // A little room between the pairs that one menu title stands above.
    if (i == 2 || i == 4) knopfReihe->addSpacing(10);
    knopfReihe->addWidget(knopf);
  }
  knopfReihe->addStretch();

  liste1_ = Liste(this, "Kontenliste_1", 2);
  liste2_ = Liste(this, "Kontenliste_2", 1);
  listen_ = new QStackedWidget(this);
  listen_->addWidget(liste1_);
  listen_->addWidget(liste2_);
  connect(liste1_, &QTreeWidget::itemClicked, this, [this] { ListeKlick(1); });
  connect(liste2_, &QTreeWidget::itemClicked, this, [this] { ListeKlick(2); });

  auto* layout = new QVBoxLayout(this);
  layout->setMenuBar(menues_);
  layout->setContentsMargins(8, 8, 8, 8);
  layout->addLayout(knopfReihe);
  layout->addWidget(listen_, 1);
  // Room for the title Zurück two button widths right of Command6.
  setMinimumSize(AnzahlListenKnoepfe * kKnopf + 4 * kKnopf, 420);

  // The window sees its keys before its controls.
  installEventFilter(this);
  // Only the children that exist now get the filter. Seeing keys first lets Esc and letters work
  // whatever holds the focus.
  for (QWidget* kind : findChildren<QWidget*>()) kind->installEventFilter(this);
  HilfeTastenFilter::Installieren(this, programm, HilfeKontextKontenliste);

  // Loading comes before the first Anwenden, which reads the model's Bild.
  modell_.Laden();
  Anwenden();
}

QWidget* Kontenliste_Form::Rahmen() {
  // Inside the workspace, the MDI subwindow is what must be hidden, closed or moved; otherwise it
  // is the form itself.
  auto* unterfenster = qobject_cast<QMdiSubWindow*>(parentWidget());
  return unterfenster ? static_cast<QWidget*>(unterfenster) : this;
}

void Kontenliste_Form::Ausfuehren(const std::function<void()>& aktion) {
  // Every model call is followed by a refresh, so the widgets never lag behind the model.
  aktion();
  Anwenden();
}

void Kontenliste_Form::ListeKlick(int liste) {
  QTreeWidget* baum = liste == 1 ? liste1_ : liste2_;
  // currentItem may be null, for which indexOfTopLevelItem gives -1; the model gets that index as
  // it stands.
  const int index = baum->indexOfTopLevelItem(baum->currentItem());
  Ausfuehren([&] { modell_.Klick(liste, index); });
}

void Kontenliste_Form::Anwenden() {
  const KontenlisteBild& bild = modell_.Bild();
  setWindowTitle(Q(bild.caption));
  // Aktiven, the first title, never gets padding, so it is set on every refresh.
  aktiven_->setTitle(Q(bild.menueTitel[0]));
  aktiven_->setEnabled(bild.aktivenAktiv);
  aktiven_->menuAction()->setEnabled(bild.aktivenAktiv);
  passiven_->menuAction()->setEnabled(bild.passivenAktiv);
  // The other titles are set only until TitelAusrichten has padded them; afterwards this would
  // overwrite the blanks.
  if (!ausgerichtet_) {
    passiven_->setTitle(Q(bild.menueTitel[1]));
    aufwand_->setText(Q(bild.menueTitel[2]));
    ertrag_->setText(Q(bild.menueTitel[3]));
    zurueck_->setText(Q(bild.menueTitel[4]));
  }
  for (std::size_t i = 0; i < eintraege_.size(); ++i) {
    eintraege_[i]->setText(Q(bild.eintragsTexte[i]));
    eintraege_[i]->setEnabled(bild.eintragAktiv[i]);
  }
  for (std::size_t i = 0; i < knoepfe_.size(); ++i) {
    QPushButton* knopf = knoepfe_[i];
    knopf->setVisible(bild.knopfSichtbar[i]);
    // The "gelb" property remembers the painted colour, so a picture is redrawn only when its
    // colour changes or when it has none yet.
    if (knopf->property("gelb").toBool() != bild.bildGelb[i] || knopf->icon().isNull()) {
      knopf->setProperty("gelb", bild.bildGelb[i]);
      knopf->setIcon(ListenBild(static_cast<int>(i), bild.bildGelb[i]));
    }
  }
  ListeAnwenden(liste1_, bild.liste1, true);
  ListeAnwenden(liste2_, bild.liste2, false);
  listen_->setCurrentWidget(bild.sichtbareListe == 2 ? liste2_ : liste1_);

  // True when the form sits in an MDI subwindow of the workspace.
  const bool imArbeitsbereich = Rahmen() != this;
  switch (bild.folge) {
    case KontenlisteFolge::Offen: break;
    case KontenlisteFolge::Verbergen:
      // A modal list serves one choice; beside the posting window it stays loaded.
      if (imArbeitsbereich) {
        Rahmen()->hide();
      } else {
        close();
      }
      break;
    case KontenlisteFolge::Schliessen: Rahmen()->close(); break;
  }
}

void Kontenliste_Form::showEvent(QShowEvent* ereignis) {
  QWidget::showEvent(ereignis);
  // The model learns of each showing before the refresh.
  modell_.Aktivieren();
  Anwenden();
  // Deferred to the event loop, so the buttons and the bar already have their final geometry when
  // they are measured.
  if (!ausgerichtet_) QTimer::singleShot(0, this, &Kontenliste_Form::TitelAusrichten);
  auto* unterfenster = qobject_cast<QMdiSubWindow*>(parentWidget());
  // Placed only on the first showing, so a position chosen later is kept.
  if (unterfenster && !platziert_ && unterfenster->mdiArea()) {
    // Beside the posting window: at the right edge of the workspace.
    platziert_ = true;
    const QRect flaeche = unterfenster->mdiArea()->viewport()->rect();
    unterfenster->move(std::max(0, flaeche.width() - unterfenster->width()), 0);
  }
}

void Kontenliste_Form::TitelAusrichten() {
  // Each title stands above its buttons: leading blanks until its text
  // reaches the left edge of Command3, Command5, Command6 and a point two
  // button widths right of Command6. The titles follow each other without
  // gaps; each takes its text's width and the style's margin.
  ausgerichtet_ = true;
  const KontenlisteBild& bild = modell_.Bild();
  const QFontMetrics masse = menues_->fontMetrics();
  auto breite = [&](const QString& text) { return masse.horizontalAdvance(QString(text).remove('&')); };
  const QRect erster = menues_->actionGeometry(aktiven_->menuAction());
  // rand is the margin the style adds around a title: the first item's width less the width of its
  // text.
  const int rand = erster.width() - breite(aktiven_->title());
  const int leer = std::max(1, masse.horizontalAdvance(' '));
  int x = erster.right() + 1 + style()->pixelMetric(QStyle::PM_MenuBarItemSpacing, nullptr, menues_);
  const int ziele[] = {knoepfe_[2]->x(), knoepfe_[4]->x(), knoepfe_[5]->x(), knoepfe_[5]->x() + 2 * kKnopf};
  QAction* titel[] = {passiven_->menuAction(), aufwand_, ertrag_, zurueck_};
  for (std::size_t i = 0; i < 4; ++i) {
    const QString text = Q(bild.menueTitel[i + 1]);
    // The text starts half a margin inside its item, hence rand / 2. Blanks round up: 25 pixels
    // missing with a 4-pixel blank gives (25 + 3) / 4 = 7 blanks. A title already past its target
    // gets none.
    const int fehlt = ziele[i] - (x + rand / 2);
    const QString eingerueckt = QString(std::max(0, (fehlt + leer - 1) / leer), ' ') + text;
    titel[i]->setText(eingerueckt);
    // x moves on by the padded title, its margin and the item spacing, to where the next title
    // begins.
    x += breite(eingerueckt) + rand + style()->pixelMetric(QStyle::PM_MenuBarItemSpacing, nullptr, menues_);
  }
}

bool Kontenliste_Form::eventFilter(QObject* objekt, QEvent* ereignis) {
  // An open menu and the menu bar in its keyboard mode take their own letters.
  const bool imMenue = qobject_cast<QMenu*>(objekt) || qobject_cast<QMenuBar*>(objekt);
  if (ereignis->type() == QEvent::KeyPress && !imMenue) {
    auto* taste = static_cast<QKeyEvent*>(ereignis);
    // Esc closes through the model wherever the focus is, except inside menus.
    if (taste->key() == Qt::Key_Escape) {
      Ausfuehren([this] { modell_.Schliessen(); });
      return true;
    }
    // Enter on a list acts as a click on its current item.
    if ((taste->key() == Qt::Key_Return || taste->key() == Qt::Key_Enter) && (objekt == liste1_ || objekt == liste2_)) {
      ListeKlick(objekt == liste1_ ? 1 : 2);
      return true;
    }
    const QString text = taste->text();
    const bool ohneZusatz = !(taste->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
    // Only a single ASCII character typed without Ctrl, Alt or Meta goes to the model; Shift is
    // allowed. The key is consumed only when Taste takes it, and otherwise goes on as usual.
    if (ohneZusatz && text.size() == 1 && text[0].unicode() < 128) {
      const char zeichen = static_cast<char>(text[0].unicode());
      if (modell_.Taste(zeichen)) {
        Anwenden();
        return true;
      }
    }
  }
  return QWidget::eventFilter(objekt, ereignis);
}

void KontenlisteFormEintragen(FensterWirt& wirt, Programm& programm, Buchhaltung& buchhaltung) {
  // The factory captures programm and buchhaltung by reference, so both must outlive the
  // registration in the host.
  wirt.FensterEintragen(fensternamen::Kontenliste_Form, [&programm, &buchhaltung](QWidget* eltern) {
    return new Kontenliste_Form(programm, buchhaltung, eltern);
  });
}

}  // namespace kalvio
