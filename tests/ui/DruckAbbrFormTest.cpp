#include <QApplication>
#include <QFile>
#include <QKeyEvent>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QtTest>

#include "ui/QtTestLauf.h"

#include "output/DruckBeispiel.h"
#include "output/qt/QtDrucker.h"
#include "output/qt/QtDruckerWahl.h"
#include "output/ui/DruckAbbrForm.h"
#include "views/KontoblattDruck.h"

using namespace kalvio;

namespace {

// The page count a PDF states in its page tree.
int Seiten(const QString& datei) {
  QFile f(datei);
  if (!f.open(QIODevice::ReadOnly)) return -1;
  const QByteArray inhalt = f.readAll();
  if (!inhalt.startsWith("%PDF")) return -1;
  int seiten = 0;
  static const QRegularExpression zahl(R"(/Type\s*/Pages\b[^>]*?/Count\s+(\d+))");
  for (auto i = zahl.globalMatch(QString::fromLatin1(inhalt)); i.hasNext();)
    seiten = std::max(seiten, i.next().captured(1).toInt());
  return seiten;
}

std::unique_ptr<QPrinter> PdfDrucker(const QString& datei) {
  auto p = std::make_unique<QPrinter>(QPrinter::HighResolution);
  p->setOutputFormat(QPrinter::PdfFormat);
  p->setOutputFileName(datei);
  p->setPageSize(QPageSize(QPageSize::A4));
  return p;
}

struct Umgebung : test::DruckUmgebung {
  explicit Umgebung(int buchungen) : DruckUmgebung(test::Verkaeufe(buchungen)) {
    programm.ausgabe.ausgabeZiel = AufDrucker;
    programm.ausgabe.berichtSchluessel = "GANZ";
    programm.ausgabe.druckUmfang = EinKonto;
    programm.ansicht.ansichtKonto = test::Bank;
  }
  ~Umgebung() { QCOMPARE(QString::fromStdString(ui.Probleme()), QString()); }
  QString Datei(const char* name) const { return QString::fromStdString((dir.Pfad() / name).string()); }
};

}  // namespace

class DruckAbbrFormTest : public QObject {
  Q_OBJECT

 private slots:
  // The fonts of the layouts resolve to installed or metric-compatible
  // families; an unknown one is refused, and the page breaks of the layout
  // reach the PDF.
  void qtDruckerSchriftenUndSeiten() {
    QVERIFY(!DruckFamilie("Arial").isEmpty());
    QVERIFY(!DruckFamilie("Courier New").isEmpty());
    QVERIFY(DruckFamilie("Keine Solche Schrift").isEmpty());

    Umgebung u(51);
    const QString datei = u.Datei("blatt.pdf");
    {
      QtDrucker d(PdfDrucker(datei));
      QVERIFY(!d.Schrift("Keine Solche Schrift", 9));
      QVERIFY(d.Schrift("Arial", 9));
      QVERIFY(d.ZeichenBreite() > 60 && d.ZeichenBreite() < 100);  // about 0.44 em of 180 twips
      Druckauftrag auftrag(d, u.ui, u.programm.Sprache());
      KontoblattAuswahl a;
      a.datum = u.programm.DatumsFormat();
      a.zahl = u.programm.ZahlFormat();
      KontoblaetterDrucken(auftrag, u.b, {test::Bank}, a);
      QVERIFY(d.DokumentEnde());
    }
    QCOMPARE(Seiten(datei), 2);
  }

  // The window: caption 440, the cancel button, the dark red; the preview
  // comes first and the job prints into the printer of the set-up.
  void druckenNachDerVorschau() {
    Umgebung u(12);
    const QString datei = u.Datei("druck.pdf");
    auto drucker = PdfDrucker(datei);
    DruckAbbrForm fenster(u.programm, u.b, [&] { return drucker.get(); });
    QCOMPARE(fenster.windowTitle(), QString("Druckvorgang"));
    auto* knopf = fenster.findChild<QPushButton*>("Abbrechen");
    QVERIFY(knopf);
    QCOMPARE(knopf->text(), QString("Abbrechen"));
    QCOMPARE(fenster.palette().color(QPalette::Window), QColor(0x80, 0x40, 0x40));
    int vorschauen = 0;
    fenster.vorschau = [&](QPrinter&) { return ++vorschauen > 0; };
    fenster.exec();
    QCOMPARE(vorschauen, 1);
    QCOMPARE(fenster.Ergebnis(), DruckErgebnis::Gedruckt);
    QCOMPARE(Seiten(datei), 1);
    QCOMPARE(QString::fromStdString(fenster.Modell().caption), QString("Drucke Kontoblatt Nr. 2000, Seite 1"));
  }

