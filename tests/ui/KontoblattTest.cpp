/*
 * Tests the account sheet Kontoblatt on a demo accounting that is created in a temporary directory
 * and opened through a Sitzung. The tests cover its menu texts, the grid's totals, selection and
 * balance, the width of the text column with and without the voucher column, a posting changed
 * through the modal posting window and then rebuilt, and opening by name from the main window.
 * Every test chooses the bank account of the demo and the report key "GANZ" in Programm before it
 * builds the sheet. Raster rows are counted from 1; the view's model has Zeilen() - 1 rows, and
 * raster row z is model row z - 1.
 */
#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QtTest>

#include "ui/QtTestLauf.h"

#include "app/ui/MainMenu.h"
#include "frame/Fensternamen.h"
#include "posting/ui/Buchen_Form.h"
#include "store/BuchhaltungOeffnen.h"
#include "store/DemoBuchhaltung.h"
#include "store/DemoKontenplan.h"
#include "store/Sitzung.h"
#include "support/SkriptOberflaeche.h"
#include "support/Steuerelement.h"
#include "support/TempVerzeichnis.h"
#include "views/ui/Ansch_Konto_Form.h"
#include "views/ui/Kontoblatt.h"
#include "views/ui/RasterAnsicht.h"

using namespace kalvio;
using test::Kind;

class KontoblattTest : public QObject {
  Q_OBJECT

  struct Umgebung {
    test::TempVerzeichnis dir;
    test::SkriptOberflaeche ui;
    // Fixed clock, so the demo accounting and the sheet do not depend on the real date.
    FesteUhr uhr{Zeitpunkt{2025, 11, 30}};
    Programm programm{ui, uhr, Maschinenfakten{dir.Pfad(), dir.Pfad(), {".", "dd.MM.yy", ",", "."}, 1.0f}};
    Sitzung sitzung{programm};
    Umgebung() {
      // qFatal stops the whole run, because no test here can work without the opened demo.
      if (!DemoAnlegen(programm, dir.Pfad())) qFatal("no demo accounting");
      if (!BuchhaltungOeffnen(programm, sitzung.Offene(), "DEMO", std::nullopt, {}).Geoeffnet())
        qFatal("demo not opened");
    }
    // Fails the test if the scripted surface saw any message that was not announced.
    ~Umgebung() { QCOMPARE(QString::fromStdString(ui.Probleme()), QString()); }
  };

