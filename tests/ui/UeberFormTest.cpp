// The yearly and monthly overview windows opened from the planning menu on
// the small statement accounting with a plan: the level, OK, the figures in
// the grid, the chart of the selected row, the month list and its default,
// Escape. With KALVIO_SCREENSHOT_MS set the yearly window stays that long on
// the screen (for a screenshot under a real display).
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTimer>
#include <QtTest>
#include <cstdlib>

#include "ui/QtTestLauf.h"

#include "files/Planungsdatei.h"
#include "files/Satzdatei.h"
#include "frame/ui/Diagramm.h"
#include "planning/ui/UeberForm.h"
#include "support/Steuerelement.h"
#include "ui/BilanzFensterUmgebung.h"

using namespace kalvio;
using test::Kind;

namespace {

// Rent budgeted at 200 a month, sales at 400; prior years a little less.
void PlanAnlegen(test::BilanzFensterUmgebung& u) {
  Buchhaltung& b = u.sitzung.Offene();
  const Texte& t = u.programm.Sprache();
  QVERIFY(PlanungAnlegen(b.buchhaltungsPfad, b.konten.anzahlKonten, u.ui, t));
  std::string fehler;
  Planungsdatei plan(PlaOeffnen(b.buchhaltungsPfad, Zugriffsart::LesenSchreiben, fehler));
  for (const auto& [konto, betrag] : {std::pair{test::BMiete, 200}, std::pair{test::BVerkauf, 400}}) {
    PlanungsSatz s;
    for (std::size_t m = 0; m < 12; ++m) {
      s.budget[m] = Geldbetrag::AusRoh(std::int64_t{betrag} * 10000);
      s.vorjahr[m] = Geldbetrag::AusRoh(std::int64_t{betrag - 20} * 10000);
      s.schaetzung[m] = Geldbetrag::AusRoh(std::int64_t{betrag + 10} * 10000);
    }
    QVERIFY(plan.PlanungSchreiben(konto, s, u.ui, t));
  }
  b.planDateiAngelegt = 1;
  b.letzterVollerMonat = 9;
}

void Eintragen(test::BilanzFensterUmgebung& u) {
  JahrUeberFormEintragen(u.hauptfenster, u.programm, u.sitzung.Offene());
  MonUeberFormEintragen(u.hauptfenster, u.programm, u.sitzung.Offene());
  u.hauptfenster.MenueAktualisieren();
}

}  // namespace

class UeberFormTest : public QObject {
  Q_OBJECT

