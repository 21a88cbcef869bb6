/*
 * Drives the accounting-period dialog through Qt Test: each slot builds a fresh Umgebung,
 * constructs a Buchperiode_Form over its Programm and Buchhaltung, then checks widget texts, typed
 * input, acceptance or cancellation. Umgebung's members are built in declaration order, so the
 * temporary directory and scripted UI exist before Programm receives them. Its destructor runs
 * after the form, which is declared later, and fails the slot if the scripted UI recorded any
 * problem. Results are read back from the dialog's result code, the Buchhaltung fields and the
 * files in the temporary directory.
 */
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

#include "ui/QtTestLauf.h"

#include "ledger/BuchhaltungLeeren.h"
#include "store/ui/Buchperiode_Form.h"
#include "support/SkriptOberflaeche.h"
#include "support/Steuerelement.h"
#include "support/TempVerzeichnis.h"

using namespace kalvio;
using test::Kind;

class Buchperiode_FormTest : public QObject {
  Q_OBJECT

  struct Umgebung {
    test::TempVerzeichnis dir;
    test::SkriptOberflaeche ui;
    FesteUhr uhr{Zeitpunkt{}};
    // Both paths point into the temporary directory, so any file the form writes lands there,
    // where the slots look for it or expect emptiness.
    Programm programm{ui, uhr, Maschinenfakten{dir.Pfad(), dir.Pfad(), {".", "dd.MM.yy", ".", "'"}, 1.0f}};
    Buchhaltung b;
    // Every form starts as if a new accounting were being created; the screenshot slot turns this
    // off before constructing its form.
    Umgebung() { programm.ausgabe.neueBuchhaltung = true; }
    // Any text in ui.Probleme() fails the slot at scope end, even when its own checks passed.
    ~Umgebung() { QCOMPARE(QString::fromStdString(ui.Probleme()), QString()); }
  };

 private slots:
  void controlsCarryTheirNamesAndTexts() {
    Umgebung u;
    Buchperiode_Form fenster(u.programm, u.b);
    QCOMPARE(fenster.windowTitle(), QString("Buchungsperiode"));
    QCOMPARE(Kind<QLabel>(fenster, "Label1")->text(), QString("Buchhaltungs&name:"));
    QCOMPARE(Kind<QLabel>(fenster, "Label3")->text(), QString("Buchungsperiode, Anfangsdatum [TT.MM.JJ]:"));
    QCOMPARE(Kind<QLabel>(fenster, "Label4")->text(), QString("Buchungsperiode,       Enddatum [TT.MM.JJ]:"));
    QCOMPARE(Kind<QCheckBox>(fenster, "Check1")->text(), QString("Buchhaltung nach strengen Regeln führen"));
    QVERIFY(Kind<QLabel>(fenster, "Label7")->styleSheet().contains("red"));
    QCOMPARE(Kind<QLabel>(fenster, "Label8")->text(), QString());
    // These labels only need some text; their exact wording is not pinned here.
    for (const char* name : {"Label2", "Label5", "Label6"}) QVERIFY(!Kind<QLabel>(fenster, name)->text().isEmpty());
    QCOMPARE(Kind<QPushButton>(fenster, "Abbrechen_Button")->text(), QString("Abbrechen"));
    QCOMPARE(Kind<QPushButton>(fenster, "Hilfe")->text(), QString("Hilfe"));
    QCOMPARE(Kind<QLineEdit>(fenster, "Buch_Name")->maxLength(), 8);
    QCOMPARE(Kind<QLineEdit>(fenster, "StartDatum")->maxLength(), 8);
    QVERIFY(fenster.isModal());

    // With uebertragsmodus set and strengeRegeln already 1, the form becomes the next-period
    // variant, whose strict-rules box comes checked and locked.
    u.programm.ausgabe.uebertragsmodus = true;
    u.b.strengeRegeln = 1;
    Buchperiode_Form uebertrag(u.programm, u.b);
    QCOMPARE(uebertrag.windowTitle(), QString("Nächste Buchungsperiode"));
    QVERIFY(Kind<QCheckBox>(uebertrag, "Check1")->isChecked());
    QVERIFY(!Kind<QCheckBox>(uebertrag, "Check1")->isEnabled());
    // Clicking Label8 is the way to unlock the box, and it also clears the check.
    QTest::mouseClick(Kind<QLabel>(uebertrag, "Label8"), Qt::LeftButton);
    QVERIFY(Kind<QCheckBox>(uebertrag, "Check1")->isEnabled());
    QVERIFY(!Kind<QCheckBox>(uebertrag, "Check1")->isChecked());
  }

