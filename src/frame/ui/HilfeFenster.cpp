/*
 * Shows the help pages shipped in the program's resources in a text browser. Zeigen remembers the
 * help file and relabels the window. It then asks Seite for the page, and when the context has
 * none it falls back to the contents page with a note. Ordner turns the help file into a resource
 * folder, and Seite adds the page name and checks that the page exists. The contents button
 * reloads page 0 of the remembered file. Back and Forward follow the browser's history and are
 * enabled only while it has entries in that direction.
 */
#include "frame/ui/HilfeFenster.h"

#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QShortcut>
#include <QTextBrowser>
#include <QToolButton>
#include <QVBoxLayout>

#include "frame/Programm.h"
#include "frame/Textnummern.h"

namespace kalvio {
namespace {

// The folder is the file's name without path and last suffix, lower-cased: "KALHENG.HLP" gives
// ":/help/kalheng/". A name with no stem uses the fixed folder instead.
QString Ordner(const QString& datei) {
  const QString stamm = QFileInfo(datei).completeBaseName().toLower();
  return QStringLiteral(":/help/") + (stamm.isEmpty() ? QStringLiteral("kalhger") : stamm) + '/';
}

}  // namespace

// Qt::Window makes it a top-level window even when it has a parent.
HilfeFenster::HilfeFenster(const Texte* texte, QWidget* eltern) : QWidget(eltern, Qt::Window), texte_(texte) {
  setObjectName("HilfeFenster");
  browser_ = new QTextBrowser(this);
  browser_->setObjectName("Browser");
  browser_->setOpenExternalLinks(false);
  hinweis_ = new QLabel(this);
  hinweis_->setObjectName("Hinweis");
  hinweis_->setWordWrap(true);
  // The note appears only while the shown page is a fallback for a missing context.
  hinweis_->hide();
  inhalt_ = new QToolButton(this);
  inhalt_->setObjectName("Inhalt");
  zurueck_ = new QToolButton(this);
  zurueck_->setObjectName("Zurueck");
  vorwaerts_ = new QToolButton(this);
  vorwaerts_->setObjectName("Vorwaerts");
  for (auto* knopf : {inhalt_, zurueck_, vorwaerts_}) knopf->setToolButtonStyle(Qt::ToolButtonTextOnly);

  auto* leiste = new QHBoxLayout;
  leiste->addWidget(inhalt_);
  leiste->addWidget(zurueck_);
  leiste->addWidget(vorwaerts_);
  leiste->addStretch();
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(leiste);
  layout->addWidget(hinweis_);
  layout->addWidget(browser_, 1);

  // Always page 0 of the file last passed to Zeigen, so the file stays the same whatever page the
  // history is on.
  connect(inhalt_, &QToolButton::clicked, this, [this] { Zeigen(datei_, 0); });
  connect(zurueck_, &QToolButton::clicked, browser_, &QTextBrowser::backward);
  connect(vorwaerts_, &QToolButton::clicked, browser_, &QTextBrowser::forward);
  connect(browser_, &QTextBrowser::backwardAvailable, zurueck_, &QToolButton::setEnabled);
  connect(browser_, &QTextBrowser::forwardAvailable, vorwaerts_, &QToolButton::setEnabled);
  // No history exists before the first page, and the browser signals only on change, so both
  // buttons start disabled.
  zurueck_->setEnabled(false);
  vorwaerts_->setEnabled(false);
  // Esc closes it, as it closes every other window of the program.
  auto* esc = new QShortcut(QKeySequence(Qt::Key_Escape), this);
  connect(esc, &QShortcut::activated, this, &QWidget::close);
  resize(720, 640);
}

// Context 0 is "index.html", any other the number itself: "KALHENG.HLP" with 12 checks
// ":/help/kalheng/12.html" and returns "qrc:/help/kalheng/12.html".
QUrl HilfeFenster::Seite(const QString& datei, int kontext) {
  const QString pfad = Ordner(datei) + (kontext == 0 ? QStringLiteral("index") : QString::number(kontext)) + ".html";
  return QFile::exists(pfad) ? QUrl("qrc" + pfad) : QUrl();
}

void HilfeFenster::Zeigen(const QString& datei, int kontext) {
  datei_ = datei;
  TexteSetzen();
  QUrl seite = Seite(datei, kontext);
  // For a missing page, the note is the loaded text followed by the context number; without texts
  // it is the number alone.
  if (seite.isEmpty()) {
    seite = Seite(datei, 0);
    hinweis_->setText(QString::fromStdString(texte_ ? texte_->LadeText(TextKeineSeite) : std::string()) +
                      QString::number(kontext));
    hinweis_->show();
  } else {
    hinweis_->hide();
  }
  browser_->setSource(seite);
  // Raising and activating also brings forward a help window that was already open behind others.
  show();
  raise();
  activateWindow();
}

QUrl HilfeFenster::AktuelleSeite() const { return browser_->source(); }

// A hidden note counts as none, so text left from an earlier fallback is not reported.
QString HilfeFenster::Hinweis() const { return hinweis_->isHidden() ? QString() : hinweis_->text(); }

// Called on every Zeigen, so a language change shows in the captions the next time help opens.
void HilfeFenster::TexteSetzen() {
  if (!texte_) return;
  auto text = [this](TextId id) { return QString::fromStdString(texte_->LadeText(id)); };
  setWindowTitle("Kalvio - " + text(TextHilfe));
  inhalt_->setText(text(TextInhalt));
  zurueck_->setText(text(TextZurueck));
  vorwaerts_->setText(text(TextVorwaerts));
}

}  // namespace kalvio