 private slots:
  // The bank account of the demo accounting, whole: the menu as designed,
  // the grid with the last posting selected, and a picture to look at.
  void demoBankSheetShowsItsMenuAndRows() {
    Umgebung u;
    Buchhaltung& b = u.sitzung.Offene();
    // The sheet shows whatever account Programm's view settings name, so this must be set before
    // the sheet is built.
    u.programm.ansicht.ansichtKonto = b.konten.KontoSuchen(demo::konto::Bank);
    u.programm.ausgabe.berichtSchluessel = "GANZ";
    Kontoblatt blatt(u.programm, b, KontoblattTitel(u.programm, b));
    QVERIFY(blatt.windowTitle().endsWith(": Konto 1020 Bank Girokonto"));
    // Object name and expected German text for each menu action.
    const std::pair<const char*, const char*> menue[] = {{"Add", "&Hinzufügen"},
                                                         {"Aendern", "&Aendern"},
                                                         {"Löschen", "&Löschen"},
                                                         {"Kopieren", "&Kopieren"},
                                                         {"Recalculate", "&Neuber."},
                                                         {"SucheImKonto", "Suche im &dargestellten Bereich"},
                                                         {"SucheGesamt", "&Gesamtsuche"},
                                                         {"Drucken", "&Druck"},
                                                         {"Help", "Hilfe"},
                                                         {"Quit", "Schliessen"}};
    for (const auto& [name, text] : menue) QCOMPARE(Kind<QAction>(blatt, name)->text(), QString(text));
    QCOMPARE(Kind<QMenu>(blatt, "Suchen")->title(), QString("&Suchen"));

    blatt.show();
    blatt.grab().save("/tmp/Kontoblatt.png");
    auto* grid = Kind<RasterAnsicht>(blatt, "Grid1");
    const Raster& r = blatt.Modell().Grid();
    // Raster row 0 has no model row, so the view has one row fewer than the raster.
    QCOMPARE(grid->model()->rowCount(), r.Zeilen() - 1);
    QVERIFY(r.Zeilen() > 40);
    QCOMPARE(grid->model()->headerData(6, Qt::Horizontal).toString(), QString("Saldo"));
    int total = r.Zeilen() - 1;  // the last total line (a blank row may follow it)
    while (total > 1 && r.Zeile(total).art != ZeilenArt::Summe) --total;
    // Raster row total is model row total - 1; its column 1 holds the spaced-out label.
    QCOMPARE(grid->model()->index(total - 1, 1).data().toString(), QString("T o t a l :"));
    // The raster's current row is shown as selected; column 7 is checked.
    QVERIFY(grid->selectionModel()->isSelected(grid->model()->index(r.AktuelleZeile() - 1, 7)));
    // A click on the last posting line enables changing it.
    int letzte = total;
    while (letzte > 1 && r.Zeile(letzte).art != ZeilenArt::Buchung) --letzte;
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {},
                      grid->visualRect(grid->model()->index(letzte - 1, 2)).center());
    QCOMPARE(r.AktuelleZeile(), letzte);
    QVERIFY(Kind<QAction>(blatt, "Aendern")->isEnabled());
    // The sheet ends with the same balance as the account.
    const Geldbetrag kontoSaldo = b.KontoSaldo(u.programm.ansicht.ansichtKonto);
    QCOMPARE(grid->model()->index(total - 1, 6).data().toString(),
             QString::fromStdString(
                 BetragZeigen(kontoSaldo, KontoblattBild, b.betragsDarstellung, u.programm.ZahlFormat())));

