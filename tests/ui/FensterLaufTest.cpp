#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QTimer>
#include <QtTest>

#include "ui/QtTestLauf.h"

#include "frame/FensterRegister.h"
#include "frame/ui/FensterLauf.h"

using namespace kalvio;

// How a window registered by name runs, on a bare host without the main
// window.
class FensterLaufTest : public QObject {
  Q_OBJECT

 private slots:
  void einKindfensterEntstehtEinmalUndMeldetSeinVerbergenDanach() {
    QWidget wirt;
    auto* flaeche = new QMdiArea(&wirt);
    FensterRegister fenster;
    int gebaut = 0;
    int verborgen = 0;
    FensterLaufEintragen(fenster, "Kind",
                         [&](QWidget* eltern) {
                           ++gebaut;
                           return new QLabel(eltern);
                         },
                         {&wirt, flaeche, [&] { ++verborgen; }});
    wirt.show();  // only a shown window can hide

    QVERIFY(!fenster.Offen("Kind"));
    QVERIFY(fenster.Zeigen({"Kind", false}));
    QVERIFY(fenster.Offen("Kind"));
    QMdiSubWindow* kind = flaeche->subWindowList().front();
    kind->hide();
    QVERIFY(!fenster.Offen("Kind"));
    QCOMPARE(verborgen, 0);  // after the event, not inside it
    QTRY_COMPARE(verborgen, 1);

    QVERIFY(fenster.Zeigen({"Kind", false}));
    QCOMPARE(gebaut, 1);
    QCOMPARE(flaeche->subWindowList().size(), 1);
    QVERIFY(fenster.Offen("Kind"));
  }

  void einModalerDialogWirdGeloeschtUndLaesstSichVonAussenSchliessen() {
    QWidget wirt;
    auto* flaeche = new QMdiArea(&wirt);
    FensterRegister fenster;
    QPointer<QDialog> dialog;
    FensterLaufEintragen(fenster, "Dialog",
                         [&](QWidget* eltern) {
                           dialog = new QDialog(eltern);
                           return dialog.data();
                         },
                         {&wirt, flaeche, {}});

    // Another window closes it while it runs (as the export closes the
    // journal it came from).
    QTimer::singleShot(0, [&] {
      QVERIFY(dialog && dialog->isVisible());
      QCOMPARE(dialog->parentWidget(), &wirt);
      fenster.Schliessen("Dialog");
    });
    QVERIFY(fenster.Zeigen({"Dialog", true}));
    QVERIFY(dialog.isNull());
    QVERIFY(!fenster.Offen("Dialog"));
  }

  // When a window goes, the host below has the activation and the keys
  // again (its menus answer Alt at once), and a child window that shows
  // gets its field.
  void dieKeysGehenNachDemSchliessenAnDasFensterDarunter() {
    QWidget wirt;
    auto* flaeche = new QMdiArea(&wirt);
    FensterRegister fenster;
    QPointer<QLineEdit> feld;
    FensterLaufEintragen(fenster, "Dialog", [](QWidget* eltern) { return new QDialog(eltern); }, {&wirt, flaeche, {}});
    FensterLaufEintragen(fenster, "Kind",
                         [&](QWidget* eltern) {
                           auto* kind = new QWidget(eltern);
                           new QLineEdit(kind);
                           feld = new QLineEdit(kind);
                           feld->move(0, 30);
                           feld->setFocus();  // the field its model chose
                           return kind;
                         },
                         {&wirt, flaeche, {}});
    wirt.show();
    QVERIFY(QTest::qWaitForWindowActive(&wirt));

    QTimer::singleShot(0, [&] {
      QTRY_VERIFY(QApplication::activeModalWidget());
      static_cast<QDialog*>(QApplication::activeModalWidget())->accept();
    });
    QVERIFY(fenster.Zeigen({"Dialog", true}));
    QTRY_COMPARE(QApplication::activeWindow(), &wirt);

    QVERIFY(fenster.Zeigen({"Kind", false}));
    QTRY_COMPARE(QApplication::focusWidget(), feld.data());
    flaeche->subWindowList().front()->hide();
    QTRY_COMPARE(QApplication::activeWindow(), &wirt);
    QTRY_VERIFY(QApplication::focusWidget() && QApplication::focusWidget()->isVisible());
  }
};

KALVIO_QTEST(FensterLaufTest)
#include "FensterLaufTest.moc"
