// The trial balance window opened from its menu entries on a small
// accounting: the month chosen, OK, the month's figures in the grid, the
// account sheet by double click, the print window, Escape.
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTimer>
#include <QtTest>

#include "ui/QtTestLauf.h"

#include "frame/Fensternamen.h"
#include "support/Steuerelement.h"
#include "ui/BilanzFensterUmgebung.h"

using namespace kalvio;
using test::Kind;

class SumSalFormTest : public QObject {
  Q_OBJECT

 private slots:
  void monthOkAndAccountSheet() {
    test::BilanzFensterUmgebung u;
    bool geprueft = false;
    QTimer::singleShot(0, [&] {
      auto* fenster = qobject_cast<SumSalForm*>(QApplication::activeModalWidget());
      QVERIFY(fenster);
      // A failed check leaves the lambda: the window closes all the same.
      const auto zu = qScopeGuard([&] {
        if (!geprueft) fenster->close();
      });
      QCOMPARE(fenster->windowTitle(), QString("Anschauen Summen und Salden"));
      auto* grid = Kind<QTableView>(fenster, "Grid1");
      auto* monate = Kind<QComboBox>(fenster, "Monatsliste");
      auto* kontoblatt = Kind<QPushButton>(fenster, "KontoblattCtrl");
      QVERIFY(!grid->isVisible());
      // The month of the latest posting; a key up chooses September.
      QCOMPARE(monate->currentText(), QString("Oktober"));
      QCOMPARE(fenster->focusWidget(), static_cast<QWidget*>(monate));
      QTest::keyClick(monate, Qt::Key_Up);
      QCOMPARE(monate->currentText(), QString("September"));
      QCOMPARE(fenster->focusWidget(), static_cast<QWidget*>(Kind<QPushButton>(fenster, "OKButton")));
      QTest::keyClick(fenster->focusWidget(), Qt::Key_Return);
      QVERIFY(grid->isVisible());
      QVERIFY(fenster->windowTitle().endsWith(": Summen und Salden für September"));
      // The debit and credit titles stand under the column titles, not among the rows.
      QCOMPARE(grid->model()->headerData(3, Qt::Horizontal).toString(), QString("Eröffnungs\nSoll"));
      QCOMPARE(grid->model()->headerData(6, Qt::Horizontal).toString(), QString("September\nHaben"));
      QCOMPARE(grid->model()->headerData(10, Qt::Horizontal).toString(), QString("30.09.2023\nHaben"));
      QCOMPARE(test::GridZeile(grid, "Soll", 3), -1);
      QCOMPARE(grid->model()->index(1, 1).data().toString(), QString("A K T I V E N"));

      // Kasse: opened with 1000, 150 paid out on 10.9 (its latest posting), 850 left.
      const int kasse = test::GridZeile(grid, "Kasse", 1);
      QVERIFY(kasse >= 0);
      const QStringList erwartet = {"1000",   "Kasse",    "9",      "1.000,00", "", "",
                                    "150,00", "1.000,00", "150,00", "850,00",   ""};
      for (int spalte = 0; spalte < erwartet.size(); ++spalte)
        QCOMPARE(grid->model()->index(kasse, spalte).data().toString(), erwartet[spalte]);
      // Adler's postings of August: in the sums and the balance, not in September's columns.
      const int adler = test::GridZeile(grid, "Adler", 1);
      QVERIFY(adler >= 0);
      QCOMPARE(grid->model()->index(adler, 5).data().toString(), QString());
      QCOMPARE(grid->model()->index(adler, 7).data().toString(), QString("300,00"));

      // A double click on the line opens its account's sheet.
      bool blattGeoeffnet = false;
      QTimer::singleShot(0, [&] {
        QWidget* blatt = QApplication::activeModalWidget();
        QVERIFY(blatt && blatt->objectName() == "Ansch_Konto_Form");
        QCOMPARE(Kind<QLineEdit>(blatt, "Konto_Nr")->text(), QString("1000"));
        QTest::mouseClick(Kind<QPushButton>(blatt, "Abort"), Qt::LeftButton);
        blattGeoeffnet = true;
      });
      const QPoint punkt = grid->visualRect(grid->model()->index(kasse, 1)).center();
      QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, punkt);
      QVERIFY(kontoblatt->isEnabled());
      QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, punkt);
      QVERIFY(blattGeoeffnet);
      QCOMPARE(u.programm.ausgabe.ansichtsAnrufer, std::string("SumSalForm"));

      QTest::keyClick(grid, Qt::Key_Escape);
      QVERIFY(!fenster->isVisible());
      geprueft = true;
    });
    u.hauptfenster.findChild<QAction*>("Ansch_SumSal")->trigger();
    QVERIFY(geprueft);
    QCOMPARE(u.programm.ansicht.berichtsMonat, 9);
    QCOMPARE(QString::fromStdString(u.ui.Probleme()), QString());
  }

  // From the print menu (modal there too) OK goes on to the print window
  // with the report's key.
  void printEntryOpensPrintWindow() {
    test::BilanzFensterUmgebung u;
    std::string schluessel;
    u.hauptfenster.FensterEintragen(fensternamen::DruckAbbrForm, [&](QWidget* eltern) {
      schluessel = u.programm.ausgabe.berichtSchluessel;
      auto* druck = new QDialog(eltern);
      druck->setObjectName("DruckAbbrForm");
      QTimer::singleShot(0, druck, &QDialog::reject);
      return druck;
    });
    bool geprueft = false;
    QTimer::singleShot(0, [&] {
      QWidget* fenster = QApplication::activeModalWidget();
      QVERIFY(fenster && fenster->objectName() == "SumSalForm");
      // A failed check leaves the lambda: the window closes all the same.
      const auto zu = qScopeGuard([&] {
        if (!geprueft) fenster->close();
      });
      QCOMPARE(fenster->windowTitle(), QString("Drucken Summen und Salden"));
      QTest::mouseClick(Kind<QPushButton>(fenster, "OKButton"), Qt::LeftButton);
      QCOMPARE(schluessel, std::string("SUMSAL"));
      QVERIFY(!Kind<QTableView>(fenster, "Grid1")->isVisible());
      QTest::keyClick(fenster, Qt::Key_Escape);
      geprueft = true;
    });
    u.hauptfenster.findChild<QAction*>("Drucken_SumSal")->trigger();
    QVERIFY(geprueft);
    QCOMPARE(u.programm.ausgabe.berichtSchluessel, std::string());
    QCOMPARE(QString::fromStdString(u.ui.Probleme()), QString());
  }
};

KALVIO_QTEST(SumSalFormTest)
#include "SumSalFormTest.moc"
