#include "frame/ui/FensterLauf.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QVariant>
#include <memory>

#include "frame/FensterRegister.h"

namespace kalvio {
namespace {

// The workspace's property naming the child window shown last.
constexpr const char* kZuletztGezeigt = "kalvioZuletztGezeigt";

// The field a window wants the keys in: the one it last gave the focus
// (its model's choice), else the first that takes keys.
QWidget* Fokusziel(QWidget* fenster) {
  QWidget* ziel = fenster->focusWidget();
  if (ziel && fenster->isAncestorOf(ziel) && ziel->isVisible() && ziel->isEnabled()) return ziel;
  for (QWidget* w = fenster->nextInFocusChain(); w && w != fenster; w = w->nextInFocusChain()) {
    if (fenster->isAncestorOf(w) && w->isVisible() && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus)) return w;
  }
  return nullptr;
}

// Once the window stands and is active, the keys go to its field, unless
// the focus already is inside it.
void FokusSetzen(QWidget* fenster) {
  if (!fenster || !fenster->isVisible() || !fenster->isActiveWindow()) return;
  // A child window only while it is the workspace's active one.
  if (auto* rahmen = qobject_cast<QMdiSubWindow*>(fenster);
      rahmen && rahmen->mdiArea() && rahmen->mdiArea()->activeSubWindow() != rahmen)
    return;
  QWidget* fokus = QApplication::focusWidget();
  if (fokus && fenster->isAncestorOf(fokus) && fokus->isVisible()) return;
  if (QWidget* ziel = Fokusziel(fenster)) ziel->setFocus(Qt::ActiveWindowFocusReason);
}

// After a window went: the child window active last gets the activation
// and the keys, or the host itself, so that its menus answer Alt at once.
void UntenAktivieren(QWidget* wirt, QMdiArea* flaeche) {
  if (!wirt || !wirt->isVisible() || QApplication::activeModalWidget()) return;
  // Another program or a window of its own (the help) keeps what it has.
  if (QApplication::activeWindow() && !wirt->isActiveWindow()) return;
  QMdiSubWindow* oben = flaeche ? flaeche->activeSubWindow() : nullptr;
  if (oben && !oben->isVisible()) {
    oben = nullptr;
    for (QMdiSubWindow* kind : flaeche->subWindowList(QMdiArea::ActivationHistoryOrder))
      if (kind->isVisible()) oben = kind;
  }
  wirt->activateWindow();
  if (oben) {
    flaeche->setActiveSubWindow(oben);
    FokusSetzen(oben);
    return;
  }
  QWidget* fokus = QApplication::focusWidget();
  if (!fokus || !fokus->isVisible() || fokus->window() != wirt) wirt->setFocus(Qt::OtherFocusReason);
}

// Watches a window of the kit: when it shows or becomes active its field
// gets the focus; when it hides or closes the window below takes over and
// the host hears of it. All after the event, and only while the host lives.
class FensterWaechter : public QObject {
 public:
  FensterWaechter(QWidget* fenster, QWidget* wirt, QMdiArea* flaeche, std::function<void()> verborgen)
      : QObject(fenster), fenster_(fenster), wirt_(wirt), flaeche_(flaeche), verborgen_(std::move(verborgen)) {}

 protected:
  bool eventFilter(QObject* objekt, QEvent* ereignis) override {
    const QEvent::Type art = ereignis->type();
    if (art == QEvent::Show || art == QEvent::WindowActivate) {
      QMetaObject::invokeMethod(
          this, [this] { FokusSetzen(fenster_); }, Qt::QueuedConnection);
    } else if ((art == QEvent::Hide || art == QEvent::Close) && wirt_) {
      // Queued on the host: a closing window is deleted before the call.
      QMetaObject::invokeMethod(
          wirt_,
          [wirt = wirt_, flaeche = flaeche_, verborgen = verborgen_] {
            UntenAktivieren(wirt, flaeche);
            if (verborgen) verborgen();
          },
          Qt::QueuedConnection);
    }
    return QObject::eventFilter(objekt, ereignis);
  }

