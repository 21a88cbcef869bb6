/*
 * Qt tests of the backup path window frmPath cover its texts and defaults, the directory tree
 * filling the path field, OK backing up the open accounting, a refused relative path, Escape, and
 * opening through the main window's register. Umgebung prepares a source directory holding
 * FIRMA.kal and an empty FIRMA.TRA, and a target directory with one subdirectory. It also sets up
 * a scripted UI, a program and a session whose open accounting points at the source. frmPath
 * writes the target of a successful backup into the string it is given. Umgebung's destructor
 * fails the test if the scripted UI collected any problem.
 */
#include <QApplication>
#include <QDir>
#include <QFileSystemModel>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QTreeView>
#include <QtTest>

#include "ui/QtTestLauf.h"

#include "app/ui/MainMenu.h"
#include "frame/Fensternamen.h"
#include "store/Sitzung.h"
#include "store/ui/frmPath.h"
#include "support/SkriptOberflaeche.h"
#include "support/Steuerelement.h"
#include "support/StrukturBeispiel.h"
#include "support/TempVerzeichnis.h"

using namespace kalvio;
using test::Kind;

class frmPathTest : public QObject {
  Q_OBJECT

  struct Umgebung {
    test::TempVerzeichnis quelle;
    test::TempVerzeichnis ziel;
    test::SkriptOberflaeche ui;
    FesteUhr uhr{Zeitpunkt{}};
    // Both paths of the machine facts point at the source directory; the target is only ever typed
    // or clicked.
    Programm programm{ui, uhr, Maschinenfakten{quelle.Pfad(), quelle.Pfad(), {}, 1.0f}};
    Sitzung sitzung{programm};
    std::string letztesZiel;
    Umgebung() {
      quelle.Schreiben("FIRMA.kal", test::BeispielDatei());
      quelle.Schreiben("FIRMA.TRA", "");
      // The accounting path is the stem without an extension, next to the two files written above.
      sitzung.Offene().buchhaltungsPfad = quelle.Pfad() / "FIRMA";
      // This subdirectory is what the tree click and the backup aim at.
      std::filesystem::create_directory(ziel.Pfad() / "unter");
    }
    // The check runs on destruction, after the window is gone, so messages raised while closing
    // are covered too.
    ~Umgebung() { QCOMPARE(QString::fromStdString(ui.Probleme()), QString()); }
  };

 private slots:
  void theTreeFillsThePathAndOkBacksUp() {
    Umgebung u;
    frmPath fenster(u.programm, u.sitzung.Offene(), u.letztesZiel);
    fenster.show();
    QVERIFY(QTest::qWaitForWindowExposed(&fenster));
    QCOMPARE(fenster.windowTitle(), QString("Datensicherung"));
    QCOMPARE(Kind<QLabel>(&fenster, "lblPrompt")->text(),
             QString("Geben Sie ein Verzeichnis ein oder wählen Sie eines aus."));
    QCOMPARE(Kind<QLabel>(&fenster, "lblPath")->text(), QString("Pfad:"));
    QCOMPARE(Kind<QLabel>(&fenster, "lblDirs")->text(), QString("Verzeichnis:"));
    QCOMPARE(Kind<QPushButton>(&fenster, "cmdCancel")->text(), QString("Abbrechen"));
    QVERIFY(Kind<QPushButton>(&fenster, "cmdOK")->isDefault());
    QVERIFY(!fenster.findChild<QWidget*>("drvDrives"));
    auto* txtPath = Kind<QLineEdit>(&fenster, "txtPath");
    QCOMPARE(txtPath->text(), QDir::homePath());
    QCOMPARE(txtPath->maxLength(), 240);
    // The path field starts with the whole home path selected, so typing replaces it.
    QCOMPARE(txtPath->selectedText(), QDir::homePath());

    // A directory clicked in the tree goes into the path field.
    auto* dirDirs = Kind<QTreeView>(&fenster, "dirDirs");
    auto* verzeichnisse = qobject_cast<QFileSystemModel*>(dirDirs->model());
    const QString unter = QString::fromStdString((u.ziel.Pfad() / "unter").string());
    const QModelIndex index = verzeichnisse->index(unter);
    QVERIFY(index.isValid());
    dirDirs->scrollTo(index);
    // QFileSystemModel loads directories in the background, so the row gets a valid rectangle only
    // after some event processing; QTRY_VERIFY waits for it.
    QTRY_VERIFY(dirDirs->visualRect(index).isValid());
    QTest::mouseClick(dirDirs->viewport(), Qt::LeftButton, {}, dirDirs->visualRect(index).center());
    QCOMPARE(txtPath->text(), unter);
    QVERIFY(fenster.grab().save("/tmp/frmpath.png"));

    // The expectation must be set before Return, because the backup's message comes during the key
    // press.
    u.ui.ErwarteMeldung("Die Daten wurden gesichert.");
    QTest::keyClick(txtPath, Qt::Key_Return);
    QVERIFY(!fenster.isVisible());
    // The backup copies FIRMA.kal into the chosen directory, and the chosen path is handed back
    // through letztesZiel.
    QCOMPARE(u.ziel.Lesen("unter/FIRMA.kal"), u.quelle.Lesen("FIRMA.kal"));
    QCOMPARE(QString::fromStdString(u.letztesZiel), unter);
  }

