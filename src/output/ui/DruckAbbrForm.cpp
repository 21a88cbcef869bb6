/*
 * Runs a print job inside a modal dialog that shows only a cancel button. The model does the
 * printing and calls back through hooks to open the printer, keep events flowing and restyle the
 * window. Once the dialog is shown, Ausfuehren runs a single time. It reports an empty range, asks
 * for a PDF file name where one is needed, offers a preview, and then prints. The dialog closes
 * itself with accept or reject once fertig_ is set, and the outcome stays in ergebnis_.
 */
#include "output/ui/DruckAbbrForm.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QKeyEvent>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include "base/Meldungen.h"
#include "frame/Fensternamen.h"
#include "frame/ui/FensterGroesse.h"
#include "frame/ui/FensterWirt.h"
#include "frame/ui/QtText.h"
#include "output/Textnummern.h"
#include "output/qt/QtDrucker.h"
#include "output/qt/QtDruckerWahl.h"

namespace kalvio {
namespace {

// A printer that prints: a system printer, or a PDF file named for it.
bool DruckerDa(const QPrinter& drucker) {
  // A PDF printer can print only once it has a file name.
  if (drucker.outputFormat() == QPrinter::PdfFormat) return !drucker.outputFileName().isEmpty();
  return !QPrinterInfo::availablePrinters().isEmpty() && drucker.isValid();
}

}  // namespace

DruckAbbrForm::DruckAbbrForm(Programm& programm, Buchhaltung& buchhaltung, std::function<QPrinter*()> drucker,
                             QWidget* eltern)
    : QDialog(eltern, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      programm_(programm),
      drucker_(std::move(drucker)),
      modell_(programm, buchhaltung, [this] {
        // The hooks are built in place while the model is constructed.
        DruckHaken haken;
        haken.druckerOeffnen = [this]() -> std::shared_ptr<Drucker> {
          QPrinter* p = JobDrucker();
          // Returning null tells the model that nothing can print; it wraps the printer the dialog
          // would use right now.
          if (!p || !DruckerDa(*p)) return nullptr;
          return std::make_shared<QtDrucker>(*p);
        };
        // Processing events while printing keeps the cancel button responsive.
        haken.warten = [] { QCoreApplication::processEvents(QEventLoop::AllEvents); };
        haken.geaendert = [this] { Anwenden(); };
        return haken;
      }()) {
  setObjectName("DruckAbbrForm");
  setModal(true);
  modell_.Laden();
  auto* layout = new QVBoxLayout(this);
  abbrechen_ = new QPushButton(Q(modell_.knopf), this);
  abbrechen_->setObjectName("Abbrechen");
  // The filter turns any key on the button into a key-cancel, as eventFilter shows.
  abbrechen_->installEventFilter(this);
  layout->addWidget(abbrechen_);
  connect(abbrechen_, &QPushButton::clicked, this, [this] { modell_.AbbrechenKlick(); });
  setAutoFillBackground(true);
  Anwenden();
  // Kept in a member so the preview step can be swapped, or left empty to skip it.
  vorschau = [this](QPrinter& p) { return VorschauZeigen(p); };
}

void DruckAbbrForm::Anwenden() {
  setWindowTitle(Q(modell_.caption));
  QPalette farben = palette();
  // &H00404080& is blue-green-red: a dark red; red when cancelled by key.
  farben.setColor(QPalette::Window, modell_.rot ? QColor(Qt::red) : QColor(0x80, 0x40, 0x40));
  setPalette(farben);
}

void DruckAbbrForm::showEvent(QShowEvent* ereignis) {
  QDialog::showEvent(ereignis);
  // Showing the dialog again never starts the job a second time.
  if (gestartet_) return;
  gestartet_ = true;
  // A zero-delay timer lets the dialog appear before the job runs from the event loop.
  QTimer::singleShot(0, this, [this] { Ausfuehren(); });
}

QPrinter* DruckAbbrForm::JobDrucker() const {
  // A PDF file chosen in this dialog takes precedence over the host's printer.
  if (pdf_) return pdf_.get();
  return drucker_ ? drucker_() : nullptr;
}

bool DruckAbbrForm::PdfDateiWaehlen() {
  Oberflaeche& ui = programm_.Ui();
  DateiDialog dialog;
  dialog.titel = programm_.LadeText(TextPdfDatei);
  dialog.filter = "PDF (*.pdf *.PDF)|*.pdf *.PDF";
  dialog.verzeichnis = programm_.StartVerzeichnis().string();
  dialog.standardEndung = "pdf";
  const std::optional<std::string> datei = ui.DateiSpeichern(dialog);
  // A cancelled or empty file name means the user declined.
  if (!datei || datei->empty()) return false;
  // The new printer becomes the one JobDrucker returns from now on.
  pdf_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
  pdf_->setOutputFormat(QPrinter::PdfFormat);
  pdf_->setOutputFileName(QString::fromStdString(*datei));
  pdf_->setPageSize(QPageSize(QPageSize::A4));
  return true;
}

void DruckAbbrForm::Ausfuehren() {
  // An empty range asks for no PDF file and shows no preview: the user is told, nothing prints.
  if (modell_.LeerMelden()) {
    ergebnis_ = DruckErgebnis::Leer;
    modell_.EndeWerte();
    fertig_ = true;
    reject();
    return;
  }
  QPrinter* p = JobDrucker();
  // The PDF file as printer (chosen, or the system has no other): its name
  // first.
  const bool abgelehnt = modell_.Druckbar() && (!p || PdfDateiNoetig(*p)) && !PdfDateiWaehlen();
  // Fetched again, because choosing a file has just replaced the printer.
  p = JobDrucker();
  // The preview is offered only for a printer that can print; closing it without printing ends the
  // job the same way as declining the file.
  if (abgelehnt || (p && DruckerDa(*p) && modell_.Druckbar() && vorschau && !vorschau(*p))) {
    modell_.EndeWerte();
    fertig_ = true;
    reject();
    return;
  }
  ergebnis_ = modell_.Ausfuehren();
  fertig_ = true;
  accept();
}

bool DruckAbbrForm::VorschauZeigen(QPrinter& drucker) {
  QDialog dialog(this);
  dialog.setObjectName("DruckVorschau");
  dialog.setWindowTitle(Q(programm_.LadeText(TextDruckvorgang)));
  auto* layout = new QVBoxLayout(&dialog);
  auto* ansicht = new QPrintPreviewWidget(&drucker, &dialog);
  ansicht->setZoomMode(QPrintPreviewWidget::FitToWidth);
  layout->addWidget(ansicht);
  auto* knoepfe = new QDialogButtonBox(&dialog);
  knoepfe->addButton(Q(programm_.LadeText(TextVorschauDrucken)), QDialogButtonBox::AcceptRole);
  knoepfe->addButton(Q(programm_.LadeText(TextDruckAbbrechen)), QDialogButtonBox::RejectRole);
  layout->addWidget(knoepfe);
  connect(knoepfe, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
  connect(knoepfe, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
  // Each time the preview asks for pages, the layout is printed afresh onto the preview's printer.
  connect(ansicht, &QPrintPreviewWidget::paintRequested, &dialog, [this](QPrinter* vorschauDrucker) {
    QtDrucker d(*vorschauDrucker);
    Druckauftrag auftrag{d, programm_.Ui(), programm_.Sprache()};
    modell_.LayoutDrucken(auftrag);
    // A missing font aborts the preview document instead of finishing it.
    if (auftrag.schriftFehlt)
      d.DokumentAbbrechen();
    else
      d.DokumentEnde();
  });
  dialog.resize(900, 1000);
  FensterEinpassen(&dialog);
  return dialog.exec() == QDialog::Accepted;
}

void DruckAbbrForm::closeEvent(QCloseEvent* ereignis) {
  // No close box: the window closes itself when the job is done.
  if (!fertig_) ereignis->ignore();
}

void DruckAbbrForm::keyPressEvent(QKeyEvent* ereignis) {
  // Escape would reject the dialog in the middle of a job, so it is swallowed.
  if (ereignis->key() == Qt::Key_Escape) return;
  QDialog::keyPressEvent(ereignis);
}

bool DruckAbbrForm::eventFilter(QObject* objekt, QEvent* ereignis) {
  if (objekt == abbrechen_ && ereignis->type() == QEvent::KeyPress) {
    modell_.AbbrechenTaste();
    // Consuming the key also keeps Space or Enter from clicking the button a second time.
    return true;
  }
  return QDialog::eventFilter(objekt, ereignis);
}

void DruckAbbrFormEintragen(FensterWirt& wirt, Programm& programm, Buchhaltung& buchhaltung) {
  wirt.FensterEintragen(fensternamen::DruckAbbrForm, [&wirt, &programm, &buchhaltung](QWidget* eltern) {
    // The printer is asked from the host each time the job needs it, not when the window is
    // created.
    return new DruckAbbrForm(
        programm, buchhaltung, [&wirt] { return wirt.Drucker(); }, eltern);
  });
}

}  // namespace kalvio
