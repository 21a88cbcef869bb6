/*
 * Tests the account list window in the uses that the target in programm.ausgabe.kontenlisteZiel
 * selects: modal for a single choice, an MDI subwindow beside the posting form that stays loaded,
 * and a reduced set of choices for the planning window and for a chart without debtor and creditor
 * accounts. Umgebung fills the session's accounting with the KontenlisteBeispiel accounts and
 * registers the list with the main window. Empfaenger sets the target and registers a receiver for
 * it, which records each handed-over account in uebergaben and each return in zurueck. The tests
 * press letters, buttons and menus and check titles, the tree shown and those records.
 */
#include <QAction>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QStackedWidget>
#include <QTreeWidget>
#include <QtTest>

#include "ui/QtTestLauf.h"

#include "accounts/ui/Kontenliste_Form.h"
#include "app/ui/MainMenu.h"
#include "frame/Fensternamen.h"
#include "store/Sitzung.h"
#include "support/KontenlisteBeispiel.h"
#include "support/SkriptOberflaeche.h"
#include "support/Steuerelement.h"
#include "support/TempVerzeichnis.h"

using namespace kalvio;
using test::Kind;

class Kontenliste_FormTest : public QObject {
  Q_OBJECT

  struct Umgebung {
    test::TempVerzeichnis dir;
    test::SkriptOberflaeche ui;
    FesteUhr uhr{Zeitpunkt{}};
    // Unlike the other tests the format list ends in "." and "'", matching the balance text
    // 1'234'567.89 checked below.
    Programm programm{ui, uhr, Maschinenfakten{dir.Pfad(), dir.Pfad(), {".", "dd.MM.yy", ".", "'"}, 1.0f}};
    Sitzung sitzung{programm};
    // Built after programm and sitzung, which it takes.
    MainMenu fenster{programm, sitzung};
    test::KontenlisteProtokoll protokoll;
    // References into protokoll, declared after it so protokoll is constructed first.
    std::vector<KontoUebergabe>& uebergaben = protokoll.uebergaben;
    std::vector<std::string>& zurueck = protokoll.zurueck;
    Umgebung() {
      sitzung.Offene().konten = test::KontenlisteBeispiel();
      KontenlisteFormEintragen(fenster, programm, sitzung.Offene());
    }
    ~Umgebung() { QCOMPARE(QString::fromStdString(ui.Probleme()), QString()); }
    void Empfaenger(const std::string& ziel, KontenlisteFolge wahl, KontenlisteFolge ende) {
      programm.ausgabe.kontenlisteZiel = ziel;
      test::EmpfaengerEintragen(programm.KontenlistenZiele(), ziel, protokoll, wahl, ende);
    }
    // Null when no Kontenliste_Form is a child of the main window.
    Kontenliste_Form* Liste() { return fenster.findChild<Kontenliste_Form*>(); }
  };

  static void Klicken(QTreeWidget* liste, int zeile) {
    const QRect stelle = liste->visualItemRect(liste->topLevelItem(zeile));
    QTest::mouseClick(liste->viewport(), Qt::LeftButton, {}, stelle.center());
  }