    Kind<QAction>(blatt, "Quit")->trigger();
    QVERIFY(!blatt.isVisible());
    // Quit both hides the window and marks the model closed.
    QVERIFY(blatt.Modell().Geschlossen());
  }

  // With the voucher column the screen still shows every posting text
  // whole: its column fits the widest; and the sheet can be maximised.
  void postingTextsStayWholeWithTheVoucherColumn() {
    Umgebung u;
    Buchhaltung& b = u.sitzung.Offene();
    u.programm.ansicht.ansichtKonto = b.konten.KontoSuchen(demo::konto::Bank);
    u.programm.ausgabe.berichtSchluessel = "GANZ";
    // Posting texts collected without (index 0) and with (index 1) the voucher column.
    std::vector<std::string> texte[2];
    for (const int belege : {0, 1}) {
      u.programm.ausgabe.belegeAnzeigen = belege;
      Kontoblatt blatt(u.programm, b, KontoblattTitel(u.programm, b));
      QVERIFY(blatt.windowFlags() & Qt::WindowMaximizeButtonHint);
      const Raster& r = blatt.Modell().Grid();
      // The voucher column adds exactly one column to the eight.
      QCOMPARE(r.Spaltenzahl(), 8 + belege);
      auto* grid = Kind<RasterAnsicht>(blatt, "Grid1");
      for (int z = 1; z < r.Zeilen(); ++z) {
        if (r.Zeile(z).art != ZeilenArt::Buchung) continue;
        texte[belege].push_back(r.Zelle(z, 1));
        // For each posting line, column 1 must be wider than that line's text in the grid's font,
        // so no text is cut off.
        QVERIFY(grid->columnWidth(1) > grid->fontMetrics().horizontalAdvance(QString::fromStdString(r.Zelle(z, 1))));
      }
      // reject closes the sheet before the next pass builds another one on the same accounting.
      blatt.reject();
    }
    QVERIFY(!texte[0].empty());
    // Both passes list the same posting texts in the same order, so the extra column moves no
    // text.
    QCOMPARE(texte[1], texte[0]);
  }

  // Aendern opens the posting window modally over the sheet; once the
  // change is posted the sheet asks to rebuild and shows the new amount.
  void aPostingChangedFromTheSheetShowsAfterTheRebuild() {
    Umgebung u;
    Buchhaltung& b = u.sitzung.Offene();
    MainMenu hauptfenster(u.programm, u.sitzung);
    // The posting window must be registered with the main window before Aendern can open it.
    BuchenFormEintragen(hauptfenster, u.programm, u.sitzung.Offene());
    u.programm.ansicht.ansichtKonto = b.konten.KontoSuchen(demo::konto::Bank);
    u.programm.ausgabe.berichtSchluessel = "GANZ";
    Kontoblatt blatt(u.programm, b, KontoblattTitel(u.programm, b));
    blatt.show();
    const Raster& r = blatt.Modell().Grid();
    // The last transfer from the cash account: no tax posting hangs on it.
    int zeile = r.Zeilen() - 1;
    while (zeile > 1 && r.Zelle(zeile, SpalteGegenkonto) != "1000") --zeile;
    const int nr = NummerInZelle(r, zeile, SpalteNummer);
    QVERIFY(nr > 0);
    // Checks the comment above: the chosen posting has no tax reference.
    QCOMPARE(b.buchungsdatei->Satz(nr).steuerVerweis, 0);
    auto* grid = Kind<RasterAnsicht>(blatt, "Grid1");
    // Scrolls first, so the click lands on a visible cell.
    grid->scrollTo(grid->model()->index(zeile - 1, 1));
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {},
                      grid->visualRect(grid->model()->index(zeile - 1, 1)).center());
    QCOMPARE(blatt.Modell().GewaehlteBuchung(), nr);

    bool gesehen = false;
    // A zero timer fires inside the modal loop that Aendern starts; it does nothing unless the
    // active modal window is the posting window.
    QTimer::singleShot(0, [&] {
      QWidget* rahmen = QApplication::activeModalWidget();
      if (!rahmen || rahmen->objectName() != "Buchen_Form_Modal") return;
      auto* betrag = Kind<QLineEdit>(rahmen, "Betrag");
      betrag->setFocus();
      betrag->selectAll();
      QTest::keyClicks(betrag, "12345");
      Kind<QPushButton>(rahmen, "VerbuchenButton")->click();
      gesehen = true;
    });
    // Answering Ok to the rebuild prompt makes the sheet rebuild and show the changed amount.
    u.ui.ErwarteMeldung("Neuberechnung", Antwort::Ok);
    Kind<QAction>(blatt, "Aendern")->trigger();
    // Proves the timer really ran inside the modal posting window before trigger returned.
    QVERIFY(gesehen);
    QCOMPARE(r.AktuelleZeile(), zeile);
    const QString soll = grid->model()->index(zeile - 1, SpalteSoll).data().toString();
    const QString haben = grid->model()->index(zeile - 1, SpalteHaben).data().toString();
    // The amount may land on either side, depending on the posting, so either column may hold it;
    // on failure both are printed.
    QVERIFY2(soll == "12.345,00" || haben == "12.345,00", qPrintable(soll + " / " + haben));
  }

  void dialogAndSheetOpenedByNameFromTheMainWindow() {
    Umgebung u;
    MainMenu hauptfenster(u.programm, u.sitzung);
    // Both windows are registered by name, so FensterZeigen can find the dialog and the dialog can
    // reach the sheet.
    AnschKontoFormEintragen(hauptfenster, u.programm, u.sitzung.Offene());
    KontoblattEintragen(hauptfenster, u.programm, u.sitzung.Offene());
    QString titel;
    // Runs inside the dialog's modal loop, notes its title and closes it with Escape.
    QTimer::singleShot(0, [&] {
      QWidget* dialog = QApplication::activeModalWidget();
      if (!dialog || dialog->objectName() != "Ansch_Konto_Form") return;
      titel = dialog->windowTitle();
      QTest::keyClick(dialog, Qt::Key_Escape);
    });
    QVERIFY(u.programm.FensterZeigen({fensternamen::Ansch_Konto_Form, true}));
    QCOMPARE(titel, QString("Anschauen Kontoblatt"));
    // Showing the dialog did not remove the sheet's registration.
    QVERIFY(u.programm.Fenster().Eingetragen(fensternamen::Kontoblatt));
  }
};

KALVIO_QTEST(KontoblattTest)
#include "KontoblattTest.moc"
