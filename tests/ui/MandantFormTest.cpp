/*
 * Exercises the client window against a scratch directory holding a client file with two records,
 * a last-client name and three accounting files. Each slot builds a fresh Umgebung, drives the
 * form with clicks, keys and focus changes, and reads saved records back from disk through Satz.
 * Opening an accounting goes through the haken callback, which records the name in geoeffnet and
 * reports success. The Umgebung destructor fails the test if the scripted interface collected any
 * problem text.
 */
#include <QAction>
#include <QLabel>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QtTest>

#include "ui/QtTestLauf.h"

#include "app/ui/MainMenu.h"
#include "store/ui/MandantForm.h"
#include "support/SkriptOberflaeche.h"
#include "support/Steuerelement.h"
#include "support/TempVerzeichnis.h"

using namespace kalvio;
using test::Kind;

class MandantFormTest : public QObject {
  Q_OBJECT

  struct Umgebung {
    test::TempVerzeichnis dir;
    test::SkriptOberflaeche ui;
    FesteUhr uhr{Zeitpunkt{}};
    Programm programm{ui, uhr, Maschinenfakten{dir.Pfad(), dir.Pfad(), {}, 1.0f}};
    std::vector<std::string> geoeffnet;
    // Records each accounting name the form asks to open and answers true, so the form carries on
    // as after a successful opening.
    MandantFormAnschluesse haken{[this](const std::string& name) {
      geoeffnet.push_back(name);
      return true;
    }};
    // Anker AG lists ANKER24 first and marks it as last used, while Berg has no accountings at
    // all. The three .kal files are what the assign list offers, and NEU.kal is the one not yet
    // assigned.
    Umgebung() {
      MandantSatz anker;
      anker.mandantName = "Anker AG";
      anker.mandantDateien = {"ANKER24", "ANKER23"};
      anker.mandantLetzteDatei = "ANKER24";
      anker.mandantAdresse = "Hafen 1\nBasel";
      MandantSatz berg;
      berg.mandantName = "Berg";
      dir.Schreiben("KALVIO.MAN", MandantSatzSchreiben(anker) + MandantSatzSchreiben(berg));
      dir.Schreiben("LASTMAN.NAM", "Anker AG");
      for (const char* name : {"ANKER24.kal", "ANKER23.kal", "NEU.kal"}) dir.Schreiben(name, "");
    }
    // Runs after the form of each slot is gone, since the form is declared after the Umgebung.
    ~Umgebung() { QCOMPARE(QString::fromStdString(ui.Probleme()), QString()); }
    // Reads the client file anew on each call, so it shows what the form has written to disk at
    // that moment rather than what it holds in memory.
    MandantSatz Satz(std::size_t nr) {
      std::string fehler;
      return MandantDatei(dir.Pfad()).Lesen(fehler)->at(nr);
    }
  };

 private slots:
  void controlsCarryTheirNamesAndTexts() {
    Umgebung u;
    // Language 0 gives the German title and 1 the English one, as the check after the inner loop
    // shows.
    for (int sprache : {0, 1}) {
      u.programm.SpracheSetzen(sprache);
      MandantForm fenster(u.programm, u.haken);
      // A caption whose control name matches no label or button is compared against the window
      // title.
      for (const Beschriftung& b : MandantFormBeschriftungen()) {
        const QString name = QString::fromUtf8(b.control);
        QString text = fenster.windowTitle();
        if (auto* label = fenster.findChild<QLabel*>(name)) text = label->text();
        if (auto* knopf = fenster.findChild<QPushButton*>(name)) text = knopf->text();
        QCOMPARE(text.toStdString(), u.programm.LadeText(b.text));
      }
      QCOMPARE(fenster.windowTitle(), QString(sprache == 0 ? "Mandanten" : "Clients"));
    }
    // Built after the loop, so language 1 is still set, hence the English caption of the delete
    // button.
    MandantForm fenster(u.programm, u.haken);
    QCOMPARE(Kind<QPushButton>(fenster, "LöschenButton")->text(), QString("&Delete client"));
    QVERIFY(Kind<QListWidget>(fenster, "File1")->isHidden());
    // The client chosen last is shown with its accountings.
    QCOMPARE(Kind<QListWidget>(fenster, "MandList")->currentItem()->text(), QString("Anker AG"));
    // Both accountings of Anker AG are listed, and the last used one is selected.
    auto* buchhList = Kind<QListWidget>(fenster, "BuchhList");
    QCOMPARE(buchhList->count(), 2);
    QCOMPARE(buchhList->currentItem()->text(), QString("ANKER24"));
    QCOMPARE(Kind<QPlainTextEdit>(fenster, "Adresse")->toPlainText(), QString("Hafen 1\nBasel"));
    QVERIFY(Kind<QPushButton>(fenster, "OeffnenButton")->isEnabled());
  }

