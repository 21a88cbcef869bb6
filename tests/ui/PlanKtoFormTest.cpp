/*
 * Tests the account planning window and the last-month choice over the sample accounting, whose
 * year runs July to June. Each slot shows an account, then switches into an input mode with one of
 * the kind buttons. It enters an amount and a from and to month, then checks the month grid Grid1,
 * the overview grids and the help topics. The other windows the form calls are entered in the
 * program's window table, where they record what they are given. The modal memo dialog is answered
 * from a zero-delay timer.
 */
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTimer>
#include <QtTest>

#include "ui/QtTestLauf.h"

#include "../posting/BuchenBeispiel.h"
#include "frame/Fensternamen.h"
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
      // With the last-month question marked as answered, the window can be shown without asking
      // it.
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
    // The budget input stays disabled until an account is shown.
    QVERIFY(!Kind<QPushButton>(fenster, "BudgetCtrl")->isEnabled());
    QTest::keyClicks(Kind<QLineEdit>(fenster, "Konto_Nr"), "8000");
    // OK becomes usable once an account number has been typed.
    QVERIFY(Kind<QPushButton>(fenster, "OK")->isEnabled());
    QTest::mouseClick(Kind<QPushButton>(fenster, "OK"), Qt::LeftButton);
    QCOMPARE(Kind<QLabel>(fenster, "Label2")->text(), QString("8000  Konto 8"));
    QCOMPARE(grid->rowCount(), 14);  // twelve months, the rule, the total
    // Row 0 is July, because the sample year starts in July.
    QCOMPARE(grid->item(0, 0)->text(), QString("Jul"));
    // No title cut, and the averages and totals show all their rows.
    for (int s = 0; s < grid->columnCount(); ++s)
      QVERIFY(grid->columnWidth(s) >= grid->horizontalHeader()->sectionSizeHint(s));
    for (const char* name : {"Grid6", "Grid7"}) {
      auto* raster = Kind<QTableWidget>(fenster, name);
      // Grid6 and Grid7 fit their viewports in both directions, so they need no scrolling.
      QVERIFY(raster->verticalHeader()->length() <= raster->viewport()->height());
      QVERIFY(raster->horizontalHeader()->length() <= raster->viewport()->width());
    }

    // Budget mode shows Frame3, with InputOK disabled until an amount and a range are given.
    QTest::mouseClick(Kind<QPushButton>(fenster, "BudgetCtrl"), Qt::LeftButton);
    QVERIFY(Kind<QGroupBox>(fenster, "Frame3")->isVisible());
    QVERIFY(!Kind<QPushButton>(fenster, "InputOK")->isEnabled());
    // Indices 11 and 0 give December to January, a range that wraps over the turn of the year. In
    // the July-first grid, that is rows 5 and 6, and February in row 7 gets nothing.
    QTest::keyClicks(Kind<QLineEdit>(fenster, "MonatlBetrag"), "1.000,50");
    Kind<QComboBox>(fenster, "Combo1")->setCurrentIndex(11);  // December
    Kind<QComboBox>(fenster, "Combo2")->setCurrentIndex(0);   // to January
    QVERIFY(Kind<QPushButton>(fenster, "InputOK")->isEnabled());
    QTest::mouseClick(Kind<QPushButton>(fenster, "InputOK"), Qt::LeftButton);
    // 1.000,50 is shown rounded as 1.001.
    QCOMPARE(grid->item(5, 2)->text(), QString("1.001"));  // December
    QCOMPARE(grid->item(6, 2)->text(), QString("1.001"));  // January
    QCOMPARE(grid->item(7, 2)->text(), QString("0"));      // February
    // The total row is 2 × 1000,50 = 2001, shown as 2.001.
    QCOMPARE(grid->item(13, 2)->text(), QString("2.001"));
    // 2001 spread over twelve months is 166.75, shown rounded as 167.
    QCOMPARE(Kind<QTableWidget>(fenster, "Grid6")->item(1, 1)->text(), QString("167"));
    // Cancelling leaves the input mode, hides Frame3 and enables printing.
    QTest::mouseClick(Kind<QPushButton>(fenster, "AbbrechenCtrl"), Qt::LeftButton);
    QVERIFY(!Kind<QGroupBox>(fenster, "Frame3")->isVisible());
    QVERIFY(Kind<QPushButton>(fenster, "Drucken")->isEnabled());
  }

  // Month rows clicked in input mode give the range; Enter walks the
  // strip, Esc ends the mode (the overviews go stale) and then closes.
  void inputModeTakesMonthClicksEnterAndEsc() {
    Umgebung u;
    PlanKtoForm fenster(u.programm, u.b);
    fenster.show();
    // Waits for activation, because the focus checks below need an active window.
    QVERIFY(QTest::qWaitForWindowActive(&fenster));
    fenster.KontoZeigen("8000");
    auto* grid = Kind<QTableWidget>(fenster, "Grid1");
    auto* betrag = Kind<QLineEdit>(fenster, "MonatlBetrag");
    auto* von = Kind<QComboBox>(fenster, "Combo1");
    auto* bis = Kind<QComboBox>(fenster, "Combo2");
    // Entering the mode puts the focus on the amount, and Return walks from the amount to the from
    // month and then to the to month.
    QTest::mouseClick(Kind<QPushButton>(fenster, "BudgetCtrl"), Qt::LeftButton);
    QCOMPARE(QApplication::focusWidget(), betrag);
    QTest::keyClicks(betrag, "5");
    QTest::keyClick(betrag, Qt::Key_Return);
    QCOMPARE(QApplication::focusWidget(), von);
    QTest::keyClick(von, Qt::Key_Return);
    QCOMPARE(QApplication::focusWidget(), bis);
    QTest::keyClick(bis, Qt::Key_Return);  // no months yet: back to the amount
    QCOMPARE(QApplication::focusWidget(), betrag);

    // Clicks the first cell of a month row, given as a grid row number.
    const auto klick = [grid](int zeile) {
      QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualItemRect(grid->item(zeile, 0)).center());
    };
    klick(5);  // December becomes the from month
    QCOMPARE(von->currentIndex(), 11);
    QCOMPARE(QApplication::focusWidget(), bis);
    klick(6);  // January the to month, applied at once
    QCOMPARE(bis->currentIndex(), 0);
    // November and February stay at 0, so only December and January got the amount 5.
    QCOMPARE(grid->item(4, 2)->text(), QString("0"));
    QCOMPARE(grid->item(5, 2)->text(), QString("5"));
    QCOMPARE(grid->item(6, 2)->text(), QString("5"));
    QCOMPARE(grid->item(7, 2)->text(), QString("0"));

    // With the months chosen Enter in Combo2 reaches OK, and Enter there applies.
    QTest::keyClicks(betrag, "7");
    QTest::keyClick(bis, Qt::Key_Return);
    QCOMPARE(QApplication::focusWidget(), Kind<QPushButton>(fenster, "InputOK"));
    QTest::keyClick(Kind<QPushButton>(fenster, "InputOK"), Qt::Key_Return);
    // After OK, January shows the new amount 7.
    QCOMPARE(grid->item(6, 2)->text(), QString("7"));

    // The overviews are not marked stale while values are only being entered; Esc ending the mode
    // marks them.
    QVERIFY(!u.programm.ansicht.uebersichtVeraltet);
    QTest::keyClick(betrag, Qt::Key_Escape);
    QVERIFY(fenster.isVisible());
    QVERIFY(!Kind<QGroupBox>(fenster, "Frame3")->isVisible());
    QVERIFY(u.programm.ansicht.uebersichtVeraltet);
    QVERIFY(Kind<QPushButton>(fenster, "Zurück")->isEnabled());
    klick(8);  // outside input mode a click sets nothing
    QCOMPARE(von->currentIndex(), 11);
    // A second Esc, now outside the input mode, closes the window with an accepted result.
    QTest::keyClick(grid, Qt::Key_Escape);
    QVERIFY(!fenster.isVisible());
    QCOMPARE(fenster.result(), int(QDialog::Accepted));
  }

  // Help follows the input mode: the mode's topic in its fields, the
  // window's after an input, 26 on the kind options.
  void helpTopicsFollowTheInputMode() {
    Umgebung u;
    PlanKtoForm fenster(u.programm, u.b);
    fenster.show();
    fenster.KontoZeigen("8000");
    auto* hilfe = Kind<QPushButton>(fenster, "Hilfe");
    auto* betrag = Kind<QLineEdit>(fenster, "MonatlBetrag");
    // Gives 0 before any help call, otherwise the topic of the last one.
    const auto letzter = [&u] { return u.ui.hilfeAufrufe.empty() ? 0 : u.ui.hilfeAufrufe.back().second; };
    const struct {
      const char* knopf;
      int thema;
    } faelle[] = {{"VorjahrCtrl", 28}, {"BudgetCtrl", 21}, {"BishSchätzCtrl", 25}};
    for (const auto& f : faelle) {
      QTest::mouseClick(Kind<QPushButton>(fenster, f.knopf), Qt::LeftButton);
      QTest::mouseClick(hilfe, Qt::LeftButton);
      QCOMPARE(letzter(), f.thema);
      QTest::keyClicks(betrag, "1");
      // From and to both at index 2 give a one-month range, which makes InputOK usable.
      Kind<QComboBox>(fenster, "Combo1")->setCurrentIndex(2);
      Kind<QComboBox>(fenster, "Combo2")->setCurrentIndex(2);
      QTest::mouseClick(Kind<QPushButton>(fenster, "InputOK"), Qt::LeftButton);
      QTest::mouseClick(hilfe, Qt::LeftButton);
      // After an input, the Hilfe button gives the window's topic 20, while F1 in the amount field
      // still gives the mode's topic.
      QCOMPARE(letzter(), 20);
      QTest::keyClick(betrag, Qt::Key_F1);
      QCOMPARE(letzter(), f.thema);
      QTest::mouseClick(Kind<QPushButton>(fenster, "AbbrechenCtrl"), Qt::LeftButton);
    }
    // F1 on the fixed option gives topic 26, and the Hilfe button still gives topic 20.
    QTest::keyClick(Kind<QRadioButton>(fenster, "FixOption"), Qt::Key_F1);
    QCOMPARE(letzter(), 26);
    QTest::mouseClick(hilfe, Qt::LeftButton);
    QCOMPARE(letzter(), 20);
  }

  // The account list, the account sheet, the calculator and the memo each
  // serve the window's account.
  void buttonsServeTheShownAccount() {
    Umgebung u;
    std::string listenZiel, blattKonto, blattAnrufer;
    u.programm.Fenster().Eintragen(
        fensternamen::Kontenliste_Form,
        {[&u, &listenZiel](const FensterAufruf&) {
           listenZiel = u.programm.ausgabe.kontenlisteZiel;
           u.programm.KontenlistenZiele().Suchen(listenZiel)->uebernehmen({8000, "", "", "x"});
         },
         {},
         {}});
    // The account sheet entry records the account number and caller the form passes on.
    u.programm.Fenster().Eintragen(fensternamen::Ansch_Konto_Form, {[&](const FensterAufruf&) {
                                                                      blattKonto = u.programm.ansicht.kontoNrText;
                                                                      blattAnrufer = u.programm.ausgabe.ansichtsAnrufer;
                                                                    },
                                                                    {},
                                                                    {}});
    PlanKtoForm fenster(u.programm, u.b);
    fenster.show();
    // Without an account, the memo and account sheet buttons start disabled.
    QVERIFY(!Kind<QPushButton>(fenster, "MemoCtrl")->isEnabled());
    QVERIFY(!Kind<QPushButton>(fenster, "KontoblattCtrl")->isEnabled());
    // Picking through the account list shows the account and enables its account sheet button.
    QTest::mouseClick(Kind<QPushButton>(fenster, "Get_Kontenliste"), Qt::LeftButton);
    QCOMPARE(listenZiel, std::string("PlanKtoForm"));
    QCOMPARE(Kind<QLabel>(fenster, "Label2")->text(), QString("8000  Konto 8"));
    QVERIFY(Kind<QPushButton>(fenster, "KontoblattCtrl")->isEnabled());

    QTest::mouseClick(Kind<QPushButton>(fenster, "KontoblattCtrl"), Qt::LeftButton);
    QCOMPARE(blattKonto, std::string("8000"));
    QCOMPARE(blattAnrufer, std::string("PlanKtoForm"));

    QTest::mouseClick(Kind<QPushButton>(fenster, "BudgetCtrl"), Qt::LeftButton);
    QTest::mouseClick(Kind<QPushButton>(fenster, "Rechner"), Qt::LeftButton);
    QCOMPARE(u.ui.rechnerAufrufe, 1);
    // The calculator records this form as its caller, and a value written to the form's calculator
    // field lands in the amount field.
    QCOMPARE(u.programm.Rechnerfelder().AufruferNehmen(), std::string("PlanKtoForm"));
    u.programm.Rechnerfelder().Suchen("PlanKtoForm")->schreiben("12,50");
    QCOMPARE(Kind<QLineEdit>(fenster, "MonatlBetrag")->text(), QString("12,50"));
    QTest::mouseClick(Kind<QPushButton>(fenster, "AbbrechenCtrl"), Qt::LeftButton);

    // Label11 is empty while the account has no planning memo.
    QVERIFY(Kind<QLabel>(fenster, "Label11")->text().isEmpty());
    QString memoTitel;
    QTimer::singleShot(0, [&] {
      QWidget* memo = QApplication::activeModalWidget();
      // The callback returns without acting on any other modal widget, so only the memo dialog is
      // answered.
      if (!memo || memo->objectName() != "Memo_Form") return;
      memoTitel = memo->windowTitle();
      QTest::keyClicks(Kind<QWidget>(memo, "Text1"), "Reserve");
      QTest::mouseClick(Kind<QPushButton>(memo, "OK"), Qt::LeftButton);
    });
    QTest::mouseClick(Kind<QPushButton>(fenster, "MemoCtrl"), Qt::LeftButton);
    QVERIFY(memoTitel.contains("8000"));
    // After the memo is saved, Label11 shows MEMO and the account's hatPlanMemo is set.
    QCOMPARE(Kind<QLabel>(fenster, "Label11")->text(), QString("MEMO"));
    QVERIFY(u.b.konten[u.b.konten.KontoSuchen(8000)].hatPlanMemo);
  }

  void lastMonthOffersOnlyThePeriod() {
    Umgebung u;
    // With the period ending in March, the list offers "Keiner" plus July to March, 1 + 9 = 10
    // entries.
    u.b.endMonat = 3;
    LAMonInputForm fenster(u.programm, u.b);
    auto* liste = Kind<QComboBox>(fenster, "Combo1");
    QCOMPARE(liste->count(), 10);  // none, July to March
    QCOMPARE(liste->itemText(0), QString("Keiner"));
    QCOMPARE(liste->itemText(1), QString("Juli"));
    // Index 9 is March, so letzterVollerMonat becomes 3 and the question counts as asked.
    liste->setCurrentIndex(9);
    QTest::mouseClick(Kind<QPushButton>(fenster, "OK"), Qt::LeftButton);
    QCOMPARE(u.b.letzterVollerMonat, 3);
    QVERIFY(u.b.letzterMonatErfragt);
  }
};

KALVIO_QTEST(PlanKtoFormTest)
#include "PlanKtoFormTest.moc"
