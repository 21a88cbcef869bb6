/*
 * Checks the list of accountings that the main window shows in its MDI area. The tests cover how
 * the list appears at start-up and from the toolbar, how it opens the selected file into the
 * Sitzung, that it stays after a failed open, that it asks for a password, and that Datei > Neu
 * leaves the open accounting in place until a new one is written. Each test writes .kal and .TRA
 * files into a temporary directory, connects a MainMenu to the Sitzung and drives it with mouse
 * and keys, while SkriptOberflaeche answers messages. Liste finds the list only while its
 * subwindow is visible, so a test can wait for it to appear or to go.
 */
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>
#include <QtTest>

#include "ui/QtTestLauf.h"

#include "app/ui/MainMenu.h"
#include "app/ui/SitzungsAnschluss.h"
#include "files/LetzteDatei.h"
#include "frame/Fensternamen.h"
#include "store/Sitzung.h"
#include "store/ui/FileForm.h"
#include "support/RohSatz.h"
#include "support/SkriptOberflaeche.h"
#include "support/StrukturBeispiel.h"
#include "support/TempVerzeichnis.h"

using namespace kalvio;

class FileFormTest : public QObject {
  Q_OBJECT

  struct Umgebung {
    test::TempVerzeichnis dir;
    test::SkriptOberflaeche ui;
    FesteUhr uhr{Zeitpunkt{}};
    Programm programm{ui, uhr, Maschinenfakten{dir.Pfad(), dir.Pfad(), {".", "dd.MM.yy", ",", "."}, 1.0f}};
    Sitzung sitzung{programm};
    ~Umgebung() { QCOMPARE(QString::fromStdString(ui.Probleme()), QString()); }
  };

  // The list of accountings as the main window shows it; null when closed.
  static FileForm* Liste(MainMenu& fenster) {
    for (QMdiSubWindow* unterfenster : fenster.Arbeitsflaeche()->subWindowList()) {
      // Only a visible subwindow counts, so a hidden list reads as closed; the first visible
      // FileForm found is returned.
      if (auto* liste = qobject_cast<FileForm*>(unterfenster->widget()); liste && unterfenster->isVisible()) {
        return liste;
      }
    }
    return nullptr;
  }

  // Builds one posting record with a fixed amount, the given date and two accounts, as the string
  // b.Neu() returns; the tests join such strings into a .TRA file.
  static std::string Buchung(std::int16_t datum, std::int16_t k1, std::int16_t k2) {
    test::RohBuchung b;
    b.datum = datum;
    b.betrag = 1000000;
    b.konto1 = k1;
    b.konto2 = k2;
    return b.Neu();
  }

 private slots:
  void dieErsteAktivierungZeigtDieListeUndLadenOeffnet() {
    Umgebung u;
    u.dir.Schreiben("FIRMA.kal", test::BeispielDatei());
    // Two records, so the status line later reports 2 entered postings.
    u.dir.Schreiben("FIRMA.TRA", Buchung(67, 2, 9) + Buchung(70, 2, 9));
    u.dir.Schreiben("andere.kal", test::BeispielDatei());
    // Asks for the list at the main window's first activation.
    u.programm.dateiDialogBeimStart = true;
    MainMenu fenster(u.programm, u.sitzung);
    SitzungAnschliessen(fenster, u.programm, u.sitzung);
    fenster.show();
    // Waited for, because the list comes up only after the window has been shown.
    QTRY_VERIFY(Liste(fenster));
    FileForm* liste = Liste(fenster);
    QCOMPARE(liste->windowTitle(), QString("Liste der Buchhaltungen"));
    auto* fileList = liste->findChild<QListWidget*>("FileList");
    auto* laden = liste->findChild<QPushButton*>("Laden_Button");
    QCOMPARE(laden->text(), QString("Oeffnen"));
    QCOMPARE(liste->findChild<QPushButton*>("NeueBuch_Button")->text(), QString("&Neue Buchhaltung"));
    QCOMPARE(liste->findChild<QPushButton*>("Abbrechen")->text(), QString("Abbrechen"));
    QCOMPARE(liste->findChild<QPushButton*>("Mandanten")->text(), QString("&Mandanten"));
    QCOMPARE(fileList->count(), 2);
    // andere.kal is row 0, which puts FIRMA.kal in row 1.
    QCOMPARE(fileList->item(0)->text(), QString("andere.kal"));
    // With nothing selected Oeffnen is disabled, and with nothing open so is Buchen.
    QVERIFY(!laden->isEnabled());
    QVERIFY(!fenster.findChild<QAction*>("Buchen")->isEnabled());

    // Enter without a selection is taken by the window and does nothing.
    QTest::keyClick(fileList, Qt::Key_Return);
    QVERIFY(Liste(fenster));
    // Clicks the centre of row 1, FIRMA.kal, which selects it.
    QTest::mouseClick(fileList->viewport(), Qt::LeftButton, {}, fileList->visualItemRect(fileList->item(1)).center());
    QVERIFY(laden->isEnabled());
    QVERIFY(!u.sitzung.Offen());
    QTest::mouseClick(laden, Qt::LeftButton);

    // Closed means gone: the next showing makes it anew.
    QTRY_VERIFY(fenster.findChildren<FileForm*>().isEmpty());
    QVERIFY(u.sitzung.Offen());
    QCOMPARE(fenster.windowTitle(), QString("FIRMA"));
    QCOMPARE(fenster.StatusLabel()->text(), QString("Eingegebene Buchungen: 2    Verfügbare Buchungen: 32.698"));
    QVERIFY(fenster.findChild<QAction*>("Buchen")->isEnabled());
    QVERIFY(fenster.findChild<QAction*>("Anschauen")->isEnabled());
    // The opened file is recorded in the directory, which is why row 1 is current when the list
    // comes back.
    QCOMPARE(LetzteDateiLesen(u.dir.Pfad()), std::string("FIRMA.kal"));

    // Opened again from the toolbar, with the accounting opened last selected.
    QTest::mouseClick(fenster.findChild<QToolButton*>("Command1_0"), Qt::LeftButton);
    QTRY_VERIFY(Liste(fenster));
    liste = Liste(fenster);
    QCOMPARE(liste->findChild<QListWidget*>("FileList")->currentRow(), 1);
    // Escape closes the list and leaves the accounting open.
    QTest::keyClick(liste->findChild<QListWidget*>("FileList"), Qt::Key_Escape);
    QTRY_VERIFY(!Liste(fenster));
    QVERIFY(u.sitzung.Offen());
  }