  void editsAreSavedWhenTheFocusMovesAndAssignedFilesWhenTheListHides() {
    Umgebung u;
    MandantForm fenster(u.programm, u.haken);
    fenster.show();
    QVERIFY(QTest::qWaitForWindowExposed(&fenster));
    auto* adresse = Kind<QPlainTextEdit>(fenster, "Adresse");
    auto* bemerkungen = Kind<QPlainTextEdit>(fenster, "Bemerkungen");
    adresse->setFocus(Qt::MouseFocusReason);
    adresse->moveCursor(QTextCursor::End);
    QTest::keyClick(adresse, Qt::Key_Return);  // a line break, no opening
    QTest::keyClicks(adresse, "4051");
    // Typing alone saves nothing, so the record on disk still holds the old address until the
    // focus leaves the field.
    QVERIFY(u.geoeffnet.empty());
    QCOMPARE(u.Satz(0).mandantAdresse, std::string("Hafen 1\nBasel"));
    bemerkungen->setFocus(Qt::MouseFocusReason);
    QCOMPARE(u.Satz(0).mandantAdresse, std::string("Hafen 1\nBasel\n4051"));

    // Beyond 200 bytes the field takes nothing more.
    QTest::keyClicks(bemerkungen, QString(205, 'x'));
    QCOMPARE(bemerkungen->toPlainText(), QString(200, 'x'));

    // Shows File1 with every .kal file of the directory.
    QTest::mouseClick(Kind<QPushButton>(fenster, "ZuweisenButton"), Qt::LeftButton);
    auto* file1 = Kind<QListWidget>(fenster, "File1");
    QVERIFY(file1->isVisible());
    QCOMPARE(file1->count(), 3);
    QCOMPARE(file1->item(2)->text(), QString("NEU.kal"));
    // Clicking NEU.kal adds it to BuchhList at once, but the record on disk keeps its two files
    // until File1 hides.
    QTest::mouseClick(file1->viewport(), Qt::LeftButton, {}, file1->visualItemRect(file1->item(2)).center());
    QCOMPARE(Kind<QListWidget>(fenster, "BuchhList")->count(), 3);
    QCOMPARE(u.Satz(0).mandantDateien.size(), 2u);
    // Moving the focus away hides File1, which saves the assigned files together with the pending
    // remarks.
    adresse->setFocus(Qt::MouseFocusReason);
    QVERIFY(file1->isHidden());
    // The saved list is sorted, so ANKER23 comes before ANKER24, and the .kal extension is
    // dropped.
    QCOMPARE(u.Satz(0).mandantDateien, (std::vector<std::string>{"ANKER23", "ANKER24", "NEU"}));
    QCOMPARE(u.Satz(0).mandantBemerkungen, std::string(200, 'x'));
  }

  void keysOpenCloseAndHelp() {
    Umgebung u;
    MandantForm fenster(u.programm, u.haken);
    fenster.show();
    QVERIFY(QTest::qWaitForWindowExposed(&fenster));
    auto* mandList = Kind<QListWidget>(fenster, "MandList");
    // F1 in the client list asks for the clients help topic.
    QTest::keyClick(mandList, Qt::Key_F1);
    QCOMPARE(u.ui.hilfeAufrufe.size(), 1u);
    QCOMPARE(u.ui.hilfeAufrufe[0].second, HilfeKontextMandanten);

    // A click on another client shows it; it has no accountings to open.
    QTest::mouseClick(mandList->viewport(), Qt::LeftButton, {}, mandList->visualItemRect(mandList->item(1)).center());
    QCOMPARE(Kind<QListWidget>(fenster, "BuchhList")->count(), 0);
    // Return with Berg selected opens nothing, since Berg has no accounting to open.
    QTest::keyClick(mandList, Qt::Key_Return);
    QVERIFY(u.geoeffnet.empty());

    QTest::mouseClick(mandList->viewport(), Qt::LeftButton, {}, mandList->visualItemRect(mandList->item(0)).center());
    // With Anker AG selected again, Return opens its selected accounting ANKER24.
    QTest::keyClick(mandList, Qt::Key_Return);
    QCOMPARE(u.geoeffnet, std::vector<std::string>{"ANKER24"});
    QVERIFY(!fenster.isVisible());  // closed after the opening

    MandantForm zweites(u.programm, u.haken);
    zweites.show();
    QVERIFY(QTest::qWaitForWindowExposed(&zweites));
    // Esc in the accounting list closes a fresh window without opening anything.
    QTest::keyClick(Kind<QListWidget>(zweites, "BuchhList"), Qt::Key_Escape);
    QVERIFY(!zweites.isVisible());
  }

  void theMenuEntryOpensItInTheWorkspace() {
    Umgebung u;
    Sitzung sitzung(u.programm);
    MainMenu hauptfenster(u.programm, sitzung);
    // Registers the form under the main window's Datei_Mandanten action, so triggering it adds one
    // workspace subwindow holding a MandantForm.
    MandantFormEintragen(hauptfenster, u.programm, u.haken);
    hauptfenster.show();
    hauptfenster.findChild<QAction*>("Datei_Mandanten")->trigger();
    const auto fenster = hauptfenster.Arbeitsflaeche()->subWindowList();
    QCOMPARE(fenster.size(), 1);
    QVERIFY(qobject_cast<MandantForm*>(fenster.front()->widget()));
    QVERIFY(fenster.front()->isVisible());
  }
};

KALVIO_QTEST(MandantFormTest)
#include "MandantFormTest.moc"
