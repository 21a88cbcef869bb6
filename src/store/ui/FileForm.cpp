/*
 * Shows the list of accountings as a Qt widget over FileFormModell. Every user action runs a model
 * call through Ausfuehren, and Anwenden then copies the model's picture into the widgets: texts,
 * list, selection, the enabled state of Laden, and whether to close. The widget may stand in an
 * MDI sub-window or on its own, and Rahmen picks the one to hide, show, close and size. The
 * model's hide callback hides that frame, and Anwenden shows it again unless the model asked to
 * close. The first show sizes the frame to the screen and workspace.
 */
#include "store/ui/FileForm.h"

#include <QGridLayout>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>

#include "frame/ui/FensterWirt.h"
#include "frame/ui/HilfeTastenFilter.h"
#include "frame/ui/QtText.h"
#include "frame/ui/Twips.h"

namespace kalvio {
namespace {

// The design in twips: the window as high as the screen less 2000, the list
// ending 500 above its bottom edge.
constexpr int kFreiUeberUntenTwips = 2000;
// Bottom margin under the list, turned into pixels by PixelHoehe in the layout.
constexpr int kRandUntenTwips = 500;
// Width in pixels, not twips: Einpassen passes it straight to resize.
constexpr int kBreite = 420;

QPushButton* Knopf(QWidget* eltern, const char* name) {
  auto* knopf = new QPushButton(eltern);
  knopf->setObjectName(name);
  // With no auto-default button, Enter is left to the event filter, which hands it to the model.
  knopf->setAutoDefault(false);
  return knopf;
}

}  // namespace

FileForm::FileForm(Programm& programm, Sitzung& sitzung, QWidget* eltern)
    : QWidget(eltern), modell_(programm, sitzung, [this] { Rahmen()->hide(); }) {
  setObjectName("FileForm");
  fileList_ = new QListWidget(this);
  fileList_->setObjectName("FileList");
  laden_ = Knopf(this, "Laden_Button");
  neueBuch_ = Knopf(this, "NeueBuch_Button");
  abbrechen_ = Knopf(this, "Abbrechen");
  mandanten_ = Knopf(this, "Mandanten");

  auto* knoepfe = new QVBoxLayout;
  for (QPushButton* knopf : {laden_, neueBuch_, mandanten_}) knoepfe->addWidget(knopf);
  knoepfe->addStretch();
  knoepfe->addWidget(abbrechen_);
  auto* layout = new QGridLayout(this);
  layout->setContentsMargins(12, 12, 12, PixelHoehe(this, kRandUntenTwips));
  layout->addWidget(fileList_, 0, 0);
  layout->addLayout(knoepfe, 0, 1);
  layout->setColumnStretch(0, 1);

  connect(fileList_, &QListWidget::itemPressed, this,
          [this](QListWidgetItem* eintrag) { Ausfuehren([&] { modell_.FileListKlick(fileList_->row(eintrag)); }); });
  connect(fileList_, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* eintrag) {
    Ausfuehren([&] {
      modell_.FileListKlick(fileList_->row(eintrag));
      modell_.LadenButton();
    });
  });
  connect(laden_, &QPushButton::clicked, this, [this] { Ausfuehren([this] { modell_.LadenButton(); }); });
  connect(neueBuch_, &QPushButton::clicked, this, [this] { Ausfuehren([this] { modell_.NeueBuchButton(); }); });
  connect(abbrechen_, &QPushButton::clicked, this, [this] { Ausfuehren([this] { modell_.Abbrechen(); }); });
  connect(mandanten_, &QPushButton::clicked, this, [this] { Ausfuehren([this] { modell_.Mandanten(); }); });

  // The window sees Enter and Esc before its controls.
  installEventFilter(this);
  // Only children that exist at this point get the filter.
  for (QWidget* kind : findChildren<QWidget*>()) kind->installEventFilter(this);
  HilfeTastenFilter::Installieren(this, programm, HilfeKontextDateiliste);

  // Laden runs before the first Anwenden, so the window first shows the filled list.
  modell_.Laden();
  Anwenden();
}

QWidget* FileForm::Rahmen() {
  auto* unterfenster = qobject_cast<QMdiSubWindow*>(parentWidget());
  return unterfenster ? static_cast<QWidget*>(unterfenster) : this;
}

void FileForm::Ausfuehren(const std::function<void()>& aktion) {
  aktion();
  Anwenden();
}