 private slots:
  void modalItServesOneChoice() {
    Umgebung u;
    u.Empfaenger("JournalVonKto", KontenlisteFolge::Verbergen, KontenlisteFolge::Schliessen);
    QVERIFY(u.programm.FensterZeigen({fensternamen::Kontenliste_Form, true}));
    Kontenliste_Form* liste = u.Liste();
    QVERIFY(liste && liste->isVisible());
    QVERIFY(liste->isWindow());
    QCOMPARE(liste->windowTitle(), QString("Kontenliste"));
    QCOMPARE(Kind<QMenu>(liste, "Aktiven")->title(), QString("&Aktiven"));
    QCOMPARE(Kind<QAction>(liste, "ExklDeb")->text(), QString("Aktivkonten e&xkl. Debitorenkonten"));
    QCOMPARE(Kind<QAction>(liste, "Zurück")->text().trimmed(), QString("&Schliessen"));
    for (const char* knopf : {"Command1", "Command2", "Command3", "Command4", "Command5", "Command6"}) {
      QVERIFY(Kind<QPushButton>(liste, knopf)->isVisible());
      // Before any filter is chosen, no button carries the gelb property.
      QVERIFY(!Kind<QPushButton>(liste, knopf)->property("gelb").toBool());
    }

    auto* liste1 = Kind<QTreeWidget>(liste, "Kontenliste_1");
    auto* liste2 = Kind<QTreeWidget>(liste, "Kontenliste_2");
    // D in the first tree picks the debtors sorted by name, shown in the second tree of the stack,
    // with Command2 marked gelb.
    QTest::keyClick(liste1, Qt::Key_D);
    QCOMPARE(liste->windowTitle(), QString("Kontenliste: Debitorenkonten, alphabetisch sortiert"));
    QCOMPARE(Kind<QStackedWidget>(liste, "")->currentWidget(), liste2);
    QCOMPARE(liste2->topLevelItemCount(), 3);
    QCOMPARE(liste2->topLevelItem(1)->text(0), QString("Meier (Basel) GmbH   (1101)"));
    QVERIFY(Kind<QPushButton>(liste, "Command2")->property("gelb").toBool());

    // In an open menu the letters are the menu's own.
    auto* aktiven = Kind<QMenu>(liste, "Aktiven");
    // Popped up at the list's top-left corner; QTRY waits until the menu is shown.
    aktiven->popup(liste->mapToGlobal(QPoint(0, 0)));
    QTRY_VERIFY(aktiven->isVisible());
    QTest::keyClick(aktiven, Qt::Key_A);
    QTRY_COMPARE(liste->windowTitle(), QString("Kontenliste: Alle Aktivkonten"));
    // Back to the debtors, so row 1 below is account 1101.
    QTest::keyClick(liste1, Qt::Key_D);

    Klicken(liste2, 1);
    QCOMPARE(u.uebergaben.size(), std::size_t{1});
    QCOMPARE(u.uebergaben[0].kontoNr, 1101);
    QCOMPARE(QString::fromStdString(u.uebergaben[0].saldoText), QString("1'234'567.89"));
    // One choice, and the list is gone.
    QTRY_VERIFY(!u.Liste());
  }

  void besideThePostingWindowItStaysLoaded() {
    Umgebung u;
    u.Empfaenger("Buchungsformular", KontenlisteFolge::Offen, KontenlisteFolge::Verbergen);
    // This mode comes back as the field of each choice and of the return on Escape.
    u.programm.ausgabe.kontenlisteModus = "Kto";
    // Large enough for the menu bar checks below.
    u.fenster.resize(900, 650);
    u.fenster.show();
    QVERIFY(QTest::qWaitForWindowExposed(&u.fenster));
    QVERIFY(u.programm.FensterZeigen({fensternamen::Kontenliste_Form, false}));
    Kontenliste_Form* liste = u.Liste();
    QVERIFY(liste);
    // Shown non-modally, the list sits in an MDI subwindow of the main window.
    auto* unterfenster = qobject_cast<QMdiSubWindow*>(liste->parentWidget());
    QVERIFY(unterfenster);

    auto* liste1 = Kind<QTreeWidget>(liste, "Kontenliste_1");
    QTest::mouseClick(Kind<QPushButton>(liste, "Command5"), Qt::LeftButton);
    QCOMPARE(liste->windowTitle(), QString("Kontenliste: Aufwandkonten"));
    QCOMPARE(liste1->topLevelItemCount(), 3);
    // Column 0 holds the account number and column 1 its name.
    QCOMPARE(liste1->topLevelItem(1)->text(0), QString("1090"));
    QCOMPARE(liste1->topLevelItem(1)->text(1), QString("Sammelkonto"));
    Klicken(liste1, 1);
    QCOMPARE(u.uebergaben.size(), std::size_t{1});
    QCOMPARE(u.uebergaben[0].kontoNr, 1090);
    QCOMPARE(QString::fromStdString(u.uebergaben[0].feld), QString("Kto"));
    // With Offen after a choice, the subwindow stays visible.
    QVERIFY(unterfenster->isVisible());

    // Each menu title stands above its buttons, and all of them fit.
    auto* menues = liste->findChild<QMenuBar*>();
    // QTRY gives the menu bar's layout time to settle.
    QTRY_VERIFY(menues->actionGeometry(Kind<QAction>(liste, "Ertrag")).right() >
                Kind<QPushButton>(liste, "Command6")->x());
    QVERIFY(menues->actionGeometry(Kind<QAction>(liste, "Zurück")).right() < menues->width());
    QVERIFY(liste->grab().save("/tmp/kontenliste.png"));

    // Esc hides it with its view; shown again it is the same list.
    QTest::keyClick(liste1, Qt::Key_Escape);
    // Escape records one return with the field and hides the subwindow; showing it again reuses
    // the same object.
    QCOMPARE(u.zurueck, std::vector<std::string>{"Kto"});
    QVERIFY(!unterfenster->isVisible());
    QVERIFY(u.programm.FensterZeigen({fensternamen::Kontenliste_Form, false}));
    QCOMPARE(u.Liste(), liste);
    QVERIFY(unterfenster->isVisible());
    QCOMPARE(liste->windowTitle(), QString("Kontenliste: Aufwandkonten"));

    // The accounting closed: the list goes with it.
    u.sitzung.BuchhaltungLeeren();
    QTRY_VERIFY(!u.Liste());
  }

