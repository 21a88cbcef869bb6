/*
 * Tests the posting file class, mostly over an in-memory file from FehlerSatzdatei whose read and
 * write failures can be switched on, and partly over real files in a temporary directory. Loading
 * checks every record, replaces or trims bad ones in the file itself, and reports through a
 * scripted interface; Probleme() comes back empty only when exactly the expected messages were
 * shown. Writes reach the file at once, and memory takes a record over only after its write
 * succeeded. Between KlammerOeffnen and KlammerSchliessen an undo file sits beside the posting
 * file, and the next load uses it to put back what a killed change left.
 */
#include "files/Buchungsdatei.h"

#include <gtest/gtest.h>

#include "support/FehlerDatei.h"
#include "support/RohSatz.h"
#include "support/SkriptOberflaeche.h"
#include "support/TempVerzeichnis.h"

namespace kalvio {
namespace {

using test::RohBuchung;

// Sets only the fields the load checks look at; the rest keep RohBuchung's defaults, which the
// first test treats as a deleted posting.
RohBuchung Posten(std::int16_t datum, std::int64_t betrag, std::int16_t k1, std::int16_t k2, std::string text) {
  RohBuchung roh;
  roh.datum = datum;
  roh.betrag = betrag;
  roh.konto1 = k1;
  roh.konto2 = k2;
  roh.text = std::move(text);
  return roh;
}

struct Datei {
  explicit Datei(std::string inhalt)
      : buchungen(std::make_unique<Buchungsdatei>(test::FehlerSatzdatei(std::move(inhalt), BuchungsSatzLaenge, roh))) {}
  // Declared before buchungen, so this null initializer runs first and the FehlerSatzdatei call in
  // the constructor then sets it to the fake file; declared after, it would be reset to null.
  test::FehlerDatei* roh = nullptr;
  std::unique_ptr<Buchungsdatei> buchungen;
};

// The deleted record still counts and keeps its number: three records, numbered from 1, and a
// clean load neither speaks nor tries a single write.
TEST(Buchungsdatei, LoadsCurrentFileUnchangedIntoMemory) {
  RohBuchung geloescht;  // a deleted posting: date 0, accounts 0
  const std::string inhalt =
      Posten(1, 1000000, 3, 4, "Kasse").Neu() + geloescht.Neu() + Posten(372, -5, 1000, 1, "Ende").Neu();
  Datei datei(inhalt);
  test::SkriptOberflaeche ui;
  ASSERT_TRUE(datei.buchungen->Laden(ui, Texte()));
  EXPECT_EQ(ui.Probleme(), "");
  EXPECT_TRUE(ui.meldungen.empty());
  ASSERT_EQ(datei.buchungen->AnzahlBuchungen(), 3);
  EXPECT_EQ(datei.buchungen->Satz(3).konto1, 1000);
  EXPECT_EQ(SatzWerte(datei.buchungen->Satz(1), "").text, "Kasse");
  EXPECT_EQ(datei.roh->Inhalt(), inhalt);
  EXPECT_EQ(datei.roh->schreibVersuche, 0);
}

// Record 2's date 400 and record 4's account 0 are faults that blank the record with two messages
// each; record 3's voucher number is dropped without any message.
TEST(Buchungsdatei, FailingRecordIsReportedAndBlankedTheOthersKept) {
  RohBuchung beleg = Posten(10, 100, 1, 2, "Beleg");
  beleg.belegnummer = 123456;
  const std::string eins = Posten(5, 100, 1, 2, "eins").Neu();
  const std::string inhalt =
      eins + Posten(400, 100, 1, 2, "Datum").Neu() + beleg.Neu() + Posten(6, 100, 0, 2, "ohne Konto").Neu();
  Datei datei(inhalt);
  test::SkriptOberflaeche ui;
  ui.ErwarteMeldung("Buchung Nr.  2: Unzulässiges Datum")
      .ErwarteMeldung("Beim Lesen der Buchung Nr.  2 ist ein Fehler aufgetreten!")
      .ErwarteMeldung("Buchung Nr.  4: Kontonummer ausserhalb")
      .ErwarteMeldung("Beim Lesen der Buchung Nr.  4 ist");
  ASSERT_TRUE(datei.buchungen->Laden(ui, Texte()));
  EXPECT_EQ(ui.Probleme(), "");

  // Reset so that beleg.Neu() yields the bytes record 3 is expected to hold after the load.
  beleg.belegnummer = 0;
  // A blanked record holds the bytes of a default RohBuchung, and it keeps its place and number.
  const std::string leer = RohBuchung().Neu();
  EXPECT_EQ(datei.roh->Inhalt(), eins + leer + beleg.Neu() + leer);
  EXPECT_EQ(datei.buchungen->AnzahlBuchungen(), 4);
  EXPECT_EQ(datei.buchungen->Satz(2).datum, 0);
  EXPECT_EQ(datei.buchungen->Satz(3).belegnummer, 0);
}

// BuchungenPruefen takes only bytes, so nothing can be repaired. The three trailing bytes set
// abgeschnitten but are not counted as a record. Account 1001 fails here where account 1000 passed
// in the first test, and empty texts are no finding.
TEST(Buchungsdatei, CheckWithoutChangingReportsEveryFinding) {
  const std::string inhalt =
      Posten(5, 100, 1, 2, "gut").Neu() + Posten(400, 100, 1, 2, "").Neu() + Posten(5, 100, 1, 1001, "").Neu() + "abc";
  const BuchungsdateiBefund befund = BuchungenPruefen(inhalt);
  EXPECT_EQ(befund.anzahlBuchungen, 3);
  EXPECT_TRUE(befund.abgeschnitten);
  EXPECT_FALSE(befund.zuViele);
  ASSERT_EQ(befund.fehlerhaft.size(), 2u);
  EXPECT_EQ(befund.fehlerhaft[0].nr, 2);
  EXPECT_EQ(befund.fehlerhaft[0].befund, SatzBefund::Datum);
  EXPECT_EQ(befund.fehlerhaft[1].nr, 3);
  EXPECT_EQ(befund.fehlerhaft[1].befund, SatzBefund::Konto);
}

// The 50 bytes of record 2 are left on disk; only the one whole record reaches memory.
TEST(Buchungsdatei, FileCutInsideARecordKeepsTheWholeRecords) {
  const std::string ganz = Posten(5, 100, 1, 2, "eins").Neu();
  const std::string inhalt = ganz + Posten(6, 200, 1, 2, "zwei").Neu().substr(0, 50);
  Datei datei(inhalt);
  test::SkriptOberflaeche ui;
  ui.ErwarteMeldung("endet mitten in einem Satz");
  ASSERT_TRUE(datei.buchungen->Laden(ui, Texte()));
  EXPECT_EQ(ui.Probleme(), "");
  EXPECT_EQ(datei.buchungen->AnzahlBuchungen(), 1);
  EXPECT_EQ(datei.roh->Inhalt(), inhalt);
  // The next posting takes the place of the incomplete record.
  BuchungsSatz neu = BuchungsSatzLesen(Posten(7, 300, 1, 2, "drei").Neu());
  // The next number is 2, and its write starts at offset BuchungsSatzLaenge, so it covers the 50
  // stray bytes and the file ends on a record boundary.
  ASSERT_TRUE(datei.buchungen->SatzSchreiben(2, neu, ui, Texte()));
  EXPECT_EQ(datei.roh->Inhalt(), ganz + Posten(7, 300, 1, 2, "drei").Neu());
}

// Records beyond MaxBuchungen are neither loaded nor cut from the file. Number MaxBuchungen + 1
// would be the next one, yet writing it is refused.
TEST(Buchungsdatei, MoreRecordsThanPostingNumbersAreNeitherReadNorWritten) {
  std::string inhalt;
  for (int i = 0; i < MaxBuchungen + 2; ++i) inhalt += Posten(1, i, 1, 2, "").Neu();
  Datei datei(inhalt);
  test::SkriptOberflaeche ui;
  ui.ErwarteMeldung("mehr als 32700 Buchungen");
  ASSERT_TRUE(datei.buchungen->Laden(ui, Texte()));
  EXPECT_EQ(ui.Probleme(), "");
  EXPECT_EQ(datei.buchungen->AnzahlBuchungen(), MaxBuchungen);
  EXPECT_FALSE(datei.buchungen->SatzSchreiben(MaxBuchungen + 1, BuchungsSatz{}, ui, Texte()));
  EXPECT_EQ(datei.roh->Inhalt(), inhalt);
}

// The read fails before any record is checked, so record 1's bad date is never repaired and not a
// single write is tried.
TEST(Buchungsdatei, ReadErrorStopsTheLoadAndWritesNothing) {
  Datei datei(Posten(400, 100, 1, 2, "kaputt").Neu());
  datei.roh->leseFehler = true;
  test::SkriptOberflaeche ui;
  ui.ErwarteMeldung("Fehler beim Lesen der Datei TEST.TRA: Input/output error");
  EXPECT_FALSE(datei.buchungen->Laden(ui, Texte()));
  EXPECT_EQ(ui.Probleme(), "");
  EXPECT_EQ(datei.roh->schreibVersuche, 0);
}

TEST(Buchungsdatei, FailedRepairStopsTheLoad) {
  const std::string inhalt = Posten(400, 100, 1, 2, "kaputt").Neu() + Posten(5, 1, 1, 2, "").Neu();
  Datei datei(inhalt);
  // From here on every write of the fake file fails, so the blanking the load attempts for record
  // 1 cannot be done and the load gives up.
  datei.roh->schreibFehlerAb = 0;
  test::SkriptOberflaeche ui;
  ui.ErwarteMeldung("Unzulässiges Datum")
      .ErwarteMeldung("muss gelöscht werden")
      .ErwarteMeldung("Fehler beim Schreiben der Datei TEST.TRA: No space left on device");
  EXPECT_FALSE(datei.buchungen->Laden(ui, Texte()));
  EXPECT_EQ(ui.Probleme(), "");
  EXPECT_EQ(datei.roh->Inhalt(), inhalt);
}

// With one record loaded, number 2 is the next one: the write appends it, and the record count
// follows.
TEST(Buchungsdatei, WritesGoThroughToTheFileAtOnce) {
  Datei datei(Posten(5, 100, 1, 2, "eins").Neu());
  test::SkriptOberflaeche ui;
  ASSERT_TRUE(datei.buchungen->Laden(ui, Texte()));

  BuchungsWerte werte;
  werte.datum = 40;
  // The raw amount 25000 goes into the file as it is, as the comparison with Posten(40, 25000,
  // ...) shows.
  werte.betrag = Geldbetrag::AusRoh(25000);
  werte.konto1 = 7;
  werte.konto2 = 9;
  werte.text = "Porto";
  const BuchungsSatz neu = SatzBilden(werte, "");
  ASSERT_TRUE(datei.buchungen->SatzSchreiben(2, neu, ui, Texte()));
  EXPECT_EQ(datei.roh->Inhalt().substr(BuchungsSatzLaenge), Posten(40, 25000, 7, 9, "Porto").Neu());
  EXPECT_EQ(datei.buchungen->AnzahlBuchungen(), 2);
  EXPECT_EQ(SatzWerte(datei.buchungen->Satz(2), "").text, "Porto");

  // No gaps: a number beyond the next one is refused.
  EXPECT_FALSE(datei.buchungen->SatzSchreiben(4, neu, ui, Texte()));
  EXPECT_FALSE(datei.buchungen->SatzSchreiben(0, neu, ui, Texte()));

  // A failed write is reported; memory keeps what the file holds.
  const std::string vorher = datei.roh->Inhalt();
  // Record 1 keeps date 5 in memory after the failed overwrite, so memory never runs ahead of the
  // file.
  datei.roh->schreibFehlerAb = 0;
  ui.ErwarteMeldung("Fehler beim Schreiben der Datei TEST.TRA");
  EXPECT_FALSE(datei.buchungen->SatzSchreiben(1, BuchungsSatz{}, ui, Texte()));
  EXPECT_EQ(ui.Probleme(), "");
  EXPECT_EQ(datei.roh->Inhalt(), vorher);
  EXPECT_EQ(datei.buchungen->Satz(1).datum, 5);
}

TEST(Buchungsdatei, OpensTheFileOnDiskAndCreatesAMissingOne) {
  test::TempVerzeichnis dir;
  const std::string inhalt = Posten(5, 100, 1, 2, "eins").Neu();
  // TraOeffnen takes the base path without extension and adds .TRA. It finds this file despite the
  // different case, and the later write lands in it instead of creating a second file.
  dir.Schreiben("firma.tra", inhalt);  // written on Windows: the name's case differs
  std::string fehler;
  auto datei = TraOeffnen(dir.Pfad() / "FIRMA", Zugriffsart::LesenSchreiben, fehler);
  ASSERT_TRUE(datei) << fehler;
  Buchungsdatei buchungen(std::move(datei));
  test::SkriptOberflaeche ui;
  ASSERT_TRUE(buchungen.Laden(ui, Texte()));
  ASSERT_TRUE(buchungen.SatzSchreiben(2, BuchungsSatzLesen(inhalt), ui, Texte()));
  EXPECT_EQ(dir.Lesen("firma.tra"), inhalt + inhalt);
  EXPECT_TRUE(buchungen.Sichern(ui, Texte()));

  // Opening read-write creates a missing file; opening read-only does not, and the error names the
  // file it looked for.
  auto neu = TraOeffnen(dir.Pfad() / "NEU", Zugriffsart::LesenSchreiben, fehler);
  ASSERT_TRUE(neu);
  EXPECT_TRUE(DateiVorhanden(dir.Pfad() / "NEU.TRA"));
  EXPECT_FALSE(TraOeffnen(dir.Pfad() / "FEHLT", Zugriffsart::Lesen, fehler));
  EXPECT_NE(fehler.find("FEHLT.TRA"), std::string::npos);
  EXPECT_FALSE(TraOeffnen(dir.Pfad() / "", Zugriffsart::LesenSchreiben, fehler));
}

// A bracket on a file on disk; `abbrechen` leaves it as a killed process
// would: the new records written, the undo file beside, nothing closed.
struct AufPlatte {
  test::TempVerzeichnis dir;
  std::string alt = Posten(5, 100, 1, 2, "eins").Neu() + Posten(6, 200, 3, 4, "zwei").Neu();
  test::SkriptOberflaeche ui;

