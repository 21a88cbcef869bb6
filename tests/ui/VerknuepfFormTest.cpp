/*
 * Checks the window that links accounts to the VAT template on account 4000. It shows the window's
 * texts and candidate list, then adds a candidate by selecting it and pressing Hinzufügen and
 * removes it with Entfernen. Each change lands at once in the template's verknuepfteKonten. Enter
 * leaves the window open and Escape closes it.
 */
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QtTest>

#include "ui/QtTestLauf.h"

#include "posting/AutomatikArten.h"
#include "posting/ui/VerknuepfForm.h"
#include "support/BuchungsBeispiel.h"
#include "support/SkriptOberflaeche.h"
#include "support/Steuerelement.h"
#include "support/TempVerzeichnis.h"

using namespace kalvio;
using test::Kind;

class VerknuepfFormTest : public QObject {
  Q_OBJECT

  struct Umgebung {
    test::TempVerzeichnis dir;
    test::SkriptOberflaeche ui;
    FesteUhr uhr{Zeitpunkt{}};
    Programm programm{ui, uhr, Maschinenfakten{dir.Pfad(), dir.Pfad(), {}, 1.0f}};
    Buchhaltung b;
    Umgebung() {
      test::BeispielKontenplan(b.konten);
      BuchungsVorlage mwst;
      mwst.vorlageBetrag = "-7.14948932219127%";
      mwst.vorlageKonto = "4000";
      mwst.vorlageArt = VorlageMwSt;
      b.buchungsVorlagen = {mwst};
    }
    ~Umgebung() { QCOMPARE(QString::fromStdString(ui.Probleme()), QString()); }
  };

 private slots:
  void addAndRemoveByClicks() {
    Umgebung u;
    VerknuepfForm fenster(u.programm, u.b, 1);
    QCOMPARE(fenster.objectName(), QString::fromUtf8("VerknüpfForm"));
    QCOMPARE(fenster.windowTitle(), QString("Verknüpfen Konto Nr. 4000"));
    QVERIFY(Kind<QLabel>(fenster, "Label1")->text().contains("4000 Konto 4"));
    QCOMPARE(Kind<QPushButton>(fenster, "Hinzufügen")->text(), QString("<< &Hinzufügen"));
    QCOMPARE(Kind<QPushButton>(fenster, "Zurück")->text(), QString("Schliessen"));
    fenster.show();
    auto* kandidaten = Kind<QListWidget>(fenster, "List1");
    auto* verknuepfte = Kind<QListWidget>(fenster, "List2");
    auto* hinzufuegen = Kind<QPushButton>(fenster, "Hinzufügen");
    auto* entfernen = Kind<QPushButton>(fenster, "Entfernen");
    // Three candidates; neither button is enabled until a row of its list is selected.
    QCOMPARE(kandidaten->count(), 3);
    QVERIFY(!hinzufuegen->isEnabled() && !entfernen->isEnabled());

    // The third candidate, index 2, is account 8000, as the check after adding shows.
    const QRect zeile = kandidaten->visualItemRect(kandidaten->item(2));
    QTest::mouseClick(kandidaten->viewport(), Qt::LeftButton, {}, zeile.center());
    QVERIFY(hinzufuegen->isEnabled());
    QTest::mouseClick(hinzufuegen, Qt::LeftButton);
    QCOMPARE(verknuepfte->count(), 1);
    QVERIFY(verknuepfte->item(0)->text().startsWith("8000"));
    // Template 0, the only one, gets the link at once, without any closing or confirming step.
    QCOMPARE(u.b.buchungsVorlagen[0].verknuepfteKonten, std::vector<std::int32_t>{8000});
    QVERIFY(fenster.grab().save("/tmp/VerknuepfForm.png"));

    // Enter does nothing; the linked account goes with Entfernen.
    QTest::keyClick(&fenster, Qt::Key_Return);
    QVERIFY(fenster.isVisible());
    QTest::mouseClick(verknuepfte->viewport(), Qt::LeftButton, {},
                      verknuepfte->visualItemRect(verknuepfte->item(0)).center());
    QVERIFY(entfernen->isEnabled());
    QTest::mouseClick(entfernen, Qt::LeftButton);
    QCOMPARE(verknuepfte->count(), 0);
    // Entfernen goes back to disabled once the linked list is empty.
    QVERIFY(!entfernen->isEnabled());
    QVERIFY(u.b.buchungsVorlagen[0].verknuepfteKonten.empty());
    QTest::keyClick(&fenster, Qt::Key_Escape);
    QVERIFY(!fenster.isVisible());
  }
};

KALVIO_QTEST(VerknuepfFormTest)
#include "VerknuepfFormTest.moc"