  // The real preview: the layout's pages shown, its print button prints.
  void vorschauZeigtSeitenUndDruckt() {
    Umgebung u(51);
    const QString datei = u.Datei("vorschau.pdf");
    auto drucker = PdfDrucker(datei);
    DruckAbbrForm fenster(u.programm, u.b, [&] { return drucker.get(); });
    int seiten = 0;
    QTimer::singleShot(100, [&] {
      auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
      QVERIFY(dialog && dialog->objectName() == "DruckVorschau");
      // The preview asks for 900 by 1000 pixels, the screen has less: it fits the free area.
      const QRect frei = dialog->screen()->availableGeometry(), fenster = dialog->frameGeometry();
      if (!frei.contains(fenster)) dialog->reject();  // the test fails below, not by a window left open
      QVERIFY2(frei.contains(fenster), qPrintable(QString("%1,%2 %3x%4 in %5x%6")
                                                      .arg(fenster.x())
                                                      .arg(fenster.y())
                                                      .arg(fenster.width())
                                                      .arg(fenster.height())
                                                      .arg(frei.width())
                                                      .arg(frei.height())));
      auto* ansicht = dialog->findChild<QPrintPreviewWidget*>();
      QVERIFY(ansicht);
      ansicht->updatePreview();
      seiten = ansicht->pageCount();
      for (auto* knopf : dialog->findChildren<QPushButton*>())
        if (knopf->text() == "Drucken") knopf->click();
    });
    fenster.exec();
    QCOMPARE(seiten, 2);
    QCOMPARE(fenster.Ergebnis(), DruckErgebnis::Gedruckt);
    QCOMPARE(Seiten(datei), 2);
  }

  // An account without postings: the user is told, no preview, no file.
  void leererBereichWirdGemeldet() {
    Umgebung u(0);
    const QString datei = u.Datei("leer.pdf");
    auto drucker = PdfDrucker(datei);
    DruckAbbrForm fenster(u.programm, u.b, [&] { return drucker.get(); });
    bool vorschau = false;
    fenster.vorschau = [&](QPrinter&) { return vorschau = true; };
    u.ui.ErwarteMeldung("Im gewählten Bereich gibt es nichts zu drucken.");
    QCOMPARE(fenster.exec(), int(QDialog::Rejected));
    QVERIFY(!vorschau);
    QCOMPARE(fenster.Ergebnis(), DruckErgebnis::Leer);
    QVERIFY(!QFile::exists(datei));
  }

  // Closing the preview prints nothing.
  void vorschauVerworfen() {
    Umgebung u(3);
    const QString datei = u.Datei("nichts.pdf");
    auto drucker = PdfDrucker(datei);
    DruckAbbrForm fenster(u.programm, u.b, [&] { return drucker.get(); });
    fenster.vorschau = [](QPrinter&) { return false; };
    QCOMPARE(fenster.exec(), int(QDialog::Rejected));
    QVERIFY(!QFile::exists(datei));
  }

  // A key on the button cancels at the next line: the window turns red and
  // says so, stays until the job has ended its document.
  void tasteBrichtAb() {
    Umgebung u(40);
    const QString datei = u.Datei("halb.pdf");
    auto drucker = PdfDrucker(datei);
    DruckAbbrForm fenster(u.programm, u.b, [&] { return drucker.get(); });
    auto* knopf = fenster.findChild<QPushButton*>("Abbrechen");
    fenster.vorschau = [&](QPrinter&) {
      QCoreApplication::postEvent(knopf, new QKeyEvent(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, "a"));
      return true;
    };
    fenster.exec();
    QCOMPARE(fenster.Ergebnis(), DruckErgebnis::Abgebrochen);
    QVERIFY(fenster.Modell().rot);
    QCOMPARE(fenster.windowTitle(), QString("Druckvorgang abgebrochen"));
    QCOMPARE(fenster.palette().color(QPalette::Window), QColor(Qt::red));
    QCOMPARE(Seiten(datei), 1);
  }

  // No printer (none given, none in the system, or the PDF file chosen in
  // the set-up): the printout goes to a PDF file whose name is asked first;
  // cancelled, nothing is printed and the output values are back.
  void pdfDateiAbgebrochen() {
    Umgebung u(3);
    u.programm.ausgabe.druckUmfang = AlleKonten;
    u.ui.ErwarteDateiSpeichern(std::nullopt);
    DruckAbbrForm fenster(u.programm, u.b, [] { return nullptr; });
    fenster.exec();
    QCOMPARE(fenster.Ergebnis(), DruckErgebnis::Fehlgeschlagen);
    QCOMPARE(u.programm.ausgabe.ausgabeZiel, int{AufBildschirm});
  }

  // The file named in the save dialog gets the printout after the preview.
  void pdfDateiAlsDrucker() {
    Umgebung u(51);
    const QString datei = u.Datei("blatt.pdf");
    u.ui.ErwarteDateiSpeichern(datei.toStdString());
    QPrinter gewaehlt;
    WahlSetzen(gewaehlt, {true, {}});
    DruckAbbrForm fenster(u.programm, u.b, [&] { return &gewaehlt; });
    bool vorschau = false;
    fenster.vorschau = [&](QPrinter& p) {
      vorschau = p.outputFileName() == datei;
      return true;
    };
    fenster.exec();
    QVERIFY(vorschau);
    QCOMPARE(fenster.Ergebnis(), DruckErgebnis::Gedruckt);
    QCOMPARE(Seiten(datei), 2);
    QCOMPARE(u.ui.dateiDialoge.size(), std::size_t{1});
    QCOMPARE(QString::fromStdString(u.ui.dateiDialoge[0].titel), QString("PDF-Datei"));
    QCOMPARE(QString::fromStdString(u.ui.dateiDialoge[0].standardEndung), QString("pdf"));
    // The set-up's printer keeps its choice for the next printout.
    QVERIFY(PdfDateiNoetig(gewaehlt));
  }
};

KALVIO_QTEST(DruckAbbrFormTest)
#include "DruckAbbrFormTest.moc"