  void typedAndEnterSetsUpTheAccounting() {
    Umgebung u;
    Buchperiode_Form fenster(u.programm, u.b);
    fenster.show();
    auto* name = Kind<QLineEdit>(fenster, "Buch_Name");
    // Lowercase input comes out uppercase, and the file written below is named from that
    // uppercased text.
    QTest::keyClicks(name, "firma");
    QCOMPARE(name->text(), QString("FIRMA"));
    // Typed commas become dots; on acceptance the start date is stored padded as 01.01.25.
    QTest::keyClicks(Kind<QLineEdit>(fenster, "StartDatum"), "1,1,25");
    QCOMPARE(Kind<QLineEdit>(fenster, "StartDatum")->text(), QString("1.1.25"));
    QTest::keyClicks(Kind<QLineEdit>(fenster, "EndDatum"), "31.12.25");
    // The header line stops where it would be wider than the printed line.
    auto* detail = Kind<QLineEdit>(fenster, "Detail");
    QTest::keyClicks(detail, QString(400, QChar('W')));
    QVERIFY(detail->text().size() < 400);
    // Converts the width from twips at 1440 per inch to logical pixels; at 96 dpi the limit is
    // 9440 * 96 / 1440 = 629 pixels.
    QVERIFY(detail->fontMetrics().horizontalAdvance(detail->text()) <= 9440 * fenster.logicalDpiX() / 1440);
    detail->clear();
    QTest::keyClicks(detail, "Muster AG");
    // Return in the last field accepts the dialog, which writes FIRMA.kal and copies header and
    // start date into the Buchhaltung.
    QTest::keyClick(detail, Qt::Key_Return);
    QCOMPARE(fenster.result(), int(QDialog::Accepted));
    QVERIFY(std::filesystem::exists(u.dir.Pfad() / "FIRMA.kal"));
    QCOMPARE(QString::fromStdString(u.b.kopfzeile), QString("Muster AG"));
    QCOMPARE(QString::fromStdString(u.b.startDatumText), QString("01.01.25"));
  }

  void aFailedCheckPutsTheFocusOnItsField() {
    Umgebung u;
    Buchperiode_Form fenster(u.programm, u.b);
    fenster.show();
    QTest::keyClicks(Kind<QLineEdit>(fenster, "Buch_Name"), "neu");
    QTest::keyClicks(Kind<QLineEdit>(fenster, "StartDatum"), "1.1.25");
    QTest::keyClicks(Kind<QLineEdit>(fenster, "EndDatum"), "31.13.25");
    // Registered before the click so the message about the month 13 is not recorded as a problem.
    u.ui.ErwarteMeldung("Monat");
    QTest::mouseClick(Kind<QPushButton>(fenster, "OK_Button"), Qt::LeftButton);
    // A failed check keeps the dialog open, moves focus to the failing field and writes no file.
    QVERIFY(fenster.isVisible());
    QCOMPARE(fenster.focusWidget(), Kind<QLineEdit>(fenster, "EndDatum"));
    QVERIFY(!std::filesystem::exists(u.dir.Pfad() / "NEU.kal"));
  }

  void escapeCancelsAndWritesNothing() {
    Umgebung u;
    Buchperiode_Form fenster(u.programm, u.b);
    fenster.show();
    QTest::keyClicks(Kind<QLineEdit>(fenster, "Buch_Name"), "neu");
    // Escape rejects, also clears the neueBuchhaltung flag that Umgebung set, and leaves the
    // directory empty.
    QTest::keyClick(Kind<QLineEdit>(fenster, "Buch_Name"), Qt::Key_Escape);
    QCOMPARE(fenster.result(), int(QDialog::Rejected));
    QVERIFY(!u.programm.ausgabe.neueBuchhaltung);
    QVERIFY(!u.b.strukturGeaendert);
    QVERIFY(std::filesystem::is_empty(u.dir.Pfad()));
  }

  void screenshot() {
    Umgebung u;
    u.b.kopfzeile = "Muster AG, Basel";
    u.programm.ausgabe.neueBuchhaltung = false;
    Buchperiode_Form fenster(u.programm, u.b);
    fenster.show();
    QVERIFY(fenster.grab().save("/tmp/Buchperiode_Form.png"));
  }
};

KALVIO_QTEST(Buchperiode_FormTest)
#include "Buchperiode_FormTest.moc"
