/*
 * Exercises the pocket calculator dialog and the registry that lets it read from and write to an
 * amount field of the window that called it. Aufrufer builds a window with one QLineEdit and
 * registers a RechnerZiel whose read, write and return callbacks go through that field.
 * RechnerZielBestimmen picks the target window name, which is passed to the Calculator constructor
 * to seed its readout. Taking over writes the result back through the target's callback and
 * accepts the dialog. Umgebung fails a slot at scope end if the scripted UI recorded any problem.
 */
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <QtTest>

#include "ui/QtTestLauf.h"

#include "app/ui/MainMenu.h"
#include "frame/Fensternamen.h"
#include "frame/ui/HilfeTastenFilter.h"
#include "posting/ui/Calculator.h"
#include "store/Sitzung.h"
#include "support/SkriptOberflaeche.h"
#include "support/Steuerelement.h"
#include "support/TempVerzeichnis.h"

using namespace kalvio;
using test::Kind;

class CalculatorTest : public QObject {
  Q_OBJECT

  struct Umgebung {
    test::TempVerzeichnis dir;
    test::SkriptOberflaeche ui;
    FesteUhr uhr{Zeitpunkt{}};
    // The last two entries give comma decimals and dot grouping, as the field texts below show:
    // 1.250,5 is read as 1250.5.
    Programm programm{ui, uhr, Maschinenfakten{dir.Pfad(), dir.Pfad(), {".", "dd.MM.yy", ",", "."}, 1.0f}};
    ~Umgebung() { QCOMPARE(QString::fromStdString(ui.Probleme()), QString()); }
  };

  // A window with an amount field registered for the calculator.
  struct Aufrufer {
    QWidget fenster;
    // Parented to fenster, so it is deleted with the window.
    QLineEdit* betrag = new QLineEdit(&fenster);
    // Counts calls of the target's zurueck callback; the take-over check expects exactly one.
    int zurueck = 0;
    Aufrufer(Programm& programm, const char* name) {
      fenster.setObjectName(name);
      betrag->setObjectName("Betrag");
      (new QVBoxLayout(&fenster))->addWidget(betrag);
      // The callbacks capture this, so they stay valid only while this Aufrufer lives.
      RechnerZiel ziel;
      ziel.lesen = [this] { return betrag->text().toStdString(); };
      ziel.schreiben = [this](const std::string& text) { betrag->setText(QString::fromStdString(text)); };
      ziel.zurueck = [this] { ++zurueck; };
      // The entry is tied to the window: the StaBuDefForm block below shows it vanishes when its
      // window is destroyed.
      RechnerFeldEintragen(programm, &fenster, ziel);
      // Makes F4 in the field a calculator request instead of input, as
      // servesTheActiveWindowAndTakesOver checks.
      HilfeTastenFilter::Installieren(&fenster, programm, 0);
    }
    void Aktivieren() {
      fenster.show();
      fenster.activateWindow();
      // Waiting for activation matters because RechnerZielBestimmen falls back to the active
      // window; focus is set only afterwards.
      QVERIFY(QTest::qWaitForWindowActive(&fenster));
      betrag->setFocus();
    }
  };

  static QString Anzeige(QWidget& fenster) { return Kind<QLabel>(fenster, "Readout")->text(); }

 private slots:
  void keypadAndCaptions() {
    Umgebung u;
    // An empty target name, as from the main window, leaves both take-over buttons disabled.
    Calculator rechner(u.programm, "", 0);
    QCOMPARE(rechner.windowTitle(), QString("Taschenrechner"));
    QCOMPARE(Kind<QLabel>(rechner, "Label1")->text(), QString("Resultat:"));
    QCOMPARE(Anzeige(rechner), QString("0."));
    QCOMPARE(Kind<QPushButton>(rechner, "TakeOver")->text(), QString("&übernehmen"));
    QCOMPARE(Kind<QPushButton>(rechner, "NegTakeOver")->text(), QString("&negativ übernehmen"));
    QCOMPARE(Kind<QPushButton>(rechner, "Operator_2")->text(), QString("*"));
    // From the main window there is no field to take the result.
    QVERIFY(!Kind<QPushButton>(rechner, "TakeOver")->isEnabled());
    QVERIFY(!Kind<QPushButton>(rechner, "NegTakeOver")->isEnabled());
    rechner.show();
    // 1, 2, Operator_1, 3, Operator_4 shows 15, that is 12 + 3 evaluated by Operator_4.
    for (const char* knopf : {"Number_1", "Number_2", "Operator_1", "Number_3", "Operator_4"})
      QTest::mouseClick(Kind<QPushButton>(rechner, knopf), Qt::LeftButton);
    QCOMPARE(Anzeige(rechner), QString("15"));
    // Typed on a key button: the keys of TasteZuordnen; F4 opens no second calculator.
    Kind<QPushButton>(rechner, "Number_5")->setFocus();
    // Characters typed on a focused key button act as keypad input: 15 * 2 = 30.
    QTest::keyClicks(Kind<QPushButton>(rechner, "Number_5"), "*2=");
    QCOMPARE(Anzeige(rechner), QString("30"));
    // rechnerAufrufe stays 0: F4 inside the calculator does not ask for another calculator.
    QTest::keyClick(Kind<QPushButton>(rechner, "Runden"), Qt::Key_F4);
    QCOMPARE(u.ui.rechnerAufrufe, 0);
    rechner.grab().save("/tmp/Calculator.png");
    QTest::keyClick(&rechner, Qt::Key_Escape);
    QVERIFY(!rechner.isVisible());
  }

