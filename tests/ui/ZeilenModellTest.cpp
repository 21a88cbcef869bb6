// The table model of the windows under Qt's model checker: resets, changed
// cells, rows that grow and shrink, and the grid of the views bound to a
// core Raster.
#include <QAbstractItemModelTester>
#include <QHeaderView>
#include <QSettings>
#include <QTemporaryDir>
#include <QToolTip>
#include <QtTest>

#include "ui/QtTestLauf.h"

#include <memory>

#include "frame/ui/ZeilenModell.h"
#include "views/Raster.h"
#include "views/ui/RasterAnsicht.h"

using namespace kalvio;

class ZeilenModellTest : public QObject {
  Q_OBJECT

 private slots:
  void rowsFollowTheSourceOnlyWhenAsked() {
    std::vector<std::vector<std::string>> zeilen = {{"1.7.", "Miete"}, {"2.7.", "Strom"}};
    ZeilenModell modell({.zeilen = [&] { return static_cast<int>(zeilen.size()); },
                         .spalten = [] { return 2; },
                         .zelle = [&](int z, int s) { return zeilen.at(z).at(s); },
                         .kopf = [](int s) { return std::string(s == 0 ? "Datum" : "Text"); },
                         .ausrichtung = [](int s) -> std::optional<Qt::Alignment> {
                           if (s == 0) return Qt::AlignRight;
                           return std::nullopt;
                         }},
                        nullptr);
    QAbstractItemModelTester pruefer(&modell, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QCOMPARE(modell.rowCount(), 2);
    QCOMPARE(modell.data(modell.index(1, 1)).toString(), QString("Strom"));
    QCOMPARE(modell.headerData(0, Qt::Horizontal, Qt::DisplayRole).toString(), QString("Datum"));
    QVERIFY(!modell.headerData(2, Qt::Horizontal, Qt::DisplayRole).isValid());
    QCOMPARE(modell.data(modell.index(0, 0), Qt::TextAlignmentRole).toInt(), int(Qt::AlignRight));
    QVERIFY(!modell.data(modell.index(0, 1), Qt::TextAlignmentRole).isValid());

    // A new row shows only after the refresh: the view never sees the
    // count change without a reset.
    QSignalSpy zurueck(&modell, &QAbstractItemModel::modelReset);
    QSignalSpy geaendert(&modell, &QAbstractItemModel::dataChanged);
    zeilen.push_back({"3.7.", "Wasser"});
    QCOMPARE(modell.rowCount(), 2);
    modell.Aktualisieren();
    QCOMPARE(modell.rowCount(), 3);
    QCOMPARE(zurueck.count(), 1);
    // Same counts: the cells change in place.
    zeilen[0][1] = "Pacht";
    modell.Aktualisieren();
    QCOMPARE(zurueck.count(), 1);
    QCOMPARE(geaendert.count(), 1);
    QCOMPARE(modell.data(modell.index(0, 1)).toString(), QString("Pacht"));
    // Shrunk to nothing and grown again.
    zeilen.clear();
    modell.Neu();
    QCOMPARE(modell.rowCount(), 0);
    modell.Aktualisieren();
    QCOMPARE(geaendert.count(), 1);
    zeilen.push_back({"4.7.", "Gas"});
    modell.Neu();
    QCOMPARE(modell.data(modell.index(0, 1)).toString(), QString("Gas"));
  }

  void theViewsGridShowsTheRasterFromItsFirstRow() {
    Raster raster;
    raster.SpaltenSetzen({{"Datum", 600, Ausrichtung::Rechts}, {"Text", 2950, Ausrichtung::Links}});
    raster.Leeren();
    raster.Anhaengen({ZeilenArt::Buchung, {"1.7.", "Miete"}, 1});
    RasterAnsicht ansicht;
    QAbstractItemModelTester pruefer(ansicht.model(), QAbstractItemModelTester::FailureReportingMode::QtTest);
    ansicht.Binden(&raster);
    QAbstractItemModel* modell = ansicht.model();
    QCOMPARE(modell->rowCount(), 1);
    QCOMPARE(modell->data(modell->index(0, 1)).toString(), QString("Miete"));
    QCOMPARE(modell->headerData(1, Qt::Horizontal, Qt::DisplayRole).toString(), QString("Text"));
    QCOMPARE(modell->data(modell->index(0, 0), Qt::TextAlignmentRole).toInt(), int(Qt::AlignRight | Qt::AlignVCenter));
    // Twips of the columns in pixels at 96 dots per inch (15 twips a pixel)
    // are the least a column gets.
    QVERIFY(ansicht.columnWidth(0) >= 40);
    QCOMPARE(ansicht.columnWidth(1), 196);
    QCOMPARE(ansicht.SpaltenBreite(), ansicht.columnWidth(0) + 196);

    raster.Anhaengen({ZeilenArt::Summe, {"", "T o t a l :"}, 0});
    raster.SpaltenSetzen({{"Text", 900}});
    ansicht.Anwenden();
    QCOMPARE(modell->rowCount(), 2);
    QCOMPARE(modell->columnCount(), 1);
    QCOMPARE(modell->data(modell->index(1, 0)).toString(), QString());
    ansicht.Binden(nullptr);
    QCOMPARE(modell->rowCount(), 0);
  }

  // A column is at least as wide as its title and its widest cell; a
  // column the user narrows cuts its cells with dots and shows the whole
  // text as a tool tip; the widths the user gives come back with the next
  // grid of the window (and only with as many columns).
  void columnsFitTitlesAndCellsAndKeepTheUsersWidths() {
    QTemporaryDir ort;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, ort.path());
    QCoreApplication::setOrganizationName("KalvioTest");
    const QString lang = "Büromaterial, Druckerpatronen und Papier für das ganze Jahr";
    Raster raster;
    raster.SpaltenSetzen({{"Memo", 200, Ausrichtung::Links}, {"Buchungstext", 600, Ausrichtung::Links}});
    raster.Leeren();
    raster.Anhaengen({ZeilenArt::Buchung, {"M", "Miete"}, 1});
    raster.Anhaengen({ZeilenArt::Buchung, {"", lang.toStdString()}, 2});
    auto ansicht = std::make_unique<RasterAnsicht>();
    ansicht->Binden(&raster);
    ansicht->SpaltenMerken("Probe");
    const QFontMetrics kopf(ansicht->horizontalHeader()->font());
    QVERIFY(ansicht->columnWidth(0) > kopf.horizontalAdvance("Memo"));
    QVERIFY(ansicht->columnWidth(1) > ansicht->fontMetrics().horizontalAdvance(lang));
    QCOMPARE(ansicht->textElideMode(), Qt::ElideRight);

    ansicht->resize(600, 200);
    ansicht->show();
    QVERIFY(QTest::qWaitForWindowExposed(ansicht.get()));
    ansicht->horizontalHeader()->resizeSection(1, 60);  // as the user drags it
    const auto tipp = [&](int zeile, int spalte) {
      const QRect zelle = ansicht->visualRect(ansicht->model()->index(zeile, spalte));
      QHelpEvent ereignis(QEvent::ToolTip, zelle.center(), ansicht->viewport()->mapToGlobal(zelle.center()));
      QCoreApplication::sendEvent(ansicht->viewport(), &ereignis);
      return QToolTip::isVisible() ? QToolTip::text() : QString();
    };
    QTRY_COMPARE(tipp(1, 1), lang);
    QTRY_COMPARE(tipp(0, 0), QString());  // whole: no tool tip

    ansicht = std::make_unique<RasterAnsicht>();
    ansicht->Binden(&raster);
    ansicht->SpaltenMerken("Probe");
    QCOMPARE(ansicht->columnWidth(1), 60);
    raster.SpaltenSetzen({{"Memo", 200}, {"Buchungstext", 600}, {"Nr.", 600}});
    ansicht->Anwenden();
    QVERIFY(ansicht->columnWidth(1) > 60);
    ansicht->Binden(nullptr);
  }

  // A statement's rules neither widen their column nor get cut: they run
  // across the cell in its width, whatever their length in the core.
  void rulesFillTheirCell() {
    Raster raster;
    raster.SpaltenSetzen({{"Soll", 1360, Ausrichtung::Rechts}});
    raster.Leeren();
    raster.Anhaengen({ZeilenArt::Buchung, {"1.000,00"}, 0});
    raster.Anhaengen({ZeilenArt::Doppelt, {std::string(60, '=')}, 0});
    RasterAnsicht ansicht;
    ansicht.Binden(&raster);
    QCOMPARE(ansicht.columnWidth(0), 90);  // 1360 twips: the rule asks for no more
    const QString regel = ansicht.model()->index(1, 0).data().toString();
    QVERIFY(!regel.isEmpty() && regel.count('=') == regel.size());
    QVERIFY(ansicht.fontMetrics().horizontalAdvance(regel) <= ansicht.columnWidth(0));
    QVERIFY(ansicht.fontMetrics().horizontalAdvance(regel + "==") > ansicht.columnWidth(0) - 8);
    ansicht.Binden(nullptr);
  }
};

KALVIO_QTEST(ZeilenModellTest)
#include "ZeilenModellTest.moc"
