/*
 * Checks the question about a base posting's tax posting: first its texts and the choice each
 * answer returns, then the posting window asking it and deleting the tax posting. Antworten arms a
 * zero-delay timer before the call that opens the question. The timer runs inside that question's
 * modal event loop and clicks a button or closes the window there. It must therefore come first:
 * armed after the call, it would only run once the question had already waited for an answer.
 */
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

#include "ui/QtTestLauf.h"

#include "posting/BuchenBeispiel.h"
#include "posting/ui/Buchen_Form.h"
#include "posting/ui/TaxHandleForm.h"
#include "support/SkriptOberflaeche.h"
#include "support/Steuerelement.h"
#include "support/TempVerzeichnis.h"

using namespace kalvio;
using test::Kind;

class TaxHandleFormTest : public QObject {
  Q_OBJECT

  // Presses the button `name` of the question once it is open.
  static void Antworten(const char* name) {
    // The timer runs only once an event loop turns, here the one the next modal call starts.
    // qFatal ends the whole run, so a missing question stops the test at once.
    QTimer::singleShot(0, [name] {
      QWidget* frage = QApplication::activeModalWidget();
      if (!frage || frage->objectName() != "TaxHandleForm") qFatal("TaxHandleForm is not open");
      // A null name closes the window without any button, the case expected to give Schliessen.
      if (name)
        Kind<QPushButton>(frage, name)->click();
      else
        frage->close();
    });
  }

 private slots:
  void dieFrageNenntIhreWahl() {
    test::SkriptOberflaeche ui;
    FesteUhr uhr{Zeitpunkt{}};
    test::TempVerzeichnis dir;
    Programm programm{ui, uhr, Maschinenfakten{dir.Pfad(), dir.Pfad(), {".", "dd.MM.yy", ",", "."}, 1.0f}};
    TaxHandleForm fenster(programm.Sprache());
    QCOMPARE(Kind<QLabel>(fenster, "Label1")->text(),
             QString("Die zugehörige Steuerbuchung muss angepasst oder gelöscht werden:"));
    QCOMPARE(Kind<QPushButton>(fenster, "AnpassenButton")->text(), QString("Buchung ändern"));
    QCOMPARE(Kind<QPushButton>(fenster, "LoeschenButton")->text(), QString("Buchung löschen"));
    fenster.show();
    QVERIFY(fenster.grab().save("/tmp/TaxHandleForm.png"));

    // Each pair names the button pressed and the choice TaxHandleFormFragen must return; nullptr
    // stands for closing the window.
    const std::pair<const char*, SteuerbuchungWahl> faelle[] = {{"AnpassenButton", SteuerbuchungWahl::Aendern},
                                                                {"LoeschenButton", SteuerbuchungWahl::Loeschen},
                                                                {nullptr, SteuerbuchungWahl::Schliessen}};
    for (const auto& [knopf, wahl] : faelle) {
      Antworten(knopf);
      QCOMPARE(TaxHandleFormFragen(programm.Sprache(), nullptr), wahl);
    }
  }

  // The posting window asks when a changed base's tax posting no longer
  // fits a template, and deletes it on "Buchung löschen".
  void dasBuchungsformularFragtUndLoescht() {
    test::SkriptOberflaeche ui;
    FesteUhr uhr{Zeitpunkt{2023, 8, 15}};
    test::TempVerzeichnis dir;
    Programm programm{ui, uhr, Maschinenfakten{dir.Pfad(), dir.Pfad(), {".", "dd.MM.yy", ",", "."}, 1.0f}};
    Buchhaltung b;
    test::BuchenVorbereiten(b);
    BuchungsVorlage v;
    v.vorlageBetrag = "10%";
    v.vorlageKonto = "4000";
    v.vorlageText = "MWST 10% zu Nr. #####";
    v.vorlageArt = 2;
    v.vorlageKontoNr = 4000;
    v.verknuepfteKonten = {8000};
    b.buchungsVorlagen.push_back(v);

    Buchen_Form fenster(programm, b);
    fenster.show();
    BuchenModell& m = fenster.Modell();
    m.Eingeben(BuchenFeld::Datum, "5.7");
    m.Eingeben(BuchenFeld::Betrag, "110");
    m.Eingeben(BuchenFeld::Kto, "2000");
    m.Eingeben(BuchenFeld::Gkto, "8000");
    m.Eingeben(BuchenFeld::Buchungstext, "Verkauf");
    m.Verbuchen();
    // Posting 110 against 8000, an account linked to the template, gives two records: the base as
    // record 1 and its tax posting as record 2, which steuerVerweis points to.
    QCOMPARE(b.anzahlBuchungen, 2);
    QCOMPARE(int(b.buchungsdatei->Satz(1).steuerVerweis), 2);

    m.ZeileWaehlen(0);
    m.Aendern();
    // Account 6000 is not in verknuepfteKonten, so the tax posting no longer fits; the answer is
    // armed before Verbuchen because Verbuchen asks the question.
    m.Eingeben(BuchenFeld::Gkto, "6000");
    Antworten("LoeschenButton");
    m.Verbuchen();
    // After the deletion the base has no tax reference, record 2 has date 0 and the list shows one
    // line.
    QCOMPARE(int(b.buchungsdatei->Satz(1).steuerVerweis), 0);
    QCOMPARE(int(b.buchungsdatei->Satz(2).datum), 0);
    QCOMPARE(m.Liste().Anzahl(), 1);
    QCOMPARE(QString::fromStdString(ui.Probleme()), QString());
  }
};

KALVIO_QTEST(TaxHandleFormTest)
#include "TaxHandleFormTest.moc"
