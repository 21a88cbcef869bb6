/*
 * Tests the password definition window, its menu entry and the password entry prompt against a
 * sample accounting. The sample is written to the scratch directory and read back into Buchhaltung
 * before each slot. The definition window asks for the password twice and stores the result in
 * buchhaltung.passwort. The entry prompt runs modally inside PassWEntAbfrage, so its test queues a
 * zero-delay timer that types into the active modal dialog. Expected messages are announced to the
 * scripted interface first, since the destructor requires its problem record to be empty.
 */
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

#include "ui/QtTestLauf.h"

#include "app/ui/MainMenu.h"
#include "files/TextVerschleiern.h"
#include "ledger/Buchhaltung.h"
#include "store/ui/PassWDef_Form.h"
#include "store/ui/PassWEnt_Form.h"
#include "support/SkriptOberflaeche.h"
#include "support/StrukturBeispiel.h"
#include "support/TempVerzeichnis.h"

using namespace kalvio;

class PasswortFensterTest : public QObject {
  Q_OBJECT

  struct Umgebung {
    test::TempVerzeichnis dir;
    test::SkriptOberflaeche ui;
    FesteUhr uhr{Zeitpunkt{}};
    Programm programm{ui, uhr, Maschinenfakten{dir.Pfad(), dir.Pfad(), {".", "dd.MM.yy", ",", "."}, 1.0f}};
    Buchhaltung buchhaltung;
    Umgebung() {
      dir.Schreiben("FIRMA.kal", test::BeispielDatei());
      buchhaltung.buchhaltungsPfad = dir.Pfad() / "FIRMA";
      // qFatal stops the whole run, because no slot can do anything without the sample's header
      // and structure.
      if (!buchhaltung.KopfLesen().Ok() || !buchhaltung.StrukturLesen(programm).Ok()) qFatal("sample not read");
    }
    ~Umgebung() { QCOMPARE(QString::fromStdString(ui.Probleme()), QString()); }
  };

  // Types `text` into the field of the active dialog and presses Enter.
  static void Tippen(const char* feld, const QString& text) {
    // Works on whichever modal dialog is active, so it can be called from inside timer callbacks.
    QWidget* dialog = QApplication::activeModalWidget();
    QVERIFY(dialog);
    auto* eingabe = dialog->findChild<QLineEdit*>(feld);
    QTest::keyClicks(eingabe, text);
    QTest::keyClick(eingabe, Qt::Key_Return);
  }

 private slots:
  void definitionAsksTwiceAndSetsThePassword() {
    Umgebung u;
    PassWDef_Form fenster(u.programm, u.buchhaltung);
    fenster.show();
    QVERIFY(QTest::qWaitForWindowExposed(&fenster));
    QCOMPARE(fenster.windowTitle(), QString("Passwortdefinition"));
    QCOMPARE(fenster.findChild<QPushButton*>("Abort")->text(), QString("Abbrechen"));
    auto* label = fenster.findChild<QLabel*>("Label1");
    auto* feld = fenster.findChild<QLineEdit*>("PassWordField");
    QCOMPARE(feld->echoMode(), QLineEdit::Password);
    // Text 933 is the first prompt; after an accepted first entry, the label changes to text 936.
    QCOMPARE(label->text().toStdString(), u.programm.LadeText(933));

    // F1 in the password field asks for help topic 19.
    QTest::keyClick(feld, Qt::Key_F1);
    QCOMPARE(u.ui.hilfeAufrufe.back().second, 19);
    // Announced before the refused entry, so the message is expected and not counted as a problem.
    u.ui.ErwarteMeldung("Bitte nur Buchstaben und Zahlen!");
    feld->setText("süss");
    QTest::keyClick(feld, Qt::Key_Return);
    QCOMPARE(feld->text(), QString("süss"));  // refused: the entry stays for correcting
    feld->clear();
    // The first entry abc9 and the confirmation ABC9 differ only in case and are still accepted.
    // The stored value equals PasswortForm("ABC9").
    QTest::keyClicks(feld, "abc9");
    QTest::keyClick(feld, Qt::Key_Return);
    QCOMPARE(label->text().toStdString(), u.programm.LadeText(936));
    QCOMPARE(feld->text(), QString());
    QTest::keyClicks(feld, "ABC9");
    QTest::mouseClick(fenster.findChild<QPushButton*>("OK"), Qt::LeftButton);
    QVERIFY(!fenster.isVisible());
    QCOMPARE(u.buchhaltung.passwort, PasswortForm("ABC9"));

    // Esc leaves everything as it is.
    PassWDef_Form zweites(u.programm, u.buchhaltung);
    zweites.show();
    QVERIFY(QTest::qWaitForWindowExposed(&zweites));
    QTest::keyClicks(zweites.findChild<QLineEdit*>("PassWordField"), "xyz");
    QTest::keyClick(zweites.findChild<QLineEdit*>("PassWordField"), Qt::Key_Escape);
    QVERIFY(!zweites.isVisible());
    QCOMPARE(u.buchhaltung.passwort, PasswortForm("ABC9"));
  }

