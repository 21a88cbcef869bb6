/*
 * Qt tests drive a QtOberflaeche directly: its wait window with a growing bar, its one-line notice
 * window, the calculator reached through the program's window register, and the buttons of a
 * question box. Each test builds its own QtOberflaeche. The last two also build a Programm and
 * hand it over with ProgrammSetzen before calling in. The question is answered from a zero-delay
 * timer, which fires only once the box's own event loop runs, so the lambda finds the box as the
 * active modal widget.
 */
#include <QAbstractButton>
#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QMessageBox>
#include <QTimer>
#include <QtTest>

#include "ui/QtTestLauf.h"

#include "base/Fortschritt.h"
#include "frame/Programm.h"
#include "frame/ui/QtOberflaeche.h"
#include "support/TempVerzeichnis.h"

using namespace kalvio;

class WarteFensterTest : public QObject {
  Q_OBJECT

 private slots:
  void dasWartefensterZeigtDenFortschrittAlsRotenBalken() {
    QtOberflaeche ui;
    ui.WarteFensterZeigen("Lade Buchhaltung...");
    Indicator_Form* fenster = ui.WarteFenster();
    QVERIFY(fenster && fenster->isVisible());
    QCOMPARE(fenster->objectName(), QString("Indicator_Form"));
    QCOMPARE(fenster->windowTitle(), QString("Lade Buchhaltung..."));
    QVERIFY(!(fenster->windowFlags() & Qt::WindowCloseButtonHint));
    auto* rahmen = fenster->findChild<QFrame*>("Shape2");
    auto* balken = fenster->findChild<QFrame*>("Shape1");
    // Before any progress the bar has no width.
    QCOMPARE(balken->width(), 0);

    FortschrittZeigen(ui, 50, 100);  // not on a step: unchanged
    QCOMPARE(balken->width(), 0);
    FortschrittZeigen(ui, 52, 100);  // 1 + 51 / 100 of the bar
    // The expected width is the frame width times 51 / 100 in integer arithmetic: a 300-pixel
    // frame gives 153.
    QCOMPARE(balken->width(), rahmen->width() * 51 / 100);
    // A direct percentage of 100 fills the whole frame.
    ui.Fortschritt(100);
    QCOMPARE(balken->width(), rahmen->width());

    ui.WarteFensterSchliessen();
    QVERIFY(!fenster->isVisible());
    ui.WarteFensterZeigen("Transformiere Buchhaltung...");
    // The same window and bar are reused on reopening: the pointers from before stay valid, and
    // the bar starts from zero again.
    QCOMPARE(balken->width(), 0);
    QCOMPARE(fenster->windowTitle(), QString("Transformiere Buchhaltung..."));
  }

  void dasHinweisfensterZeigtSeineZeile() {
    QtOberflaeche ui;
    ui.HinweisZeigen("Sortiere nach Buchungsnummer...");
    Message* hinweis = ui.Hinweis();
    QVERIFY(hinweis && hinweis->isVisible());
    QCOMPARE(hinweis->objectName(), QString("Message"));
    QCOMPARE(hinweis->findChild<QLabel*>("Label1")->text(), QString("Sortiere nach Buchungsnummer..."));
    QVERIFY(!hinweis->findChild<QLabel*>("Picture1")->pixmap().isNull());
    // The width is kept so the next check can show that a longer line widens the window.
    const int breite = hinweis->width();
    ui.HinweisZeigen("Ein viel längerer Hinweis, für den das Fenster breiter werden muss");
    QVERIFY(hinweis->width() > breite);
    ui.HinweisSchliessen();
    QVERIFY(!hinweis->isVisible());
  }

  void derRechnerKommtAusDemFensterRegister() {
    test::TempVerzeichnis dir;
    QtOberflaeche ui;
    FesteUhr uhr{Zeitpunkt{}};
    Programm programm(ui, uhr, Maschinenfakten{dir.Pfad(), dir.Pfad(), {}, 1.0f});
    ui.ProgrammSetzen(&programm);
    bool offen = false;
    // The entry records the call's modal flag and reports it back as the window's open state, so
    // RechnerAktiv turning true shows that F4 opened the calculator modally.
    programm.Fenster().Eintragen(
        "Calculator", {[&](const FensterAufruf& aufruf) { offen = aufruf.modal; }, {}, [&] { return offen; }});
    QVERIFY(!ui.RechnerAktiv());
    QCOMPARE(programm.HilfeTasten(TasteF4, 17), 0);
    QVERIFY(ui.RechnerAktiv());
  }

  void dieKnoepfeEinerFrageSprechenDieSpracheDesProgramms() {
    test::TempVerzeichnis dir;
    QtOberflaeche ui;
    FesteUhr uhr{Zeitpunkt{}};
    Programm programm(ui, uhr, Maschinenfakten{dir.Pfad(), dir.Pfad(), {}, 1.0f});
    ui.ProgrammSetzen(&programm);
    QStringList beschriftungen;
    QTimer::singleShot(0, [&] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      QVERIFY(box);
      for (QAbstractButton* knopf : box->buttons()) beschriftungen << knopf->text();
      // Clicking No ends the box, which is why Melden returns Antwort::Nein.
      box->button(QMessageBox::No)->click();
    });
    Meldung frage;
    frage.text = "Weiter?";
    frage.knoepfe = Knoepfe::JaNeinAbbrechen;
    QCOMPARE(ui.Melden(frage), Antwort::Nein);
    // Sorting makes the check independent of the order in which the box lays out its buttons.
    beschriftungen.sort();
    QCOMPARE(beschriftungen, QStringList({"&Abbrechen", "&Ja", "&Nein"}));
  }
};

KALVIO_QTEST(WarteFensterTest)
#include "WarteFensterTest.moc"
