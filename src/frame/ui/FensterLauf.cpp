#include "frame/ui/FensterLauf.h"

#include <QDialog>
#include <QEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <memory>

#include "frame/FensterRegister.h"

namespace kalvio {
namespace {

// Tells the host when a child window hides or closes (the posting window
// gives the menus back when it goes): after the event, and only while the
// host lives.
class VerbergenMelder : public QObject {
 public:
  VerbergenMelder(QObject* eltern, QObject* wirt, std::function<void()> verborgen)
      : QObject(eltern), wirt_(wirt), verborgen_(std::move(verborgen)) {}

 protected:
  bool eventFilter(QObject* objekt, QEvent* ereignis) override {
    const QEvent::Type art = ereignis->type();
    if ((art == QEvent::Hide || art == QEvent::Close) && verborgen_ && wirt_)
      QMetaObject::invokeMethod(wirt_, verborgen_, Qt::QueuedConnection);
    return QObject::eventFilter(objekt, ereignis);
  }

 private:
  QPointer<QObject> wirt_;
  std::function<void()> verborgen_;
};

void ModalZeigen(QWidget* fenster, const std::shared_ptr<QPointer<QDialog>>& modal) {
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
      ModalZeigen(bauen(ort.eltern), modal);
      return;
    }
    if (!*unterfenster) {
      *unterfenster = ort.flaeche->addSubWindow(bauen(nullptr));
      (*unterfenster)->installEventFilter(new VerbergenMelder(*unterfenster, ort.eltern, ort.verborgen));
    }
    (*unterfenster)->widget()->show();
    (*unterfenster)->show();
    ort.flaeche->setActiveSubWindow(*unterfenster);
  };
  eintrag.schliessen = [unterfenster, modal] {
    if (*unterfenster) (*unterfenster)->close();
    if (*modal && (*modal)->isVisible()) (*modal)->reject();
  };
  eintrag.offen = [unterfenster] { return *unterfenster && !(*unterfenster)->isHidden(); };
  fenster.Eintragen(name, std::move(eintrag));
}

}  // namespace kalvio