  void einMisslungenesOeffnenLaesstDieListeStehen() {
    Umgebung u;
    // Cut to its first 300 bytes, the file fails to open, with a message that contains beschädigt.
    u.dir.Schreiben("KAPUTT.kal", test::BeispielDatei().substr(0, 300));
    MainMenu fenster(u.programm, u.sitzung);
    SitzungAnschliessen(fenster, u.programm, u.sitzung);
    fenster.show();
    QVERIFY(QTest::qWaitForWindowActive(&fenster));
    QVERIFY(!fenster.StatusLabel()->text().isEmpty());
    u.programm.FensterZeigen({fensternamen::FileForm, false});
    QVERIFY(Liste(fenster));
    QTRY_VERIFY(fenster.StatusLabel()->text().isEmpty());
    auto* fileList = Liste(fenster)->findChild<QListWidget*>("FileList");
    const QPoint eintrag = fileList->visualItemRect(fileList->item(0)).center();
    // A double click: the first click selects, the second opens.
    QTest::mouseClick(fileList->viewport(), Qt::LeftButton, {}, eintrag);
    // Expected only now, since the single click above only selects.
    u.ui.ErwarteMeldung("beschädigt");
    QTest::mouseDClick(fileList->viewport(), Qt::LeftButton, {}, eintrag);
    QVERIFY(Liste(fenster));
    QVERIFY(!u.sitzung.Offen());
    QCOMPARE(fenster.windowTitle(), QString());
    // After the failed open the list, its selection and the empty title all stay as they were.
    QCOMPARE(fileList->currentRow(), 0);
  }