void FileForm::Anwenden() {
  const FileFormBild& bild = modell_.Bild();
  setWindowTitle(Q(bild.caption));
  laden_->setText(Q(bild.ladenText));
  neueBuch_->setText(Q(bild.neueBuchText));
  abbrechen_->setText(Q(bild.abbrechenText));
  mandanten_->setText(Q(bild.mandantenText));
  QStringList eintraege;
  for (const std::string& eintrag : bild.fileList) eintraege << Q(eintrag);
  QStringList angezeigt;
  for (int i = 0; i < fileList_->count(); ++i) angezeigt << fileList_->item(i)->text();
  // The list is rebuilt only when its texts differ, which keeps its scroll position when nothing
  // changed.
  if (angezeigt != eintraege) {
    fileList_->clear();
    fileList_->addItems(eintraege);
  }
  // A row outside the list leaves no current row.
  fileList_->setCurrentRow(bild.fileListIndex);
  laden_->setEnabled(bild.ladenAktiv);
  if (bild.schliessen) {
    Rahmen()->close();
  } else if (Rahmen()->isHidden()) {
    // An opening that failed after the window went out of the way.
    Rahmen()->show();
  }
}

void FileForm::showEvent(QShowEvent* ereignis) {
  QWidget::showEvent(ereignis);
  StatusLeeren();
  // angeschlossen_ makes the activation signal connect only once, however often the window is
  // shown.
  if (auto* unterfenster = qobject_cast<QMdiSubWindow*>(parentWidget()); unterfenster && !angeschlossen_) {
    angeschlossen_ = true;
    if (QMdiArea* flaeche = unterfenster->mdiArea()) {
      connect(flaeche, &QMdiArea::subWindowActivated, this, [this, unterfenster](QMdiSubWindow* aktiv) {
        if (aktiv == unterfenster) StatusLeeren();
      });
    }
  }
  // Sized once it stands in the workspace: the sub-window takes its first
  // size from the contents when it is shown.
  if (!eingepasst_) QTimer::singleShot(0, this, &FileForm::Einpassen);
  eingepasst_ = true;
}

void FileForm::Einpassen() {
  QWidget* rahmen = Rahmen();
  QRect flaeche;
  if (const QScreen* schirm = QGuiApplication::primaryScreen()) flaeche = schirm->availableGeometry();
  // Example: with a 1000-pixel-high screen and 2000 twips taken as 133 pixels, the height is 867.
  int hoehe = flaeche.height() - PixelHoehe(this, kFreiUeberUntenTwips);
  if (auto* unterfenster = qobject_cast<QMdiSubWindow*>(parentWidget()); unterfenster && unterfenster->mdiArea()) {
    flaeche = unterfenster->mdiArea()->viewport()->rect();
    // Inside a workspace the viewport caps the height and becomes the area the window is centred
    // in.
    hoehe = std::min(hoehe, flaeche.height());
  }
  // The frame is never made smaller than its minimum size hint.
  hoehe = std::max(hoehe, rahmen->minimumSizeHint().height());
  rahmen->resize(kBreite, hoehe);
  // Only a sub-window or a top-level widget is moved. Example: a 1200-pixel-wide viewport puts the
  // 420-pixel frame at left 390.
  if (rahmen != this || !parentWidget()) {
    rahmen->move(flaeche.left() + std::max(0, (flaeche.width() - kBreite) / 2),
                 flaeche.top() + std::max(0, (flaeche.height() - hoehe) / 2));
  }
}

void FileForm::StatusLeeren() {
  // After the event: the main window fills its status line when it is
  // activated, which may be what showed this window.
  QTimer::singleShot(0, this, [this] {
    // Runs after the current event, so the status line is cleared after the main window has filled
    // it on activation.
    if (FensterWirt* wirt = WirtVon(this)) wirt->StatusLeeren();
  });
}

bool FileForm::eventFilter(QObject* objekt, QEvent* ereignis) {
  if (ereignis->type() == QEvent::KeyPress) {
    const int taste = static_cast<QKeyEvent*>(ereignis)->key();
    // Enter and Esc are consumed for the window and every filtered child, so no list or button
    // handles them itself.
    if (taste == Qt::Key_Return || taste == Qt::Key_Enter) {
      Ausfuehren([this] { modell_.Enter(); });
      return true;
    }
    if (taste == Qt::Key_Escape) {
      Ausfuehren([this] { modell_.Esc(); });
      return true;
    }
  }
  return QWidget::eventFilter(objekt, ereignis);
}

}  // namespace kalvio
