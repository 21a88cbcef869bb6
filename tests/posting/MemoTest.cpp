/*
 * Tests the memo file and the memo window. Each record is a two-byte little-endian reference
 * followed by 500 blank-padded text bytes: a positive reference is a posting number, a negative
 * one the planning memo of the account at that index, and zero marks a free record. MemoLesen,
 * MemoSpeichern and MemoFreigeben work on 1-based record positions, where 0 means no record.
 * MemoModell drives the window from the posting form, an account view or the planning form. A
 * posting-form window only fills a MemoEntwurf that MemoSchreiben writes later, while a view
 * writes at once and hands its new mark back through a callback.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "files/MemoDatei.h"
#include "posting/MemoEntwurf.h"
#include "posting/MemoModell.h"
#include "support/SkriptOberflaeche.h"
#include "support/TempVerzeichnis.h"

namespace kalvio {
namespace {

// A memo record built from the layout: reference, then 500 blank-padded bytes.
std::string RohMemo(std::int16_t bezug, std::string_view text) {
  // The reference goes low byte first, so RohMemo(-3, "") starts with 0xFD 0xFF, and every record
  // is 502 bytes long.
  std::string satz(2, '\0');
  satz[0] = static_cast<char>(bezug & 0xFF);
  satz[1] = static_cast<char>((bezug >> 8) & 0xFF);
  std::string feld(text);
  // resize pads short text with blanks and would cut longer text, so the record always holds
  // exactly 500 text bytes.
  feld.resize(500, ' ');
  return satz + feld;
}

// Each test starts with no memo file in a fresh temporary directory named by dir.
class MemoTest : public ::testing::Test {
 protected:
  // Index 3 holds account 4000 and the count is set to 3. The planning test relies on this for its
  // caption and for its negative reference -3.
  MemoTest() {
    b.buchhaltungsPfad = dir.Pfad() / "FIRMA";
    b.konten[3].kontoNr = 4000;
    b.konten.anzahlKonten = 3;
  }
  // Fails the test if the scripted interface saw any message it did not expect, or missed one it
  // did expect.
  void TearDown() override { EXPECT_EQ(ui.Probleme(), ""); }

  std::string Datei() const { return dir.Lesen("FIRMA.MEM"); }
  void DateiSetzen(const std::string& inhalt) const { dir.Schreiben("FIRMA.MEM", inhalt); }

  // Laden must run before the model is used, because it reads the text, the mark and the button
  // states.
  MemoModell Fenster(MemoAufruf aufruf) {
    MemoModell modell(programm, b, std::move(aufruf));
    modell.Laden();
    return modell;
  }
  // A call as an account view would make it. Each mark handed back is logged as "old>new", so ">O"
  // means an empty mark became "O".
  MemoAufruf Ansicht(int nr, std::string kennzeichen) {
    MemoAufruf aufruf;
    aufruf.aufrufer = MemoVonKontoblatt;
    aufruf.buchungsNr = nr;
    aufruf.kennzeichen = std::move(kennzeichen);
    // Only a view gets this callback. The posting-form calls in these tests leave it unset, and
    // their marks live in the draft instead.
    aufruf.kennzeichenSchreiben = [this](const std::string& neu, const std::string& alt) {
      geschriebeneMarken.push_back(alt + ">" + neu);
    };
    return aufruf;
  }

  test::TempVerzeichnis dir;
  test::SkriptOberflaeche ui;
  FesteUhr uhr{Zeitpunkt{2024, 6, 1, 9, 0, 0}};
  Programm programm{ui, uhr, Maschinenfakten{dir.Pfad(), dir.Pfad(), {".", "dd.MM.yy", ",", "."}, 1.0f}};
  Buchhaltung b;
  std::vector<std::string> geschriebeneMarken;
};

TEST_F(MemoTest, StoresIntoOwnRecordThenFirstFreeThenAtTheEnd) {
  // Record 2 is free, record 3 holds an older memo of posting 7 and record
  // 4 a second, stale one of the same posting.
  DateiSetzen(RohMemo(5, "fuenf") + RohMemo(0, "") + RohMemo(7, "alt") + RohMemo(7, "veraltet"));
  // An empty record is blanks after a zero reference, matching what MemoFreigeben writes.
  std::string fehler;
  std::uint32_t nr = 0;

  MemoFund fund;
  ASSERT_TRUE(MemoLesen(b.buchhaltungsPfad, 7, fund, fehler));
  // MemoLesen returns the first record with the reference, so the stale record 4 is never read.
  EXPECT_EQ(fund.position, 3u);
  EXPECT_EQ(fund.text, "alt");

  // Saving with the position found overwrites that record in place.
  ASSERT_TRUE(MemoSpeichern(b.buchhaltungsPfad, fund.position, 7, "neu", nr, fehler));
  EXPECT_EQ(nr, 3u);
  // With position 0 the first free record is taken, here record 2.
  ASSERT_TRUE(MemoSpeichern(b.buchhaltungsPfad, 0, -3, "Planung", nr, fehler));
  EXPECT_EQ(nr, 2u);
  // No free record is left, so the memo is appended as record 5. An empty text still takes a
  // record.
  ASSERT_TRUE(MemoSpeichern(b.buchhaltungsPfad, 0, 9, "", nr, fehler));
  EXPECT_EQ(nr, 5u);
  // Record 4 keeps its stale copy: saving never frees other records of the same reference.
  EXPECT_EQ(Datei(),
            RohMemo(5, "fuenf") + RohMemo(-3, "Planung") + RohMemo(7, "neu") + RohMemo(7, "veraltet") + RohMemo(9, ""));

  ASSERT_TRUE(MemoFreigeben(b.buchhaltungsPfad, 2, fehler));
  // Record 2 occupies bytes 502 to 1003 and now reads as free.
  EXPECT_EQ(Datei().substr(502, 502), RohMemo(0, ""));
  ASSERT_TRUE(MemoLesen(b.buchhaltungsPfad, -3, fund, fehler));
  // After freeing, the reference is gone, and position 0 reports that no memo exists.
  EXPECT_EQ(fund.position, 0u);
}

TEST_F(MemoTest, MissingFileHoldsNoMemoAndFirstMemoCreatesIt) {
  std::string fehler;
  // MemoLesen must reset a stale result to position 0 and an empty text when the file is absent.
  MemoFund fund{4, "x"};
  ASSERT_TRUE(MemoLesen(b.buchhaltungsPfad, 1, fund, fehler));
  EXPECT_EQ(fund.position, 0u);
  EXPECT_EQ(fund.text, "");
  // Reading alone never creates the file.
  EXPECT_FALSE(std::filesystem::exists(dir.Pfad() / "FIRMA.MEM"));
  std::uint32_t nr = 0;
  ASSERT_TRUE(MemoSpeichern(b.buchhaltungsPfad, 0, 1, "eins", nr, fehler));
  EXPECT_EQ(Datei(), RohMemo(1, "eins"));
}

TEST_F(MemoTest, TextFormOnDisk) {
  struct Fall {
    std::string programm;  // as the window holds it
    std::string gespeichert;
    std::string gelesen;
  };
  // Line breaks are stored as CR LF, a lone CR or LF becoming CR LF, and read back as LF. Trailing
  // blanks are dropped on saving and leading ones on reading. A character the stored form cannot
  // hold becomes a question mark.
  const Fall faelle[] = {
      {"Zeile 1\nZeile 2", "Zeile 1\r\nZeile 2", "Zeile 1\nZeile 2"},
      {"a\r\nb\rc", "a\r\nb\r\nc", "a\nb\nc"},
      {"  Miete März  ", "  Miete M\xE4rz", "Miete März"},
      {"Preis 5 € ✓", "Preis 5 \x80 ?", "Preis 5 € ?"},
  };
  // Every case saves with reference 2 into record 1, so the file never holds more than that one
  // record.
  for (const Fall& fall : faelle) {
    SCOPED_TRACE(fall.programm);
    std::string fehler;
    std::uint32_t nr = 0;
    ASSERT_TRUE(MemoSpeichern(b.buchhaltungsPfad, 1, 2, fall.programm, nr, fehler));
    EXPECT_EQ(Datei(), RohMemo(2, fall.gespeichert));
    MemoFund fund;
    ASSERT_TRUE(MemoLesen(b.buchhaltungsPfad, 2, fund, fehler));
    EXPECT_EQ(fund.text, fall.gelesen);
  }
}

// The limit counts stored bytes: a line break stores as CR LF and takes two.
TEST_F(MemoTest, FiveHundredStoredBytesWithLineBreaksCountingTwo) {
  const std::string voll(500, 'x');
  // One byte over the limit is cut off.
  EXPECT_EQ(MemoKuerzen(voll + "y"), voll);
  // 498 characters and a line break fill the field; one more character does not fit.
  const std::string zeilen = std::string(498, 'a') + "\n";
  // 498 characters plus a two-byte break make exactly 500.
  EXPECT_EQ(MemoSpeicherLaenge(zeilen), 500u);
  EXPECT_EQ(MemoKuerzen(zeilen + "b"), zeilen);
  // A line break is never split into a lone CR.
  EXPECT_EQ(MemoKuerzen(std::string(499, 'a') + "\nb"), std::string(499, 'a'));
  std::string umlaute;
  for (int i = 0; i < 501; ++i) umlaute += "ü";
  // Each umlaut stores as one byte, so 501 of them are cut to 500.
  EXPECT_EQ(MemoSpeicherLaenge(MemoKuerzen(umlaute)), 500u);

  std::string fehler;
  std::uint32_t nr = 0;
  ASSERT_TRUE(MemoSpeichern(b.buchhaltungsPfad, 0, 3, voll, nr, fehler));
  MemoFund fund;
  ASSERT_TRUE(MemoLesen(b.buchhaltungsPfad, 3, fund, fehler));
  // A full field reads back unchanged, since it holds no blanks to trim.
  EXPECT_EQ(fund.text, voll);
}

// A draft starts with nothing pending, so MemoSchreiben succeeds without touching the file.
TEST_F(MemoTest, DraftIsWrittenOnlyWithItsPosting) {
  DateiSetzen(RohMemo(4, "vier") + RohMemo(0, ""));
  MemoEntwurf entwurf;
  std::string fehler;
  // Nothing pending: the file stays as it is.
  ASSERT_TRUE(MemoSchreiben(b, 4, entwurf, fehler));
  EXPECT_EQ(Datei(), RohMemo(4, "vier") + RohMemo(0, ""));

  // A memo typed in the posting window goes nowhere before its posting.
  MemoAufruf aufruf;
  aufruf.aufrufer = MemoVonBuchungsformular;
  aufruf.buchungsNr = 12;
  aufruf.entwurf = &entwurf;
  // The window loads from the draft and not from the file, because a draft pointer is set.
  MemoModell fenster = Fenster(aufruf);
  fenster.TextAendern("Rechnung folgt");
  fenster.Ok();
  EXPECT_TRUE(fenster.Geschlossen());
  // Ok sets the mark in the draft to "M" and writes no file.
  EXPECT_EQ(entwurf.kennzeichen, "M");
  EXPECT_EQ(Datei(), RohMemo(4, "vier") + RohMemo(0, ""));

  // Opened again before posting: the draft, not the file.
  MemoModell nochmal = Fenster(aufruf);
  EXPECT_EQ(nochmal.Text(), "Rechnung folgt");
  EXPECT_TRUE(nochmal.LoeschenAktiv());
  nochmal.Abbrechen();

  // The draft goes into the first free record, so posting 12 lands in record 2.
  ASSERT_TRUE(MemoSchreiben(b, 12, entwurf, fehler));
  EXPECT_EQ(Datei(), RohMemo(4, "vier") + RohMemo(12, "Rechnung folgt"));

  // Only a posting's number takes a memo.
  EXPECT_FALSE(MemoSchreiben(b, 0, entwurf, fehler));
  EXPECT_FALSE(MemoSchreiben(b, 32701, entwurf, fehler));
  EXPECT_EQ(Datei(), RohMemo(4, "vier") + RohMemo(12, "Rechnung folgt"));

  // A posting abandoned drops its draft.
  entwurf.Leeren();
  EXPECT_FALSE(entwurf.Anstehend());
  EXPECT_EQ(entwurf.kennzeichen, "");

  // Deleting posting 4's memo while changing it frees the record once the change is written.
  MemoEntwurf aenderung{MemoEntwurf::Aktion::Keine, "M", ""};
  aufruf.buchungsNr = 4;
  aufruf.entwurf = &aenderung;
  MemoModell loeschen = Fenster(aufruf);
  EXPECT_EQ(loeschen.Text(), "vier");
  loeschen.Loeschen();
  EXPECT_EQ(aenderung.kennzeichen, "");
  // Löschen only records the deletion in the draft and clears its mark. The file stays as it was
  // until MemoSchreiben runs.
  EXPECT_EQ(Datei().substr(0, 502), RohMemo(4, "vier"));
  ASSERT_TRUE(MemoSchreiben(b, 4, aenderung, fehler));
  EXPECT_EQ(Datei(), RohMemo(0, "") + RohMemo(12, "Rechnung folgt"));
}

TEST_F(MemoTest, OpenItemClickStaysWithItsOwnCallerAfterCancel) {
  MemoEntwurf buchen;
  MemoAufruf aufruf;
  aufruf.aufrufer = MemoVonBuchungsformular;
  aufruf.buchungsNr = 3;
  aufruf.entwurf = &buchen;
  MemoModell fenster = Fenster(aufruf);
  // OK stays disabled while the text is empty and no open-item box is ticked.
  EXPECT_FALSE(fenster.OkAktiv());
  fenster.OpBoxKlick(true);
  EXPECT_TRUE(fenster.OkAktiv());
  fenster.Abbrechen();
  EXPECT_EQ(buchen.kennzeichen, "O");
  // Cancelling keeps the "O" the click set in the draft, but leaves nothing pending for
  // MemoSchreiben.
  EXPECT_FALSE(buchen.Anstehend());

  // A view's memo cancelled after a click leaves the posting window's draft alone.
  MemoModell ansicht = Fenster(Ansicht(8, "O"));
  ansicht.OpBoxKlick(false);
  ansicht.Abbrechen();
  EXPECT_EQ(buchen.kennzeichen, "O");
  // A cancelled view hands no mark back and does not touch another caller's draft.
  EXPECT_TRUE(geschriebeneMarken.empty());
}

TEST_F(MemoTest, OpeningByMark) {
  DateiSetzen(RohMemo(6, "  sechs  "));
  struct Fall {
    std::string kennzeichen;
    std::string caption;
    std::string text;
    bool opBox, loeschen, ok;
  };
  // With an empty mark the file is not read, even though record 1 holds posting 6's memo. "M" and
  // "O" load the trimmed text from record 1.
  const Fall faelle[] = {
      {"", "Memo zu Buchung Nr. 6", "", false, false, false},
      {"M", "Memo zu Buchung Nr. 6", "sechs", false, true, true},
      {"O", "Buchung Nr. 6 ist ein Offener Posten", "sechs", true, true, true},
  };
  for (const Fall& fall : faelle) {
    SCOPED_TRACE(fall.kennzeichen);
    MemoModell fenster = Fenster(Ansicht(6, fall.kennzeichen));
    EXPECT_EQ(fenster.caption, fall.caption);
    EXPECT_EQ(fenster.Text(), fall.text);
    EXPECT_TRUE(fenster.OpBoxSichtbar());
    EXPECT_EQ(fenster.OpBox(), fall.opBox);
    EXPECT_EQ(fenster.LoeschenAktiv(), fall.loeschen);
    EXPECT_EQ(fenster.OkAktiv(), fall.ok);
    EXPECT_EQ(fenster.DruckenAktiv(), fall.ok);
    EXPECT_EQ(fenster.MemoPosition(), fall.kennzeichen.empty() ? 0u : 1u);
  }
}

TEST_F(MemoTest, ViewWritesAtOnceAndHandsTheMarkBack) {
  // An open item ticked with an empty text is a blank record marked "O".
  MemoModell fenster = Fenster(Ansicht(2, ""));
  fenster.OpBoxKlick(true);
  fenster.Ok();
  // A ticked open item with no text is still written, as a blank record for posting 2.
  EXPECT_EQ(Datei(), RohMemo(2, ""));
  // Löschen of an open item without a record only clears the mark.
  MemoModell ohne = Fenster(Ansicht(5, "O"));
  EXPECT_EQ(ohne.MemoPosition(), 0u);
  // Posting 5 has no record, so deleting only hands back the cleared mark and writes nothing.
  ohne.Loeschen();
  EXPECT_EQ(Datei(), RohMemo(2, ""));
  // A memo typed and deleted again: the record is freed and reused next.
  MemoModell neu = Fenster(Ansicht(9, ""));
  neu.TextAendern("Mahnung");
  neu.Ok();
  MemoModell weg = Fenster(Ansicht(9, "M"));
  EXPECT_EQ(weg.Text(), "Mahnung");
  weg.Loeschen();
  // Posting 9's memo took record 2 and was freed again by Löschen.
  EXPECT_EQ(Datei(), RohMemo(2, "") + RohMemo(0, ""));
  EXPECT_EQ(geschriebeneMarken, (std::vector<std::string>{">O", "O>", ">M", "M>"}));
}

TEST_F(MemoTest, PlanningMemoOfAnAccount) {
  std::vector<bool> marken;
  MemoAufruf aufruf;
  aufruf.aufrufer = MemoVonPlanKtoForm;
  aufruf.kontoIndex = 3;
  aufruf.planMemoGeaendert = [&](bool vorhanden) { marken.push_back(vorhanden); };
  MemoModell fenster = Fenster(aufruf);
  // The caption uses the account number from index 3.
  EXPECT_EQ(fenster.caption, "Memo zur Planung für Konto Nr. 4000");
  // Planning memos have no open-item box, and Löschen stays disabled while no memo exists.
  EXPECT_FALSE(fenster.OpBoxSichtbar());
  EXPECT_FALSE(fenster.LoeschenAktiv());
  fenster.TextAendern("Budget\nwie Vorjahr");
  fenster.Ok();
  // A planning memo is stored under the negative account index.
  EXPECT_EQ(Datei(), RohMemo(-3, "Budget\r\nwie Vorjahr"));
  // Saving sets the account's flag and marks the structure as changed, and the callback reports
  // true.
  EXPECT_EQ(b.konten[3].hatPlanMemo, 1);
  EXPECT_TRUE(b.strukturGeaendert);

  b.strukturGeaendert = false;
  MemoModell weg = Fenster(aufruf);
  EXPECT_EQ(weg.Text(), "Budget\nwie Vorjahr");
  EXPECT_TRUE(weg.LoeschenAktiv());
  weg.Loeschen();
  EXPECT_EQ(Datei(), RohMemo(0, ""));
  EXPECT_EQ(b.konten[3].hatPlanMemo, 0);
  EXPECT_TRUE(b.strukturGeaendert);
  // The callback reports the memo's presence once per change: true on saving, false on deleting.
  EXPECT_EQ(marken, (std::vector<bool>{true, false}));
}

TEST_F(MemoTest, PrintingHandsTheTrimmedMemoOnAndTheWindowStaysOpen) {
  MemoAufruf aufruf = Ansicht(6, "");
  std::vector<std::string> gedruckt;
  aufruf.drucken = [&](bool buchungsMemo, int nummer, const std::string& text) {
    gedruckt.push_back((buchungsMemo ? "BUCHMEMO " : "PLANMEMO ") + std::to_string(nummer) + ":" + text);
  };
  MemoModell fenster = Fenster(aufruf);
  // Printing is disabled while the text is empty, so this call sends nothing.
  fenster.Drucken();  // disabled while empty
  fenster.TextAendern("  Zahlung offen ");
  fenster.Drucken();
  EXPECT_FALSE(fenster.Geschlossen());
  // Leading and trailing blanks are trimmed before printing, and printing leaves the window open.
  EXPECT_EQ(gedruckt, std::vector<std::string>{"BUCHMEMO 6:Zahlung offen"});

  // Without printing the user is told so.
  ui.ErwarteMeldung("noch nicht");
  // Without a drucken callback, printing shows the "noch nicht" message instead.
  MemoModell ohneDruck = Fenster(Ansicht(6, ""));
  ohneDruck.TextAendern("x");
  ohneDruck.Drucken();
  EXPECT_FALSE(ohneDruck.Geschlossen());
}

TEST_F(MemoTest, UnwritableMemoFileIsReportedAndTheWindowStaysOpen) {
  // A directory with the memo file's name makes every write fail.
  std::filesystem::create_directory(dir.Pfad() / "FIRMA.MEM");
  ui.ErwarteMeldung("Fehler beim Schreiben der Datei");
  MemoModell fenster = Fenster(Ansicht(1, ""));
  fenster.TextAendern("bleibt");
  fenster.Ok();
  // On a failed write the window stays open with the typed text, and no mark is handed back.
  EXPECT_FALSE(fenster.Geschlossen());
  EXPECT_EQ(fenster.Text(), "bleibt");
  EXPECT_TRUE(geschriebeneMarken.empty());
}

}  // namespace
}  // namespace kalvio
