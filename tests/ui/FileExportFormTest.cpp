/*
 * Drives the data export window with real mouse and key events against an opened sample
 * accounting, with SkriptOberflaeche answering file dialogs and messages. Each test builds an
 * Umgebung whose destructor fails the test on any text ui.Probleme returns, so every dialog the
 * test expects is announced with ErwarteDateiSpeichern or ErwarteMeldung before the action that
 * raises it. The tests check which separator choice enables OK, that an export writes the file and
 * keeps the choices in programm for the next window, and that a journal asking for the import
 * format closes together with the export window.
 */
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

#include "ui/QtTestLauf.h"

#include "app/ui/MainMenu.h"
#include "frame/Fensternamen.h"
#include "ledger/Buchhaltung.h"
#include "output/ExportBeispiel.h"
#include "output/ui/FileExportForm.h"
#include "platform/Dateien.h"
#include "store/BuchhaltungOeffnen.h"
#include "store/Sitzung.h"
#include "support/SkriptOberflaeche.h"
#include "support/Steuerelement.h"
#include "views/ui/JournalForm.h"

using namespace kalvio;
using test::Kind;

// On the indicator: a button wider than its text takes no click beyond the text.
void Klicken(QAbstractButton* knopf) { QTest::mouseClick(knopf, Qt::LeftButton, {}, QPoint(4, knopf->height() / 2)); }

class FileExportFormTest : public QObject {
  Q_OBJECT

  // The sample accounting of the export tests, opened.
  struct Umgebung {
    // Each test gets its own export directory, and its path serves as both directories of
    // Maschinenfakten, so the accounting is read and the export file written there.
    test::ExportDateien dateien;
    test::SkriptOberflaeche ui;
    FesteUhr uhr{Zeitpunkt{2026, 1, 15}};
    Programm programm{ui, uhr,
                      Maschinenfakten{dateien.dir.Pfad(), dateien.dir.Pfad(), {".", "dd.MM.yy", ",", "."}, 1.0f}};
    Buchhaltung b;
    // `oeffnen` false: the test opens the accounting where it needs it.
    explicit Umgebung(bool oeffnen = true) {
      // The result of the open is not checked here.
      if (oeffnen) BuchhaltungOeffnen(programm, b, "FIRMA", std::nullopt, {});
      // Set before each window so the tests can see later that leaving it empties
      // berichtSchluessel again.
      programm.ausgabe.berichtSchluessel = "GANZ";
      programm.ausgabe.druckUmfang = AlleKonten;
    }
    // Checking in the destructor means any problem text collected by the scripted interface fails
    // the test when Umgebung goes out of scope, after the test's own checks.
    ~Umgebung() { QCOMPARE(QString::fromStdString(ui.Probleme()), QString()); }
  };

 private slots:
  void controlsAndTheOkRule() {
    Umgebung u;
    FileExportForm fenster(u.programm, u.b);
    QCOMPARE(fenster.windowTitle(), QString("Datenexport"));
    QCOMPARE(Kind<QGroupBox>(fenster, "Frame1")->title(), QString("Spalten-Begrenzer:"));
    QCOMPARE(Kind<QGroupBox>(fenster, "Frame2")->title(), QString("Zeichensatz:"));
    // These loops only look each control up by object name; the returned pointers are not used.
    for (const char* name :
         {"TabOption", "KommaOption", "SpaceOption", "SemikolonOption", "CustomOption", "ANSIOption", "DOSOption"})
      Kind<QRadioButton>(fenster, name);
    Kind<QCheckBox>(fenster, "AnfZeichBox");
    for (const char* name : {"OK", "Hilfe", "Zurueck"}) Kind<QPushButton>(fenster, name);
    fenster.show();
    auto* ok = Kind<QPushButton>(fenster, "OK");
    auto* feld = Kind<QLineEdit>(fenster, "BenutzerSeparator");
    // No separator chosen yet: OK disabled, no option checked, the field hidden.
    QVERIFY(!ok->isEnabled());
    QVERIFY(!Kind<QRadioButton>(fenster, "TabOption")->isChecked());
    QVERIFY(!feld->isVisible());
    QVERIFY(!Kind<QLabel>(fenster, "Label2")->isEnabled());
    QVERIFY(!Kind<QCheckBox>(fenster, "ExpToSpread")->isVisible());
    QVERIFY(!Kind<QLabel>(fenster, "Label3")->isVisible());
    QVERIFY(Kind<QRadioButton>(fenster, "ANSIOption")->isChecked());

    Klicken(Kind<QRadioButton>(fenster, "SemikolonOption"));
    QVERIFY(ok->isEnabled());
    Klicken(Kind<QRadioButton>(fenster, "CustomOption"));
    QVERIFY(feld->isVisible());
    QVERIFY(Kind<QLabel>(fenster, "Label2")->isEnabled());
    QCOMPARE(feld->text(), QString());
    // A custom separator needs text: with its field still empty, OK is disabled again.
    QVERIFY(!ok->isEnabled());
    QTest::keyClicks(feld, "||");
    QVERIFY(ok->isEnabled());
    // The typed text is already in programm.ausgabe.exportTrenner without pressing OK.
    QCOMPARE(u.programm.ausgabe.exportTrenner, std::string("||"));
    // Esc is Zurück: the window closes, the output values go back to the screen.
    QTest::keyClick(&fenster, Qt::Key_Escape);
    QVERIFY(!fenster.isVisible());
    QCOMPARE(u.programm.ausgabe.berichtSchluessel, std::string());
  }