 private:
  QWidget* fenster_;
  QPointer<QWidget> wirt_;
  QPointer<QMdiArea> flaeche_;
  std::function<void()> verborgen_;
};

void Bewachen(QWidget* fenster, const FensterOrt& ort, std::function<void()> verborgen) {
  fenster->installEventFilter(new FensterWaechter(fenster, ort.eltern, ort.flaeche, std::move(verborgen)));
}

void ModalZeigen(QWidget* fenster, const FensterOrt& ort, const std::shared_ptr<QPointer<QDialog>>& modal) {
  Bewachen(fenster, ort, {});
  if (QPointer<QDialog> dialog = qobject_cast<QDialog*>(fenster)) {
    *modal = dialog;
    dialog->exec();
    delete dialog.data();
    return;
  }
  fenster->setAttribute(Qt::WA_DeleteOnClose);
  fenster->setWindowFlag(Qt::Window);
  fenster->setWindowModality(Qt::ApplicationModal);
  fenster->show();
}

}  // namespace

FensterWirt* WirtVon(QWidget* fenster) { return fenster ? dynamic_cast<FensterWirt*>(fenster->window()) : nullptr; }

void FensterLaufEintragen(FensterRegister& fenster, const std::string& name, FensterBauer bauen, FensterOrt ort) {
  auto unterfenster = std::make_shared<QPointer<QMdiSubWindow>>();
  // The modal dialog while it shows, so that another window can close it
  // (the export window closes the journal it was opened from).
  auto modal = std::make_shared<QPointer<QDialog>>();
  FensterRegister::Eintrag eintrag;
  eintrag.zeigen = [bauen = std::move(bauen), ort = std::move(ort), unterfenster, modal](const FensterAufruf& aufruf) {
    if (aufruf.modal) {
      ModalZeigen(bauen(ort.eltern), ort, modal);
      return;
    }
    // Closed and only waiting to be deleted (asked for again before the
    // events ran): gone at once, so that the new window is the only one.
    if (*unterfenster && !ort.flaeche->subWindowList().contains(*unterfenster)) delete unterfenster->data();
    if (!*unterfenster) {
      // The frame stands in the workspace before the window is made in it:
      // a window that shows itself while it is made never becomes a
      // top-level window of its own that takes the activation away.
      auto* rahmen = new QMdiSubWindow;
      rahmen->setAttribute(Qt::WA_DeleteOnClose);
      ort.flaeche->addSubWindow(rahmen);
      rahmen->setWidget(bauen(rahmen));
      // The frame took its size while it was empty: the size of its
      // contents now, within the workspace as the workspace itself sizes
      // the windows it is given.
      QSize groesse = rahmen->sizeHint();
      if (ort.flaeche->isVisible()) groesse = groesse.boundedTo(ort.flaeche->viewport()->size());
      rahmen->resize(groesse.expandedTo(rahmen->minimumSizeHint()));
      *unterfenster = rahmen;
      Bewachen(rahmen, ort, ort.verborgen);
    }
    QMdiSubWindow* rahmen = *unterfenster;
    rahmen->widget()->show();
    rahmen->show();
    ort.flaeche->setActiveSubWindow(rahmen);
    // The workspace may hand the activation to a window shown just before
    // (the account list beside the posting window) once the events run:
    // the window asked for last stays in front.
    ort.flaeche->setProperty(kZuletztGezeigt, QVariant::fromValue<QObject*>(rahmen));
    QMetaObject::invokeMethod(
        rahmen,
        [rahmen, flaeche = QPointer<QMdiArea>(ort.flaeche)] {
          if (!flaeche || !rahmen->isVisible() || flaeche->property(kZuletztGezeigt).value<QObject*>() != rahmen)
            return;
          if (flaeche->activeSubWindow() != rahmen) flaeche->setActiveSubWindow(rahmen);
          FokusSetzen(rahmen);
        },
        Qt::QueuedConnection);
  };
  eintrag.schliessen = [unterfenster, modal] {
    if (*unterfenster) (*unterfenster)->close();
    if (*modal && (*modal)->isVisible()) (*modal)->reject();
  };
  eintrag.offen = [unterfenster] { return *unterfenster && !(*unterfenster)->isHidden(); };
  fenster.Eintragen(name, std::move(eintrag));
}

}  // namespace kalvio
