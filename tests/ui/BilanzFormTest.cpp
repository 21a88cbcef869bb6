// The statement windows opened from their menu entries on a small
// accounting: the key date typed, OK, the statement's figures in the grid,
// the account sheet of the selected line, Escape.
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTableView>
#include <QTimer>
#include <QtTest>

#include "ui/QtTestLauf.h"

#include "support/Steuerelement.h"
#include "ui/BilanzFensterUmgebung.h"

using namespace kalvio;
using test::Kind;

// Each test builds its own BilanzFensterUmgebung, so the accounting, the main window and the
// registered windows are fresh per run. Where the window is reached through a menu entry, its
// checks run inside a singleShot lambda, because the dialog's modal loop blocks the test until it
// closes.
class BilanzFormTest : public QObject {
  Q_OBJECT

 private slots:
  void keyDateOkAndAccountSheet_data() {
    QTest::addColumn<QString>("eintrag");
    QTest::addColumn<QString>("fenstername");
    QTest::addColumn<QString>("betragTitel");
    // Name of a line, its column, the amount there.
    QTest::addColumn<QList<QStringList>>("zellen");
    // Two-column layout: Kasse 850 = 1000 − 150 rent; the profit 350 = revenue 500 − rent 150. An
    // empty amount means that line must not exist: at Stufe4 the debtors appear singly (Berg), not
    // summed.
    QTest::newRow("two columns") << "Ansch_BilErf_Standard_Zwei"
                                 << "BilanzForm"
                                 << "Soll"
                                 << QList<QStringList>{{"Kasse", "3", "850,00"},
                                                       {"Zusammengefasste Debitoren-Konten", "3", ""},
                                                       {"Berg", "3", "200,00"},
                                                       {"Reinvermögen am 01.07.2023", "4", "1.000,00"},
                                                       {"Reingewinn 01.07.2023-30.09.2023", "4", "350,00"},
                                                       {"Miete", "3", "150,00"}};
    // One column under "Betrag": the opening capital appears as "Start" 1000 and the profit as
    // "Kapital" 350, with Verkauf at 500 (300 Adler + 200 Berg).
    QTest::newRow("one column") << "Ansch_BilErf_Standard_Eine"
                                << "BilanzUSA"
                                << "Betrag"
                                << QList<QStringList>{{"Kasse", "3", "850,00"},
                                                      {"Start", "3", "1.000,00"},
                                                      {"Kapital", "3", "350,00"},
                                                      {"Verkauf", "3", "500,00"}};
  }

