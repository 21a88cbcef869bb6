/*
 * Tests the start screen Logo, built on a LogoModell, and the start options window StartOptForm.
 * Both read and write the seven-byte KALVIO.INI in the temporary directory. A model built after
 * that file has been written changes which picture and which texts the screen shows. The check box
 * and the two option buttons each rewrite the file with fixed contents. The information button
 * calls help, and Command1 emits Weiter and sets dateiDialogBeimStart.
 */
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QtTest>

#include "ui/QtTestLauf.h"

#include "app/LogoModell.h"
#include "app/ui/Logo.h"
#include "app/ui/StartOptForm.h"
#include "support/SkriptOberflaeche.h"
#include "support/TempVerzeichnis.h"

using namespace kalvio;

class LogoTest : public QObject {
  Q_OBJECT

  struct Umgebung {
    test::TempVerzeichnis dir;
    test::SkriptOberflaeche ui;
    FesteUhr uhr{Zeitpunkt{}};
    // The empty format set is enough, because no amounts or dates are shown.
    Programm programm{ui, uhr, Maschinenfakten{dir.Pfad(), dir.Pfad(), {}, 1.0f}};
    ~Umgebung() { QCOMPARE(QString::fromStdString(ui.Probleme()), QString()); }
  };

 private slots:
  void zeigtDieTexteUndBilderDerSprache() {
    Umgebung u;
    LogoModell modell(u.programm);
    Logo logo(modell);
    // With no KALVIO.INI, the German texts and Picture4 are shown, and Picture7 is hidden.
    QCOMPARE(logo.findChild<QCheckBox*>("Check1")->text(), QString("Diesen Startbildschirm nicht mehr zeigen"));
    QCOMPARE(logo.findChild<QPushButton*>("Command2")->text(), QString("Weitere &Informationen"));
    QCOMPARE(logo.findChild<QLabel*>("Label3")->text(), QString("Version  6.76"));
    QVERIFY(!logo.findChild<QLabel*>("Picture4")->isHidden());
    QVERIFY(logo.findChild<QLabel*>("Picture7")->isHidden());

    // The length 7 is given explicitly, because the literal holds a NUL byte that would otherwise
    // end the string early.
    u.dir.Schreiben("KALVIO.INI", std::string("     \x04\x00", 7));
    // The model is built after the write, so it sees the new file.
    LogoModell daenisch(u.programm);
    Logo logoDa(daenisch);
    QVERIFY(logoDa.findChild<QLabel*>("Picture4")->isHidden());
    QVERIFY(!logoDa.findChild<QLabel*>("Picture7")->isHidden());
    // The check box text now comes from text number 810 instead of the German literal.
    QCOMPARE(logoDa.findChild<QCheckBox*>("Check1")->text().toStdString(), u.programm.LadeText(810));
  }

  void knoepfeTunWasSieSollen() {
    Umgebung u;
    LogoModell modell(u.programm);
    Logo logo(modell);
    QSignalSpy weiter(&logo, &Logo::Weiter);
    QTest::mouseClick(logo.findChild<QCheckBox*>("Check1"), Qt::LeftButton);
    // The expected contents hold NUL bytes, so the length is given explicitly here too.
    QCOMPARE(u.dir.Lesen("KALVIO.INI"), std::string("12345\0\0", 7));
    QTest::mouseClick(logo.findChild<QPushButton*>("Command2"), Qt::LeftButton);
    // The information button makes exactly one help call, and the call's second value is 998.
    QCOMPARE(u.ui.hilfeAufrufe.size(), 1u);
    QCOMPARE(u.ui.hilfeAufrufe[0].second, 998);
    QVERIFY(!u.programm.dateiDialogBeimStart);
    QTest::mouseClick(logo.findChild<QPushButton*>("Command1"), Qt::LeftButton);
    QCOMPARE(weiter.count(), 1);
    // Command1 emits Weiter once and turns on the file dialog at start.
    QVERIFY(u.programm.dateiDialogBeimStart);
  }

  void startOptionenSchreibenDieWahl() {
    Umgebung u;
    // Settings are loaded before the form is built, so the form starts from them.
    u.programm.EinstellungenLaden();
    StartOptForm fenster(u.programm);
    QCOMPARE(fenster.windowTitle(), QString("Programmstartbildschirm"));
    auto* option1 = fenster.findChild<QRadioButton*>("Option1");
    auto* option2 = fenster.findChild<QRadioButton*>("Option2");
    QVERIFY(!option1->isChecked() && !option2->isChecked());  // not preset
    QTest::mouseClick(option2, Qt::LeftButton);
    // Each option writes the whole file at once: Option2 and Option1 leave different first five
    // bytes.
    QCOMPARE(u.dir.Lesen("KALVIO.INI"), std::string("     \0\0", 7));
    QTest::mouseClick(option1, Qt::LeftButton);
    QCOMPARE(u.dir.Lesen("KALVIO.INI"), std::string("12345\0\0", 7));
  }
};

KALVIO_QTEST(LogoTest)
#include "LogoTest.moc"