  void choicesFollowThePlanningWindowAndTheChart() {
    Umgebung u;
    // For the planning window the asset and liability choices are hidden or disabled, so A changes
    // nothing while E picks the revenue accounts.
    u.Empfaenger("PlanKtoForm", KontenlisteFolge::Schliessen, KontenlisteFolge::Schliessen);
    QVERIFY(u.programm.FensterZeigen({fensternamen::Kontenliste_Form, true}));
    Kontenliste_Form* liste = u.Liste();
    for (const char* knopf : {"Command1", "Command2", "Command3", "Command4"})
      QVERIFY(!Kind<QPushButton>(liste, knopf)->isVisible());
    QVERIFY(Kind<QPushButton>(liste, "Command6")->isVisible());
    QVERIFY(!Kind<QMenu>(liste, "Aktiven")->menuAction()->isEnabled());
    QVERIFY(!Kind<QMenu>(liste, "Passiven")->menuAction()->isEnabled());
    QTest::keyClick(liste, Qt::Key_A);
    QCOMPARE(liste->windowTitle(), QString("Kontenliste"));
    QTest::keyClick(liste, Qt::Key_E);
    QCOMPARE(liste->windowTitle(), QString("Kontenliste: Ertragskonten"));
    liste->close();
    QTRY_VERIFY(!u.Liste());

    // A chart without debtor or creditor accounts, opened for the journal, drops the debtor
    // choices but keeps all assets.
    u.sitzung.Offene().konten = test::KontenlisteOhneDebKred();
    u.programm.ausgabe.kontenlisteZiel = "Journal";
    QVERIFY(u.programm.FensterZeigen({fensternamen::Kontenliste_Form, true}));
    liste = u.Liste();
    QVERIFY(!Kind<QPushButton>(liste, "Command2")->isVisible());
    QVERIFY(!Kind<QPushButton>(liste, "Command4")->isVisible());
    QVERIFY(!Kind<QAction>(liste, "Debitoren")->isEnabled());
    QVERIFY(Kind<QAction>(liste, "AlleAkt")->isEnabled());
    Kind<QAction>(liste, "AlleAkt")->trigger();
    QCOMPARE(liste->windowTitle(), QString("Kontenliste: Alle Aktivkonten"));
    // Command1 is marked gelb for the all-assets choice.
    QVERIFY(Kind<QPushButton>(liste, "Command1")->property("gelb").toBool());
    liste->close();
  }
};

KALVIO_QTEST(Kontenliste_FormTest)
#include "Kontenliste_FormTest.moc"
