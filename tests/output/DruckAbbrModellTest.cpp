/*
 * Checks the print job of DruckAbbrModell against a recording printer. Auftrag sets up Bank's
 * sheet on the printer and runs Laden then Ausfuehren with hooks. The hooks hand over a fresh
 * ProtokollDrucker and are called at every wait, where a test can read the caption or cancel.
 * Tests read the printer's protocol and the UI messages to check totals, cancellation, reset
 * settings, printer and font failures, reports without print, and empty ranges.
 */
#include "output/DruckAbbrModell.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "DruckBeispiel.h"
#include "ledger/Kontodurchlauf.h"
#include "views/JournalZeilen.h"

namespace kalvio::test {
namespace {

// The job of the print window on the recording printer: the sheet of the
// bank or the journal as the views hand it over.
struct Auftrag : DruckUmgebung {
  // A job over `buchungen` sample sales postings that prints one account, Bank, under report key
  // "GANZ".
  explicit Auftrag(int buchungen = 12) : DruckUmgebung(Verkaeufe(buchungen)) {
    programm.ausgabe.ausgabeZiel = AufDrucker;
    programm.ausgabe.berichtSchluessel = "GANZ";
    programm.ausgabe.druckUmfang = EinKonto;
    programm.ansicht.ansichtKonto = Bank;
  }

  // Keeps the last printer opened so Hat and the tests can read its protocol.
  std::shared_ptr<ProtokollDrucker> Drucker() {
    gedruckt = std::make_shared<ProtokollDrucker>();
    return gedruckt;
  }

  DruckErgebnis Ausfuehren(std::function<void(DruckAbbrModell&)> jedeZeile = {}) {
    DruckHaken haken;
    haken.druckerOeffnen = [this] { return Drucker(); };
    // Called at each wait of the job. gesperrt stays true only if the structure was locked at
    // every call, zeilen counts the calls, and jedeZeile may read or cancel the model.
    haken.warten = [this, jedeZeile] {
      gesperrt = gesperrt && b.StrukturGesperrt();
      ++zeilen;
      if (jedeZeile) jedeZeile(*modell);
    };
    modell = std::make_unique<DruckAbbrModell>(programm, b, haken);
    modell->Laden();
    return modell->Ausfuehren();
  }

  bool Hat(DruckOperation::Art art) const {
    return std::any_of(gedruckt->protokoll.begin(), gedruckt->protokoll.end(),
                       [art](const DruckOperation& op) { return op.art == art; });
  }

