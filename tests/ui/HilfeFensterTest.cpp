/*
 * Checks the help window and the ways help is reached: every language's help file has a contents
 * page and a page for context 998, HilfeFenster shows a context's page or falls back to the index
 * with a note, and the main window's language switch changes menus, the settings file and the help
 * file used. The last test checks that HilfeTastenFilter turns function keys into help and
 * calculator calls while other keys still reach the field.
 */
#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QTextBrowser>
#include <QToolButton>
#include <QtTest>

#include "ui/QtTestLauf.h"

#include "app/ui/MainMenu.h"
#include "frame/ui/HilfeFenster.h"
#include "frame/ui/HilfeTastenFilter.h"
#include "frame/ui/QtOberflaeche.h"
#include "support/SkriptOberflaeche.h"
#include "support/TempVerzeichnis.h"

using namespace kalvio;

class HilfeFensterTest : public QObject {
  Q_OBJECT

 private slots:
  void jedeSpracheHatInhaltUndStartbildschirmSeite() {
    for (const char* datei : {"KALHGER.HLP", "KALHENG.HLP", "KALHFRA.HLP", "KALHESP.HLP", "KALHDAN.HLP"}) {
      QVERIFY2(!HilfeFenster::Seite(datei, 0).isEmpty(), datei);
      // Every language file has pages for contexts 0 and 998, and an unknown context such as 4711
      // gives an empty page.
      QVERIFY2(!HilfeFenster::Seite(datei, 998).isEmpty(), datei);
    }
    QVERIFY(HilfeFenster::Seite("KALHENG.HLP", 4711).isEmpty());
  }

  void zeigtDieSeiteDesKontexts() {
    Texte englisch(Texttabelle::Eingebaut(), SprachNrEnglisch);
    HilfeFenster fenster(&englisch);
    fenster.Zeigen("KALHENG.HLP", 998);
    QVERIFY(fenster.AktuelleSeite().toString().endsWith("/help/kalheng/998.html"));
    QVERIFY(fenster.Hinweis().isEmpty());
    QVERIFY(!fenster.findChild<QTextBrowser*>("Browser")->toPlainText().isEmpty());
    QCOMPARE(fenster.findChild<QToolButton*>("Inhalt")->text(), QString("&Contents"));

    fenster.Zeigen("KALHENG.HLP", 4711);
    // A context without a page shows the index, with a note that ends in the number asked for.
    QVERIFY(fenster.AktuelleSeite().toString().endsWith("/help/kalheng/index.html"));
    QVERIFY(fenster.Hinweis().endsWith("4711"));

    fenster.Zeigen("KALHENG.HLP", 998);
    QTest::mouseClick(fenster.findChild<QToolButton*>("Inhalt"), Qt::LeftButton);
    QVERIFY(fenster.AktuelleSeite().toString().endsWith("/help/kalheng/index.html"));

    // Esc in the page closes it; the next help shows it again.
    QVERIFY(QTest::qWaitForWindowActive(&fenster));
    // Escape only hides the window, so Zeigen can show the same object again.
    QTest::keyClick(fenster.findChild<QTextBrowser*>("Browser"), Qt::Key_Escape);
    QVERIFY(!fenster.isVisible());
    fenster.Zeigen("KALHENG.HLP", 998);
    QVERIFY(fenster.isVisible());
  }

  void hauptfensterWechseltDieSprache() {
    test::TempVerzeichnis dir;
    test::SkriptOberflaeche ui;
    FesteUhr uhr{Zeitpunkt{}};
    Programm programm(ui, uhr, Maschinenfakten{dir.Pfad(), dir.Pfad(), {}, 1.0f});
    programm.EinstellungenLaden();
    Sitzung sitzung(programm);
    MainMenu fenster(programm, sitzung);
    QCOMPARE(fenster.findChild<QMenu*>("Optionen")->title(), QString("&Optionen"));
    fenster.findChild<QAction*>("Optionen_Sprache_Englisch")->trigger();
    QCOMPARE(fenster.findChild<QMenu*>("Optionen")->title(), QString("&Options"));
    QVERIFY(fenster.findChild<QAction*>("Optionen_Sprache_Englisch")->isChecked());
    // After the switch the settings file must hold exactly these seven bytes.
    QCOMPARE(dir.Lesen("KALVIO.INI"), std::string("\0\0\0\0\0\x01\0", 7));
    fenster.findChild<QAction*>("Hilfe_Inhalt")->trigger();
    // Contents asks for context 0 in the English help file.
    QCOMPARE(ui.hilfeAufrufe.back(), (std::pair<std::string, int>{"KALHENG.HLP", 0}));
    QCOMPARE(QString::fromStdString(ui.Probleme()), QString());
  }

  void funktionstastenGehenDurchDieHilfeTasten() {
    test::TempVerzeichnis dir;
    test::SkriptOberflaeche ui;
    FesteUhr uhr{Zeitpunkt{}};
    Programm programm(ui, uhr, Maschinenfakten{dir.Pfad(), dir.Pfad(), {}, 1.0f});
    QWidget fenster;
    auto* feld = new QLineEdit(&fenster);
    // Installed on the parent with context 17, the filter also gets the keys typed into the child
    // field.
    HilfeTastenFilter::Installieren(&fenster, programm, 17);
    QTest::keyClick(feld, Qt::Key_F1);
    QTest::keyClick(feld, Qt::Key_F4);
    QTest::keyClick(feld, Qt::Key_A);
    // F1 and F4 give one help call with context 17 and one calculator call; only the letter
    // reaches the field.
    QCOMPARE(ui.hilfeAufrufe.size(), 1u);
    QCOMPARE(ui.hilfeAufrufe[0].second, 17);
    QCOMPARE(ui.rechnerAufrufe, 1);
    QCOMPARE(feld->text(), QString("a"));
  }
};

KALVIO_QTEST(HilfeFensterTest)
#include "HilfeFensterTest.moc"
