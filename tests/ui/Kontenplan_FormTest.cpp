/*
 * Drives the chart-of-accounts form Kontenplan_Form with Qt Test against an in-memory Buchhaltung
 * that holds a sample chart, checking control names and texts in both languages, typing and
 * committing a row, a refused entry that keeps its row, and closing with Escape. Each test builds
 * a fresh Umgebung, and its destructor fails the test if the scripted surface reports any problem.
 * A message the form is meant to show is therefore announced with ErwarteMeldung before the action
 * that raises it. Grid rows are counted from 1, the model from 0, and b.konten is indexed by the
 * same 1-based row number.
 */
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QtTest>

#include "ui/QtTestLauf.h"

#include "accounts/ui/Kontenplan_Form.h"
#include "ledger/Buchhaltung.h"
#include "support/BuchungsBeispiel.h"
#include "support/SkriptOberflaeche.h"
#include "support/Steuerelement.h"
#include "support/TempVerzeichnis.h"

using namespace kalvio;
using test::Kind;

// Each private slot below is one Qt Test case, run by the KALVIO_QTEST macro at the end.
class Kontenplan_FormTest : public QObject {
  Q_OBJECT

  // The sample chart of eight accounts, without postings, named FIRMA.
  struct Umgebung {
    test::TempVerzeichnis dir;
    test::SkriptOberflaeche ui;
    // A fixed clock keeps anything the form reads from the time the same on every run.
    FesteUhr uhr{Zeitpunkt{2024, 6, 1, 9, 0, 0}};
    // Both machine paths point into the temporary directory, so any file the form writes lands
    // there and is removed with it.
    Programm programm{ui, uhr, Maschinenfakten{dir.Pfad(), dir.Pfad(), {".", "dd.MM.yy", ",", "."}, 1.0f}};
    Buchhaltung b;
    Umgebung() {
      // Only period 1 is set up, and no postings exist, so the grid shows just the chart.
      test::BeispielKontenplan(b.konten);
      test::BeispielPeriode(b, 1, "24", "24");
      // The last path component becomes the prefix of the window title, as in "FIRMA -
      // Kontenplan", and names the FIRMA.kal file checked after closing.
      b.buchhaltungsPfad = dir.Pfad() / "FIRMA";
    }
    // Runs after the form in each test is gone, so messages raised while closing are counted too.
    ~Umgebung() { QCOMPARE(QString::fromStdString(ui.Probleme()), QString()); }
  };

