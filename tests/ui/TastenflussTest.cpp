#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QToolButton>
#include <QtTest>

#include "ui/QtTestLauf.h"

#include "app/ui/MainMenu.h"
#include "app/ui/SitzungsAnschluss.h"
#include "posting/ui/Buchen_Form.h"
#include "store/Sitzung.h"
#include "store/ui/FileForm.h"
#include "support/RohSatz.h"
#include "support/SkriptOberflaeche.h"
#include "support/StrukturBeispiel.h"
#include "support/TempVerzeichnis.h"

using namespace kalvio;

// The keyboard flow through the main window and its windows, as a
// bookkeeper types: no key lost after an opening, the menus at hand after
// a window closed.
class TastenflussTest : public QObject {
  Q_OBJECT

  struct Umgebung {
    test::TempVerzeichnis dir;
    test::SkriptOberflaeche ui;
    FesteUhr uhr{Zeitpunkt{}};
    Programm programm{ui, uhr, Maschinenfakten{dir.Pfad(), dir.Pfad(), {".", "dd.MM.yy", ",", "."}, 1.0f}};
    Sitzung sitzung{programm};
    Umgebung() {
      dir.Schreiben("FIRMA.kal", test::BeispielDatei());
      test::RohBuchung b;
      b.datum = 67;
      b.betrag = 1000000;
      b.konto1 = 2;
      b.konto2 = 9;
      dir.Schreiben("FIRMA.TRA", b.Neu() + b.Neu());
    }
    ~Umgebung() { QCOMPARE(QString::fromStdString(ui.Probleme()), QString()); }
  };

  static FileForm* Liste(MainMenu& fenster) {
    for (QMdiSubWindow* unterfenster : fenster.Arbeitsflaeche()->subWindowList())
      if (auto* liste = qobject_cast<FileForm*>(unterfenster->widget()); liste && unterfenster->isVisible())
        return liste;
    return nullptr;
  }

  // Toolbar Open, the accounting chosen, "Oeffnen": no waiting for the
  // events that follow.
  static void Oeffnen(MainMenu& fenster) {
    QTest::mouseClick(fenster.findChild<QToolButton*>("Command1_0"), Qt::LeftButton);
    QTRY_VERIFY(Liste(fenster));
    auto* liste = Liste(fenster)->findChild<QListWidget*>("FileList");
    QTest::mouseClick(liste->viewport(), Qt::LeftButton, {}, liste->visualItemRect(liste->item(0)).center());
    QTest::mouseClick(Liste(fenster)->findChild<QPushButton*>("Laden_Button"), Qt::LeftButton);
  }

  // Keys go where the application's focus is, as a keyboard's do ("\r"
  // is Enter). False when no widget has the focus.
  static bool Tippen(const QString& text) {
    for (const QChar zeichen : text) {
      QWidget* fokus = QApplication::focusWidget();
      if (!fokus) return false;
      if (zeichen == '\r') {
        QTest::keyClick(fokus, Qt::Key_Return);
      } else {
        QTest::keyClicks(fokus, QString(zeichen));
      }
    }
    return true;
  }

 private slots:
  void dasBuchungsfensterNimmtTastenGleichNachDemOeffnen() {
    Umgebung u;
    MainMenu fenster(u.programm, u.sitzung);
    SitzungAnschliessen(fenster, u.programm, u.sitzung);
    fenster.show();
    QVERIFY(QTest::qWaitForWindowActive(&fenster));
    for (int mal = 0; mal < 4; ++mal) {
      Oeffnen(fenster);
      // The posting window at once, before the opening's events ran.
      QTest::mouseClick(fenster.findChild<QToolButton*>("Command1_2"), Qt::LeftButton);
      QVERIFY(u.sitzung.Offen());
      auto* buchen = fenster.findChild<Buchen_Form*>("Buchen_Form");
      QVERIFY(buchen && buchen->isVisible());
      // Typed while the opening's events run: not one key may go astray.
      QCoreApplication::processEvents();
      QVERIFY(Tippen("5,3"));
      QCOMPARE(buchen->findChild<QLineEdit*>("Datum")->text(), QString("5.3"));
      QVERIFY(Tippen("\r12"));
      QCOMPARE(buchen->findChild<QLineEdit*>("Betrag")->text(), QString("12"));
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
      QTRY_VERIFY(!buchen->isVisible());
      QTRY_VERIFY(fenster.menuBar()->isEnabled());
    }
  }

  void nachDemSchliessenGehenAltBuchstabeMenuesSofort() {
    Umgebung u;
    MainMenu fenster(u.programm, u.sitzung);
    SitzungAnschliessen(fenster, u.programm, u.sitzung);
    fenster.show();
    QVERIFY(QTest::qWaitForWindowActive(&fenster));
    Oeffnen(fenster);
    QTRY_VERIFY(!Liste(fenster));
    auto* datei = fenster.findChild<QMenu*>("Datei");
    for (int mal = 0; mal < 2; ++mal) {
      QTest::mouseClick(fenster.findChild<QToolButton*>("Command1_2"), Qt::LeftButton);
      auto* buchen = fenster.findChild<Buchen_Form*>("Buchen_Form");
      QTRY_COMPARE(QApplication::focusWidget(), buchen->findChild<QWidget*>("Datum"));
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
      QVERIFY(!buchen->isVisible());
      QTRY_VERIFY(fenster.menuBar()->isEnabled());
      // The main window has the keys again: Alt+D opens "&Datei".
      QCOMPARE(QApplication::activeWindow(), &fenster);
      QWidget* fokus = QApplication::focusWidget();
      QVERIFY2(fokus && fokus->isVisible() && fokus->window() == &fenster, "the focus stayed on a hidden window");
      QTest::keyClick(fokus, Qt::Key_D, Qt::AltModifier);
      QTRY_VERIFY(datei->isVisible());
      datei->hide();
    }
  }
};

KALVIO_QTEST(TastenflussTest)
#include "TastenflussTest.moc"