  void keyDateOkAndAccountSheet() {
    QFETCH(QString, eintrag);
    QFETCH(QString, fenstername);
    QFETCH(QString, betragTitel);
    QFETCH(QList<QStringList>, zellen);
    test::BilanzFensterUmgebung u;
    bool geprueft = false;
    // Fires only once the modal loop of the window opened at the trigger below is running, so
    // `activeModalWidget` is that window.
    QTimer::singleShot(0, [&] {
      auto* fenster = qobject_cast<BilanzForm*>(QApplication::activeModalWidget());
      QVERIFY(fenster);
      QCOMPARE(fenster->objectName(), fenstername);
      // A failed check leaves the lambda: the window closes all the same.
      const auto zu = qScopeGuard([&] {
        // Closing ends the modal loop so the trigger returns; the test then fails on `geprueft`
        // instead of hanging.
        if (!geprueft) fenster->close();
      });
      QCOMPARE(fenster->windowTitle(), QString("Anschauen Bilanz und Erfolgsrechnung"));
      auto* grid = Kind<QTableView>(fenster, "Grid1");
      auto* ok = Kind<QPushButton>(fenster, "OKButton");
      auto* kontoblatt = Kind<QPushButton>(fenster, "KontoblattCtrl");
      auto* stichtag = Kind<QLineEdit>(fenster, "BilanzStichTag");
      QCOMPARE(Kind<QLabel>(fenster, "StichtagLabel")->text(), QString("Bilanzstichtag, [TT.MM]:"));
      QVERIFY(Kind<QRadioButton>(fenster, "Stufe4")->isChecked());
      QVERIFY(!grid->isVisible());
      QVERIFY(ok->isEnabled());
      QVERIFY(!kontoblatt->isEnabled());
      QVERIFY(!Kind<QPushButton>(fenster, "DruckenButton")->isEnabled());
      // The default key date is the day of the latest posting (Material, 20.10).
      QCOMPARE(stichtag->text(), QString("20.10"));

      stichtag->selectAll();
      QTest::keyClicks(stichtag, "30.09");
      QCOMPARE(stichtag->text(), QString("30.09"));
      // Enter in the field goes on to OK; Enter there builds.
      QTest::keyClick(stichtag, Qt::Key_Return);
      QCOMPARE(fenster->focusWidget(), static_cast<QWidget*>(ok));
      QVERIFY(!grid->isVisible());
      // Building needs Enter on OK itself; Enter in the key date field only moves the focus, as
      // the check above shows.
      QTest::keyClick(ok, Qt::Key_Return);
      QVERIFY(grid->isVisible());
      QCOMPARE(fenster->focusWidget(), static_cast<QWidget*>(grid));
      QVERIFY(fenster->windowTitle().endsWith(": Bilanz am 30.09.2023 und Erfolgsrechnung 01.07.2023-30.09.2023"));
      // The header of column 3 is the one thing that tells the two layouts apart.
      QCOMPARE(grid->model()->headerData(3, Qt::Horizontal).toString(), betragTitel);
      QVERIFY(Kind<QPushButton>(fenster, "DruckenButton")->isEnabled());
      // Column 2 holds the line names; each name in the table data is looked up there.
      const auto zeile = [grid](const QString& name) { return test::GridZeile(grid, name, 2); };
      for (const QStringList& zelle : zellen) {
        const int z = zeile(zelle[0]);
        if (zelle[2].isEmpty()) {
          QVERIFY2(z < 0, qPrintable(zelle[0]));
          continue;
        }
        QVERIFY2(z >= 0, qPrintable(zelle[0]));
        // Column 1 of the data row picks the side, e.g. Reinvermögen is read from column 4 and
        // Kasse from column 3.
        QCOMPARE(grid->model()->index(z, zelle[1].toInt()).data().toString(), zelle[2]);
      }
      // Material, posted after the key date, is left out.
      QCOMPARE(zeile("Material"), -1);

      // A click on an account's line, and its sheet.
      const int kasse = zeile("Kasse");
      // Clicking the name cell of the Kasse row selects it, which enables the account sheet
      // button.
      QTest::mouseClick(grid->viewport(), Qt::LeftButton, {},
                        grid->visualRect(grid->model()->index(kasse, 2)).center());
      QVERIFY(kontoblatt->isEnabled());
      bool blattGeoeffnet = false;
      // A second singleShot for the sheet's own modal loop: the click on the sheet button blocks
      // until Abort closes it.
      QTimer::singleShot(0, [&] {
        QWidget* blatt = QApplication::activeModalWidget();
        QVERIFY(blatt && blatt->objectName() == "Ansch_Konto_Form");
        QCOMPARE(Kind<QLineEdit>(blatt, "Konto_Nr")->text(), QString("1000"));
        QCOMPARE(Kind<QLabel>(blatt, "Kontoname")->text(), QString("Kasse"));
        QTest::mouseClick(Kind<QPushButton>(blatt, "Abort"), Qt::LeftButton);
        blattGeoeffnet = true;
      });
      QTest::mouseClick(kontoblatt, Qt::LeftButton);
      QVERIFY(blattGeoeffnet);
      // The sheet records that it was opened from the statement window.
      QCOMPARE(u.programm.ausgabe.ansichtsAnrufer, std::string("Bilanz"));

      // Another level hides what was built for this one.
      QTest::mouseClick(Kind<QRadioButton>(fenster, "Stufe2"), Qt::LeftButton);
      QVERIFY(!grid->isVisible());
      QVERIFY(!kontoblatt->isEnabled());
      QCOMPARE(fenster->focusWidget(), static_cast<QWidget*>(ok));
      QTest::keyClick(fenster->focusWidget(), Qt::Key_Escape);
      QVERIFY(!fenster->isVisible());
      geprueft = true;
    });
    u.hauptfenster.findChild<QAction*>(eintrag)->trigger();
    QVERIFY(geprueft);
    // The typed key date outlives the window in the program's statement state.
    QCOMPARE(u.programm.bilanz.stichtagEingabe, std::string("30.09"));
    // The scripted UI gathers any message nobody expected; an empty string means none came up.
    QCOMPARE(QString::fromStdString(u.ui.Probleme()), QString());
  }

  // The foreign-currency box, shown where currencies exist, brings the
  // column of the balances in their own currency; the window holds it whole.
  void foreignCurrencyColumn() {
    test::BilanzFensterUmgebung u;
    Buchhaltung& b = u.sitzung.Offene();
    // A single currency entry is enough to show the foreign-currency box.
    b.waehrungen.push_back({"US-Dollar", "USD", "2", "0.9", "", {1000}});
    // Built and shown directly, not run modally, so the checks can follow one another without a
    // timer.
    BilanzForm fenster(u.programm, b);
    fenster.show();
    QVERIFY(QTest::qWaitForWindowExposed(&fenster));
    auto* fremd = Kind<QCheckBox>(fenster, "chkboxFremd");
    QVERIFY(fremd->isVisible());
    QTest::mouseClick(fremd, Qt::LeftButton);
    QTest::mouseClick(Kind<QPushButton>(fenster, "OKButton"), Qt::LeftButton);
    auto* grid = Kind<QTableView>(fenster, "Grid1");
    QVERIFY(grid->isVisible());
    QCOMPARE(grid->model()->headerData(5, Qt::Horizontal).toString(), QString("In Fremdwährung"));
    const int kasse = test::GridZeile(grid, "Kasse", 2);
    // Kasse is kept in the currency (no foreign amount posted); Berg is not.
    QCOMPARE(grid->model()->index(kasse, 5).data().toString(), QString("0,00"));
    QCOMPARE(grid->model()->index(test::GridZeile(grid, "Berg", 2), 5).data().toString(), QString());
    // Lets the pending layout settle before the scroll bar range is read; a maximum of 0 means
    // every column fits without horizontal scrolling.
    QCoreApplication::processEvents();
    QCOMPARE(grid->horizontalScrollBar()->maximum(), 0);
    fenster.reject();
  }
};

KALVIO_QTEST(BilanzFormTest)
#include "BilanzFormTest.moc"
