#include <QAction>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QtTest>

#include "ui/QtTestLauf.h"

#include "app/ui/MainMenu.h"
#include "frame/ui/QtOberflaeche.h"
#include "support/TempVerzeichnis.h"

using namespace kalvio;

// The real port under the main window: what it shows beyond the program's
// own windows follows the display language.
class QtOberflaecheSpracheTest : public QObject {
  Q_OBJECT

  struct Umgebung {
    test::TempVerzeichnis dir;
    QtOberflaeche ui;
    FesteUhr uhr{Zeitpunkt{}};
    Programm programm{ui, uhr, Maschinenfakten{dir.Pfad(), dir.Pfad(), {}, 1.0f}};
    Sitzung sitzung{programm};
    Umgebung() { ui.ProgrammSetzen(&programm); }
  };

  // Qt's default text of a standard button, as every Qt dialog shows it.
  static QString Abbrechen() {
    QDialogButtonBox knoepfe(QDialogButtonBox::Cancel);
    return knoepfe.button(QDialogButtonBox::Cancel)->text();
  }

  // The file dialog's overwrite question.
  static QString Ueberschreiben() {
    return QCoreApplication::translate("QFileDialog", "%1 already exists.\nDo you want to replace it?").arg("A.TXT");
  }

 private slots:
  void qtsDialogeFolgenDerAnzeigesprache() {
    Umgebung u;
    QCOMPARE(Abbrechen(), QString("Cancel"));
    // Start-up without a settings file: German.
    u.programm.EinstellungenLaden();
    QCOMPARE(Abbrechen(), QString("Abbrechen"));
    QCOMPARE(Ueberschreiben(), QString("Die Datei A.TXT existiert bereits.\nSoll sie überschrieben werden?"));

    MainMenu fenster(u.programm, u.sitzung);
    fenster.findChild<QAction*>("Optionen_Sprache_Englisch")->trigger();
    QCOMPARE(Abbrechen(), QString("Cancel"));
    QCOMPARE(Ueberschreiben(), QString("A.TXT already exists.\nDo you want to replace it?"));
    fenster.findChild<QAction*>("Optionen_Sprache_Französisch")->trigger();
    QCOMPARE(Abbrechen(), QString("Annuler"));
    fenster.findChild<QAction*>("Optionen_Sprache_Deutsch")->trigger();
    QCOMPARE(Abbrechen(), QString("Abbrechen"));
  }

  // A settings file naming English starts Qt in English too.
  void startInDerGespeichertenSprache() {
    Umgebung u;
    u.dir.Schreiben("KALVIO.INI", std::string("     \x01\0", 7));
    u.programm.EinstellungenLaden();
    QCOMPARE(u.programm.SprachNr(), SprachNrEnglisch);
    QCOMPARE(Abbrechen(), QString("Cancel"));
  }

  // Without a manual document in the start directory, the user manual entry
  // shows the help's contents page.
  void handbuchZeigtDieHilfeInhalte() {
    Umgebung u;
    u.programm.EinstellungenLaden();
    MainMenu fenster(u.programm, u.sitzung);
    fenster.findChild<QAction*>("Hilfe_Handbuch")->trigger();
    QVERIFY(u.ui.Hilfe());
    QVERIFY(u.ui.Hilfe()->isVisible());
    QVERIFY(u.ui.Hilfe()->AktuelleSeite().toString().endsWith("/help/kalhger/index.html"));
    QVERIFY(u.ui.Hilfe()->Hinweis().isEmpty());
  }
};

KALVIO_QTEST(QtOberflaecheSpracheTest)
#include "QtOberflaecheSpracheTest.moc"
