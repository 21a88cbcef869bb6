#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTimer>
#include <QtTest>

#include "ui/QtTestLauf.h"

#include "app/ui/MainMenu.h"
#include "app/ui/SitzungsAnschluss.h"
#include "frame/Fensternamen.h"
#include "ledger/IndexAufbauen.h"
#include "posting/BuchenBeispiel.h"
#include "posting/ui/Buchen_Form.h"
#include "store/Sitzung.h"
#include "support/RohSatz.h"
#include "support/SkriptOberflaeche.h"
#include "support/Steuerelement.h"
#include "support/TempVerzeichnis.h"

using namespace kalvio;
using test::Kind;

class Buchen_FormTest : public QObject {
  Q_OBJECT

  struct Umgebung {
    test::TempVerzeichnis dir;
    test::SkriptOberflaeche ui;
    FesteUhr uhr{Zeitpunkt{2023, 8, 15}};
    Programm programm{ui, uhr, Maschinenfakten{dir.Pfad(), dir.Pfad(), {".", "dd.MM.yy", ",", "."}, 1.0f}};
    Buchhaltung b;
    Umgebung() {
      test::BuchenVorbereiten(b);
      b.belegnummerFeld = 1;
    }
    ~Umgebung() { QCOMPARE(QString::fromStdString(ui.Probleme()), QString()); }
  };

  // Shown and active, as the user sees it.
  static bool Aktiv(QWidget& fenster) {
    fenster.show();
    fenster.activateWindow();
    return QTest::qWaitForWindowActive(&fenster);
  }

  // Types into the control that has the focus, which must be `name`, and
  // presses Enter.
  static void Tippen(QWidget& fenster, const char* name, const QString& text) {
    QWidget* fokus = QApplication::focusWidget();
    QVERIFY(fokus != nullptr);
    QCOMPARE(fokus, Kind<QWidget>(fenster, name));
    if (!text.isEmpty()) QTest::keyClicks(fokus, text);
    QTest::keyClick(fokus, Qt::Key_Return);
  }

  // The session's accounting "FIRMA" with posting 1: rent of 100.00 on 5 July.
  static void MieteVorbereiten(Umgebung& u, Sitzung& sitzung) {
    test::RohBuchung miete;
    miete.datum = 191;  // 5 July
    miete.betrag = 1000000;
    miete.konto1 = 6;
    miete.konto2 = 2;
    miete.text = "Miete Juli";
    test::BuchenVorbereiten(sitzung.Offene(), miete.Neu());
    sitzung.Offene().buchhaltungsPfad = u.dir.Pfad() / "FIRMA";
  }

 private slots:
  void hundertBuchungenNurMitDerTastatur() {
    Umgebung u;
    Buchen_Form fenster(u.programm, u.b);
    QVERIFY(Aktiv(fenster));
    QCOMPARE(fenster.windowTitle(), QString("Buchungsformular (Hinzufügen)"));
    QCOMPARE(Kind<QLabel>(fenster, "Label1")->text(), QString("[TT.MM]:"));
    QCOMPARE(Kind<QLineEdit>(fenster, "Nummer")->text(), QString("1"));
    QVERIFY(!Kind<QLineEdit>(fenster, "Nummer")->isEnabled());
    QVERIFY(!Kind<QPushButton>(fenster, "cmdCurrency")->isVisibleTo(&fenster));
    QVERIFY(Kind<QLineEdit>(fenster, "BenutzerNrBox")->isVisibleTo(&fenster));

    for (int i = 1; i <= 100; ++i) {
      // The date stays from the posting before; only the first is typed.
      Tippen(fenster, "Datum", i == 1 ? "5,7" : "");
      Tippen(fenster, "Betrag", QString::number(i) + ",5");
      Tippen(fenster, "Kto", i % 2 ? "6000" : "1000");
      Tippen(fenster, "Gkto", i % 2 ? "2000" : "8000");
      Tippen(fenster, "Buchungstext", "Buchung " + QString::number(i));
      Tippen(fenster, "BenutzerNrBox", i == 1 ? "100" : "");
      Tippen(fenster, "VerbuchenButton", "");
    }
    QCOMPARE(u.b.anzahlBuchungen, 100);
    auto* grid = Kind<QTableView>(fenster, "Grid1");
    QCOMPARE(grid->model()->rowCount(), 100);
    QCOMPARE(grid->model()->headerData(2, Qt::Horizontal).toString(), QString("Kto."));
    // The first: rent against the bank, stored the other way round.
    QCOMPARE(grid->model()->index(0, 1).data().toString(), QString("-1,50"));
    QCOMPARE(grid->model()->index(0, 2).data().toString(), QString("2000"));
    QCOMPARE(grid->model()->index(99, 4).data().toString(), QString("Buchung 100"));
    QCOMPARE(u.b.buchungsdatei->Satz(100).belegnummer, 199);
    QCOMPARE(Kind<QLineEdit>(fenster, "Nummer")->text(), QString("101"));
    QCOMPARE(Kind<QLineEdit>(fenster, "Datum")->text(), QString("5.7"));
    QCOMPARE(QApplication::focusWidget(), Kind<QWidget>(fenster, "Datum"));
    // 50 sales of 2.50, 4.50, ... 100.50 on the revenue account.
    QCOMPARE(u.b.KontoSaldo(test::Umsatz).Roh(), -2575 * 10000LL);

    // A refused posting keeps the fields and puts the focus on the failing one.
    Tippen(fenster, "Datum", "");
    Tippen(fenster, "Betrag", "7");
    Tippen(fenster, "Kto", "1000");
    Tippen(fenster, "Gkto", "1000");
    Tippen(fenster, "Buchungstext", "Falsch");
    Tippen(fenster, "BenutzerNrBox", "");
    u.ui.ErwarteMeldung("Die Konten dürfen nicht gleich sein!");
    Tippen(fenster, "VerbuchenButton", "");
    QCOMPARE(QApplication::focusWidget(), Kind<QWidget>(fenster, "Kto"));
    QCOMPARE(Kind<QLineEdit>(fenster, "Buchungstext")->text(), QString("Falsch"));
    QCOMPARE(u.b.anzahlBuchungen, 100);

    // Esc with nothing selected closes the window.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QVERIFY(!fenster.isVisible());
  }