  void servesTheActiveWindowAndTakesOver() {
    Umgebung u;
    Aufrufer buchen(u.programm, "Buchen_Form");
    Aufrufer plan(u.programm, "PlanKtoForm");
    QWidget fremd;
    fremd.setObjectName("Kontoblatt");
    buchen.betrag->setText("1.250,5");
    buchen.Aktivieren();
    QCOMPARE(QString::fromStdString(RechnerZielBestimmen(u.programm)), QString("Buchen_Form"));
    // F4 in the field goes through HilfeTasten and does not reach the field.
    QTest::keyClick(buchen.betrag, Qt::Key_F4);
    QCOMPARE(u.ui.rechnerAufrufe, 1);
    QCOMPARE(buchen.betrag->text(), QString("1.250,5"));
    // A window's calculator button names its own window, once.
    u.programm.Rechnerfelder().AufruferSetzen("PlanKtoForm");
    QCOMPARE(QString::fromStdString(RechnerZielBestimmen(u.programm)), QString("PlanKtoForm"));
    QCOMPARE(QString::fromStdString(RechnerZielBestimmen(u.programm)), QString("Buchen_Form"));
    // The main menu as caller yields no target even though Buchen_Form is active.
    u.programm.Rechnerfelder().AufruferSetzen(AufruferMainMenu);
    QCOMPARE(QString::fromStdString(RechnerZielBestimmen(u.programm)), QString());

    // No caller is set, so the active Buchen_Form is chosen and its 1.250,5 seeds the readout.
    Calculator rechner(u.programm, RechnerZielBestimmen(u.programm), 0);
    QCOMPARE(Anzeige(rechner), QString("1250.5"));
    rechner.show();
    QTest::keyClicks(Kind<QPushButton>(rechner, "Operator_4"), "*2=");
    QCOMPARE(Anzeige(rechner), QString("2501"));
    // 1250.5 * 2 = 2501, negated and written in the field's format as -2501,00; the other
    // registered window stays empty.
    QTest::mouseClick(Kind<QPushButton>(rechner, "NegTakeOver"), Qt::LeftButton);
    QCOMPARE(buchen.betrag->text(), QString("-2501,00"));
    QCOMPARE(rechner.result(), int(QDialog::Accepted));
    QCOMPARE(buchen.zurueck, 1);
    QCOMPARE(plan.betrag->text(), QString());

    // A window that goes takes its field out.
    {
      // Destroyed at the end of this block, which removes its registry entry.
      QWidget kurz;
      kurz.setObjectName("StaBuDefForm");
      RechnerFeldEintragen(u.programm, &kurz, RechnerZiel{});
      QVERIFY(u.programm.Rechnerfelder().Suchen("StaBuDefForm"));
    }
    QVERIFY(!u.programm.Rechnerfelder().Suchen("StaBuDefForm"));

    // Focus in a window without a field: nothing to take over.
    fremd.show();
    fremd.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&fremd));
    // Kontoblatt is active but never registered, so no target is found.
    QCOMPARE(QString::fromStdString(RechnerZielBestimmen(u.programm)), QString());
  }

  void openedByNameFromTheRegistry() {
    Umgebung u;
    Sitzung sitzung(u.programm);
    MainMenu hauptfenster(u.programm, sitzung);
    // Registers the calculator by name so FensterZeigen can open it modally from the main window.
    CalculatorEintragen(hauptfenster, u.programm, sitzung.Offene());
    Aufrufer buchen(u.programm, "Buchen_Form");
    buchen.betrag->setText("40");
    buchen.Aktivieren();
    QString titel;
    // Runs inside the modal loop FensterZeigen starts, computes 40 + 2 and closes the dialog with
    // TakeOver; without it the call would not return.
    QTimer::singleShot(0, [&titel] {
      QWidget* rechner = QApplication::activeModalWidget();
      // Leaving titel empty makes the comparison below fail instead of dereferencing null.
      if (!rechner) return;
      titel = rechner->objectName();
      QTest::keyClicks(Kind<QPushButton>(*rechner, "Operator_4"), "+2=");
      QTest::mouseClick(Kind<QPushButton>(*rechner, "TakeOver"), Qt::LeftButton);
    });
    QVERIFY(u.programm.FensterZeigen({fensternamen::Calculator, true}));
    QCOMPARE(titel, QString("Calculator"));
    QCOMPARE(buchen.betrag->text(), QString("42,00"));
  }
};

KALVIO_QTEST(CalculatorTest)
#include "CalculatorTest.moc"
