/*
 * Tests the main window MainMenu against the menu tree from MenueBaum. The tests cover the action,
 * text and submenu of each tree entry in both languages, the toolbar buttons, status line and
 * title as they follow the open accounting, the posting window turning off the menus and toolbar,
 * scrolling to a wide window, the hint for a window that is not registered, the question on
 * closing, and where F4 goes. Windows are registered with FensterEintragen as plain Qt widgets, so
 * only the frame's behaviour is tested. Umgebung has no checking destructor; instead each test
 * calls DialogeWieErwartet at its end. MitBuchungen must come before any step that needs an open
 * accounting with postings.
 */
#include <QAction>
#include <QEnterEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QScrollBar>
#include <QToolButton>
#include <QtTest>

#include "ui/QtTestLauf.h"

#include "app/MenueBaum.h"
#include "app/ui/MainMenu.h"
#include "frame/Fensternamen.h"
#include "frame/ui/HilfeTastenFilter.h"
#include "support/ScheinBuchhaltung.h"
#include "support/SkriptOberflaeche.h"
#include "support/TempVerzeichnis.h"

using namespace kalvio;

class MainMenuTest : public QObject {
  Q_OBJECT

  struct Umgebung {
    test::TempVerzeichnis dir;
    test::SkriptOberflaeche ui;
    FesteUhr uhr{Zeitpunkt{}};
    Programm programm{ui, uhr, Maschinenfakten{dir.Pfad(), dir.Pfad(), {}, 1.0f}};
    Sitzung sitzung{programm};
  };

  // Every dialog the script expected came, and no other: each test ends
  // with it.
  static void DialogeWieErwartet(const Umgebung& u) { QCOMPARE(QString::fromStdString(u.ui.Probleme()), QString()); }

  // The string_view need not end in a NUL, so its length is passed to fromUtf8 explicitly.
  static QString Name(std::string_view name) {
    return QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
  }

  static void MitBuchungen(MainMenu& fenster, Umgebung& u) {
    // Marks the session's accounting as open with 1234 postings; MenueAktualisieren then brings
    // the menus, buttons, title and status line up to date.
    test::AlsOffenSetzen(u.sitzung.Offene(), 1234);
    fenster.MenueAktualisieren();
  }

  // Every entry of the tree is there under its name with the text of the
  // display language; a few texts are spelled out.
  static void TexteVergleichen(MainMenu& fenster, Programm& programm) {
    for (const MenueEintrag& eintrag : MenueBaum()) {
      // Separators have no action, so they are skipped.
      if (eintrag.art == EintragsArt::Trennlinie) continue;
      auto* aktion = fenster.findChild<QAction*>(Name(eintrag.name));
      QVERIFY2(aktion, eintrag.name.data());
      // An entry has either a text number or a fixed text; the text must not be empty.
      const std::string text = eintrag.text ? programm.LadeText(eintrag.text) : std::string(eintrag.festerText);
      QVERIFY2(!text.empty(), eintrag.name.data());
      QCOMPARE(aktion->text().toStdString(), text);
      // A submenu entry has both an action and a QMenu under the same name.
      if (eintrag.art == EintragsArt::Untermenue) {
        QVERIFY2(fenster.findChild<QMenu*>(Name(eintrag.name)), eintrag.name.data());
      }
    }
    for (int i = 0; i < AnzahlKnoepfe; ++i) {
      auto* knopf = fenster.findChild<QToolButton*>(QString("Command1_%1").arg(i));
      QVERIFY(knopf);
      // Button i's tooltip is text number 828 + i, and every button has an icon.
      QCOMPARE(knopf->toolTip().toStdString(), programm.LadeText(828 + i));
      QVERIFY(!knopf->icon().isNull());
    }
  }

