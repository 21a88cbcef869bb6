/*
 * Drives the posting search window with Qt Test. The first test reaches the window from the main
 * menu over a three-posting accounting. It searches by text, selects a result, changes that
 * posting through the modal posting window and checks the grid row shows the change. The second
 * test searches the demo accounting with totals and checks that the window grows to fit. Each test
 * builds its own Umgebung (temporary folder, scripted UI, fixed clock, program, session), whose
 * destructor fails the test if any unexpected message was recorded.
 */
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTimer>
#include <QtTest>

#include "ui/QtTestLauf.h"

#include "app/ui/MainMenu.h"
#include "frame/Fensternamen.h"
#include "ledger/IndexAufbauen.h"
#include "ledger/IndexSortieren.h"
#include "platform/Windows1252.h"
#include "posting/ui/Buchen_Form.h"
#include "store/BuchhaltungOeffnen.h"
#include "store/DemoBuchhaltung.h"
#include "store/Sitzung.h"
#include "support/BuchungsBeispiel.h"
#include "support/SkriptOberflaeche.h"
#include "support/Steuerelement.h"
#include "support/TempVerzeichnis.h"
#include "views/ui/BuchSuchForm.h"
#include "views/ui/RasterAnsicht.h"

using namespace kalvio;
using test::Kind;

class BuchSuchFormTest : public QObject {
  Q_OBJECT

  struct Umgebung {
    test::TempVerzeichnis dir;
    test::SkriptOberflaeche ui;
    FesteUhr uhr{Zeitpunkt{2024, 6, 1}};
    // Declared after `ui`, `uhr` and `dir`, so those already exist when the program is built from
    // them; reordering the members would break this.
    Programm programm{ui, uhr, Maschinenfakten{dir.Pfad(), dir.Pfad(), {".", "dd.MM.yy", ",", "."}, 1.0f}};
    Sitzung sitzung{programm};
    // Runs when each test returns, so a stray message fails the test even when every check inside
    // passed.
    ~Umgebung() { QCOMPARE(QString::fromStdString(ui.Probleme()), QString()); }
  };

  // Three postings of the sample chart, July 2023 to June 2024.
  static void KleineBuchhaltung(Umgebung& u) {
    Buchhaltung& b = u.sitzung.Offene();
    test::BeispielKontenplan(b.konten);
    test::BeispielPeriode(b, 7, "23", "24");
    b.traKonvertiert = 1;
    b.fremdbetraegeGenullt = 1;
    b.buchhaltungsPfad = u.dir.Pfad() / "FIRMA";
    // Builds one raw posting record; the amount is stored with four decimals, so 100 becomes
    // 1000000.
    const auto posten = [](int tag, int monat, std::int64_t betrag, int k1, int k2, const char* text) {
      test::RohBuchung roh;
      roh.datum = static_cast<std::int16_t>(KalenderTagAus(tag, monat));
      roh.betrag = betrag * 10000;
      roh.konto1 = static_cast<std::int16_t>(k1);
      roh.konto2 = static_cast<std::int16_t>(k2);
      // The raw record holds Windows-1252 text, so "Müller" must be converted from the UTF-8
      // literal.
      roh.text = Utf8ZuCp1252(text);
      return roh.Neu();
    };
    test::FehlerDatei* roh = nullptr;
    // The three records, concatenated, become the accounting's posting file.
    test::DateiHalten(b,
                      posten(3, 7, 100, test::Kasse, test::Umsatz, "Miete Juli") +
                          posten(5, 8, 250, test::Bank, test::Umsatz, "Zahlung Müller") +
                          posten(6, 8, 80, test::Kasse, test::Miete, "Miete August"),
                      roh);
    // Without the index nothing can be searched, so the whole run stops here.
    if (!IndexAufbauen(b, u.ui, u.programm.Sprache())) qFatal("no index");
    IndexPruefen(b, u.ui, u.programm.Sprache());
  }

