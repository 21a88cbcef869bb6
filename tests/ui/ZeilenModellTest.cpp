// The table model of the windows under Qt's model checker: resets, changed
// cells, rows that grow and shrink, and the grid of the views bound to a
// core Raster.
#include <QAbstractItemModelTester>
#include <QtTest>

#include "ui/QtTestLauf.h"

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
    // Twips of the columns in pixels at 96 dots per inch: 15 twips a pixel, cut.
    QCOMPARE(ansicht.columnWidth(0), 40);
    QCOMPARE(ansicht.columnWidth(1), 196);
    QCOMPARE(ansicht.SpaltenBreite(), 236);

    raster.Anhaengen({ZeilenArt::Summe, {"", "T o t a l :"}, 0});
    raster.SpaltenSetzen({{"Text", 900}});
    ansicht.Anwenden();
    QCOMPARE(modell->rowCount(), 2);
    QCOMPARE(modell->columnCount(), 1);
    QCOMPARE(modell->data(modell->index(1, 0)).toString(), QString());
    ansicht.Binden(nullptr);
    QCOMPARE(modell->rowCount(), 0);
  }
};

KALVIO_QTEST(ZeilenModellTest)
#include "ZeilenModellTest.moc"
