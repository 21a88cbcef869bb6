#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QtTest>

#include "ui/QtTestLauf.h"

#include "../posting/BuchenBeispiel.h"
#include "planning/ui/PlanKtoForm.h"
#include "support/SkriptOberflaeche.h"
#include "support/Steuerelement.h"
#include "support/TempVerzeichnis.h"

using namespace kalvio;
using test::Kind;

class PlanKtoFormTest : public QObject {
  Q_OBJECT

  // The sample accounting (July to June) on disk, the last month already asked for.
  struct Umgebung {
    test::TempVerzeichnis dir;
    test::SkriptOberflaeche ui;
    FesteUhr uhr{Zeitpunkt{}};
    Programm programm{ui, uhr, Maschinenfakten{dir.Pfad(), dir.Pfad(), {".", "dd.MM.yy", ",", "."}, 1.0f}};
    Buchhaltung b;
    Umgebung() {
      test::BuchenVorbereiten(b);
      b.buchhaltungsPfad = dir.Pfad() / "Firma";
      b.letzterMonatErfragt = true;
    }
    ~Umgebung() { QCOMPARE(QString::fromStdString(ui.Probleme()), QString()); }
  };

 private slots:
  void showsAnAccountAndTakesABudgetOverTheTurnOfTheYear() {
    Umgebung u;
    PlanKtoForm fenster(u.programm, u.b);
    fenster.show();
    auto* grid = Kind<QTableWidget>(fenster, "Grid1");
    QVERIFY(!Kind<QPushButton>(fenster, "BudgetCtrl")->isEnabled());
    QTest::keyClicks(Kind<QLineEdit>(fenster, "Konto_Nr"), "8000");
    QVERIFY(Kind<QPushButton>(fenster, "OK")->isEnabled());
    QTest::mouseClick(Kind<QPushButton>(fenster, "OK"), Qt::LeftButton);
    QCOMPARE(Kind<QLabel>(fenster, "Label2")->text(), QString("8000  Konto 8"));
    QCOMPARE(grid->rowCount(), 14);  // twelve months, the rule, the total
    QCOMPARE(grid->item(0, 0)->text(), QString("Jul"));

    QTest::mouseClick(Kind<QPushButton>(fenster, "BudgetCtrl"), Qt::LeftButton);
    QVERIFY(Kind<QGroupBox>(fenster, "Frame3")->isVisible());
    QVERIFY(!Kind<QPushButton>(fenster, "InputOK")->isEnabled());
    QTest::keyClicks(Kind<QLineEdit>(fenster, "MonatlBetrag"), "1.000,50");
    Kind<QComboBox>(fenster, "Combo1")->setCurrentIndex(11);  // December
    Kind<QComboBox>(fenster, "Combo2")->setCurrentIndex(0);   // to January
    QVERIFY(Kind<QPushButton>(fenster, "InputOK")->isEnabled());
    QTest::mouseClick(Kind<QPushButton>(fenster, "InputOK"), Qt::LeftButton);
    QCOMPARE(grid->item(5, 2)->text(), QString("1.001"));  // December
    QCOMPARE(grid->item(6, 2)->text(), QString("1.001"));  // January
    QCOMPARE(grid->item(7, 2)->text(), QString("0"));      // February
    QCOMPARE(grid->item(13, 2)->text(), QString("2.001"));
    QCOMPARE(Kind<QTableWidget>(fenster, "Grid6")->item(1, 1)->text(), QString("167"));
    QTest::mouseClick(Kind<QPushButton>(fenster, "AbbrechenCtrl"), Qt::LeftButton);
    QVERIFY(!Kind<QGroupBox>(fenster, "Frame3")->isVisible());
    QVERIFY(Kind<QPushButton>(fenster, "Drucken")->isEnabled());
  }

  void lastMonthOffersOnlyThePeriod() {
    Umgebung u;
    u.b.endMonat = 3;
    LAMonInputForm fenster(u.programm, u.b);
    auto* liste = Kind<QComboBox>(fenster, "Combo1");
    QCOMPARE(liste->count(), 10);  // none, July to March
    QCOMPARE(liste->itemText(0), QString("Keiner"));
    QCOMPARE(liste->itemText(1), QString("Juli"));
    liste->setCurrentIndex(9);
    QTest::mouseClick(Kind<QPushButton>(fenster, "OK"), Qt::LeftButton);
    QCOMPARE(u.b.letzterVollerMonat, 3);
    QVERIFY(u.b.letzterMonatErfragt);
  }
};

KALVIO_QTEST(PlanKtoFormTest)
#include "PlanKtoFormTest.moc"
