/*
 * Tests the memo dialog in two uses: as a posting memo called from the account sheet, and as a
 * planning memo for an account. Memos are written to the memo file of the accounting under the
 * scratch directory's FIRMA path. Kontoblatt builds a posting call whose kennzeichenSchreiben
 * callback collects each new mark in marken. Gelesen reads a memo back through MemoLesen and gives
 * "?" when none is found.
 */
#include <QCheckBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QtTest>

#include "ui/QtTestLauf.h"

#include "files/MemoDatei.h"
#include "posting/ui/Memo_Form.h"
#include "support/SkriptOberflaeche.h"
#include "support/Steuerelement.h"
#include "support/TempVerzeichnis.h"

using namespace kalvio;
using test::Kind;

class Memo_FormTest : public QObject {
  Q_OBJECT

  struct Umgebung {
    test::TempVerzeichnis dir;
    test::SkriptOberflaeche ui;
    FesteUhr uhr{Zeitpunkt{}};
    Programm programm{ui, uhr, Maschinenfakten{dir.Pfad(), dir.Pfad(), {".", "dd.MM.yy", ",", "."}, 1.0f}};
    Buchhaltung b;
    std::vector<std::string> marken;
    Umgebung() {
      b.buchhaltungsPfad = dir.Pfad() / "FIRMA";
      // Account slot 2 gets number 6000, which the title of the planning memo shows.
      b.konten[2].kontoNr = 6000;
    }
    ~Umgebung() { QCOMPARE(QString::fromStdString(ui.Probleme()), QString()); }
    MemoAufruf Kontoblatt(int nr, std::string kennzeichen) {
      MemoAufruf aufruf;
      aufruf.aufrufer = MemoVonKontoblatt;
      aufruf.buchungsNr = nr;
      aufruf.kennzeichen = std::move(kennzeichen);
      aufruf.kennzeichenSchreiben = [this](const std::string& neu, const std::string&) { marken.push_back(neu); };
      return aufruf;
    }
    // bezug is the posting number for posting memos; the planning test reads the memo of account
    // index 2 under -2.
    std::string Gelesen(int bezug) const {
      MemoFund fund;
      std::string fehler;
      if (!MemoLesen(b.buchhaltungsPfad, bezug, fund, fehler)) return "?";
      return fund.text;
    }
  };

 private slots:
  void typedMemoWithLinesIsStoredByOk() {
    Umgebung u;
    Memo_Form fenster(u.programm, u.b, u.Kontoblatt(17, ""));
    QCOMPARE(fenster.windowTitle(), QString("Memo zu Buchung Nr. 17"));
    // The dialog has no close button in its title bar.
    QVERIFY(!(fenster.windowFlags() & Qt::WindowCloseButtonHint));
    auto* text1 = Kind<QPlainTextEdit>(fenster, "Text1");
    auto* ok = Kind<QPushButton>(fenster, "OK");
    QCOMPARE(Kind<QPushButton>(fenster, "Löschen")->text(), QString("&Löschen"));
    QCOMPARE(Kind<QCheckBox>(fenster, "OPBox")->text(), QString("&Offener Posten"));
    fenster.show();
    QVERIFY(!Kind<QCheckBox>(fenster, "OPBox")->isChecked());
    // With no text yet, OK, print and delete all start disabled.
    QVERIFY(!ok->isEnabled());
    QVERIFY(!Kind<QPushButton>(fenster, "Drucken")->isEnabled());
    QVERIFY(!Kind<QPushButton>(fenster, "Löschen")->isEnabled());
    // Enter in Text1 starts a new line.
    QTest::keyClicks(text1, "Rechnung");
    QTest::keyClick(text1, Qt::Key_Return);
    QTest::keyClicks(text1, "folgt");
    QVERIFY(fenster.isVisible());
    QVERIFY(ok->isEnabled());
    // Saves a picture of the dialog; no check below depends on it.
    fenster.grab().save("/tmp/Memo_Form.png");
    // Elsewhere Enter presses OK.
    ok->setFocus();
    QTest::keyClick(ok, Qt::Key_Return);
    QCOMPARE(fenster.result(), int(QDialog::Accepted));
    QCOMPARE(QString::fromStdString(u.Gelesen(17)), QString("Rechnung\nfolgt"));
    // On disk the line break is stored as CR LF: the 15 characters from offset 2 are exactly
    // "Rechnung\r\nfolgt".
    QCOMPARE(u.dir.Lesen("FIRMA.MEM").substr(2, 15), std::string("Rechnung\r\nfolgt"));
    // A memo saved without the open-item box passes mark M back to the caller.
    QCOMPARE(u.marken, std::vector<std::string>{"M"});
  }

  void textStopsAtFiveHundredStoredCharacters() {
    Umgebung u;
    Memo_Form fenster(u.programm, u.b, u.Kontoblatt(3, ""));
    fenster.show();
    auto* text1 = Kind<QPlainTextEdit>(fenster, "Text1");
    QTest::keyClicks(text1, QString(497, QChar('a')));
    QTest::keyClick(text1, Qt::Key_Return);
    QTest::keyClicks(text1, "bcd");
    // 497 + line break (2) + 1 = 500.
    QCOMPARE(text1->toPlainText(), QString(497, QChar('a')) + "\nb");
    // A change inside the full text is not taken; the end stays.
    QTextCursor cursor = text1->textCursor();
    // Position 10 lies inside the full text, away from its end.
    cursor.setPosition(10);
    text1->setTextCursor(cursor);
    QTest::keyClicks(text1, "X");
    QCOMPARE(text1->toPlainText(), QString(497, QChar('a')) + "\nb");
    // Esc rejects the dialog, and no memo file is created.
    QTest::keyClick(text1, Qt::Key_Escape);
    QCOMPARE(fenster.result(), int(QDialog::Rejected));
    QVERIFY(!std::filesystem::exists(u.dir.Pfad() / "FIRMA.MEM"));
  }

  void openItemAndPlanningMemo() {
    Umgebung u;
    // Mark O checks the open-item box, changes the title and enables OK even with an empty text.
    Memo_Form op(u.programm, u.b, u.Kontoblatt(4, "O"));
    QCOMPARE(op.windowTitle(), QString("Buchung Nr. 4 ist ein Offener Posten"));
    op.show();
    QVERIFY(Kind<QCheckBox>(op, "OPBox")->isChecked());
    QVERIFY(Kind<QPushButton>(op, "OK")->isEnabled());
    QTest::mouseClick(Kind<QPushButton>(op, "OK"), Qt::LeftButton);
    // OK with the box still checked passes mark O back.
    QCOMPARE(u.marken, std::vector<std::string>{"O"});

    MemoAufruf plan;
    plan.aufrufer = MemoVonPlanKtoForm;
    plan.kontoIndex = 2;
    Memo_Form fenster(u.programm, u.b, plan);
    QCOMPARE(fenster.windowTitle(), QString("Memo zur Planung für Konto Nr. 6000"));
    fenster.show();
    // The open-item box is hidden for planning memos.
    QVERIFY(!Kind<QCheckBox>(fenster, "OPBox")->isVisible());
    QTest::keyClicks(Kind<QPlainTextEdit>(fenster, "Text1"), "Budget");
    QTest::mouseClick(Kind<QPushButton>(fenster, "OK"), Qt::LeftButton);
    QCOMPARE(u.Gelesen(-2), std::string("Budget"));
    // Saving a planning memo sets the account's hatPlanMemo flag to 1.
    QCOMPARE(u.b.konten[2].hatPlanMemo, 1);
  }
};

KALVIO_QTEST(Memo_FormTest)
#include "Memo_FormTest.moc"
