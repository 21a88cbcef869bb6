/*
 * Shows the start screen for a LogoModell that is loaded first, so every text and the choice of
 * pictures are read from the model's fields. The widgets only forward the check box and the two
 * buttons to the model. OK also emits Weiter, and the caller opens the main window on that signal.
 */
#include "app/ui/Logo.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QVBoxLayout>

#include "frame/ui/Bilder.h"
#include "frame/ui/QtText.h"

namespace kalvio {
namespace {

// A centred label with the start picture of kind `art`, drawn at 96 pixels and given `name` as its
// object name.
QLabel* Bild(QWidget* eltern, const char* name, StartBild art) {
  auto* label = new QLabel(eltern);
  label->setObjectName(name);
  label->setPixmap(StartBildMalen(art, 96));
  label->setAlignment(Qt::AlignCenter);
  return label;
}

}  // namespace

Logo::Logo(LogoModell& modell, QWidget* eltern) : QDialog(eltern), modell_(modell) {
  setObjectName("Logo");
  setWindowTitle("Kalvio");
  // This must come before the widgets are built, because it fills the texts and deutscheBilder
  // that are read below.
  modell_.Laden();

  auto* titel = new QLabel("Kalvio", this);
  titel->setObjectName("Titel");
  QFont schrift = titel->font();
  schrift.setPointSize(schrift.pointSize() * 3);
  schrift.setBold(true);
  titel->setFont(schrift);
  titel->setAlignment(Qt::AlignCenter);

  auto* bilder = new QHBoxLayout;
  QLabel* p4 = Bild(this, "Picture4", StartBild::Hauptbuch);
  QLabel* p5 = Bild(this, "Picture5", StartBild::Bilanz);
  QLabel* p6 = Bild(this, "Picture6", StartBild::Muenzen);
  QLabel* p7 = Bild(this, "Picture7", StartBild::Welt);
  for (auto* bild : {p4, p5, p6, p7}) bilder->addWidget(bild);
  // Only one set of pictures shows: Picture4 to Picture6 when deutscheBilder is true, and Picture7
  // alone otherwise.
  for (auto* bild : {p4, p5, p6}) bild->setVisible(modell_.deutscheBilder);
  p7->setVisible(!modell_.deutscheBilder);

  auto* version = new QLabel(Q(modell_.versionText), this);
  version->setObjectName("Label3");
  version->setAlignment(Qt::AlignCenter);

  auto* check1 = new QCheckBox(Q(modell_.nichtMehrZeigenText), this);
  check1->setObjectName("Check1");
  auto* command1 = new QPushButton("OK", this);
  command1->setObjectName("Command1");
  command1->setDefault(true);
  auto* command2 = new QPushButton(Q(modell_.informationText), this);
  command2->setObjectName("Command2");

  auto* knoepfe = new QHBoxLayout;
  knoepfe->addWidget(check1);
  knoepfe->addStretch();
  knoepfe->addWidget(command2);
  knoepfe->addWidget(command1);

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(24, 24, 24, 16);
  layout->addWidget(titel);
  layout->addSpacing(12);
  layout->addLayout(bilder);
  layout->addSpacing(12);
  layout->addWidget(version);
  layout->addSpacing(12);
  layout->addLayout(knoepfe);

  connect(check1, &QCheckBox::clicked, this, [this] { modell_.NichtMehrZeigen(); });
  connect(command2, &QPushButton::clicked, this, [this] { modell_.Informationen(); });
  connect(command1, &QPushButton::clicked, this, [this] {
    // The wait cursor covers both the model's OK step and everything the Weiter receivers do, and
    // is restored only after both return.
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    modell_.Ok();
    emit Weiter();
    QGuiApplication::restoreOverrideCursor();
  });

  // The dialog is sized to its content first, so alignedRect centres the final size in the primary
  // screen's available area. Without a primary screen, the platform places it.
  adjustSize();
  if (const QScreen* schirm = QGuiApplication::primaryScreen()) {
    setGeometry(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, size(), schirm->availableGeometry()));
  }
}

}  // namespace kalvio
