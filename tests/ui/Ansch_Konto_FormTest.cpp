/*
 * Drives the account-sheet dialog with real keystrokes and clicks over the sample bookkeeping of
 * KontoblattUmgebung. OK opens the sheet as a modal window, which a queued lambda inspects and
 * closes so the test can go on. Umgebung's destructor fails the test whenever the scripted
 * interface reports problems.
 */
#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

#include "ui/QtTestLauf.h"

#include "support/Steuerelement.h"
#include "views/KontoblattBeispiel.h"
#include "views/ui/Ansch_Konto_Form.h"
#include "views/ui/RasterAnsicht.h"

using namespace kalvio;
using test::Kind;

class Ansch_Konto_FormTest : public QObject {
  Q_OBJECT

  struct Umgebung : test::KontoblattUmgebung {
    // QCOMPARE in a destructor checks only after the test body has finished, so a problem raised
    // anywhere in it is caught.
    ~Umgebung() { QCOMPARE(QString::fromStdString(ui.Probleme()), QString()); }
  };

 private slots:
  // The dialog typed into as the user does, OK opening the sheet over it,
  // and the dialog back with its choice when the sheet closes.
  void okShowsTheSheetOfTheChosenRange() {
    Umgebung u;
    Ansch_Konto_Form fenster(u.programm, u.b);
    fenster.show();
    fenster.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&fenster));
    QCOMPARE(fenster.windowTitle(), QString("Anschauen Kontoblatt"));
    QCOMPARE(Kind<QLabel>(fenster, "Label1")->text(), QString("Konto-Nr.:"));
    QVERIFY(Kind<QRadioButton>(fenster, "Ganzes_Blatt")->isChecked());
    QVERIFY(!Kind<QPushButton>(fenster, "OK")->isEnabled());
    QVERIFY(!Kind<QCheckBox>(fenster, "chkboxCurrency")->isVisibleTo(&fenster));
    QCOMPARE(Kind<QListWidget>(fenster, "Monatsliste")->count(), 12);

    auto* konto = Kind<QLineEdit>(fenster, "Konto_Nr");
    QTest::keyClicks(konto, "2000");
    QCOMPARE(Kind<QLabel>(fenster, "Kontoname")->text(), QString("Konto 2"));
    QVERIFY(Kind<QPushButton>(fenster, "OK")->isEnabled());

    // The focus in a date field selects Periode with the default range.
    auto* von = Kind<QLineEdit>(fenster, "VonDatum");
    von->setFocus();
    // Focusing a date field is enough to switch the choice to Periode and fill in both dates.
    QVERIFY(Kind<QRadioButton>(fenster, "Periode")->isChecked());
    QCOMPARE(von->text(), QString("1.7"));
    QCOMPARE(Kind<QLineEdit>(fenster, "BisDatum")->text(), QString("5.9"));
    von->selectAll();
    QTest::keyClicks(von, "3,8");
    // The comma typed appears as a dot, so the field rewrites the separator while typing.
    QCOMPARE(von->text(), QString("3.8"));
    // Return in a date field moves the focus on instead of accepting the dialog; from BisDatum it
    // moves to OK.
    QTest::keyClick(von, Qt::Key_Return);
    QCOMPARE(QApplication::focusWidget(), Kind<QLineEdit>(fenster, "BisDatum"));
    Kind<QLineEdit>(fenster, "BisDatum")->selectAll();
    QTest::keyClicks(Kind<QLineEdit>(fenster, "BisDatum"), "6.8");

    QString titel;
    int zeilen = 0;
    QString saldovortrag;
    bool aendern = false;
    // The sheet runs modally inside the Return on OK and would block the test, so this check is
    // queued first and runs in the sheet's event loop. If the active modal widget is not the sheet
    // it does nothing, and the comparisons below then fail.
    QTimer::singleShot(0, [&] {
      QWidget* blatt = QApplication::activeModalWidget();
      if (!blatt || blatt->objectName() != "Kontoblatt") return;
      titel = blatt->windowTitle();
      auto* grid = Kind<RasterAnsicht>(blatt, "Grid1");
      zeilen = grid->model()->rowCount();
      saldovortrag = grid->model()->index(0, 1).data().toString();
      // A click on posting 4's row enables changing it.
      QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(grid->model()->index(2, 1)).center());
      aendern = Kind<QAction>(blatt, "Aendern")->isEnabled();
      // Quit closes the sheet, which lets the Return on OK return.
      Kind<QAction>(blatt, "Quit")->trigger();
    });
    QTest::keyClick(Kind<QLineEdit>(fenster, "BisDatum"), Qt::Key_Return);
    QCOMPARE(QApplication::focusWidget(), Kind<QPushButton>(fenster, "OK"));
    QTest::keyClick(Kind<QPushButton>(fenster, "OK"), Qt::Key_Return);

    // The title joins the bookkeeping path, the account with its name, and the chosen range.
    QCOMPARE(titel,
             QString::fromStdString((u.dir.Pfad() / "Firma").string()) + ": Konto 2000 Konto 2, Periode 3.8-6.8");
    QCOMPARE(zeilen, 10);
    QCOMPARE(saldovortrag, QString("Saldovortrag:"));
    QVERIFY(aendern);
    // Back in the dialog, which keeps the choice.
    QVERIFY(fenster.isVisible());
    QCOMPARE(fenster.windowTitle(), QString("Anschauen Kontoblatt"));
    QCOMPARE(von->text(), QString("3.8"));
    // While the dialog is open, berichtSchluessel keeps the chosen mode; Escape clears it again.
    QCOMPARE(u.programm.ausgabe.berichtSchluessel, std::string("PERIODE"));
    fenster.grab().save("/tmp/Ansch_Konto_Form.png");

    // Escape: Abort forgets the mode.
    QTest::keyClick(&fenster, Qt::Key_Escape);
    QVERIFY(!fenster.isVisible());
    QCOMPARE(u.programm.ausgabe.berichtSchluessel, std::string());
  }

  void refusalLeavesTheDialogOpenWithTheFocusOnTheAccount() {
    Umgebung u;
    Ansch_Konto_Form fenster(u.programm, u.b);
    fenster.show();
    fenster.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&fenster));
    QTest::keyClicks(Kind<QLineEdit>(fenster, "Konto_Nr"), "9000");
    // The message is expected before the click because the refusal shows it during the click.
    u.ui.ErwarteMeldung("Kein Detailkonto");
    QTest::mouseClick(Kind<QPushButton>(fenster, "OK"), Qt::LeftButton);
    QVERIFY(fenster.isVisible());
    QCOMPARE(QApplication::focusWidget(), Kind<QLineEdit>(fenster, "Konto_Nr"));
  }
};

KALVIO_QTEST(Ansch_Konto_FormTest)
#include "Ansch_Konto_FormTest.moc"