  // `zeile` is 1-based: row 2 is model row 1.
  static void ZelleKlicken(QTableView* grid, int zeile, int spalte) {
    const QRect feld = grid->visualRect(grid->model()->index(zeile - 1, spalte));
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, feld.center());
  }

 private slots:
  // From the main window: a text search, a click on a posting, Aendern
  // through the real posting window, the row shown anew, and Escape.
  void textSearchClickAndChange() {
    Umgebung u;
    KleineBuchhaltung(u);
    MainMenu hauptfenster(u.programm, u.sitzung);
    BuchenFormEintragen(hauptfenster, u.programm, u.sitzung.Offene());
    BuchSuchFormEintragen(hauptfenster, u.programm, u.sitzung.Offene());
    // The search window is told it was called from the main menu before it opens.
    u.programm.ausgabe.suchAufrufer = AufruferMainMenu;
    bool geprueft = false;
    // Runs inside the modal loop started by FensterZeigen below.
    QTimer::singleShot(0, [&] {
      auto* fenster = qobject_cast<BuchSuchForm*>(QApplication::activeModalWidget());
      QVERIFY(fenster);
      QVERIFY(fenster->windowTitle().endsWith(": Buchungen suchen"));
      auto* grid = Kind<QTableView>(*fenster, "Grid1");
      auto* start = Kind<QPushButton>(*fenster, "StartButton");
      QVERIFY(!grid->isVisible());
      QVERIFY(!start->isEnabled());
      QVERIFY(!Kind<QLineEdit>(*fenster, "VonDatum")->isVisible());

      // A click into the text field chooses the text kind.
      auto* text = Kind<QLineEdit>(*fenster, "Buchungstext");
      QTest::mouseClick(text, Qt::LeftButton);
      QVERIFY(Kind<QRadioButton>(*fenster, "TextOption")->isChecked());
      QTest::keyClicks(text, "miete");
      QVERIFY(start->isEnabled());
      // With whole words on, "miete" matches "Miete Juli" and "Miete August" regardless of case,
      // hence two rows, the second being posting 3.
      QTest::mouseClick(Kind<QCheckBox>(*fenster, "GanzWortBox"), Qt::LeftButton);
      QTest::keyClick(text, Qt::Key_Return);
      QVERIFY(grid->isVisible());
      QCOMPARE(grid->model()->rowCount(), 2);
      QCOMPARE(grid->model()->index(1, 1).data().toString(), QString("Miete August"));
      QCOMPARE(grid->model()->headerData(3, Qt::Horizontal).toString(), QString("Kto"));

      // The second result row is posting 3, which becomes the searched posting.
      ZelleKlicken(grid, 2, 1);
      QCOMPARE(u.programm.ansicht.gesuchteBuchung, 3);
      auto* aendern = Kind<QPushButton>(*fenster, "Aendern");
      QVERIFY(aendern->isEnabled());
      // The posting window opens modally over the search; its text changes.
      QTimer::singleShot(0, [&] {
        QWidget* buchen = QApplication::activeModalWidget();
        QVERIFY(buchen && buchen->objectName() == "Buchen_Form_Modal");
        auto* buchungstext = Kind<QLineEdit>(*buchen, "Buchungstext");
        buchungstext->selectAll();
        QTest::keyClicks(buchungstext, "Miete Sept.");
        QTest::mouseClick(Kind<QPushButton>(*buchen, "VerbuchenButton"), Qt::LeftButton);
      });
      QTest::mouseClick(aendern, Qt::LeftButton);
      QCOMPARE(grid->model()->index(1, 1).data().toString(), QString("Miete Sept."));
      // Column 7 still shows posting 3: the change rewrote the posting in place.
      QCOMPARE(grid->model()->index(1, 7).data().toString(), QString("3"));

      // In the amount field letters are commands, not text: B the amount
      // kind, W the whole-words box; digits are typed.
      auto* betrag = Kind<QLineEdit>(*fenster, "Betrag");
      // The "w" toggles the whole-words box back off after it was turned on above.
      QTest::keyClicks(betrag, "b1w");
      QCOMPARE(betrag->text(), QString("1"));
      QVERIFY(Kind<QRadioButton>(*fenster, "BetragOption")->isChecked());
      QVERIFY(!Kind<QCheckBox>(*fenster, "GanzWortBox")->isChecked());
      QVERIFY(!Kind<QLineEdit>(*fenster, "VonDatum")->isVisible());
      // O shows the date range fields, which stay hidden for the other kinds.
      QTest::keyClick(betrag, Qt::Key_O);
      QVERIFY(Kind<QLineEdit>(*fenster, "VonDatum")->isVisible());

      // Escape in a field closes the window.
      QTest::keyClick(betrag, Qt::Key_Escape);
      geprueft = true;
    });
    // Blocks in the window's modal loop until Escape closes it.
    QVERIFY(u.programm.FensterZeigen({fensternamen::BuchSuchForm, true}));
    QVERIFY(geprueft);
    QVERIFY(!u.sitzung.Offene().buchungsIndex.indexUnsortiert);
    // Closing resets the searched posting, while the search text is kept.
    QCOMPARE(u.programm.ansicht.gesuchteBuchung, 0);
    QCOMPARE(u.programm.ansicht.suchText, std::string("miete"));
  }

  // The demo accounting: payments found with their totals, and a picture.
  void demoSearchGrowsTheWindow() {
    Umgebung u;
    if (!DemoAnlegen(u.programm, u.dir.Pfad())) qFatal("no demo accounting");
    // DemoAnlegen writes the demo accounting into the temporary folder; BuchhaltungOeffnen then
    // loads it under "DEMO".
    if (!BuchhaltungOeffnen(u.programm, u.sitzung.Offene(), "DEMO", std::nullopt, {}).Geoeffnet())
      qFatal("demo not opened");
    u.programm.ausgabe.suchAufrufer = AufruferMainMenu;
    BuchSuchForm fenster(u.programm, u.sitzung.Offene());
    fenster.show();
    QVERIFY(QTest::qWaitForWindowExposed(&fenster));
    // The height before the search, to compare with once the grid is shown.
    const int vorher = fenster.height();
    QTest::mouseClick(Kind<QRadioButton>(fenster, "TextOption"), Qt::LeftButton);
    QTest::keyClicks(Kind<QLineEdit>(fenster, "Buchungstext"), "zahlung");
    // With totals added, the last grid row is the total line, its label padded with spaces.
    QTest::mouseClick(Kind<QCheckBox>(fenster, "BetrAddBox"), Qt::LeftButton);
    QTest::mouseClick(Kind<QPushButton>(fenster, "StartButton"), Qt::LeftButton);
    auto* grid = Kind<QTableView>(fenster, "Grid1");
    QVERIFY(grid->isVisible());
    QVERIFY(grid->model()->rowCount() > 5);
    QVERIFY(fenster.height() > vorher);
    const int letzte = grid->model()->rowCount() - 1;
    QCOMPARE(grid->model()->index(letzte, 1).data().toString(), QString("          Total"));
    // A picture of the filled window is saved to /tmp.
    QVERIFY(fenster.grab().save("/tmp/BuchSuchForm.png"));
    fenster.reject();
  }
};

KALVIO_QTEST(BuchSuchFormTest)
#include "BuchSuchFormTest.moc"