  void theMenuEntryOpensTheDefinitionInTheWorkspace() {
    Umgebung u;
    Sitzung sitzung(u.programm);
    MainMenu hauptfenster(u.programm, sitzung);
    PassWDefFormEintragen(hauptfenster, u.programm, u.buchhaltung);
    // Gives the session an open accounting and refreshes the menu before the password action is
    // triggered.
    sitzung.Offene().buchhaltungsPfad = "FIRMA";
    hauptfenster.MenueAktualisieren();
    hauptfenster.show();
    hauptfenster.findChild<QAction*>("Optionen_Passwort")->trigger();
    const auto fenster = hauptfenster.Arbeitsflaeche()->subWindowList();
    QCOMPARE(fenster.size(), 1);
    QVERIFY(qobject_cast<PassWDef_Form*>(fenster.front()->widget()));
  }

  void entryRepeatsUntilRightOrCancelled() {
    Umgebung u;
    // The model holds the expected password in PasswortForm form.
    PassWEntModell modell(u.programm, PasswortForm("ABC9"));
    // Announced first, since the wrong entry below raises this message.
    u.ui.ErwarteMeldung("Falsches Passwort!");
    // Runs once the prompt's modal event loop is going, that is, inside the PassWEntAbfrage call
    // below.
    QTimer::singleShot(0, [] {
      QWidget* dialog = QApplication::activeModalWidget();
      QVERIFY(dialog);
      QCOMPARE(dialog->windowTitle(), QString("Passworteingabe"));
      QCOMPARE(dialog->findChild<QLabel*>("Label1")->text(), QString("Bitte geben Sie Ihr Passwort ein:"));
      QCOMPARE(dialog->findChild<QLineEdit*>("PassField")->echoMode(), QLineEdit::Password);
      // A wrong entry clears the field and leaves the prompt open for another try.
      Tippen("PassField", "abc8");
      QCOMPARE(dialog->findChild<QLineEdit*>("PassField")->text(), QString());
      Tippen("PassField", "abc9");
    });
    // The prompt is repeated until the entry matches the model or is cancelled.
    PassWEntAbfrage(u.programm, nullptr)(modell);
    QVERIFY(modell.Richtig());

    PassWEntModell abbruch(u.programm, PasswortForm("ABC9"));
    QTimer::singleShot(0, [] {
      QWidget* dialog = QApplication::activeModalWidget();
      QVERIFY(dialog);
      QTest::keyClick(dialog->findChild<QLineEdit*>("PassField"), Qt::Key_Escape);
    });
    // Esc ends the prompt with the model marked cancelled and not right.
    PassWEntAbfrage(u.programm, nullptr)(abbruch);
    QVERIFY(abbruch.Abgebrochen() && !abbruch.Richtig());
  }
};

KALVIO_QTEST(PasswortFensterTest)
#include "PasswortFensterTest.moc"