 private slots:
  void jederEintragUndKnopfTraegtSeinenNamenUndText() {
    Umgebung u;
    {
      MainMenu fenster(u.programm, u.sitzung);
      TexteVergleichen(fenster, u.programm);
      QCOMPARE(fenster.findChild<QMenu*>("Datei")->title(), QString("&Datei"));
      QCOMPARE(fenster.findChild<QAction*>("Buchen")->text(), QString("&Buchen"));
      QCOMPARE(fenster.findChild<QAction*>("Ansch_BilErf_Standard_Zwei")->text(), QString("Werte in &zwei Spalten"));
      QCOMPARE(fenster.findChild<QAction*>("Optionen_Sprache_Französisch")->text(), QString("&Französisch"));
      QCOMPARE(fenster.findChild<QAction*>("Optionen_Taschenrechner")->shortcut(), QKeySequence(Qt::Key_F4));
      QCOMPARE(fenster.findChild<QToolButton*>("Command1_0")->toolTip(), QString("Datei öffnen"));
      QVERIFY(fenster.findChild<QAction*>("Optionen_BetrDarst_ZweiDez")->isChecked());

      // Switching the language through its action updates every text, the checked language and the
      // language actions.
      fenster.findChild<QAction*>("Optionen_Sprache_Englisch")->trigger();
      TexteVergleichen(fenster, u.programm);
      QCOMPARE(fenster.findChild<QMenu*>("Datei")->title(), QString("&File"));
      QCOMPARE(fenster.findChild<QAction*>("Buchen")->text(), QString("&Transactions"));
      QCOMPARE(fenster.findChild<QAction*>("Ansch_BilErf_Standard_Zwei")->text(), QString("Values in &two columns"));
      QCOMPARE(fenster.findChild<QAction*>("Datei_Import_Standard")->text(), QString("Kalvio &Standard"));
      QVERIFY(!fenster.findChild<QAction*>("Datei_Import_UBSPay")->isVisible());
      QCOMPARE(fenster.findChild<QToolButton*>("Command1_10")->toolTip(), QString("Exit from program"));
      QVERIFY(fenster.findChild<QAction*>("Optionen_Sprache_Englisch")->isChecked());
      QVERIFY(!fenster.findChild<QAction*>("Optionen_Sprache_Deutsch")->isChecked());
      // The main window registers StartOptForm for as long as it exists.
      QVERIFY(u.programm.Fenster().Eingetragen(fensternamen::StartOptForm));
    }
    // The window's own registrations go with it.
    QVERIFY(!u.programm.Fenster().Eingetragen(fensternamen::StartOptForm));
    DialogeWieErwartet(u);
  }

