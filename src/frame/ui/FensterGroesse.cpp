#include "frame/ui/FensterGroesse.h"

#include <QApplication>
#include <QEvent>
#include <QLayout>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScreen>
#include <QSettings>
#include <QStyle>
#include <QWidget>
#include <algorithm>

#include "frame/ui/Bilder.h"

namespace kalvio {
namespace {

// The frame the window manager puts around `fenster`: known once it was
// shown, before that a title bar and borders as the style draws them.
QMargins Rahmen(const QWidget* fenster) {
  const QRect aussen = fenster->frameGeometry();
  const QRect innen = fenster->geometry();
  if (aussen != innen)
    return {innen.left() - aussen.left(), innen.top() - aussen.top(), aussen.right() - innen.right(),
            aussen.bottom() - innen.bottom()};
  const int rand = std::max(4, fenster->style()->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth, nullptr, fenster));
  return {rand, rand + fenster->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, fenster), rand, rand};
}

// The width the title needs in a title bar: the text in bold, and room for
// the icon and the buttons beside it.
int TitelBreite(const QWidget* fenster) {
  const QString titel = fenster->windowTitle();
  if (titel.isEmpty()) return 0;
  QFont schrift = QApplication::font("QMdiSubWindowTitleBar");
  schrift.setBold(true);
  const int leiste = std::max(16, fenster->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, fenster));
  return QFontMetrics(schrift).horizontalAdvance(titel) + 5 * leiste;
}

bool Einzupassen(const QWidget* w) {
  if (!w->isWindow()) return false;
  const Qt::WindowType art = w->windowType();
  return (art == Qt::Window || art == Qt::Dialog || art == Qt::Tool || art == Qt::Sheet) &&
         !(w->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen | Qt::WindowMinimized));
}

class Einpasser : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* objekt, QEvent* ereignis) override {
    if (ereignis->type() != QEvent::Show || !objekt->isWidgetType()) return QObject::eventFilter(objekt, ereignis);
    if (auto* w = static_cast<QWidget*>(objekt); Einzupassen(w)) {
      FensterEinpassen(w);
    } else if (auto* kind = qobject_cast<QMdiSubWindow*>(objekt); kind && kind->mdiArea()) {
      // A child window of the workspace: wide enough for its title, as far as the workspace reaches.
      const int breite = std::min(TitelBreite(kind), kind->mdiArea()->viewport()->width());
      if (kind->width() < breite && !kind->isMaximized()) kind->resize(breite, kind->height());
    }
    return QObject::eventFilter(objekt, ereignis);
  }
};

QString Schluessel(const QWidget* fenster, const char* wert) {
  return QStringLiteral("Fenster/%1/%2").arg(fenster->objectName(), QString::fromLatin1(wert));
}

class GroesseMerker : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* objekt, QEvent* ereignis) override {
    if ((ereignis->type() == QEvent::Hide || ereignis->type() == QEvent::Close) && objekt->isWidgetType()) {
      const auto* fenster = static_cast<const QWidget*>(objekt);
      if (!fenster->isMinimized()) {
        QSettings einstellungen;
        const bool maximiert = fenster->isMaximized();
        einstellungen.setValue(Schluessel(fenster, "Groesse"),
                               maximiert ? fenster->normalGeometry().size() : fenster->size());
        einstellungen.setValue(Schluessel(fenster, "Maximiert"), maximiert);
      }
    }
    return QObject::eventFilter(objekt, ereignis);
  }
};

}  // namespace

void FensterEinpassen(QWidget* fenster) {
  const QScreen* schirm = fenster->screen() ? fenster->screen() : QGuiApplication::primaryScreen();
  if (!schirm) return;
  const QRect frei = schirm->availableGeometry();
  const QMargins rahmen = Rahmen(fenster);
  const int breiteMax = frei.width() - rahmen.left() - rahmen.right();
  const int hoeheMax = frei.height() - rahmen.top() - rahmen.bottom();
  const int titel = std::min(TitelBreite(fenster), breiteMax);
  // A window of fixed size (its layout's) takes the title's width as its fixed width.
  if (QLayout* layout = fenster->layout();
      layout && layout->sizeConstraint() == QLayout::SetFixedSize && fenster->maximumWidth() < titel) {
    layout->setSizeConstraint(QLayout::SetNoConstraint);
    fenster->setFixedSize(titel, fenster->height());
  }
  const int breite = std::min({std::max(fenster->width(), titel), breiteMax, fenster->maximumWidth()});
  const int hoehe = std::min(fenster->height(), hoeheMax);
  if (breite != fenster->width() || hoehe != fenster->height()) fenster->resize(breite, hoehe);
  // The whole frame on the screen, title bar first (move places the frame);
  // a window nobody placed yet is the window manager's to place.
  if (!fenster->testAttribute(Qt::WA_Moved)) return;
  const QRect innen = fenster->geometry();
  const int x = std::clamp(innen.left(), frei.left() + rahmen.left(),
                           std::max(frei.left() + rahmen.left(), frei.right() + 1 - rahmen.right() - innen.width()));
  const int y = std::clamp(innen.top(), frei.top() + rahmen.top(),
                           std::max(frei.top() + rahmen.top(), frei.bottom() + 1 - rahmen.bottom() - innen.height()));
  if (x != innen.left() || y != innen.top()) fenster->move(x - rahmen.left(), y - rahmen.top());
}

void FensterEinrichten() {
  QApplication::setWindowIcon(ProgrammSymbol());
  static const QString name = QStringLiteral("FensterEinpasser");
  if (qApp->findChild<QObject*>(name, Qt::FindDirectChildrenOnly)) return;
  auto* einpasser = new Einpasser(qApp);
  einpasser->setObjectName(name);
  qApp->installEventFilter(einpasser);
}

void FensterGroesseMerken(QWidget* fenster) {
  const QSettings einstellungen;
  const QSize groesse = einstellungen.value(Schluessel(fenster, "Groesse")).toSize();
  if (groesse.isValid()) {
    // About the same centre as the size the window chose for itself.
    const QPoint mitte = fenster->geometry().center();
    fenster->resize(groesse);
    fenster->move(mitte - fenster->rect().center());
  }
  if (einstellungen.value(Schluessel(fenster, "Maximiert")).toBool())
    fenster->setWindowState(fenster->windowState() | Qt::WindowMaximized);
  fenster->installEventFilter(new GroesseMerker(fenster));
}

}  // namespace kalvio