  std::unique_ptr<DruckAbbrModell> modell;
  std::shared_ptr<ProtokollDrucker> gedruckt;
  int zeilen = 0;
  bool gesperrt = true;
};

TEST(DruckAbbrModell, DrucktDasKontoblattUndSetztDieWerteZurueck) {
  Auftrag a;
  ASSERT_TRUE(a.b.StrukturSperren().Ok());
  std::vector<std::string> captions;
  EXPECT_EQ(a.Ausfuehren([&](DruckAbbrModell& m) { captions.push_back(m.caption); }), DruckErgebnis::Gedruckt);
  EXPECT_TRUE(a.Hat(DruckOperation::Art::Ende));
  EXPECT_EQ(std::count_if(a.gedruckt->protokoll.begin(), a.gedruckt->protokoll.end(),
                          [](const DruckOperation& op) { return op.text == "T o t a l :"; }),
            1);
  ASSERT_FALSE(captions.empty());
  // The first caption names the sheet and page 1; each wait also sees the structure lock held.
  EXPECT_EQ(captions.front(), "Drucke Kontoblatt Nr. 2000, Seite 1");
  // The lock stays for the whole job and after it.
  EXPECT_TRUE(a.gesperrt);
  EXPECT_TRUE(a.b.StrukturGesperrt());
  EXPECT_EQ(a.programm.ausgabe.ausgabeZiel, AufDrucker);  // one account: the sheet stays the caller
  EXPECT_TRUE(a.ui.Probleme().empty()) << a.ui.Probleme();
}

TEST(DruckAbbrModell, AlleKontenSetzenAusgabeZielUndFremdAnzeigeZurueck) {
  Auftrag a;
  a.programm.ausgabe.druckUmfang = AlleKonten;
  a.programm.ansicht.fremdAnzeige = FremdBetraege;
  EXPECT_EQ(a.Ausfuehren(), DruckErgebnis::Gedruckt);
  // After all accounts, the job sets output back to the screen and display back to home amounts.
  EXPECT_EQ(a.programm.ausgabe.ausgabeZiel, AufBildschirm);
  EXPECT_EQ(a.programm.ansicht.fremdAnzeige, HeimBetraege);
}

TEST(DruckAbbrModell, AbbrechenHaeltBeiDerNaechstenZeileUndBeendetDasDokument) {
  for (const bool taste : {false, true}) {
    Auftrag a;
    const auto ergebnis = a.Ausfuehren([&](DruckAbbrModell& m) {
      // Cancelling during the third wait leaves three sales lines, no total, and still ends the
      // document.
      if (a.zeilen != 3) return;
      if (taste)
        m.AbbrechenTaste();
      else
        m.AbbrechenKlick();
    });
    EXPECT_EQ(ergebnis, DruckErgebnis::Abgebrochen);
    EXPECT_TRUE(a.modell->DruckAbbruch());
    EXPECT_TRUE(a.Hat(DruckOperation::Art::Ende)) << taste;
    int buchungen = 0;
    for (const DruckOperation* op : a.gedruckt->Texte()) {
      EXPECT_NE(op->text, "T o t a l :");
      if (op->text.starts_with("Verkauf")) ++buchungen;
    }
    EXPECT_EQ(buchungen, 3);
    // rot is set only when the key cancels, and only then does the caption change.
    EXPECT_EQ(a.modell->rot, taste);
    if (taste) {
      EXPECT_EQ(a.modell->caption, "Druckvorgang abgebrochen");
    }
  }
}

TEST(DruckAbbrModell, DruckerFehlerWerdenGemeldet) {
  struct Fall {
    const char* name;
    std::function<std::shared_ptr<Drucker>()> drucker;
    std::string meldung;
  };
  // A missing printer and a failed document end both show their message and fail the job.
  const Fall faelle[] = {
      {"kein Drucker", [] { return nullptr; }, "kein Drucker"},
      {"Fehler am Ende",
       [] {
         auto d = std::make_shared<ProtokollDrucker>();
         d->endeGelingt = false;
         return d;
       },
       "nicht abgeschlossen"},
  };
  for (const Fall& f : faelle) {
    Auftrag a;
    a.ui.ErwarteMeldung(f.meldung);
    DruckHaken haken;
    haken.druckerOeffnen = f.drucker;
    DruckAbbrModell modell(a.programm, a.b, haken);
    modell.Laden();
    EXPECT_EQ(modell.Ausfuehren(), DruckErgebnis::Fehlgeschlagen) << f.name;
    EXPECT_TRUE(a.ui.Probleme().empty()) << f.name << ": " << a.ui.Probleme();
  }
}

TEST(DruckAbbrModell, BerichtOhneDruckWirdNichtGedruckt) {
  Auftrag a;
  a.programm.ausgabe.berichtSchluessel = "NAMEN";
  a.ui.ErwarteMeldung("noch nicht verfügbar");
  EXPECT_EQ(a.Ausfuehren(), DruckErgebnis::Fehlgeschlagen);
  // A report with no print layout opens the printer, then aborts the document instead of ending
  // it.
  EXPECT_TRUE(a.Hat(DruckOperation::Art::Abbruch));
  EXPECT_FALSE(a.Hat(DruckOperation::Art::Ende));
  EXPECT_TRUE(a.ui.Probleme().empty()) << a.ui.Probleme();
}

TEST(DruckAbbrModell, FehlendeSchriftBrichtDenAuftragAbOhneDasProgrammZuBeenden) {
  Auftrag a;
  a.ui.ErwarteMeldung("Die Schrift 'Arial' ist nicht installiert");
  DruckHaken haken;
  auto d = std::make_shared<ProtokollDrucker>();
  // With no fonts, the job fails before any text is printed and shows the message once.
  d->schriften.clear();
  haken.druckerOeffnen = [d] { return d; };
  DruckAbbrModell modell(a.programm, a.b, haken);
  modell.Laden();
  EXPECT_EQ(modell.Ausfuehren(), DruckErgebnis::Fehlgeschlagen);
  EXPECT_TRUE(a.ui.Probleme().empty()) << a.ui.Probleme();
  ASSERT_NE(d, nullptr);
  EXPECT_TRUE(d->Texte().empty());
  // One message, not one per account or line.
  EXPECT_EQ(a.ui.meldungen.size(), 1u);
}

TEST(DruckAbbrModell, JournalDesJournalfensters) {
  Auftrag a(7);
  a.programm.ausgabe.berichtSchluessel = "JOURNAL";
  a.programm.ansicht.journalOrdnung = "NACHNR";
  a.programm.ansicht.journalVon = 2;
  a.programm.ansicht.journalBis = 4;
  // The index is first put into journal number order; range 2-4 of seven postings prints three
  // sales lines.
  IndexSortieren(a.b.buchungsIndex, JournalSortierModus(JournalOrdnung::NachNr), a.ui, a.programm.Sprache());
  std::string caption;
  EXPECT_EQ(a.Ausfuehren([&](DruckAbbrModell& m) { caption = m.caption; }), DruckErgebnis::Gedruckt);
  EXPECT_EQ(caption, "Drucke Journal, Seite 1");
  int buchungen = 0;
  for (const DruckOperation* op : a.gedruckt->Texte())
    if (op->text.starts_with("Verkauf")) ++buchungen;
  EXPECT_EQ(buchungen, 3);
}

// An empty range is said and not printed: no page with a header alone, for
// every report (the check sits in the job, not in a layout).
TEST(DruckAbbrModell, LeererBereichWirdGemeldetUndNichtGedruckt) {
  struct Fall {
    const char* name;
    int buchungen;
    std::function<void(Programm&)> waehlen;
  };
  const Fall faelle[] = {
      {"Journal ohne Buchung im Nummernbereich", 7,
       [](Programm& p) {
         p.ausgabe.berichtSchluessel = "JOURNAL";
         p.ansicht.journalOrdnung = "NACHNR";
         p.ansicht.journalVon = 50;
         p.ansicht.journalBis = 60;
       }},
      {"alle Kontoblätter ohne Buchungen", 0, [](Programm& p) { p.ausgabe.druckUmfang = AlleKonten; }},
  };
  for (const Fall& f : faelle) {
    Auftrag a(f.buchungen);
    f.waehlen(a.programm);
    a.ui.ErwarteMeldung("nichts zu drucken");
    DruckHaken haken;
    haken.druckerOeffnen = [&a] { return a.Drucker(); };
    DruckAbbrModell modell(a.programm, a.b, haken);
    modell.Laden();
    // LeerMelden shows the message and returns true. Ausfuehren then shows it again, returns Leer,
    // and aborts the opened printer with no end.
    EXPECT_TRUE(modell.LeerMelden()) << f.name;
    a.ui.ErwarteMeldung("nichts zu drucken");
    EXPECT_EQ(modell.Ausfuehren(), DruckErgebnis::Leer) << f.name;
    EXPECT_FALSE(a.Hat(DruckOperation::Art::Ende)) << f.name;
    EXPECT_TRUE(a.Hat(DruckOperation::Art::Abbruch)) << f.name;
    EXPECT_TRUE(a.ui.Probleme().empty()) << f.name << ": " << a.ui.Probleme();
  }
  // A range with rows is no such case.
  Auftrag voll;
  // The default job has rows, so LeerMelden returns false, shows nothing and needs no hooks.
  DruckAbbrModell modell(voll.programm, voll.b, {});
  EXPECT_FALSE(modell.LeerMelden());
  EXPECT_TRUE(voll.ui.meldungen.empty());
}

}  // namespace
}  // namespace kalvio::test
