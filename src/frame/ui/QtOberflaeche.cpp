/*
 * Implements the program's user-interface calls with Qt: message boxes, text input, file dialogs,
 * wait and note windows, the wait cursor, help and the calculator. Dialogs take the currently
 * active window as parent. The wait, note and help windows are made on first use, reused
 * afterwards and deleted in the destructor. ProgrammSetzen supplies the Programm and its texts.
 * Until then, button labels stay Qt's own and the calculator calls do nothing.
 */
#include "frame/ui/QtOberflaeche.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>
#include <QStringList>

#include "frame/Fensternamen.h"
#include "frame/Programm.h"
#include "frame/Textnummern.h"
#include "frame/ui/HilfeFenster.h"
#include "frame/ui/QtText.h"

namespace kalvio {
namespace {

// "Text files (*.txt)|*.txt|All files|*.*" -> "Text files (*.txt);;All files (*.*)"
QString QtFilter(const std::string& filter) {
  // "Bilder|*.bmp;*.gif" becomes "Bilder (*.bmp *.gif)". A label already holding "(" is kept as it
  // is.
  const QStringList teile = Q(filter).split('|');
  QStringList ergebnis;
  // Only whole label and pattern pairs count, so a trailing odd piece is dropped.
  for (int i = 0; i + 1 < teile.size(); i += 2) {
    const QString muster = QString(teile[i + 1]).replace(';', ' ');
    ergebnis << (teile[i].contains('(') ? teile[i] : teile[i] + " (" + muster + ")");
  }
  return ergebnis.join(";;");
}

QFileDialog* DateiDialogBauen(const DateiDialog& dialog, QFileDialog::AcceptMode modus) {
  auto* fenster =
      new QFileDialog(QApplication::activeWindow(), Q(dialog.titel), Q(dialog.verzeichnis), QtFilter(dialog.filter));
  fenster->setAcceptMode(modus);
  fenster->setDefaultSuffix(Q(dialog.standardEndung));
  if (!dialog.vorgabeName.empty()) fenster->selectFile(Q(dialog.vorgabeName));
  if (!dialog.ueberschreibenFragen) fenster->setOption(QFileDialog::DontConfirmOverwrite);
  // Opening accepts only an existing file; saving accepts any name.
  fenster->setFileMode(modus == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
  return fenster;
}

std::optional<std::string> DateiDialogZeigen(QFileDialog* fenster) {
  std::optional<std::string> ergebnis;
  // Only the first selected file counts. The dialog is deleted in every case, so callers must not
  // keep it.
  if (fenster->exec() == QDialog::Accepted && !fenster->selectedFiles().isEmpty()) {
    ergebnis = fenster->selectedFiles().constFirst().toStdString();
  }
  delete fenster;
  return ergebnis;
}

}  // namespace

QtOberflaeche::QtOberflaeche() = default;

QtOberflaeche::~QtOberflaeche() {
  // The three windows made on first use are released here.
  delete hilfe_;
  delete warten_;
  delete hinweis_;
}

Antwort QtOberflaeche::Melden(const Meldung& meldung) {
  QMessageBox box(QApplication::activeWindow());
  box.setWindowTitle(Q(meldung.titel));
  box.setText(Q(meldung.text));
  switch (meldung.symbol) {
    case Symbol::Keins: box.setIcon(QMessageBox::NoIcon); break;
    case Symbol::Information: box.setIcon(QMessageBox::Information); break;
    case Symbol::Warnung: box.setIcon(QMessageBox::Warning); break;
    case Symbol::Frage: box.setIcon(QMessageBox::Question); break;
    case Symbol::Kritisch: box.setIcon(QMessageBox::Critical); break;
  }
  switch (meldung.knoepfe) {
    case Knoepfe::Ok: box.setStandardButtons(QMessageBox::Ok); break;
    case Knoepfe::OkAbbrechen: box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel); break;
    case Knoepfe::JaNein: box.setStandardButtons(QMessageBox::Yes | QMessageBox::No); break;
    case Knoepfe::JaNeinAbbrechen:
      box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
      break;
  }
  // Yes, No and Cancel get the program's labels when texts are set. button() gives null for
  // buttons not in the box, so only those present are relabelled. Ok keeps Qt's label.
  if (texte_) {
    const std::pair<QMessageBox::StandardButton, TextId> beschriftungen[] = {
        {QMessageBox::Yes, TextJa}, {QMessageBox::No, TextNein}, {QMessageBox::Cancel, TextKnopfAbbrechen}};
    for (const auto& [knopf, text] : beschriftungen) {
      if (QAbstractButton* b = box.button(knopf)) b->setText(Q(texte_->LadeText(text)));
    }
  }
  // Any other result, Cancel among them, counts as Abbrechen.
  switch (box.exec()) {
    case QMessageBox::Ok: return Antwort::Ok;
    case QMessageBox::Yes: return Antwort::Ja;
    case QMessageBox::No: return Antwort::Nein;
    default: return Antwort::Abbrechen;
  }
}

std::optional<std::string> QtOberflaeche::Eingabe(const std::string& aufforderung, const std::string& titel,
                                                  const std::string& vorgabe) {
  bool ok = false;
  const QString text = QInputDialog::getText(QApplication::activeWindow(), Q(titel), Q(aufforderung), QLineEdit::Normal,
                                             Q(vorgabe), &ok);
  // Cancelling gives no value, while accepting an empty field gives an empty string, so callers
  // can tell them apart.
  if (!ok) return std::nullopt;
  return text.toStdString();
}

std::optional<std::string> QtOberflaeche::DateiOeffnen(const DateiDialog& dialog) {
  return DateiDialogZeigen(DateiDialogBauen(dialog, QFileDialog::AcceptOpen));
}

std::optional<std::string> QtOberflaeche::DateiSpeichern(const DateiDialog& dialog) {
  return DateiDialogZeigen(DateiDialogBauen(dialog, QFileDialog::AcceptSave));
}

void QtOberflaeche::WarteFensterZeigen(const std::string& titel) {
  // The parent is whichever window was active at the first call and stays so for later calls.
  if (!warten_) warten_ = new Indicator_Form(QApplication::activeWindow());
  warten_->Zeigen(Q(titel));
  // Lets the window paint before the caller goes on with its long work.
  QApplication::processEvents();
}

void QtOberflaeche::Fortschritt(int prozent) {
  // Nothing happens before the wait window was first shown.
  if (!warten_) return;
  warten_->Fortschritt(prozent);
  QApplication::processEvents();
}

void QtOberflaeche::WarteFensterSchliessen() {
  // Hidden, not deleted, so the next wait reuses it.
  if (warten_) warten_->hide();
}

void QtOberflaeche::HinweisZeigen(const std::string& text) {
  if (!hinweis_) hinweis_ = new Message(QApplication::activeWindow());
  hinweis_->Zeigen(Q(text));
  QApplication::processEvents();
}

void QtOberflaeche::HinweisSchliessen() {
  if (hinweis_) hinweis_->hide();
}

// Each on pushes one wait cursor. Each off pops one only while the count is positive, so surplus
// offs leave cursors set elsewhere alone. On, on, off leaves one wait cursor showing.
void QtOberflaeche::Sanduhr(bool an) {
  if (an) {
    ++sanduhren_;
    QApplication::setOverrideCursor(Qt::WaitCursor);
  } else if (sanduhren_ > 0) {
    --sanduhren_;
    QApplication::restoreOverrideCursor();
  }
}

void QtOberflaeche::HilfeZeigen(const std::string& datei, int kontext) {
  // The help window has no parent and gets the texts set at its first call.
  if (!hilfe_) hilfe_ = new HilfeFenster(texte_);
  hilfe_->Zeigen(Q(datei), kontext);
}

void QtOberflaeche::ProgrammSetzen(Programm* programm) {
  programm_ = programm;
  texte_ = programm ? &programm->Sprache() : nullptr;
}

// Active only once a Programm is set and its calculator window is registered as open.
bool QtOberflaeche::RechnerAktiv() const { return programm_ && programm_->Fenster().Offen(fensternamen::Calculator); }

void QtOberflaeche::RechnerZeigen() {
  if (!programm_) return;
  // texte_ is set whenever programm_ is, so the text lookup has its texts here.
  programm_->FensterZeigen({fensternamen::Calculator, true}, texte_->LadeText(TextRechner));
}

}  // namespace kalvio
