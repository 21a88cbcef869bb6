/*
 * Checks the posting form's options window: its texts, radio buttons that show the accounting's
 * settings, and clicks and Enter that write to those settings at once. Escape closes the window
 * and leaves the choices already made in place. The second test opens the window by its registered
 * name through the program for the session's open accounting.
 */
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

#include "ui/QtTestLauf.h"

#include "app/ui/MainMenu.h"
#include "frame/Fensternamen.h"
#include "posting/ui/Textmode_Form.h"
#include "store/Sitzung.h"
#include "support/SkriptOberflaeche.h"
#include "support/TempVerzeichnis.h"

using namespace kalvio;

class Textmode_FormTest : public QObject {
  Q_OBJECT

  struct Umgebung {
    test::TempVerzeichnis dir;
    test::SkriptOberflaeche ui;
    FesteUhr uhr{Zeitpunkt{}};
    Programm programm{ui, uhr, Maschinenfakten{dir.Pfad(), dir.Pfad(), {".", "dd.MM.yy", ",", "."}, 1.0f}};
    Buchhaltung b;
    // Runs at the end of each test: any problem reported through the script surface fails that
    // test.
    ~Umgebung() { QCOMPARE(QString::fromStdString(ui.Probleme()), QString()); }
  };

  // qFatal ends the run when an option is missing, so callers never get a null pointer.
  static QRadioButton* Option(QWidget& fenster, int n) {
    auto* option = fenster.findChild<QRadioButton*>(QString("Option%1").arg(n));
    if (!option) qFatal("no Option%d", n);
    return option;
  }

 private slots:
  void optionsShowAndSetTheSettings() {
    Umgebung u;
    u.b.textFakultativ = 2;  // selects neither
    Textmode_Form fenster(u.programm, u.b);
    QCOMPARE(fenster.windowTitle(), QString("Optionen Buchungsformular"));
    QCOMPARE(fenster.findChild<QGroupBox*>("Frame2")->title(), QString("Buchungstext:"));
    QCOMPARE(Option(fenster, 2)->text(), QString("&Ueberschreibmodus"));
    QCOMPARE(fenster.findChild<QPushButton*>("Abbrechen")->text(), QString("Abbrechen"));
    fenster.show();
    // With textFakultativ at 2, only options 1 and 5 start checked.
    const bool erwartet[] = {true, false, false, false, true, false};
    for (int n = 1; n <= 6; ++n) QCOMPARE(Option(fenster, n)->isChecked(), erwartet[n - 1]);
    fenster.grab().save("/tmp/Textmode_Form.png");

    // The click writes textFakultativ and marks the structure changed right away, with no OK
    // needed.
    QTest::mouseClick(Option(fenster, 4), Qt::LeftButton);
    QCOMPARE(u.b.textFakultativ, 1);
    QVERIFY(u.b.strukturGeaendert);
    // Enter selects the option that has the focus and leaves the window open.
    Option(fenster, 6)->setFocus();
    QTest::keyClick(Option(fenster, 6), Qt::Key_Return);
    QCOMPARE(u.b.belegnummerFeld, 1);
    QVERIFY(Option(fenster, 6)->isChecked());
    QVERIFY(fenster.isVisible());
    // Esc: Abbrechen, the choices stay.
    QTest::keyClick(&fenster, Qt::Key_Escape);
    QVERIFY(!fenster.isVisible());
    QCOMPARE(u.b.textFakultativ, 1);
    QCOMPARE(u.b.belegnummerFeld, 1);
    // ueberschreibModus stays 0 because option 2 was never chosen.
    QCOMPARE(u.b.ueberschreibModus, 0);
  }

  void openedByNameForTheOpenAccounting() {
    Umgebung u;
    Sitzung sitzung(u.programm);
    MainMenu hauptfenster(u.programm, sitzung);
    TextmodeFormEintragen(hauptfenster, u.programm, sitzung.Offene());
    QTimer::singleShot(0, [] {
      QWidget* fenster = QApplication::activeModalWidget();
      // The lambda does nothing when another window is the modal one.
      if (!fenster || fenster->objectName() != "Textmode_Form") return;
      QTest::mouseClick(Option(*fenster, 2), Qt::LeftButton);
      QTest::mouseClick(fenster->findChild<QPushButton*>("OK"), Qt::LeftButton);
    });
    QVERIFY(u.programm.FensterZeigen({fensternamen::Textmode_Form, true}));
    // The value 1 shows that option 2 and OK reached the session's open accounting.
    QCOMPARE(sitzung.Offene().ueberschreibModus, 1);
  }
};

KALVIO_QTEST(Textmode_FormTest)
#include "Textmode_FormTest.moc"