  void knoepfeStatuszeileUndTitelFolgenDerBuchhaltung() {
    Umgebung u;
    MainMenu fenster(u.programm, u.sitzung);
    auto knopf = [&fenster](int i) { return fenster.findChild<QToolButton*>(QString("Command1_%1").arg(i)); };
    // With no accounting open, only buttons 0, 6 and 8 onwards are visible.
    for (int i = 0; i < AnzahlKnoepfe; ++i) QCOMPARE(knopf(i)->isHidden(), !(i == 0 || i >= 8 || i == 6));
    QVERIFY(!fenster.findChild<QAction*>("Buchen")->isEnabled());
    QCOMPARE(fenster.windowTitle(), QString());

    MitBuchungen(fenster, u);
    for (int i = 0; i < AnzahlKnoepfe; ++i) QVERIFY(!knopf(i)->isHidden());
    QVERIFY(fenster.findChild<QAction*>("Buchen")->isEnabled());
    QCOMPARE(fenster.windowTitle(), QString("DEMO"));
    auto* status = fenster.findChild<QLabel*>("StatusLabel");
    // The counts are shown with a comma as thousands separator.
    QCOMPARE(status->text(), QString("Eingegebene Buchungen: 1,234    Verfügbare Buchungen: 31,466"));

    // Entering a button shows its description in the status line; leaving it restores the counts.
    QEnterEvent hinein(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
    QCoreApplication::sendEvent(knopf(3), &hinein);
    QCOMPARE(status->text(), QString("Kontoblätter anschauen"));
    QEvent hinaus(QEvent::Leave);
    QCoreApplication::sendEvent(knopf(3), &hinaus);
    QCOMPARE(status->text(), QString("Eingegebene Buchungen: 1,234    Verfügbare Buchungen: 31,466"));

    // Opening a submenu sets nothing: only its entries do.
    emit fenster.findChild<QMenu*>("Drucken_Bilanz_Standard")->aboutToShow();
    // The output target stays AufBildschirm when the submenu is opened.
    QCOMPARE(u.programm.ausgabe.ausgabeZiel, int(AufBildschirm));

    // The two amount-display actions are exclusive, and a change marks the structure changed.
    fenster.findChild<QAction*>("Optionen_BetrDarst_DreiDez")->trigger();
    QVERIFY(fenster.findChild<QAction*>("Optionen_BetrDarst_DreiDez")->isChecked());
    QVERIFY(!fenster.findChild<QAction*>("Optionen_BetrDarst_ZweiDez")->isChecked());
    QVERIFY(u.sitzung.Offene().strukturGeaendert);
    DialogeWieErwartet(u);
  }

  void daBuchungsfensterSperrtMenuesUndLeisteNichtDieArbeitsflaeche() {
    Umgebung u;
    MainMenu fenster(u.programm, u.sitzung);
    // Two plain widgets are registered under the posting and account-list window names.
    fenster.FensterEintragen(fensternamen::Buchen_Form, [](QWidget* e) { return new QLineEdit(e); });
    fenster.FensterEintragen(fensternamen::Kontenliste_Form, [](QWidget* e) { return new QLabel(e); });
    MitBuchungen(fenster, u);
    fenster.show();
    auto* leiste = fenster.findChild<QWidget*>("Toolbar");
    QTest::mouseClick(fenster.findChild<QToolButton*>("Command1_2"), Qt::LeftButton);
    // The click leaves two subwindows in the workspace, and only the menu bar and toolbar are
    // turned off.
    QCOMPARE(fenster.Arbeitsflaeche()->subWindowList().size(), 2);
    QVERIFY(!fenster.menuBar()->isEnabled());
    QVERIFY(!leiste->isEnabled());
    QVERIFY(fenster.Arbeitsflaeche()->isEnabled());
    QCOMPARE(u.programm.ausgabe.buchungsformularAufrufer, std::string("MainMenu"));

    // The posting window is made once and shown again.
    QMdiSubWindow* buchen = fenster.Arbeitsflaeche()->subWindowList().back();
    buchen->hide();
    // The menus come back after the hide, but not at once, so the check retries.
    QTRY_VERIFY(fenster.menuBar()->isEnabled());
    QVERIFY(leiste->isEnabled());
    QTest::mouseClick(fenster.findChild<QToolButton*>("Command1_2"), Qt::LeftButton);
    // A second click adds no subwindow; the hidden window is shown again.
    QCOMPARE(fenster.Arbeitsflaeche()->subWindowList().size(), 2);
    QVERIFY(!fenster.menuBar()->isEnabled());

    // The language switch closes it.
    fenster.SpracheWaehlen(SprachNrEnglisch);
    // Switching the language hides the posting window and turns the menus back on.
    QVERIFY(buchen->isHidden());
    QVERIFY(fenster.menuBar()->isEnabled());
    DialogeWieErwartet(u);
  }

  // A window wider than the workspace (a small screen, scale factor 2) is
  // scrolled to, not cut off at the edge.
  void einFensterBreiterAlsDieArbeitsflaecheWirdGerollt() {
    Umgebung u;
    MainMenu fenster(u.programm, u.sitzung);
    fenster.FensterEintragen(fensternamen::Buchen_Form, [](QWidget* e) {
      auto* breit = new QLabel(e);
      // A minimum width of 2000 is far beyond the 700-pixel main window set below.
      breit->setMinimumSize(2000, 100);
      return breit;
    });
    fenster.FensterEintragen(fensternamen::Kontenliste_Form, [](QWidget* e) { return new QLabel(e); });
    MitBuchungen(fenster, u);
    fenster.resize(700, 500);
    fenster.show();
    QTest::mouseClick(fenster.findChild<QToolButton*>("Command1_2"), Qt::LeftButton);
    // Retries until layout has made the workspace's horizontal scroll range positive.
    QTRY_VERIFY(fenster.Arbeitsflaeche()->horizontalScrollBar()->maximum() > 0);
    DialogeWieErwartet(u);
  }

  void einFehlendesFensterGibtEinenHinweis() {
    Umgebung u;
    MainMenu fenster(u.programm, u.sitzung);
    // The message is the button's description followed by the hint that the function is not
    // available.
    u.ui.ErwarteMeldung("Jahresübersicht anschauen\n\nDiese Funktion ist in dieser Version noch nicht verfügbar.");
    QTest::mouseClick(fenster.findChild<QToolButton*>("Command1_6"), Qt::LeftButton);
    DialogeWieErwartet(u);
  }

  void schliessenFragtUndNurOkBeendet() {
    Umgebung u;
    MainMenu fenster(u.programm, u.sitzung);
    std::vector<std::string> ablauf;
    // Hooks record what happens and in what order, instead of writing files or ending the program.
    fenster.Modell().haken.strukturSchreiben = [&] {
      ablauf.push_back("schreiben");
      return true;
    };
    fenster.Modell().haken.beenden = [&] { ablauf.push_back("ende"); };
    MitBuchungen(fenster, u);
    // A changed structure makes closing write it before ending.
    u.sitzung.Offene().strukturGeaendert = true;
    fenster.show();

    u.ui.ErwarteMeldung("Kalvio beenden?", Antwort::Abbrechen);
    // Cancel refuses the close: the window stays, and neither hook runs.
    QVERIFY(!fenster.close());
    QVERIFY(fenster.isVisible());
    QVERIFY(ablauf.empty());

    u.ui.ErwarteMeldung("Kalvio beenden?", Antwort::Ok);
    QVERIFY(fenster.close());
    // Ok writes the structure first and ends only afterwards.
    QCOMPARE(ablauf, (std::vector<std::string>{"schreiben", "ende"}));
    DialogeWieErwartet(u);
  }

  void f4EinesEingabefeldsGehtAnDieHilfetastenNichtAnDasMenue() {
    Umgebung u;
    MainMenu fenster(u.programm, u.sitzung);
    int rechner = 0;
    // The registered calculator only counts its calls.
    u.programm.Fenster().Eintragen(fensternamen::Calculator, {[&](const FensterAufruf&) { ++rechner; }, {}, {}});
    QPointer<QLineEdit> feld;
    // An entry window beside the main window's menus (not the posting
    // window, which turns them off).
    fenster.FensterEintragen(fensternamen::PassWDef_Form, [&](QWidget* e) {
      feld = new QLineEdit(e);
      // The field gets the help-key filter with the value 17, which takes F4 before the menu
      // shortcut can.
      HilfeTastenFilter::Installieren(feld, u.programm, 17);
      return feld.data();
    });
    MitBuchungen(fenster, u);
    fenster.show();
    QVERIFY(QTest::qWaitForWindowActive(&fenster));
    // Opens the entry window non-modally, so the main menus stay enabled.
    u.programm.FensterZeigen({fensternamen::PassWDef_Form, false});
    QVERIFY(fenster.findChild<QAction*>("Optionen_Taschenrechner")->isEnabled());
    feld->setFocus();
    QTest::keyClick(feld, Qt::Key_F4);
    // F4 in the field goes to the scripted surface's calculator, not to the registered window.
    QCOMPARE(u.ui.rechnerAufrufe, 1);
    QCOMPARE(rechner, 0);

    // With no subwindow left, F4 on the menu bar reaches the menu's calculator shortcut and
    // records MainMenu as the caller.
    fenster.Arbeitsflaeche()->closeAllSubWindows();
    fenster.MenueAktualisieren();
    fenster.menuBar()->setFocus();
    QTest::keyClick(fenster.menuBar(), Qt::Key_F4);
    QCOMPARE(rechner, 1);
    QCOMPARE(u.programm.ausgabe.aufrufer, std::string("MainMenu"));
    DialogeWieErwartet(u);
  }
};

KALVIO_QTEST(MainMenuTest)
#include "MainMenuTest.moc"
