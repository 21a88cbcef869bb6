/*
 * Tests the dialog that defines one template posting of a bookkeeping holding the sample chart. It
 * covers control names and texts, what changes with the posting type, storing a typed template,
 * refusals, and the account list handing a number back. The third constructor argument is the
 * template number: saving number 2 into an empty list leaves two templates, the new one at index
 * 1. Umgebung's destructor fails the test whenever the scripted interface reports problems.
 */
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

#include "ui/QtTestLauf.h"

#include "posting/AutomatikArten.h"
#include "posting/ui/AutoBuDef_Form.h"
#include "support/BuchungsBeispiel.h"
#include "support/SkriptOberflaeche.h"
#include "support/Steuerelement.h"
#include "support/TempVerzeichnis.h"

using namespace kalvio;
using test::Kind;

class AutoBuDef_FormTest : public QObject {
  Q_OBJECT

  struct Umgebung {
    test::TempVerzeichnis dir;
    test::SkriptOberflaeche ui;
    FesteUhr uhr{Zeitpunkt{}};
    // Both directories of the program point at the test's temporary directory.
    Programm programm{ui, uhr, Maschinenfakten{dir.Pfad(), dir.Pfad(), {".", "dd.MM.yy", ",", "."}, 1.0f}};
    Buchhaltung b;
    Umgebung() { test::BeispielKontenplan(b.konten); }
    ~Umgebung() { QCOMPARE(QString::fromStdString(ui.Probleme()), QString()); }
  };

 private slots:
  void controlsCarryTheirNamesAndTexts() {
    Umgebung u;
    // Constructing the dialog already fills every control, so texts and limits can be checked
    // before show.
    AutoBuDef_Form fenster(u.programm, u.b, 1);
    QVERIFY(fenster.isModal());
    QCOMPARE(fenster.windowTitle(), QString("Eingabeformular für Automatikbuchungen"));
    QCOMPARE(Kind<QGroupBox>(fenster, "Frame1")->title(), QString("Buchungstyp"));
    QCOMPARE(Kind<QRadioButton>(fenster, "MwSt")->text(), QString("&Mehrwertsteuer"));
    QCOMPARE(Kind<QRadioButton>(fenster, "BenutzerOption")->text(), QString("Benutzerdefinierte Steuer"));
    QCOMPARE(Kind<QCheckBox>(fenster, "SkBasis")->text(), QString("Berechnen auf Basis 'Brutto'"));
    QVERIFY(Kind<QRadioButton>(fenster, "Vorsteuer")->isChecked());
    QCOMPARE(Kind<QLabel>(fenster, "Kontobezeichnung")->text(),
             QString("Geben Sie die Nummer des Aktivkontos 'Anrechenbare Vorsteuern' ein:"));
    QCOMPARE(Kind<QPushButton>(fenster, "Kontenliste")->text(), QString("&Kontenliste"));
    QCOMPARE(Kind<QPushButton>(fenster, "Abbrechen")->text(), QString("Abbrechen"));
    QVERIFY(Kind<QPushButton>(fenster, "OKButton")->isDefault());
    QCOMPARE(Kind<QLineEdit>(fenster, "Kontonummer")->maxLength(), 6);
    QCOMPARE(Kind<QLineEdit>(fenster, "Prozentsatz")->maxLength(), 10);
    auto* tasten = Kind<QComboBox>(fenster, "Tastenfeld");
    QCOMPARE(tasten->count(), 24);  // none, and A to Z without C, V, X
    QCOMPARE(tasten->findText("C"), -1);

    fenster.show();
    // The text addition field stays hidden and the gross-base box disabled until the discount type
    // is chosen.
    QVERIFY(!Kind<QLineEdit>(fenster, "TextZusatz")->isVisible());
    QVERIFY(!Kind<QCheckBox>(fenster, "SkBasis")->isEnabled());
    QTest::mouseClick(Kind<QRadioButton>(fenster, "GewSkonti"), Qt::LeftButton);
    QVERIFY(Kind<QLineEdit>(fenster, "TextZusatz")->isVisible());
    QCOMPARE(Kind<QLabel>(fenster, "Label1")->text(), QString("Textzusatz:"));
    QCOMPARE(Kind<QLabel>(fenster, "Satzbezeichnung")->text(), QString("Skonto-Satz, [%]:"));
    QVERIFY(Kind<QCheckBox>(fenster, "SkBasis")->isEnabled());
    QVERIFY(fenster.grab().save("/tmp/AutoBuDef_Form.png"));
    QTest::mouseClick(Kind<QRadioButton>(fenster, "MwSt"), Qt::LeftButton);
    // Choosing MwSt relabels StBasis and hides the text addition again.
    QCOMPARE(Kind<QCheckBox>(fenster, "StBasis")->text(),
             QString("Schweizerischer Saldosteuer-\nsatz (kein Vorsteuerabzug)"));
    QVERIFY(!Kind<QLineEdit>(fenster, "TextZusatz")->isVisible());
    QVERIFY(fenster.grab().save("/tmp/AutoBuDef_Form_MwSt.png"));
  }