  void scriptedExport() {
    Umgebung u;
    const std::filesystem::path ziel = u.dateien.dir.Pfad() / "konten.txt";
    // Both expectations are queued before the clicks: the save dialog is answered with ziel, then
    // the completion message must come.
    u.ui.ErwarteDateiSpeichern(ziel.string()).ErwarteMeldung("Die Daten wurden exportiert.");
    FileExportForm fenster(u.programm, u.b);
    fenster.show();
    Klicken(Kind<QRadioButton>(fenster, "TabOption"));
    Klicken(Kind<QCheckBox>(fenster, "AnfZeichBox"));
    Klicken(Kind<QRadioButton>(fenster, "DOSOption"));
    // Enter presses OK.
    QTest::keyClick(Kind<QRadioButton>(fenster, "DOSOption"), Qt::Key_Return);
    QCOMPARE(u.ui.dateiDialoge.size(), std::size_t{1});
    // The suggested name is upper case, while the chosen target keeps its lower-case name.
    QCOMPARE(u.ui.dateiDialoge[0].vorgabeName, std::string("KONTEN.TXT"));
    const std::string inhalt = DateiLesen(ziel).value_or("");
    // Tab separates the columns, and the quote box puts text fields in quotes and leaves numbers
    // bare; the two tabs in a row enclose an empty column.
    QVERIFY(inhalt.starts_with("\"Konto\"\t\" 1000 Kasse\"\t\t2024\t"));
    // The account name is matched as raw bytes, as the DOS choice writes them.
    QVERIFY(inhalt.find("\" 1100 Debitor M\x81ller\"") != std::string::npos);
    // The window stays for another export; the choices stay for the next opening.
    QVERIFY(fenster.isVisible());
    fenster.reject();
    // The choices live in programm, so a window built after this one reads them back.
    FileExportForm wieder(u.programm, u.b);
    QVERIFY(Kind<QRadioButton>(wieder, "TabOption")->isChecked());
    QVERIFY(Kind<QCheckBox>(wieder, "AnfZeichBox")->isChecked());
    QVERIFY(Kind<QRadioButton>(wieder, "DOSOption")->isChecked());
  }

  // The journal asks for the import format: the export window writes the
  // file at once and closes, and so does the journal window under it.
  void importFormatClosesTheJournal() {
    // Not opened by Umgebung: the accounting must be opened into the Sitzung that MainMenu and the
    // journal use.
    Umgebung u(false);
    Sitzung sitzung(u.programm);
    QVERIFY(BuchhaltungOeffnen(u.programm, sitzung.Offene(), "FIRMA", std::nullopt, {}).Geoeffnet());
    MainMenu hauptfenster(u.programm, sitzung);
    JournalFormEintragen(hauptfenster, u.programm, sitzung.Offene());
    // Both windows are registered with the main window so that FensterZeigen and the journal can
    // reach them.
    FileExportFormEintragen(hauptfenster, u.programm, sitzung.Offene());
    const std::filesystem::path ziel = u.dateien.dir.Pfad() / "import.txt";
    u.ui.ErwarteDateiSpeichern(ziel.string()).ErwarteMeldung("Die Daten wurden exportiert.");
    // The journal opens with a text-file target and the JOURNAL key already in the output
    // settings.
    u.programm.ausgabe.ausgabeZiel = InTextdatei;
    u.programm.ausgabe.berichtSchluessel = "JOURNAL";
    // Runs once the modal journal's event loop is up; if some other window is the active modal one
    // it does nothing, and the 5000 ms timer below takes over.
    QTimer::singleShot(0, [] {
      QWidget* journal = QApplication::activeModalWidget();
      if (!journal || journal->objectName() != "JournalForm") return;
      Klicken(Kind<QRadioButton>(journal, "NachNrButton"));
      Klicken(Kind<QCheckBox>(journal, "AccountFormatBox"));
      QTest::mouseClick(Kind<QPushButton>(journal, "OKButton"), Qt::LeftButton);
    });
    // A journal left open would hold the test: closed after a while, and counted.
    bool offenGeblieben = false;
    // Any modal dialog still up after 5000 ms is rejected so that FensterZeigen can return, and
    // the flag then fails the test.
    QTimer::singleShot(5000, [&offenGeblieben] {
      if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
        offenGeblieben = true;
        dialog->reject();
      }
    });
    // Showing modally blocks here until the journal has closed.
    QVERIFY(u.programm.FensterZeigen({fensternamen::JournalForm, true}));
    QVERIFY(!offenGeblieben);
    // The file begins with the first posting's row, tab-separated and ended by CR LF.
    QVERIFY(DateiLesen(ziel).value_or("").starts_with(" 1 \t 5000 \t1000\t2800\tEinlage\r\n"));
    QVERIFY(sitzung.Offene().buchungsIndex.indexUnsortiert);
    QCOMPARE(u.programm.ausgabe.berichtSchluessel, std::string());
  }
};

KALVIO_QTEST(FileExportFormTest)
#include "FileExportFormTest.moc"
