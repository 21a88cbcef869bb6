#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QScreen>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>
#include <QVBoxLayout>
#include <QtTest>

#include "ui/QtTestLauf.h"

#include "frame/FensterRegister.h"
#include "frame/ui/Bilder.h"
#include "frame/ui/FensterGroesse.h"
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

  // A child window of the workspace opens as large as its contents ask,
  // whether the workspace shows yet or not.
  void einKindFensterHatDieGroesseSeinesInhalts() {
    for (const bool sichtbar : {false, true}) {
      QWidget wirt;
      wirt.resize(900, 700);
      auto* flaeche = new QMdiArea(&wirt);
      flaeche->resize(wirt.size());
      if (sichtbar) wirt.show();
      FensterRegister fenster;
      QPointer<QWidget> inhalt;
      FensterLaufEintragen(fenster, "Kind",
                           [&](QWidget* eltern) {
                             inhalt = new QWidget(eltern);
                             auto* layout = new QVBoxLayout(inhalt);
                             auto* feld = new QLabel("Buchungsformular", inhalt);
                             feld->setMinimumSize(300, 200);
                             layout->addWidget(feld);
                             return inhalt.data();
                           },
                           {&wirt, flaeche, {}});
      QVERIFY(fenster.Zeigen({"Kind", false}));
      QVERIFY(inhalt->width() >= 300);
      QVERIFY(inhalt->height() >= 200);
    }
  }

  // Once set up, a top-level window shows inside the screen's free area
  // (the print preview asked for 900 by 1000 pixels), a small window of
  // fixed size is as wide as its title, and every window, child windows of
  // the workspace too, carries the program's icon.
  void fensterPassenAufDenBildschirmUndTragenDasSymbol() {
    FensterEinrichten();
    const QRect frei = QGuiApplication::primaryScreen()->availableGeometry();
    QDialog gross;
    gross.resize(frei.width() + 100, frei.height() + 400);
    gross.move(frei.left() + 20, frei.top() + 20);
    gross.show();
    QVERIFY(QTest::qWaitForWindowExposed(&gross));
    QVERIFY2(frei.contains(gross.frameGeometry()), qPrintable(QString("%1,%2 %3x%4")
                                                                  .arg(gross.frameGeometry().x())
                                                                  .arg(gross.frameGeometry().y())
                                                                  .arg(gross.frameGeometry().width())
                                                                  .arg(gross.frameGeometry().height())));

    QDialog klein;
    klein.setWindowTitle("Optionen Buchungsformular");
    auto* layout = new QVBoxLayout(&klein);
    layout->addWidget(new QLabel("x", &klein));
    layout->setSizeConstraint(QLayout::SetFixedSize);
    klein.show();
    QVERIFY(QTest::qWaitForWindowExposed(&klein));
    QFont fett = QApplication::font("QMdiSubWindowTitleBar");
    fett.setBold(true);
    QVERIFY(klein.width() > QFontMetrics(fett).horizontalAdvance(klein.windowTitle()));

    QWidget wirt;
    wirt.resize(frei.size() * 3 / 4);
    auto* flaeche = new QMdiArea(&wirt);
    flaeche->resize(wirt.size());
    auto* label = new QLabel("Kind");
    label->setWindowTitle("Import von Buchungen aus einer Textdatei");
    QMdiSubWindow* kind = flaeche->addSubWindow(label);
    kind->resize(40, 40);
    wirt.show();
    kind->show();
    QVERIFY(kind->width() > QFontMetrics(fett).horizontalAdvance(label->windowTitle()));
    const QImage erwartet = ProgrammSymbol().pixmap(32).toImage();
    for (const QWidget* w : std::initializer_list<const QWidget*>{kind, &gross, &klein})
      QCOMPARE(w->windowIcon().pixmap(32).toImage(), erwartet);
  }

  // A window that keeps its size opens the next time as large as the user
  // left it, maximised when it was.
  void einFensterBehaeltSeineGroesse() {
    QTemporaryDir ort;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, ort.path());
    QCoreApplication::setOrganizationName("KalvioTest");
    for (const bool maximiert : {false, true}) {
      const QString name = maximiert ? "Gross" : "Normal";
      {
        QDialog fenster;
        fenster.setObjectName(name);
        fenster.resize(200, 150);
        FensterGroesseMerken(&fenster);
        QCOMPARE(fenster.size(), QSize(200, 150));
        fenster.show();
        fenster.resize(320, 240);
        if (maximiert) fenster.showMaximized();
        fenster.hide();
      }
      QDialog wieder;
      wieder.setObjectName(name);
      wieder.resize(200, 150);
      FensterGroesseMerken(&wieder);
      QCOMPARE(wieder.size(), QSize(320, 240));
      QCOMPARE(wieder.isMaximized() || (wieder.windowState() & Qt::WindowMaximized), maximiert);
    }
  }
};

KALVIO_QTEST(FensterLaufTest)
#include "FensterLaufTest.moc"