  void typedAndEnterStoresTheTemplate() {
    Umgebung u;
    AutoBuDef_Form fenster(u.programm, u.b, 2);
    fenster.show();
    QTest::mouseClick(Kind<QRadioButton>(fenster, "MwSt"), Qt::LeftButton);
    auto* konto = Kind<QLineEdit>(fenster, "Kontonummer");
    // The letter is refused as it is typed, so "40x00" ends up as 4000.
    QTest::keyClicks(konto, "40x00");  // a letter is refused
    QCOMPARE(konto->text(), QString("4000"));
    QTest::keyClicks(Kind<QLineEdit>(fenster, "Prozentsatz"), "7,5");
    auto* tasten = Kind<QComboBox>(fenster, "Tastenfeld");
    tasten->setFocus();
    // Typing a letter into the key list selects that key; Return then accepts the dialog, because
    // OK is the default button.
    QTest::keyClicks(tasten, "m");
    QTest::keyClick(tasten, Qt::Key_Return);
    QCOMPARE(fenster.result(), int(QDialog::Accepted));
    QCOMPARE(u.b.buchungsVorlagen.size(), std::size_t(2));
    const BuchungsVorlage& v = u.b.buchungsVorlagen[1];
    QCOMPARE(v.vorlageArt, VorlageMwSt);
    // 7,5 is stored as the tax contained in a gross amount: 7.5 / 107.5 × 100 = 6.97674418604651,
    // negative and with a percent sign.
    QCOMPARE(QString::fromStdString(v.vorlageBetrag), QString("-6.97674418604651%"));
    QCOMPARE(QString::fromStdString(v.vorlageText), QString("7.5% MwSt.  zu Nr. #####"));
    QCOMPARE(v.vorlageTaste, int('M'));
    // Storing a template marks the bookkeeping's structure as changed.
    QVERIFY(u.b.strukturGeaendert);

    // Opened again it shows what was typed.
    AutoBuDef_Form wieder(u.programm, u.b, 2);
    QVERIFY(Kind<QRadioButton>(wieder, "MwSt")->isChecked());
    QCOMPARE(Kind<QLineEdit>(wieder, "Prozentsatz")->text(), QString("7,5"));
    QCOMPARE(Kind<QComboBox>(wieder, "Tastenfeld")->currentText(), QString("M"));
  }

  void aRefusalKeepsTheWindowOpenAndAForbiddenKeyIsCleared() {
    Umgebung u;
    AutoBuDef_Form fenster(u.programm, u.b, 1);
    fenster.show();
    fenster.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&fenster));
    auto* tasten = Kind<QComboBox>(fenster, "Tastenfeld");
    tasten->setFocus();
    // X is not among the keys; once the focus leaves the list, its text is empty.
    QTest::keyClicks(tasten, "x");
    Kind<QLineEdit>(fenster, "Prozentsatz")->setFocus();
    QCOMPARE(tasten->currentText(), QString());

    // The message must be expected before the click that raises it.
    u.ui.ErwarteMeldung("Kontonummer fehlt!");
    QTest::mouseClick(Kind<QPushButton>(fenster, "OKButton"), Qt::LeftButton);
    QVERIFY(fenster.isVisible());
    QVERIFY(u.b.buchungsVorlagen.empty());
    // Escape rejects the dialog and still stores nothing.
    QTest::keyClick(&fenster, Qt::Key_Escape);
    QCOMPARE(fenster.result(), int(QDialog::Rejected));
    QVERIFY(u.b.buchungsVorlagen.empty());
  }

  void theAccountListHandsItsChoiceToTheWindow() {
    Umgebung u;
    {
      AutoBuDef_Form fenster(u.programm, u.b, 1);
      // The dialog registers itself with the program's account-list targets under "AutoBuDefForm";
      // uebernehmen writes the chosen number into the field and asks the list to hide.
      const KontenlisteZiele::Ziel* ziel = u.programm.KontenlistenZiele().Suchen("AutoBuDefForm");
      QVERIFY(ziel && ziel->uebernehmen);
      KontoUebergabe konto;
      konto.kontoNr = 3000;
      QCOMPARE(ziel->uebernehmen(konto), KontenlisteFolge::Verbergen);
      QCOMPARE(Kind<QLineEdit>(fenster, "Kontonummer")->text(), QString("3000"));
    }
    QVERIFY(u.programm.KontenlistenZiele().Suchen("AutoBuDefForm") == nullptr);
  }
};

KALVIO_QTEST(AutoBuDef_FormTest)
#include "AutoBuDef_FormTest.moc"
