/*
 * Tests the account-sheet options window KtoblattMode_Form, which shows and sets the accounting's
 * hinweisNeuberechnung flag. With the flag at 1, Option2 is checked when the window opens.
 * Clicking Option1 writes 0 at once and marks the structure changed, and Enter then closes the
 * window and keeps the choice. In the second test the window is opened by name from the main
 * window, and a click on Option2 writes 1, which Escape keeps.
 */
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

#include "ui/QtTestLauf.h"

#include "app/ui/MainMenu.h"
#include "frame/Fensternamen.h"
#include "store/Sitzung.h"
#include "support/SkriptOberflaeche.h"
#include "support/Steuerelement.h"
#include "support/TempVerzeichnis.h"
#include "views/ui/KtoblattMode_Form.h"

using namespace kalvio;
using test::Kind;

class KtoblattMode_FormTest : public QObject {
  Q_OBJECT

  struct Umgebung {
    test::TempVerzeichnis dir;
    test::SkriptOberflaeche ui;
    // The time does not matter here, so a default Zeitpunkt is enough.
    FesteUhr uhr{Zeitpunkt{}};
    Programm programm{ui, uhr, Maschinenfakten{dir.Pfad(), dir.Pfad(), {".", "dd.MM.yy", ",", "."}, 1.0f}};
    // An empty accounting: only the options flag is set and read.
    Buchhaltung b;
    ~Umgebung() { QCOMPARE(QString::fromStdString(ui.Probleme()), QString()); }
  };

 private slots:
  void optionsShowAndSetTheRebuildHint() {
    Umgebung u;
    // The window's preset is taken from this value when it is built.
    u.b.hinweisNeuberechnung = 1;
    KtoblattMode_Form fenster(u.programm, u.b);
    QCOMPARE(fenster.windowTitle(), QString("Optionen Kontoblatt"));
    QCOMPARE(Kind<QGroupBox>(fenster, "Frame1")->title(), QString("Hinweis wenn Neuberechnung/-darstellung nötig:"));
    QCOMPARE(Kind<QRadioButton>(fenster, "Option1")->text(), QString("&Ja, immer darauf hinweisen"));
    QCOMPARE(Kind<QPushButton>(fenster, "Abbrechen")->text(), QString("Abbrechen"));
    fenster.show();
    // A flag of 1 checks Option2, not Option1.
    QVERIFY(!Kind<QRadioButton>(fenster, "Option1")->isChecked());
    QVERIFY(Kind<QRadioButton>(fenster, "Option2")->isChecked());

    QTest::mouseClick(Kind<QRadioButton>(fenster, "Option1"), Qt::LeftButton);
    // The click alone writes the value and marks the structure changed, before any OK.
    QCOMPARE(u.b.hinweisNeuberechnung, 0);
    QVERIFY(u.b.strukturGeaendert);
    // Enter presses OK: the window closes, the choice stays.
    QTest::keyClick(&fenster, Qt::Key_Return);
    QVERIFY(!fenster.isVisible());
    QCOMPARE(u.b.hinweisNeuberechnung, 0);
  }

  void openedByNameForTheOpenAccounting() {
    Umgebung u;
    // The window is opened for the session's open accounting, not for u.b.
    Sitzung sitzung(u.programm);
    MainMenu hauptfenster(u.programm, sitzung);
    KtoblattModeFormEintragen(hauptfenster, u.programm, sitzung.Offene());
    // Runs inside the window's modal loop: chooses Option2, then leaves with Escape.
    QTimer::singleShot(0, [] {
      QWidget* fenster = QApplication::activeModalWidget();
      if (!fenster || fenster->objectName() != "KtoblattMode_Form") return;
      QTest::mouseClick(Kind<QRadioButton>(fenster, "Option2"), Qt::LeftButton);
      QTest::keyClick(fenster, Qt::Key_Escape);
    });
    QVERIFY(u.programm.FensterZeigen({fensternamen::KtoblattMode_Form, true}));
    // Escape does not undo the value written by the click.
    QCOMPARE(sitzung.Offene().hinweisNeuberechnung, 1);
  }
};

KALVIO_QTEST(KtoblattMode_FormTest)
#include "KtoblattMode_FormTest.moc"