  // Two records go to disk before any Buchungsdatei opens the file.
  AufPlatte() { dir.Schreiben("FIRMA.TRA", alt); }
  // Each call opens and loads anew from disk, so a second call is the next load that finds and
  // handles a leftover undo file.
  std::unique_ptr<Buchungsdatei> Oeffnen() {
    std::string fehler;
    auto buchungen =
        std::make_unique<Buchungsdatei>(TraOeffnen(dir.Pfad() / "FIRMA", Zugriffsart::LesenSchreiben, fehler));
    EXPECT_TRUE(buchungen->Laden(ui, Texte()));
    return buchungen;
  }
  // Within one bracket: an append of record 3, then overwrites of records 2 and 1; the bracket is
  // left open.
  void Aendern(Buchungsdatei& buchungen) {
    buchungen.KlammerOeffnen();
    ASSERT_TRUE(buchungen.SatzSchreiben(3, BuchungsSatzLesen(Posten(7, 300, 1, 3, "drei").Neu()), ui, Texte()));
    ASSERT_TRUE(buchungen.SatzSchreiben(2, BuchungsSatz{}, ui, Texte()));
    ASSERT_TRUE(buchungen.SatzSchreiben(1, BuchungsSatzLesen(Posten(5, 111, 1, 2, "eins").Neu()), ui, Texte()));
  }
  bool UndoDa() { return std::filesystem::exists(dir.Pfad() / ".FIRMA.TRA.undo"); }
};

// Leaving the inner scope destroys the Buchungsdatei with its bracket open, which does not close
// it: the undo file and the changed bytes stay. The next load cuts the appended record, restores
// records 1 and 2, shows its message and deletes the undo file.
TEST(Buchungsdatei, AChangeKilledHalfWayIsUndoneAtTheNextLoading) {
  AufPlatte platte;
  {
    auto buchungen = platte.Oeffnen();
    platte.Aendern(*buchungen);
    EXPECT_TRUE(platte.UndoDa());
    EXPECT_NE(platte.dir.Lesen("FIRMA.TRA"), platte.alt);
  }
  platte.ui.ErwarteMeldung("Eine unterbrochene Änderung der Buchungen wurde zurückgenommen");
  auto buchungen = platte.Oeffnen();
  EXPECT_EQ(platte.ui.Probleme(), "");
  EXPECT_EQ(platte.dir.Lesen("FIRMA.TRA"), platte.alt);
  EXPECT_EQ(buchungen->AnzahlBuchungen(), 2);
  EXPECT_FALSE(platte.UndoDa());
}

// Closing removes the undo file at once and keeps all three records; a fresh load then finds
// nothing to change.
TEST(Buchungsdatei, AClosedBracketKeepsTheChangeAndLeavesNoUndoFile) {
  AufPlatte platte;
  std::string neu;
  {
    auto buchungen = platte.Oeffnen();
    platte.Aendern(*buchungen);
    EXPECT_TRUE(buchungen->KlammerSchliessen(platte.ui, Texte()));
    EXPECT_FALSE(platte.UndoDa());
    neu = platte.dir.Lesen("FIRMA.TRA");
  }
  EXPECT_EQ(neu.size(), 3 * BuchungsSatzLaenge);
  EXPECT_EQ(platte.Oeffnen()->AnzahlBuchungen(), 3);
  EXPECT_EQ(platte.dir.Lesen("FIRMA.TRA"), neu);
  EXPECT_EQ(platte.ui.Probleme(), "");
}

// Record 3 is appended before the fault is switched on, so KlammerSchliessen must also cut it off
// again. A failure inside the bracket makes the close return false and restore the file and memory
// as they were when the bracket opened.
TEST(Buchungsdatei, AFailedWriteInsideABracketRollsTheWholeChangeBack) {
  // The overwrite of record 2 fails, or that of record 1, or every write
  // goes through and the sync at the end fails.
  for (int fehlerBei : {1, 2, 100}) {
    Datei datei(Posten(5, 100, 1, 2, "eins").Neu() + Posten(6, 200, 3, 4, "zwei").Neu());
    test::SkriptOberflaeche ui;
    ASSERT_TRUE(datei.buchungen->Laden(ui, Texte()));
    const std::string vorher = datei.roh->Inhalt();
    datei.buchungen->KlammerOeffnen();
    ASSERT_TRUE(datei.buchungen->SatzSchreiben(3, BuchungsSatzLesen(Posten(7, 300, 1, 3, "drei").Neu()), ui, Texte()));
    datei.roh->schreibFehlerAb = fehlerBei;
    ui.ErwarteMeldung(fehlerBei == 100 ? "Input/output error" : "No space left on device");
    const bool geschrieben = datei.buchungen->SatzSchreiben(2, BuchungsSatz{}, ui, Texte()) &&
                             datei.buchungen->SatzSchreiben(1, BuchungsSatz{}, ui, Texte());
    EXPECT_EQ(geschrieben, fehlerBei == 100);
    if (fehlerBei != 100) datei.roh->schreibFehlerAb = -1;  // the rollback itself can write and sync
    EXPECT_FALSE(datei.buchungen->KlammerSchliessen(ui, Texte()));
    EXPECT_EQ(ui.Probleme(), "") << fehlerBei;
    EXPECT_EQ(datei.roh->Inhalt(), vorher) << fehlerBei;
    EXPECT_EQ(datei.buchungen->AnzahlBuchungen(), 2);
    EXPECT_EQ(datei.buchungen->Satz(2).datum, 6);
  }
}

// ZahlenSchreiben changes only the numeric part of each record. The file must end up either with
// all three changes or unchanged, and memory follows only when every write succeeded.
TEST(Buchungsdatei, NumbersOfManyRecordsGoInFewWritesWholeOrNotAtAll) {
  // Records 1 and 3 lie close together, record 200 far from them: two
  // writes. The second one fails, or none does.
  for (const bool scheitert : {false, true}) {
    std::string inhalt;
    for (int nr = 1; nr <= 200; ++nr) inhalt += Posten(5, nr, 1, 2, "T" + std::to_string(nr)).Neu();
    Datei datei(inhalt);
    test::SkriptOberflaeche ui;
    ASSERT_TRUE(datei.buchungen->Laden(ui, Texte()));
    std::vector<std::pair<int, BuchungsZahlen>> aenderungen;
    for (const int nr : {1, 3, 200}) {
      BuchungsZahlen zahlen = datei.buchungen->Satz(nr);
      std::swap(zahlen.konto1, zahlen.konto2);
      zahlen.betrag = -zahlen.betrag;
      aenderungen.emplace_back(nr, zahlen);
    }
    if (scheitert) {
      datei.roh->schreibFehlerAb = 1;
      // Only the next write fails, so the rollback of the first write can go through.
      datei.roh->nurEinmal = true;  // the rollback can write
      ui.ErwarteMeldung("No space left on device");
    }
    EXPECT_EQ(datei.buchungen->ZahlenSchreiben(aenderungen, ui, Texte()), !scheitert);
    EXPECT_EQ(ui.Probleme(), "");
    std::string erwartet = inhalt;
    if (!scheitert) {
      // Records 1 and 3 go in one write that also covers record 2 unchanged, and record 200 goes
      // in a second write.
      EXPECT_EQ(datei.roh->schreibVersuche, 2);
      for (const int nr : {1, 3, 200}) {
        erwartet.replace(static_cast<std::size_t>(nr - 1) * BuchungsSatzLaenge, BuchungsSatzLaenge,
                         Posten(5, -nr, 2, 1, "T" + std::to_string(nr)).Neu());
      }
    }
    EXPECT_EQ(datei.roh->Inhalt(), erwartet) << scheitert;
    for (const int nr : {1, 2, 3, 200}) {
      // Record 2 lies inside the first write but was not in the list, so it keeps konto1 1; texts
      // are never touched.
      const bool getauscht = !scheitert && nr != 2;
      EXPECT_EQ(datei.buchungen->Satz(nr).konto1, getauscht ? 2 : 1) << nr;
      EXPECT_EQ(SatzWerte(datei.buchungen->Satz(nr), "").text, "T" + std::to_string(nr));
    }
  }
}

// An undo file too short to hold its whole head is taken as a change that never started: it is
// deleted without a message.
TEST(Buchungsdatei, AnUndoFileThatIsCutOrForeign) {
  {  // killed while its head was written: the posting file was never touched
    AufPlatte platte;
    platte.dir.Schreiben(".FIRMA.TRA.undo", "KVUND");
    EXPECT_EQ(platte.Oeffnen()->AnzahlBuchungen(), 2);
    EXPECT_FALSE(platte.UndoDa());
    EXPECT_EQ(platte.ui.Probleme(), "");
  }
  {  // not ours, or pointing outside the file: reported, left alone, nothing applied
    AufPlatte platte;
    // An undo file that cannot be applied is reported and left on disk, and the posting file is
    // loaded as it stands.
    platte.dir.Schreiben(".FIRMA.TRA.undo", "KVUNDO01" + std::string("\0\x10\0\0\0\0\0\0", 8));
    platte.ui.ErwarteMeldung("lässt sich nicht zurücknehmen");
    EXPECT_EQ(platte.Oeffnen()->AnzahlBuchungen(), 2);
    EXPECT_TRUE(platte.UndoDa());
    EXPECT_EQ(platte.dir.Lesen("FIRMA.TRA"), platte.alt);
    EXPECT_EQ(platte.ui.Probleme(), "");
  }
}

// The check is a case-insensitive match on the whole name. Wildcards are not expanded, a directory
// does not count, and an empty name is never found.
TEST(DateiVorhanden, ExactNameWithoutWildcards) {
  test::TempVerzeichnis dir;
  dir.Schreiben("FIRMA.TRA", "");
  std::filesystem::create_directory(dir.Pfad() / "ORDNER.TRA");
  const struct {
    const char* name;
    bool vorhanden;
  } faelle[] = {{"FIRMA.TRA", true}, {"firma.tra", true}, {"F*.TRA", false},     {"FIRM?.TRA", false},
                {"FIRMA", false},    {"FIRMA.TR", false}, {"ORDNER.TRA", false}, {"", false}};
  for (const auto& fall : faelle) EXPECT_EQ(DateiVorhanden(dir.Pfad() / fall.name), fall.vorhanden) << fall.name;
}

}  // namespace
}  // namespace kalvio