  void eineGeschuetzteBuchhaltungFragtImPassworteingabefenster() {
    Umgebung u;
    u.dir.Schreiben("GEHEIM.kal",
                    test::BeispielDatei(test::KopfMitPasswortZ(), test::KontenBlock(test::NamenMitPasswortZ())));
    MainMenu fenster(u.programm, u.sitzung);
    SitzungAnschliessen(fenster, u.programm, u.sitzung);
    QVERIFY(u.programm.Fenster().Eingetragen(fensternamen::MandantForm));
    QVERIFY(u.programm.Fenster().Eingetragen(fensternamen::PassWDef_Form));
    fenster.show();
    u.programm.FensterZeigen({fensternamen::FileForm, false});
    auto* fileList = Liste(fenster)->findChild<QListWidget*>("FileList");
    QTest::mouseClick(fileList->viewport(), Qt::LeftButton, {}, fileList->visualItemRect(fileList->item(0)).center());

    // The password entry comes up modally over the main window: typed in
    // lower case, then OK.
    std::vector<QString> titel;
    // The click on Laden_Button does not return while the modal password window is open, so a
    // repeating 10 ms timer looks for that window and fills it in; once it has closed, each tick
    // finds no such window and returns.
    QTimer tippen;
    QObject::connect(&tippen, &QTimer::timeout, [&] {
      auto* dialog = QApplication::activeModalWidget();
      if (!dialog || dialog->objectName() != "PassWEnt_Form") return;
      titel.push_back(dialog->windowTitle());
      dialog->findChild<QLineEdit*>("PassField")->setText("z");
      QTest::mouseClick(dialog->findChild<QPushButton*>("OK"), Qt::LeftButton);
    });
    tippen.start(10);
    QTest::mouseClick(Liste(fenster)->findChild<QPushButton*>("Laden_Button"), Qt::LeftButton);
    tippen.stop();
    // A single title shows that the password window came up exactly once.
    QCOMPARE(titel, std::vector<QString>{"Passworteingabe"});
    QVERIFY(u.sitzung.Offen());
    QCOMPARE(fenster.windowTitle(), QString("GEHEIM"));
    // The account name read back shows that the accounts block was loaded.
    QCOMPARE(u.sitzung.Offene().konten[2].kontoBezeichnung, std::string("Kasse"));
  }
  // Datei > Neu keeps the open accounting open while the new one is set up:
  // cancelled, it is still the open one; written, the new one takes its
  // place.
  void neuLaesstDieOffeneBuchhaltungBisZumAnlegenOffen() {
    Umgebung u;
    u.dir.Schreiben("FIRMA.kal", test::BeispielDatei());
    u.dir.Schreiben("FIRMA.TRA", Buchung(67, 2, 9) + Buchung(70, 2, 9));
    MainMenu fenster(u.programm, u.sitzung);
    SitzungAnschliessen(fenster, u.programm, u.sitzung);
    // Opened directly through the Sitzung before the window is shown.
    QVERIFY(u.sitzung.Oeffnen("FIRMA", std::nullopt).Geoeffnet());
    fenster.show();
    QVERIFY(QTest::qWaitForWindowActive(&fenster));
    QTRY_COMPARE(fenster.windowTitle(), QString("FIRMA"));

    // Runs `tun` in the period window once it is up.
    auto imPeriodenfenster = [](std::function<void(QWidget*)> tun) {
      // Queued before the action is triggered, the callback runs inside the period window's modal
      // loop; a failing QVERIFY there returns only from the callback.
      QTimer::singleShot(0, [tun] {
        QWidget* dialog = QApplication::activeModalWidget();
        QVERIFY(dialog && dialog->objectName() == "Buchperiode_Form");
        tun(dialog);
      });
    };
    QString name;
    imPeriodenfenster([&](QWidget* dialog) {
      name = dialog->findChild<QLineEdit*>("Buch_Name")->text();
      QTest::keyClick(dialog->findChild<QLineEdit*>("Buch_Name"), Qt::Key_Escape);
    });
    fenster.findChild<QAction*>("Datei_Neu")->trigger();
    // The name field of a new accounting starts empty, and Escape cancels before anything is
    // written.
    QCOMPARE(name, QString());
    QVERIFY(u.sitzung.Offen());
    // Still the old accounting with its two postings.
    QCOMPARE(u.sitzung.Offene().anzahlBuchungen, 2);
    QTRY_COMPARE(fenster.windowTitle(), QString("FIRMA"));
    QVERIFY(fenster.findChild<QAction*>("Buchen")->isEnabled());

    // Declining the chart-of-accounts prompt does not undo the new accounting.
    u.ui.ErwarteMeldung("Als nächstes müssen Sie einen Kontenplan eingeben", Antwort::Abbrechen);
    imPeriodenfenster([](QWidget* dialog) {
      QTest::keyClicks(dialog->findChild<QLineEdit*>("Buch_Name"), "neu");
      QTest::keyClicks(dialog->findChild<QLineEdit*>("StartDatum"), "1.1.25");
      QTest::keyClicks(dialog->findChild<QLineEdit*>("EndDatum"), "31.12.25");
      QTest::keyClick(dialog->findChild<QLineEdit*>("EndDatum"), Qt::Key_Return);
    });
    fenster.findChild<QAction*>("Datei_Neu")->trigger();
    // The name typed as neu becomes NEU in the path.
    QCOMPARE(u.sitzung.Offene().buchhaltungsPfad.filename().string(), std::string("NEU"));
    QCOMPARE(u.sitzung.Offene().anzahlBuchungen, 0);
    QTRY_COMPARE(fenster.windowTitle(), QString("NEU"));
  }
};

KALVIO_QTEST(FileFormTest)
#include "FileFormTest.moc"