  // Takes a 1-based grid row and clicks the centre of its column 1 cell in the viewport; for
  // example, zeile 9 clicks model row 8.
  static void ZeileKlicken(QTableView* grid, int zeile) {
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {},
                      grid->visualRect(grid->model()->index(zeile - 1, 1)).center());
  }
  // The row is 1-based and the column 0-based, so Zelle(grid, 3, 5) reads model index (2, 5).
  static QString Zelle(QTableView* grid, int zeile, int spalte) {
    return grid->model()->index(zeile - 1, spalte).data().toString();
  }

 private slots:
  // The form is built anew after each SpracheSetzen, so every pass checks the texts for that
  // language.
  void controlsCarryTheirNamesAndTexts() {
    Umgebung u;
    for (int sprache : {0, 1}) {
      u.programm.SpracheSetzen(sprache);
      Kontenplan_Form fenster(u.programm, u.b);
      QCOMPARE(fenster.windowTitle(),
               sprache == 0 ? QString("FIRMA - Kontenplan") : QString("FIRMA - Chart of accounts"));
      for (const char* name : {"Level1", "Level2", "Level3", "Level4"}) Kind<QRadioButton>(fenster, name);
      for (const ArtKnopf& k : ArtKnoepfe()) {
        auto* knopf = Kind<QRadioButton>(fenster, k.name);
        // A kind button whose text number is 0 is only looked up; its text is not compared.
        if (k.text != 0) QCOMPARE(knopf->text().toStdString(), u.programm.LadeText(k.text));
      }
      // EquityButton is visible to the window only in language 1.
      QCOMPARE(Kind<QRadioButton>(fenster, "EquityButton")->isVisibleTo(&fenster), sprache == 1);
      QCOMPARE(Kind<QGroupBox>(fenster, "Frame1")->title().toStdString(), u.programm.LadeText(743));
      QCOMPARE(Kind<QLabel>(fenster, "Label9")->text().toStdString(), u.programm.LadeText(750));
      QCOMPARE(Kind<QPushButton>(fenster, "Insert_Ctrl")->text().toStdString(), u.programm.LadeText(745));
      QCOMPARE(Kind<QPushButton>(fenster, "Exit_Ctrl")->text().toStdString(), u.programm.LadeText(20));
      for (const char* name : {"OK", "Entf_Ctrl", "Loesch_Ctrl", "Hilfe"}) Kind<QPushButton>(fenster, name);
      auto* grid = Kind<QTableView>(fenster, "Grid1");
      // Eight accounts without postings still fill 15 grid rows.
      QCOMPARE(grid->model()->rowCount(), 15);
      QCOMPARE(grid->model()->headerData(2, Qt::Horizontal).toString().toStdString(), u.programm.LadeText(758));
      QCOMPARE(Zelle(grid, 3, 5).toStdString(), u.programm.LadeText(722));
      // When the form opens, the first account, 1000, is loaded into the entry fields, with Aktiv
      // and Level4 chosen and delete turned off.
      QCOMPARE(Kind<QLineEdit>(fenster, "KontoNr")->text(), QString("1000"));
      QVERIFY(Kind<QRadioButton>(fenster, "Aktiv_Button")->isChecked());
      QVERIFY(Kind<QRadioButton>(fenster, "Level4")->isChecked());
      QVERIFY(!Kind<QPushButton>(fenster, "Entf_Ctrl")->isEnabled());
    }
  }

  void typingARowAndEnterCommitIt() {
    Umgebung u;
    Kontenplan_Form fenster(u.programm, u.b);
    fenster.show();
    QVERIFY(QTest::qWaitForWindowExposed(&fenster));
    auto* grid = Kind<QTableView>(fenster, "Grid1");
    auto* nummer = Kind<QLineEdit>(fenster, "KontoNr");
    auto* name = Kind<QLineEdit>(fenster, "KontoName");
    // Row 9 is empty, so the number field clears, yet delete becomes enabled for the selected row.
    ZeileKlicken(grid, 9);
    QCOMPARE(grid->selectionModel()->selectedRows().value(0).row(), 8);
    QCOMPARE(nummer->text(), QString());
    QVERIFY(Kind<QPushButton>(fenster, "Entf_Ctrl")->isEnabled());
    nummer->setFocus();
    QTest::keyClicks(nummer, "9000");
    // Enter in the number field already writes 9000 into the grid and moves on to the name field,
    // before anything is committed to b.konten.
    QTest::keyClick(nummer, Qt::Key_Return);
    QVERIFY(name->hasFocus());
    QCOMPARE(Zelle(grid, 9, 1), QString("9000"));
    QTest::keyClicks(name, "Zins \"fix\"");
    // Typed double quotes come out as single quotes.
    QCOMPARE(name->text(), QString("Zins 'fix'"));
    QTest::mouseClick(Kind<QRadioButton>(fenster, "Ertrag_Button"), Qt::LeftButton);
    QTest::mouseClick(Kind<QRadioButton>(fenster, "Level4"), Qt::LeftButton);
    QVERIFY(Kind<QRadioButton>(fenster, "Level4")->isChecked());
    name->setFocus();
    // Enter in the name field commits the row; konten[9] is grid row 9.
    QTest::keyClick(name, Qt::Key_Return);
    QCOMPARE(u.b.konten[9].kontoNr, 9000);
    QCOMPARE(QString::fromStdString(u.b.konten[9].kontoBezeichnung), QString("Zins 'fix'"));
    QCOMPARE(u.b.konten[9].kontoArt, int(ArtErtrag));
    // After the commit, selection moves to the next row (model row 9, grid row 10) and focus goes
    // back to the number field.
    QCOMPARE(grid->selectionModel()->selectedRows().value(0).row(), 9);
    QVERIFY(nummer->hasFocus());
    // The name column shows the name after 15 leading spaces.
    QCOMPARE(Zelle(grid, 9, 2), QString(15, ' ') + "Zins 'fix'");

    // A kind button on a group level selects level 4.
    ZeileKlicken(grid, 1);
    QTest::mouseClick(Kind<QRadioButton>(fenster, "Level2"), Qt::LeftButton);
    QTest::mouseClick(Kind<QRadioButton>(fenster, "Debitor_Button"), Qt::LeftButton);
    QVERIFY(Kind<QRadioButton>(fenster, "Level4")->isChecked());
    QVERIFY(!Kind<QRadioButton>(fenster, "Level2")->isChecked());

    // The picture of the final state is only saved; nothing reads it back.
    fenster.grab().save("/tmp/kontenplan_form.png");
  }

  void aRefusedRowStaysSelected() {
    Umgebung u;
    Kontenplan_Form fenster(u.programm, u.b);
    fenster.show();
    QVERIFY(QTest::qWaitForWindowExposed(&fenster));
    auto* grid = Kind<QTableView>(fenster, "Grid1");
    auto* nummer = Kind<QLineEdit>(fenster, "KontoNr");
    grid->setFocus();
    QTest::keyClick(grid, Qt::Key_Down);  // commits row 1 and moves on, as a click does
    // Moving down loaded row 2, whose account is 2000.
    QCOMPARE(nummer->text(), QString("2000"));
    nummer->setFocus();
    nummer->selectAll();
    // The number is replaced by non-numeric text.
    QTest::keyClicks(nummer, "20x");
    u.ui.ErwarteMeldung("numerisch");
    ZeileKlicken(grid, 5);
    // The click on row 5 is refused: row 2 (model row 1) stays selected, insert is off and focus
    // returns to the bad field.
    QCOMPARE(grid->selectionModel()->selectedRows().value(0).row(), 1);
    QVERIFY(!Kind<QPushButton>(fenster, "Insert_Ctrl")->isEnabled());
    QVERIFY(nummer->hasFocus());
    // Exit runs the same check and shows the same message again, so it needs its own announcement.
    u.ui.ErwarteMeldung("numerisch");
    QTest::mouseClick(Kind<QPushButton>(fenster, "Exit_Ctrl"), Qt::LeftButton);
    QVERIFY(fenster.isVisible());
    // The refused text never reached the account, which keeps 2000.
    QCOMPARE(u.b.konten[2].kontoNr, 2000);
  }

  void escClosesWithTheWarningsAndWritesTheStructure() {
    Umgebung u;
    Kontenplan_Form fenster(u.programm, u.b);
    fenster.show();
    QVERIFY(QTest::qWaitForWindowExposed(&fenster));
    auto* grid = Kind<QTableView>(fenster, "Grid1");
    ZeileKlicken(grid, 3);
    // Insert on row 3 opens an empty row there and pushes 3000 down to row 4.
    QTest::mouseClick(Kind<QPushButton>(fenster, "Insert_Ctrl"), Qt::LeftButton);
    QCOMPARE(Zelle(grid, 4, 1), QString("3000"));
    QCOMPARE(Zelle(grid, 3, 1), QString());
    // The empty row triggers this message when the form closes.
    u.ui.ErwarteMeldung("kein Sammelkonto");
    QTest::keyClick(grid, Qt::Key_Escape);
    QVERIFY(!fenster.isVisible());
    // Escape ends the dialog with Accepted, not Rejected, after the warning.
    QCOMPARE(fenster.result(), int(QDialog::Accepted));
    QCOMPARE(u.b.konten[4].kontoNr, 3000);
    // Closing writes the structure: the changed flag is cleared and FIRMA.kal exists in the
    // temporary directory.
    QVERIFY(!u.b.strukturGeaendert);
    QVERIFY(QFile::exists(QString::fromStdString((u.dir.Pfad() / "FIRMA.kal").string())));
  }
};

KALVIO_QTEST(Kontenplan_FormTest)
#include "Kontenplan_FormTest.moc"