  void aRefusedPathKeepsTheWindowAndEscCloses() {
    Umgebung u;
    frmPath fenster(u.programm, u.sitzung.Offene(), u.letztesZiel);
    fenster.show();
    QVERIFY(QTest::qWaitForWindowExposed(&fenster));
    auto* txtPath = Kind<QLineEdit>(&fenster, "txtPath");
    txtPath->clear();
    QTest::keyClicks(txtPath, "nur/relativ");
    u.ui.ErwarteMeldung("nicht bestimmen");
    QTest::mouseClick(Kind<QPushButton>(&fenster, "cmdOK"), Qt::LeftButton);
    QVERIFY(fenster.isVisible());
    // After the refusal the window stays open with the path reselected for retyping.
    QCOMPARE(txtPath->selectedText(), QString("nur/relativ"));
    QTest::keyClick(txtPath, Qt::Key_Escape);
    QVERIFY(!fenster.isVisible());
    // Leaving with Escape hands back no target.
    QCOMPARE(u.letztesZiel, std::string());
  }

  void theMainWindowOpensItModallyAtTheLastTarget() {
    Umgebung u;
    MainMenu hauptfenster(u.programm, u.sitzung);
    FrmPathEintragen(hauptfenster, u.programm, u.sitzung.Offene());
    const QString ziel = QString::fromStdString(u.ziel.Pfad().string());
    QStringList gesehen;
    // The timer acts on whichever frmPath is modal once FensterZeigen's modal call is running. If
    // none is, the timer returns without recording anything, and the list check below then fails.
    auto bedienen = [&](bool sichern) {
      QTimer::singleShot(0, [&, sichern] {
        auto* fenster = qobject_cast<frmPath*>(QApplication::activeModalWidget());
        if (!fenster) return;
        auto* txtPath = Kind<QLineEdit>(fenster, "txtPath");
        gesehen << txtPath->text();
        if (sichern) {
          txtPath->setText(ziel);
          // setText does not emit textEdited, so the signal is raised by hand, as typing would
          // raise it.
          emit txtPath->textEdited(ziel);
        }
        QTest::mouseClick(Kind<QPushButton>(fenster, sichern ? "cmdOK" : "cmdCancel"), Qt::LeftButton);
      });
    };
    u.ui.ErwarteMeldung("Die Daten wurden gesichert.");
    bedienen(true);
    QVERIFY(u.programm.FensterZeigen({fensternamen::frmPath, true}));
    bedienen(false);
    QVERIFY(u.programm.FensterZeigen({fensternamen::frmPath, true}));
    // The first opening starts at the home path. The second starts at the target of the first
    // backup, because the register remembers the last target.
    QCOMPARE(gesehen, (QStringList{QDir::homePath(), ziel}));
    // Each modal opening leaves no frmPath behind under the main window.
    QVERIFY(hauptfenster.findChildren<frmPath*>().isEmpty());
  }
};

KALVIO_QTEST(frmPathTest)
#include "frmPathTest.moc"
