/*
 * Tests the printer set-up dialog on a machine without system printers, where the only entry is
 * the PDF file. One slot opens the dialog through the main menu's action and drives it from a
 * zero-delay timer that runs inside the modal loop; the other constructs it directly and cancels.
 * Checks read back the printer's PDF choice through WahlVon and PdfDateiNoetig, or its unchanged
 * output file name.
 */
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QPrinter>
#include <QPushButton>
#include <QtTest>

#include "ui/QtTestLauf.h"

#include "app/ui/MainMenu.h"
#include "output/qt/QtDruckerWahl.h"
#include "output/ui/DruckerEinstellenForm.h"
#include "support/SkriptOberflaeche.h"
#include "support/TempVerzeichnis.h"

using namespace kalvio;

class DruckerEinstellenFormTest : public QObject {
  Q_OBJECT

  struct Umgebung {
    test::TempVerzeichnis dir;
    test::SkriptOberflaeche ui;
    FesteUhr uhr{Zeitpunkt{}};
    Programm programm{ui, uhr, Maschinenfakten{dir.Pfad(), dir.Pfad(), {}, 1.0f}};
    Sitzung sitzung{programm};
    ~Umgebung() { QCOMPARE(QString::fromStdString(ui.Probleme()), QString()); }
  };

  // Collects the item texts in order so a whole list compares in one check.
  static QStringList Eintraege(const QComboBox* liste) {
    QStringList eintraege;
    for (int i = 0; i < liste->count(); ++i) eintraege << liste->itemText(i);
    return eintraege;
  }

 private slots:
  void init() {
    // init runs before each slot, so both slots are skipped on a machine with printers.
    if (!SystemDrucker().empty()) QSKIP("the system has printers; these cases need a system without");
  }

  // Without a system printer the menu's set-up offers the PDF file, says
  // why, and OK makes it the printer of the next printouts.
  void ohneSystemdruckerIstDiePdfDateiDerDrucker() {
    Umgebung u;
    MainMenu fenster(u.programm, u.sitzung);
    // Switching to English is why this dialog's texts are English, while the directly built one
    // below shows PDF-Datei.
    fenster.findChild<QAction*>("Optionen_Sprache_Englisch")->trigger();
    // A file named for an earlier job: the set-up's PDF file asks anew.
    QPrinter* drucker = fenster.Drucker();
    // A file name from an earlier job makes PdfDateiNoetig false; after OK it must be true again
    // so the next printout asks for a file.
    drucker->setOutputFileName("/tmp/frueher.pdf");
    QVERIFY(!PdfDateiNoetig(*drucker));

    bool gesehen = false;
    QTimer::singleShot(0, [&] {
      auto* dialog = qobject_cast<DruckerEinstellenForm*>(QApplication::activeModalWidget());
      QVERIFY(dialog);
      QCOMPARE(dialog->windowTitle(), QString("Printer setup"));
      auto* liste = dialog->findChild<QComboBox*>("Drucker");
      QCOMPARE(Eintraege(liste), QStringList{"PDF file"});
      QCOMPARE(liste->currentIndex(), 0);
      auto* hinweis = dialog->findChild<QLabel*>("Hinweis");
      QVERIFY(hinweis->isVisible());
      QCOMPARE(hinweis->text(), QString("No printer is set up: printouts are saved as PDF files."));
      QVERIFY(!dialog->findChild<QPushButton*>("Eigenschaften")->isEnabled());
      gesehen = true;
      dialog->findChild<QPushButton*>("OK")->click();
    });
    // trigger blocks in the dialog's modal loop until the timer's OK click closes it, so gesehen
    // is set by the next check.
    fenster.findChild<QAction*>("Datei_Einst")->trigger();
    QVERIFY(gesehen);
    QVERIFY(WahlVon(*drucker).pdf);
    QVERIFY(PdfDateiNoetig(*drucker));
  }

  // Abbrechen leaves the printer as it was.
  void abbrechenBehaeltDenDrucker() {
    Umgebung u;
    QPrinter drucker;
    drucker.setOutputFileName("/tmp/frueher.pdf");
    DruckerEinstellenForm dialog(u.programm, drucker);
    QCOMPARE(Eintraege(dialog.findChild<QComboBox*>("Drucker")), QStringList{"PDF-Datei"});
    // Scheduled before exec so the click runs inside the modal loop and the dialog returns
    // Rejected.
    QTimer::singleShot(0, [&] { dialog.findChild<QPushButton*>("Abbrechen")->click(); });
    QCOMPARE(dialog.exec(), int(QDialog::Rejected));
    QCOMPARE(drucker.outputFileName(), QString("/tmp/frueher.pdf"));
  }
};

KALVIO_QTEST(DruckerEinstellenFormTest)
#include "DruckerEinstellenFormTest.moc"
