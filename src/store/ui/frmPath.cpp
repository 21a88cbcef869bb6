/*
 * Builds the backup target dialog as a view over FrmPathModell. The user types a path or clicks a
 * directory in a tree backed by QFileSystemModel, and each action goes to the model. Anwenden
 * writes the model's path back into txtPath, selects it when asked, and rejects the dialog when
 * the model is done. The last target is a string shared across openings by FrmPathEintragen and
 * passed by reference into the model. The constructor loads the model with the home directory,
 * sets every caption once from its picture, and opens the tree at its path before the first
 * Anwenden.
 */
#include "store/ui/frmPath.h"

#include <QDir>
#include <QFileSystemModel>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTreeView>

#include "frame/Fensternamen.h"
#include "frame/ui/FensterWirt.h"
#include "frame/ui/HilfeTastenFilter.h"
#include "frame/ui/QtText.h"

namespace kalvio {
namespace {

QLabel* Beschriftung(QWidget* eltern, const char* name) {
  auto* label = new QLabel(eltern);
  label->setObjectName(name);
  return label;
}

}  // namespace

frmPath::frmPath(Programm& programm, Buchhaltung& buchhaltung, std::string& letztesZiel, QWidget* eltern,
                 SicherungsOptionen optionen)
    : QDialog(eltern), modell_(programm, buchhaltung, letztesZiel, std::move(optionen)) {
  setObjectName("frmPath");
  setWindowFlag(Qt::MSWindowsFixedSizeDialogHint);
  auto* lblPrompt = Beschriftung(this, "lblPrompt");
  lblPrompt->setWordWrap(true);
  auto* lblPath = Beschriftung(this, "lblPath");
  auto* lblDirs = Beschriftung(this, "lblDirs");
  txtPath_ = new QLineEdit(this);
  txtPath_->setObjectName("txtPath");
  // The field takes no more characters than MaxSicherungsPfad.
  txtPath_->setMaxLength(static_cast<int>(MaxSicherungsPfad));
  lblPath->setBuddy(txtPath_);

  verzeichnisse_ = new QFileSystemModel(this);
  // The tree lists directories and drives only, without the "." and ".." entries.
  verzeichnisse_->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot | QDir::Drives);
  verzeichnisse_->setReadOnly(true);
  verzeichnisse_->setRootPath(QDir::rootPath());
  dirDirs_ = new QTreeView(this);
  dirDirs_->setObjectName("dirDirs");
  dirDirs_->setModel(verzeichnisse_);
  dirDirs_->setHeaderHidden(true);
  dirDirs_->setSortingEnabled(true);
  dirDirs_->sortByColumn(0, Qt::AscendingOrder);
  // Only the name column stays visible.
  for (int spalte = 1; spalte < verzeichnisse_->columnCount(); ++spalte) dirDirs_->hideColumn(spalte);
  lblDirs->setBuddy(dirDirs_);

  auto* cmdOK = new QPushButton(this);
  cmdOK->setObjectName("cmdOK");
  cmdOK->setDefault(true);
  auto* cmdCancel = new QPushButton(this);
  cmdCancel->setObjectName("cmdCancel");
  cmdCancel->setAutoDefault(false);

  auto* knoepfe = new QHBoxLayout;
  knoepfe->addStretch();
  knoepfe->addWidget(cmdOK);
  knoepfe->addWidget(cmdCancel);
  auto* layout = new QGridLayout(this);
  layout->addWidget(lblPrompt, 0, 0, 1, 2);
  layout->addWidget(lblPath, 1, 0);
  layout->addWidget(txtPath_, 1, 1);
  layout->addWidget(lblDirs, 2, 0, Qt::AlignTop);
  layout->addWidget(dirDirs_, 2, 1);
  layout->addLayout(knoepfe, 3, 0, 1, 2);
  layout->setRowStretch(2, 1);
  layout->setColumnStretch(1, 1);
  setFixedSize(520, 420);

  // textEdited fires only for the user's typing, so setText in Anwenden does not feed back to the
  // model. This path does not call Anwenden, so text being typed is not rewritten mid-edit.
  connect(txtPath_, &QLineEdit::textEdited, this,
          [this](const QString& text) { modell_.PfadGeaendert(text.toStdString()); });
  connect(dirDirs_, &QTreeView::clicked, this, [this](const QModelIndex& index) {
    // The model gets the full path of the clicked directory.
    Ausfuehren([&] { modell_.VerzeichnisGewaehlt(verzeichnisse_->filePath(index).toStdString()); });
  });
  connect(cmdOK, &QPushButton::clicked, this, [this] { Ausfuehren([this] { modell_.Ok(); }); });
  connect(cmdCancel, &QPushButton::clicked, this, [this] { Ausfuehren([this] { modell_.Abbrechen(); }); });
  HilfeTastenFilter::Installieren(this, programm, HilfeKontextDatensicherung);

  modell_.Laden(QDir::homePath().toStdString());
  const FrmPathBild& bild = modell_.Bild();
  setWindowTitle(Q(bild.caption));
  lblPrompt->setText(Q(bild.lblPrompt));
  lblPath->setText(Q(bild.lblPath));
  lblDirs->setText(Q(bild.lblDirs));
  cmdOK->setText(Q(bild.cmdOK));
  cmdCancel->setText(Q(bild.cmdCancel));
  // The tree opens at the model's starting path before the first Anwenden.
  BaumZeigen(Q(bild.txtPath));
  Anwenden();
}

void frmPath::BaumZeigen(const QString& pfad) {
  const QModelIndex index = verzeichnisse_->index(pfad);
  // A path the file system model does not know leaves the tree as it is.
  if (!index.isValid()) return;
  dirDirs_->setCurrentIndex(index);
  dirDirs_->expand(index);
  dirDirs_->scrollTo(index);
}

void frmPath::Ausfuehren(const std::function<void()>& aktion) {
  aktion();
  Anwenden();
}

void frmPath::Anwenden() {
  const FrmPathBild& bild = modell_.Bild();
  // The text is set only when it differs, which keeps the cursor while the user edits.
  if (txtPath_->text() != Q(bild.txtPath)) txtPath_->setText(Q(bild.txtPath));
  if (bild.pfadMarkieren) {
    txtPath_->setFocus();
    txtPath_->selectAll();
  }
  // Esc, the close button and the model's end all come here: reject() ends
  // a dialog that runs on its own as well as one shown in a test.
  if (bild.schliessen && isVisible()) reject();
}

void frmPath::showEvent(QShowEvent* ereignis) {
  QDialog::showEvent(ereignis);
  // The dialog is centred on the primary screen at the first show only.
  if (zentriert_) return;
  zentriert_ = true;
  if (const QScreen* schirm = QGuiApplication::primaryScreen()) {
    move(schirm->availableGeometry().center() - rect().center());
  }
  // Anwenden runs again here because, in the constructor, a close asked for before showing was
  // skipped while the dialog was not visible.
  Anwenden();
}

void FrmPathEintragen(FensterWirt& wirt, Programm& programm, Buchhaltung& offene) {
  // The string is owned by the factory through shared_ptr, so every new dialog writes the same
  // target and the last one survives between openings.
  auto letztesZiel = std::make_shared<std::string>();
  wirt.FensterEintragen(fensternamen::frmPath, [&programm, &offene, letztesZiel](QWidget* eltern) {
    return new frmPath(programm, offene, *letztesZiel, eltern);
  });
}

}  // namespace kalvio