  void einKontoAusDerKontenlisteFuelltDasFeldUndDerFokusGehtWeiter() {
    Umgebung u;
    Buchen_Form fenster(u.programm, u.b);
    QVERIFY(Aktiv(fenster));
    Tippen(fenster, "Datum", "5,7");
    Tippen(fenster, "Betrag", "10");
    QCOMPARE(QApplication::focusWidget(), Kind<QWidget>(fenster, "Kto"));
    // The list is another window: the field loses the focus, then the
    // chosen account comes in through the list's receiver.
    QWidget anderes;
    anderes.show();
    anderes.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&anderes));
    const auto* ziel = u.programm.KontenlistenZiele().Suchen("Buchungsformular");
    QVERIFY(ziel != nullptr);
    ziel->uebernehmen({6000, "Miete", "1.000,00", u.programm.ausgabe.kontenlisteModus});
    QVERIFY(QTest::qWaitForWindowActive(&fenster));
    QCOMPARE(Kind<QLineEdit>(fenster, "Kto")->text(), QString("6000"));
    QCOMPARE(Kind<QLabel>(fenster, "Label8")->text(), QString("Miete"));
    QTRY_COMPARE(QApplication::focusWidget(), Kind<QWidget>(fenster, "Gkto"));
  }

  void einBerichtAusDemHauptfensterBeendetDenAenderungsmodus() {
    Umgebung u;
    Sitzung sitzung(u.programm);
    MieteVorbereiten(u, sitzung);
    MainMenu hauptfenster(u.programm, sitzung);
    SitzungAnschliessen(hauptfenster, u.programm, sitzung);
    QVERIFY(u.programm.FensterZeigen({fensternamen::Buchen_Form, false}));
    auto* fenster = hauptfenster.findChild<Buchen_Form*>("Buchen_Form");
    QVERIFY(fenster != nullptr);
    fenster->Modell().FremdOeffnen(1, false, "Journal");
    QCOMPARE(QString::fromStdString(fenster->Modell().Caption()), QString("Buchungsformular (Aendern)"));
    // A report entry of the main window resets the posting window's modes.
    u.ui.ErwarteMeldung("noch nicht");  // the report itself is not there yet
    hauptfenster.Modell().Eintrag("Drucken_Bilanz_Bilanz");
    QCOMPARE(QString::fromStdString(fenster->Modell().Caption()), QString("Buchungsformular (Hinzufügen)"));
    // The posting button starts it afresh as well.
    fenster->Modell().FremdOeffnen(1, true, "Journal");
    QCOMPARE(QString::fromStdString(fenster->Modell().Caption()), QString("Buchungsformular (Kopieren)"));
    hauptfenster.Modell().Knopf(2);
    QCOMPARE(QString::fromStdString(fenster->Modell().Caption()), QString("Buchungsformular (Hinzufügen)"));
  }

  // The views open the posting window modally over themselves; it hands
  // control back once the change is written and marks the views stale.
  void eineAnsichtAendertEineBuchungImModalenFenster() {
    Umgebung u;
    Sitzung sitzung(u.programm);
    MieteVorbereiten(u, sitzung);
    QVERIFY(IndexAufbauen(sitzung.Offene(), u.ui, u.programm.Sprache()));
    MainMenu hauptfenster(u.programm, sitzung);
    SitzungAnschliessen(hauptfenster, u.programm, sitzung);
    QVERIFY(u.programm.buchungBearbeiten);
    bool gesehen = false;
    QTimer::singleShot(0, [&] {
      QWidget* rahmen = QApplication::activeModalWidget();
      QVERIFY(rahmen && rahmen->objectName() == "Buchen_Form_Modal");
      QCOMPARE(rahmen->windowTitle(), QString("Buchungsformular (Aendern)"));
      auto* betrag = Kind<QLineEdit>(rahmen, "Betrag");
      QCOMPARE(betrag->text(), QString("-100,00"));
      Kind<Buchen_Form>(rahmen, "Buchen_Form")->Modell().Eingeben(BuchenFeld::Betrag, "-250");
      Kind<QPushButton>(rahmen, "VerbuchenButton")->click();
      gesehen = !rahmen->isVisible();
      // A posting refused would leave the frame open: end it so the test fails instead of waiting.
      if (rahmen->isVisible()) static_cast<QDialog*>(rahmen)->reject();
    });
    u.programm.buchungBearbeiten({BuchungsAuftragsArt::Aendern, 1, "Kontoblatt"});
    QVERIFY(gesehen);
    QVERIFY(QApplication::activeModalWidget() == nullptr);
    QCOMPARE(std::abs(sitzung.Offene().buchungsdatei->Satz(1).betrag.Roh()), std::int64_t{2500000});
    QVERIFY(u.programm.ansicht.kontoblattVeraltet);
    QVERIFY(!u.programm.ansicht.journalZeileVeraltet);
  }

  // Standard postings are not there yet: the button says so, as every
  // entry of a missing window does, and the focus stays in the field.
  void standardButtonGibtDenHinweisEinesFehlendenFensters() {
    Umgebung u;
    Buchen_Form fenster(u.programm, u.b);
    QVERIFY(Aktiv(fenster));
    Tippen(fenster, "Datum", "5,7");
    u.ui.ErwarteMeldung("Standardbuchung\n\nDiese Funktion ist in dieser Version noch nicht verfügbar.");
    QTest::mouseClick(Kind<QPushButton>(fenster, "StandardButton"), Qt::LeftButton);
    QCOMPARE(QString::fromStdString(u.ui.Probleme()), QString());
    QCOMPARE(QApplication::focusWidget(), Kind<QWidget>(fenster, "Betrag"));
  }

  // Names and balances of any length leave the fields where they are; a
  // name cut short shows whole as the tool tip.
  void dieFelderBleibenStehenWieLangDerKontonameAuchIst() {
    Umgebung u;
    Buchen_Form fenster(u.programm, u.b);
    fenster.show();
    QVERIFY(QTest::qWaitForWindowExposed(&fenster));
    const char* namen[] = {"Datum", "Betrag", "Kto", "Gkto", "Buchungstext", "BenutzerNrBox"};
    auto orte = [&] {
      QList<QRect> orte;
      for (const char* name : namen) orte << Kind<QWidget>(fenster, name)->geometry();
      return orte;
    };
    const QList<QRect> vorher = orte();
    u.b.konten[test::Miete].kontoBezeichnung = "Büromaterial, Porti und Telefon";
    BuchenModell& m = fenster.Modell();
    m.Eingeben(BuchenFeld::Kto, "6000");
    m.Verlassen(BuchenFeld::Kto);
    m.Eingeben(BuchenFeld::Gkto, "6000");
    m.Verlassen(BuchenFeld::Gkto);
    m.kontoSaldo = m.gegenkontoSaldo = "-99.999.999,99";
    fenster.Anwenden();
    QCoreApplication::processEvents();
    QCOMPARE(orte(), vorher);
    auto* name = Kind<QLabel>(fenster, "Label8");
    QCOMPARE(name->text(), QString("Büromaterial, Porti und Telefon"));
    QVERIFY(!name->grab().isNull());  // painted: the tool tip follows what was cut
    if (name->fontMetrics().horizontalAdvance(name->text()) > name->contentsRect().width())
      QCOMPARE(name->toolTip(), name->text());
  }

  void screenshot() {
    Umgebung u;
    u.b.konten.sammelKontoIndex = test::Kasse;
    Buchen_Form fenster(u.programm, u.b);
    fenster.show();
    BuchenModell& m = fenster.Modell();
    const char* posten[][5] = {{"3.7", "1200", "6000", "2000", "Miete Juli"},
                               {"4.7", "350,8", "7000", "1000", "Büromaterial"},
                               {"6.7", "4800", "3000", "8000", "Rechnung 2023-117"}};
    for (const auto& p : posten) {
      m.Eingeben(BuchenFeld::Datum, p[0]);
      m.Eingeben(BuchenFeld::Betrag, p[1]);
      m.Eingeben(BuchenFeld::Kto, p[2]);
      m.Eingeben(BuchenFeld::Gkto, p[3]);
      m.Eingeben(BuchenFeld::Buchungstext, p[4]);
      m.Verbuchen();
    }
    m.Eingeben(BuchenFeld::Datum, "7.7");
    m.Eingeben(BuchenFeld::Betrag, "99,9");
    m.Eingeben(BuchenFeld::Kto, "1000");
    m.Verlassen(BuchenFeld::Kto);
    m.Betreten(BuchenFeld::Gkto);
    fenster.Anwenden();
    QVERIFY(fenster.grab().save("/tmp/Buchen_Form.png"));
  }
};

KALVIO_QTEST(Buchen_FormTest)
#include "Buchen_FormTest.moc"
