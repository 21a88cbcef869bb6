/*
 * Tests the checks of an accounting system's memo and planning files. Both checks read raw bytes
 * and report findings by record number without changing anything. The readers keep what they can
 * read from a damaged record, and the memo file is refused when it is larger than its capacity.
 * NebendateienPruefen gathers findings per file, and NebendateienMelden turns them into at most
 * one message per damaged file.
 */
#include "files/NebendateienPruefen.h"

#include <gtest/gtest.h>

#include "files/MemoDatei.h"
#include "files/Planungsdatei.h"
#include "support/FehlerDatei.h"
#include "support/RohSatz.h"
#include "support/SkriptOberflaeche.h"
#include "support/TempVerzeichnis.h"

namespace kalvio {
namespace {

// A memo record is a 16-bit reference followed by 500 bytes of text. As the cases below show, a
// positive reference is a posting number, a negative one a chart line, and 0 a free record.
std::string Memo(std::int16_t bezug, const std::string& text) {
  return test::RohSatz().I16(bezug).Text(text, 500).Bytes();
}

// A planning record holds 36 amounts: the first, 34 of 10000, and the last.
std::string Planung(std::int64_t erster, std::int64_t letzter) {
  test::RohSatz satz;
  satz.I64(erster);
  for (int i = 1; i < 35; ++i) satz.I64(10000);
  return satz.I64(letzter).Bytes();
}

TEST(NebendateienPruefen, MemoRecordsThatNoReaderCanReachOrShowAsStored) {
  // Three postings, five chart lines.
  const std::string inhalt = Memo(1, "gut") + Memo(0, "frei") + Memo(4, "keine Buchung") + Memo(-5, "Konto") +
                             Memo(-6, "keine Zeile") + Memo(1, "zweites") + Memo(-32768, "kleinster Bezug") +
                             Memo(2, std::string("Tab\tund\r\nZeile, dann \x01")) +
                             Memo(3, "abgeschnitten").substr(0, 9);
  using M = Mangel;
  const std::vector<Fundstelle> erwartet = {{3, M::OhneBuchung}, {5, M::OhneKonto},     {6, M::Doppelt},
                                            {7, M::OhneKonto},   {8, M::Steuerzeichen}, {9, M::Unvollstaendig}};
  EXPECT_EQ(MemoDateiPruefen(inhalt, 3, 5), erwartet);
  EXPECT_TRUE(MemoDateiPruefen(Memo(1, "a\tb\r\nc") + Memo(-5, "d"), 1, 5).empty());
  EXPECT_TRUE(MemoDateiPruefen("", 0, 0).empty());
}

TEST(NebendateienPruefen, PlanningRecordsWithAmountsNoEntryCanMakeOrCutShort) {
  // Only the two extreme values are findings, while -9223372036854770000 is accepted. The single
  // byte "x" makes a fifth record that is incomplete.
  const std::string inhalt =
      Planung(10000, 20000) + Planung(INT64_MIN, 0) + Planung(0, INT64_MAX) + Planung(-9223372036854770000, 0) + "x";
  const std::vector<Fundstelle> erwartet = {{2, Mangel::Betrag}, {3, Mangel::Betrag}, {5, Mangel::Unvollstaendig}};
  EXPECT_EQ(PlanungsdateiPruefen(inhalt), erwartet);
}

// What the readers make of damaged records: the rest of the record is kept.
TEST(NebendateienPruefen, ReadersKeepWhatIsReadable) {
  test::TempVerzeichnis dir;
  // The NUL reads as a blank and the trailing DEL is dropped.
  dir.Schreiben("FIRMA.MEM", Memo(7, std::string("Beleg\0folgt\x7f", 12)));
  MemoFund fund;
  std::string fehler;
  ASSERT_TRUE(MemoLesen(dir.Pfad() / "FIRMA", 7, fund, fehler)) << fehler;
  EXPECT_EQ(fund.text, "Beleg folgt");

  test::FehlerDatei* roh = nullptr;
  Planungsdatei planung(test::FehlerSatzdatei(Planung(INT64_MIN, 30000), PlanungsSatzLaenge, roh));
  test::SkriptOberflaeche ui;
  // The first amount, INT64_MIN, reads as a null amount, and no message is shown. The 36th amount
  // lands in schaetzung[11].
  const PlanungsSatz satz = planung.PlanungLesen(1, "FIRMA", 6000, ui, Texte());
  EXPECT_EQ(ui.Probleme(), "");
  EXPECT_TRUE(satz.vorjahr[0].IstNull());
  EXPECT_EQ(satz.vorjahr[1].Roh(), 10000);
  EXPECT_EQ(satz.schaetzung[11].Roh(), 30000);
}

TEST(NebendateienPruefen, AMemoFileBeyondItsCapacityIsNeitherReadNorSearched) {
  test::TempVerzeichnis dir;
  const auto pfad = dir.Schreiben("FIRMA.MEM", "");
  // One byte over the limit is enough: reading and saving both refuse before touching the file,
  // and the error begins with path and size.
  std::filesystem::resize_file(pfad, MemoHoechstLaenge + 1);
  const std::string grund = pfad.string() + ": " + std::to_string(MemoHoechstLaenge + 1) + " bytes, more than the ";
  MemoFund fund;
  std::string fehler;
  EXPECT_FALSE(MemoLesen(dir.Pfad() / "FIRMA", 7, fund, fehler));
  EXPECT_EQ(fehler.substr(0, grund.size()), grund);
  std::uint32_t nr = 0;
  fehler.clear();
  EXPECT_FALSE(MemoSpeichern(dir.Pfad() / "FIRMA", 0, 7, "neu", nr, fehler));
  EXPECT_EQ(fehler.substr(0, grund.size()), grund);
  EXPECT_EQ(std::filesystem::file_size(pfad), MemoHoechstLaenge + 1);
}

TEST(NebendateienPruefen, TheOpeningTellsOfEachDamagedFileOnce) {
  test::TempVerzeichnis dir;
  const auto basis = dir.Pfad() / "FIRMA";
  std::string memos;
  // These twelve memos refer to postings 100 to 111, so every record is a finding.
  for (int i = 0; i < 12; ++i) memos += Memo(static_cast<std::int16_t>(100 + i), "x");
  dir.Schreiben("FIRMA.MEM", memos);
  std::filesystem::create_directory(dir.Pfad() / "FIRMA.PLA");
  const NebendateienBefund befund = NebendateienPruefen(basis, 5, 9, 1);
  EXPECT_EQ(befund.memo.funde.size(), 12u);
  EXPECT_EQ(befund.planung.fehler, (dir.Pfad() / "FIRMA.PLA").string() + ": Is a directory");

  test::SkriptOberflaeche ui;
  ui.ErwarteMeldung(
        "Diese Datei ist beschädigt. Was sich lesen lässt, wird verwendet, der Rest übergangen; die Datei "
        "bleibt unverändert. " +
        (dir.Pfad() / "FIRMA.MEM").string() +
        ": Satz 1: Memo einer Buchung, die es nicht gibt; Satz 2: Memo einer Buchung")
      .ErwarteMeldung("Fehler beim Lesen der Datei " + (dir.Pfad() / "FIRMA.PLA").string() + ": Is a directory");
  NebendateienMelden(befund, ui, Texte());
  EXPECT_EQ(ui.Probleme(), "");
  ASSERT_EQ(ui.meldungen.size(), 2u);
  // The message spells out the findings only up to record 10, then closes with "… (12)", the total
  // count.
  EXPECT_NE(ui.meldungen[0].text.find("; Satz 10: Memo einer Buchung, die es nicht gibt; … (12)"), std::string::npos)
      << ui.meldungen[0].text;

  // Sound or missing files: nothing to tell.
  std::filesystem::remove(dir.Pfad() / "FIRMA.PLA");
  // With the directory gone and a sound memo file, the opening shows no message at all.
  dir.Schreiben("FIRMA.MEM", Memo(1, "gut"));
  NebendateienMelden(NebendateienPruefen(basis, 5, 9, 1), ui, Texte());
  EXPECT_EQ(ui.meldungen.size(), 2u);
}

}  // namespace
}  // namespace kalvio
