/*
 * Tests the journal window: choosing an order, entering a date range, listing postings in the
 * grid, changing one through the modal posting window, and resizing while keeping its size and
 * column widths for the next journal. The postings come either from the JournalBuchungen sample
 * loaded into the session's accounting or from the demo accounting that DemoAnlegen writes.
 * ZelleKlicken and Zelle take 1-based row numbers. Modal windows are driven from
 * QTimer::singleShot(0) callbacks, which run inside the modal event loop that FensterZeigen or a
 * button click starts.
 */
#include <QApplication>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTimer>
#include <QtTest>

#include "ui/QtTestLauf.h"

#include "app/ui/MainMenu.h"
#include "frame/Fensternamen.h"
#include "posting/ui/Buchen_Form.h"
#include "store/BuchhaltungOeffnen.h"
#include "store/DemoBuchhaltung.h"
#include "store/Sitzung.h"
#include "support/SkriptOberflaeche.h"
#include "support/Steuerelement.h"
#include "support/TempVerzeichnis.h"
#include "views/JournalBeispiel.h"
#include "views/ui/JournalForm.h"

using namespace kalvio;
using test::Kind;

class JournalFormTest : public QObject {
  Q_OBJECT

  struct Umgebung {
    test::TempVerzeichnis dir;
    test::SkriptOberflaeche ui;
    FesteUhr uhr{Zeitpunkt{2024, 6, 1}};
    Programm programm{ui, uhr, Maschinenfakten{dir.Pfad(), dir.Pfad(), {".", "dd.MM.yy", ",", "."}, 1.0f}};
    Sitzung sitzung{programm};
    ~Umgebung() { QCOMPARE(QString::fromStdString(ui.Probleme()), QString()); }
  };