 private slots:
  void yearlyOverviewWithChart() {
    test::BilanzFensterUmgebung u;
    PlanAnlegen(u);
    Eintragen(u);
    bool geprueft = false;
    QTimer::singleShot(0, [&] {
      auto* fenster = qobject_cast<UeberForm*>(QApplication::activeModalWidget());
      QVERIFY(fenster);
      const auto zu = qScopeGuard([&] {
        if (!geprueft) fenster->close();
      });
      QCOMPARE(fenster->objectName(), QString("JahrUeberForm"));
      QCOMPARE(fenster->windowTitle(), QString("Anschauen Jahresübersicht"));
      auto* grid = Kind<QTableView>(fenster, "Grid1");
      auto* diagramm = fenster->findChild<Diagramm*>("Diagramm");
      QVERIFY(diagramm);
      QVERIFY(!grid->isVisible());
      QTest::mouseClick(Kind<QRadioButton>(fenster, "Stufe4"), Qt::LeftButton);
      QTest::mouseClick(Kind<QPushButton>(fenster, "OKButton"), Qt::LeftButton);
      QVERIFY(grid->isVisible());
      QVERIFY(diagramm->isVisible());
      QVERIFY(fenster->windowTitle().endsWith(": Jahresübersicht"));
      // Rent: prior year 12 x 180, budget 12 x 200, 150 paid in September (complete),
      // plus the estimate of October to June (9 x 210).
      const int miete = test::GridZeile(grid, "Miete", 2);
      QVERIFY(miete >= 0);
      const QStringList erwartet = {"3100", "Miete", "", "2.160", "2.400", "150", "2.040"};
      for (int spalte = 1; spalte < erwartet.size() + 1; ++spalte)
        QCOMPARE(grid->model()->index(miete, spalte).data().toString(), erwartet[spalte - 1]);
      // Sales read positive in the revenue block: 500 in August.
      const int verkauf = test::GridZeile(grid, "Verkauf", 2);
      QCOMPARE(grid->model()->index(verkauf, 6).data().toString(), QString("500"));

      // The chart follows the selected row: twelve months from July, budget and actual.
      QTest::mouseClick(grid->viewport(), Qt::LeftButton, {},
                        grid->visualRect(grid->model()->index(miete, 2)).center());
      const Diagrammdaten& d = diagramm->Daten();
      QCOMPARE(d.kategorien.size(), std::size_t{12});
      QCOMPARE(QString::fromStdString(d.kategorien.front()), QString("Jul"));
      QCOMPARE(d.reihen.size(), std::size_t{2});
      QCOMPARE(d.reihen[0].werte[0], 200.0);
      QCOMPARE(d.reihen[1].werte[2], 150.0);  // September
      QVERIFY(QString::fromStdString(d.titel).startsWith("3100"));
      QVERIFY(Kind<QPushButton>(fenster, "PlanenCtrl")->isEnabled());
      QVERIFY(Kind<QCheckBox>(fenster, "DiagrammDrucken")->isEnabled());

      if (const char* ms = std::getenv("KALVIO_SCREENSHOT_MS")) QTest::qWait(std::atoi(ms));
      QTest::keyClick(grid, Qt::Key_Escape);
      QVERIFY(!fenster->isVisible());
      geprueft = true;
    });
    u.hauptfenster.findChild<QAction*>("Planen_JahrUe")->trigger();
    QVERIFY(geprueft);
    QCOMPARE(QString::fromStdString(u.ui.Probleme()), QString());
  }

  void monthlyOverviewTakesTheLatestMonth() {
    test::BilanzFensterUmgebung u;
    PlanAnlegen(u);
    Eintragen(u);
    bool geprueft = false;
    QTimer::singleShot(0, [&] {
      QWidget* fenster = QApplication::activeModalWidget();
      QVERIFY(fenster && fenster->objectName() == "MonUeberForm");
      const auto zu = qScopeGuard([&] {
        if (!geprueft) fenster->close();
      });
      auto* monate = Kind<QComboBox>(fenster, "Monatsliste");
      // The month of the latest posting (Material on 20.10).
      QCOMPARE(monate->currentText(), QString("Oktober"));
      QTest::keyClick(monate, Qt::Key_Up);
      QCOMPARE(monate->currentText(), QString("September"));
      QTest::mouseClick(Kind<QPushButton>(fenster, "OKButton"), Qt::LeftButton);
      auto* grid = Kind<QTableView>(fenster, "Grid1");
      QVERIFY(grid->isVisible());
      QVERIFY(fenster->windowTitle().endsWith("September"));
      const int miete = test::GridZeile(grid, "Miete", 2);
      QVERIFY(miete >= 0);
      // Prior year, budget, estimate of September; the actual with two decimals.
      const QStringList erwartet = {"180", "200", "210", "150,00"};
      for (int i = 0; i < erwartet.size(); ++i)
        QCOMPARE(grid->model()->index(miete, 4 + i).data().toString(), erwartet[i]);
      QTest::keyClick(grid, Qt::Key_Escape);
      geprueft = true;
    });
    u.hauptfenster.findChild<QAction*>("Planen_MonUe")->trigger();
    QVERIFY(geprueft);
    QCOMPARE(u.programm.ansicht.berichtsMonat, 9);
    QCOMPARE(QString::fromStdString(u.ui.Probleme()), QString());
  }
};

KALVIO_QTEST(UeberFormTest)
#include "UeberFormTest.moc"