  static void ZelleKlicken(QTableView* grid, int zeile, int spalte) {
    // Rows are 1-based here: zeile 1 is model row 0.
    const QRect feld = grid->visualRect(grid->model()->index(zeile - 1, spalte));
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, feld.center());
  }
  static QString Zelle(QTableView* grid, int zeile, int spalte) {
    return grid->model()->index(zeile - 1, spalte).data().toString();
  }

 private slots:
  // From the main window: the order by date chosen, Enter through the date
  // fields to OK, a click on a posting, Aendern through the real posting
  // window, the row shown anew on return, and Escape.
  void orderByDateClickAndChange() {
    Umgebung u;
    Buchhaltung& b = u.sitzung.Offene();
    test::JournalLaden(b, u.ui, test::JournalBuchungen());
    // Gives the accounting a path inside the temporary directory.
    b.buchhaltungsPfad = u.dir.Pfad() / "Firma";
    MainMenu hauptfenster(u.programm, u.sitzung);
    BuchenFormEintragen(hauptfenster, u.programm, u.sitzung.Offene());
    JournalFormEintragen(hauptfenster, u.programm, u.sitzung.Offene());
    // Set only at the end of the callback; a failed check inside returns from the callback early
    // and leaves it false.
    bool geprueft = false;
    // Runs inside the journal's modal loop, which FensterZeigen below starts.
    QTimer::singleShot(0, [&] {
      auto* fenster = qobject_cast<JournalForm*>(QApplication::activeModalWidget());
      QVERIFY(fenster);
      QCOMPARE(fenster->windowTitle(), QString("Anschauen Journal"));
      auto* grid = Kind<QTableView>(*fenster, "Grid1");
      auto* ok = Kind<QPushButton>(*fenster, "OKButton");
      auto* vonDatum = Kind<QLineEdit>(*fenster, "VonDatum");
      // Before an order is chosen, the grid and the date field are hidden and OK is disabled.
      QVERIFY(!grid->isVisible());
      QVERIFY(!ok->isEnabled());
      QVERIFY(!vonDatum->isVisible());
      QCOMPARE(Kind<QRadioButton>(*fenster, "NachDatNrButton")->text(), QString("nach &Datum/Buchungsnummer"));

      QTest::mouseClick(Kind<QRadioButton>(*fenster, "NachDatNrButton"), Qt::LeftButton);
      QVERIFY(vonDatum->isVisible());
      QVERIFY(!Kind<QLineEdit>(*fenster, "VonNummerField")->isVisible());
      QCOMPARE(vonDatum->text(), QString("1.7"));
      QCOMPARE(Kind<QLineEdit>(*fenster, "BisDatum")->text(), QString("15.1"));
      QVERIFY(ok->isEnabled());
      // The account list button is off for the date order.
      QVERIFY(!Kind<QPushButton>(*fenster, "Kontenliste")->isEnabled());
      // A comma typed is the date separator; Enter goes on to the to-date, to OK, and presses it.
      vonDatum->clear();
      QTest::keyClicks(vonDatum, "3,7");
      QCOMPARE(vonDatum->text(), QString("3.7"));
      QTest::keyClick(vonDatum, Qt::Key_Return);
      QCOMPARE(fenster->focusWidget(), Kind<QLineEdit>(*fenster, "BisDatum"));
      QTest::keyClick(fenster->focusWidget(), Qt::Key_Return);
      QCOMPARE(fenster->focusWidget(), static_cast<QWidget*>(ok));
      QTest::keyClick(ok, Qt::Key_Return);
      QVERIFY(grid->isVisible());
      QVERIFY(fenster->windowTitle().endsWith(": Journal nach Datum/Buchungsnummer geordnet"));
      // Column 3 of the grid holds the debit account.
      QCOMPARE(grid->model()->headerData(3, Qt::Horizontal).toString(), QString("Sollkonto"));
      // 3.7 to 15.1: postings 2, 7, 1, 3, 6 and the blank row after the fifth.
      QCOMPARE(grid->model()->rowCount(), 6);
      QCOMPARE(Zelle(grid, 1, 1), QString("Miete Juli"));
      QCOMPARE(Zelle(grid, 1, 3), QString("6000"));
      // Column 6 is the posting number: row 5 holds number 6, the last in the order, and row 6 is
      // the blank row.
      QCOMPARE(Zelle(grid, 5, 6), QString("6"));
      QCOMPARE(Zelle(grid, 6, 6), QString());
      QVERIFY(Kind<QPushButton>(*fenster, "DruckenButton")->isEnabled());

      ZelleKlicken(grid, 1, 1);
      auto* aendern = Kind<QPushButton>(*fenster, "Aendern");
      QVERIFY(aendern->isEnabled());
      QVERIFY(Kind<QPushButton>(*fenster, "Löschen")->isEnabled());
      // Queued before Aendern is clicked, so it runs inside the posting window's modal loop;
      // selectAll makes the typed text replace the old one.
      QTimer::singleShot(0, [&] {
        QWidget* buchen = QApplication::activeModalWidget();
        QVERIFY(buchen && buchen->objectName() == "Buchen_Form_Modal");
        auto* buchungstext = Kind<QLineEdit>(*buchen, "Buchungstext");
        buchungstext->selectAll();
        QTest::keyClicks(buchungstext, "Miete Aug.");
        QTest::mouseClick(Kind<QPushButton>(*buchen, "VerbuchenButton"), Qt::LeftButton);
      });
      QTest::mouseClick(aendern, Qt::LeftButton);
      // Row 1 is still posting 2, now with the new text.
      QCOMPARE(Zelle(grid, 1, 1), QString("Miete Aug."));
      QCOMPARE(Zelle(grid, 1, 6), QString("2"));

      // Escape closes the journal, which lets FensterZeigen return.
      QTest::keyClick(grid, Qt::Key_Escape);
      geprueft = true;
    });
    QVERIFY(u.programm.FensterZeigen({fensternamen::JournalForm, true}));
    QVERIFY(geprueft);
    // The ordering leaves buchungsIndex.indexUnsortiert set, and closing empties the report key.
    QVERIFY(b.buchungsIndex.indexUnsortiert);
    QCOMPARE(u.programm.ausgabe.berichtSchluessel, std::string());
  }

  // The demo accounting by date: every posting once, and a picture.
  void demoJournalByDate() {
    Umgebung u;
    if (!DemoAnlegen(u.programm, u.dir.Pfad())) qFatal("no demo accounting");
    if (!BuchhaltungOeffnen(u.programm, u.sitzung.Offene(), "DEMO", std::nullopt, {}).Geoeffnet())
      qFatal("demo not opened");
    JournalForm fenster(u.programm, u.sitzung.Offene());
    fenster.show();
    QVERIFY(QTest::qWaitForWindowExposed(&fenster));
    QTest::mouseClick(Kind<QRadioButton>(fenster, "NachDatNrButton"), Qt::LeftButton);
    QTest::mouseClick(Kind<QPushButton>(fenster, "OKButton"), Qt::LeftButton);
    auto* grid = Kind<QTableView>(fenster, "Grid1");
    QVERIFY(grid->isVisible());
    int buchungen = 0;
    // Counts rows with a posting number; blank separator rows have none.
    for (int z = 1; z <= grid->model()->rowCount(); ++z) buchungen += !Zelle(grid, z, 6).isEmpty();
    int lebendig = 0;
    // Counts the numbers the index still finds, so numbers it does not find are left out.
    for (int nr = 1; nr <= u.sitzung.Offene().anzahlBuchungen; ++nr)
      lebendig += u.sitzung.Offene().buchungsIndex.Suchen(nr) != 0;
    QCOMPARE(buchungen, lebendig);
    QVERIFY(lebendig > 600);
    // Saves a picture of the window to a file.
    QVERIFY(fenster.grab().save("/tmp/JournalForm.png"));
    fenster.reject();
  }

  // The journal can be resized and maximised, the grid fills it; its size
  // and the column widths the user gave come back with the next journal.
  void resizesWithTheGridAndKeepsItsSizeAndColumns() {
    Umgebung u;
    if (!DemoAnlegen(u.programm, u.dir.Pfad())) qFatal("no demo accounting");
    if (!BuchhaltungOeffnen(u.programm, u.sitzung.Offene(), "DEMO", std::nullopt, {}).Geoeffnet())
      qFatal("demo not opened");
    QSize groesse;
    {
      // Scoped so this window is gone before the next one is built from the same program.
      JournalForm fenster(u.programm, u.sitzung.Offene());
      QVERIFY(fenster.windowFlags() & Qt::WindowMaximizeButtonHint);
      fenster.show();
      QVERIFY(QTest::qWaitForWindowExposed(&fenster));
      QTest::mouseClick(Kind<QRadioButton>(fenster, "NachDatNrButton"), Qt::LeftButton);
      QTest::mouseClick(Kind<QPushButton>(fenster, "OKButton"), Qt::LeftButton);
      auto* grid = Kind<QTableView>(fenster, "Grid1");
      const QSize vorher = grid->size();
      const QSize fensterVorher = fenster.size();
      // Shrinks the window by 100 pixels in width and 60 in height.
      fenster.resize(fensterVorher - QSize(100, 60));
      QTRY_VERIFY(fenster.width() < fensterVorher.width() && fenster.height() < fensterVorher.height());
      // The grid's width changes by exactly as much as the window's, and its height by the same
      // within one pixel.
      QTRY_COMPARE(grid->width() - vorher.width(), fenster.width() - fensterVorher.width());
      QVERIFY(std::abs(grid->height() - vorher.height() - (fenster.height() - fensterVorher.height())) <= 1);
      // Column 1, set to 33 pixels by hand, must come back in the next window.
      grid->horizontalHeader()->resizeSection(1, 33);
      groesse = fenster.size();
      fenster.reject();
    }
    JournalForm wieder(u.programm, u.sitzung.Offene());
    QCOMPARE(wieder.size(), groesse);
    QCOMPARE(Kind<QTableView>(wieder, "Grid1")->columnWidth(1), 33);
  }
};

KALVIO_QTEST(JournalFormTest)
#include "JournalFormTest.moc"
