/*
 * Checks that posting, memo and planning records turn from fixed-length byte strings into their
 * fields and back without changing a byte. RohSatz and RohBuchung lay out the expected bytes on
 * their own, apart from the readers and writers under test. Posting records are also read in a
 * shorter old layout. Their text goes from UTF-8 to Windows-1252, is cut to 30 bytes and, under a
 * password, is scrambled; memo texts are cut the same way to 500 bytes. Old planning records of
 * 32-bit whole numbers are read into amounts of the same value.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "files/BuchungsSatz.h"
#include "files/MemoSatz.h"
#include "files/PlanungsSatz.h"
#include "files/TextVerschleiern.h"
#include "support/RohSatz.h"

namespace kalvio {
namespace {

using test::RohBuchung;
using test::RohSatz;

// Sets every posting field away from its default, using edge values: a negative account, 32768
// (one past the 16-bit signed range), the smallest 64-bit foreign amount and a text with bytes
// above 127. A field read from the wrong offset or at the wrong width then shows up as a wrong
// value.
RohBuchung VollerSatz() {
  RohBuchung roh;
  roh.datum = 372;
  roh.betrag = -12345678901234;
  roh.konto1 = 1000;
  roh.konto2 = -7;
  roh.text = "Miete M\xE4rz \x80 zu Nr. 12";
  roh.kennzeichen = 'O';
  roh.textsperre = 'D';
  roh.istSteuer = -1;
  roh.skontoVerweis = 32768;
  roh.steuerVerweis = -2;
  roh.steuerSatz = 0.075;
  roh.belegnummer = 99999;
  roh.fremdbetrag = std::numeric_limits<std::int64_t>::min();
  return roh;
}

TEST(BuchungsSatz, ReadsEveryFieldAtItsOffsetAndWritesTheSameBytes) {
  const std::string bytes = VollerSatz().Neu();
  ASSERT_EQ(bytes.size(), BuchungsSatzLaenge);
  const BuchungsSatz satz = BuchungsSatzLesen(bytes);
  EXPECT_EQ(satz.datum, 372);
  EXPECT_EQ(satz.betrag.Roh(), -12345678901234);
  EXPECT_EQ(satz.konto1, 1000);
  EXPECT_EQ(satz.konto2, -7);
  // Only the first 22 bytes are the given text; the rest of the 30-byte field is blank padding.
  EXPECT_EQ(satz.text.substr(0, 22), "Miete M\xE4rz \x80 zu Nr. 12");
  EXPECT_EQ(satz.kennzeichen, 'O');
  EXPECT_EQ(satz.textsperre, 'D');
  EXPECT_EQ(satz.istSteuerbuchung, -1);
  // RohBuchung sets no discount flag, so those bytes stay zero in the raw record.
  EXPECT_EQ(satz.istSkontobuchung, 0);
  EXPECT_EQ(satz.steuerVerweis, -2);
  EXPECT_EQ(satz.skontoVerweis, 32768);
  EXPECT_EQ(satz.steuerSatz, 0.075);
  EXPECT_EQ(satz.belegnummer, 99999);
  EXPECT_EQ(satz.fremdbetrag, Geldbetrag::Min());
  EXPECT_EQ(BuchungsSatzSchreiben(satz), bytes);
}

TEST(BuchungsSatz, ArbitraryBytesComeBackUnchanged) {
  // Whatever a file holds (a NaN rate, zero bytes in texts, a used reserve)
  // is written back as it was read.
  std::string bytes;
  // Fills every byte from a repeating arithmetic pattern so that no field keeps its default;
  // products past 255 simply wrap when cast to char.
  for (std::size_t i = 0; i < BuchungsSatzLaenge; ++i) bytes += static_cast<char>(i * 37 + 11);
  const double nan = std::numeric_limits<double>::quiet_NaN();
  // The eight bytes at offset 58 receive a quiet NaN, which never compares equal to itself, so
  // only a byte-for-byte comparison of the written record can confirm it.
  bytes.replace(58, 8, RohSatz().F64(nan).Bytes());
  EXPECT_EQ(BuchungsSatzSchreiben(BuchungsSatzLesen(bytes)), bytes);
}

TEST(BuchungsSatz, OldLayoutIsTheFirst46Bytes) {
  const RohBuchung roh = VollerSatz();
  // The old form holds date, amount, accounts, text and both marks, which is why the expectation
  // below keeps those fields from the full record.
  const BuchungsSatz satz = AltenBuchungsSatzLesen(roh.Alt());
  EXPECT_EQ(AltenBuchungsSatzSchreiben(satz), roh.Alt());
  // The newer fields are those of an empty record.
  RohBuchung erwartet = roh;
  // Tax flag, both references, document number, rate and foreign amount are zeroed in the
  // expectation, since an old record carries none of them.
  erwartet.istSteuer = 0;
  erwartet.steuerVerweis = erwartet.skontoVerweis = erwartet.belegnummer = 0;
  erwartet.steuerSatz = 0;
  erwartet.fremdbetrag = 0;
  EXPECT_EQ(BuchungsSatzSchreiben(satz), erwartet.Neu());
}

TEST(BuchungsSatz, EmptyRecordIsZeroesAndBlanks) {
  RohBuchung leer;
  // A default BuchungsSatz must give the same bytes as a default RohBuchung.
  EXPECT_EQ(BuchungsSatzSchreiben(BuchungsSatz{}), leer.Neu());
}

TEST(BuchungsSatz, TextIsConvertedBeforeItIsCutAndScrambledAsBytes) {
  BuchungsWerte werte;
  werte.datum = 45;
  werte.konto1 = 3;
  werte.konto2 = 4;
  // 29 letters and then two characters of two UTF-8 bytes each: in
  // Windows-1252 the "ä" is the 30th byte and the "ö" is cut.
  werte.text = std::string(29, 'x') + "äö";
  werte.kennzeichen = "M";
  werte.textsperre = "D";
  werte.belegnummer = 42;
  // With an empty password the text is stored unscrambled, as the plain bytes checked next show.
  BuchungsSatz satz = SatzBilden(werte, "");
  EXPECT_EQ(satz.text, std::string(29, 'x') + "\xE4");
  EXPECT_EQ(satz.kennzeichen, 'M');
  // The reserve is set by no input value and is written as four blanks.
  EXPECT_EQ(satz.reserve, "    ");
  // Reading back converts the stored Windows-1252 bytes to UTF-8, so the cut text ends on its last
  // whole character.
  EXPECT_EQ(SatzWerte(satz, "").text, std::string(29, 'x') + "ä");

  // Characters that Windows-1252 cannot hold become "?"; short texts are blank-padded.
  werte.text = "Büro €5 → Kasse";
  // The expected text is split into two literals so that the hex escape ends before the 5 instead
  // of absorbing it.
  EXPECT_EQ(SatzBilden(werte, "").text, RohSatz()
                                            .Text("B\xFCro \x80"
                                                  "5 ? Kasse",
                                                  30)
                                            .Bytes());
}

TEST(BuchungsSatz, TextUnderAPasswordIsStoredScrambled) {
  BuchungsWerte werte;
  werte.text = "Miete März";
  const std::string passwort = PasswortForm("geheim");
  const BuchungsSatz satz = SatzBilden(werte, passwort);
  const std::string klar = "Miete M\xE4rz";
  // The scramble works on the converted bytes, and its result is padded to 30 bytes afterwards,
  // like a plain text.
  EXPECT_EQ(satz.text, RohSatz().Text(TextVerschleiern(Verschleierung::Verschleiern, klar, passwort), 30).Bytes());
  EXPECT_NE(satz.text.substr(0, klar.size()), klar);
  // KlartextBytes undoes the scramble but keeps Windows-1252 and drops the padding; SatzWerte also
  // converts back to UTF-8.
  EXPECT_EQ(KlartextBytes(satz, passwort), klar);
  EXPECT_EQ(SatzWerte(satz, passwort).text, "Miete März");
}

TEST(BuchungsSatz, ClearValuesOfMarksAndEmptyTexts) {
  RohBuchung roh;
  roh.text = std::string("\0abc", 4);  // a first byte of 0: no text
  roh.kennzeichen = '\0';
  roh.textsperre = 'D';
  // Read back, a zero mark gives an empty value, while the text lock keeps its letter.
  const BuchungsWerte werte = SatzWerte(BuchungsSatzLesen(roh.Neu()), "");
  EXPECT_EQ(werte.text, "");
  EXPECT_EQ(werte.kennzeichen, "");
  EXPECT_EQ(werte.textsperre, "D");
  // Written back, an empty mark is a blank.
  EXPECT_EQ(SatzBilden(werte, "").kennzeichen, ' ');
}

TEST(MemoSatz, RoundTripAndTextWidth) {
  // A memo record is a 16-bit reference followed by 500 text bytes.
  const std::string bytes = RohSatz().I16(-17).Text("Planung f\xFCr 2024", 500).Bytes();
  ASSERT_EQ(bytes.size(), MemoSatzLaenge);
  MemoSatz satz = MemoSatzLesen(bytes);
  EXPECT_EQ(satz.memoBezug, -17);
  // MemoText drops the blank padding and converts to UTF-8.
  EXPECT_EQ(MemoText(satz), "Planung für 2024");
  EXPECT_EQ(MemoSatzSchreiben(satz), bytes);

  // 499 letters and "ü€": in Windows-1252 the "ü" is byte 500, the "€" is cut.
  MemoTextSetzen(satz, std::string(499, 'a') + "ü€");
  EXPECT_EQ(satz.memoText, std::string(499, 'a') + "\xFC");
  // However long the text set, the written record keeps its fixed length.
  EXPECT_EQ(MemoSatzSchreiben(satz).size(), MemoSatzLaenge);
}

TEST(PlanungsSatz, RoundTripOfTheThreeSeries) {
  RohSatz roh;
  // Thirty-six 64-bit values alternating in sign and reaching past 32 bits, so a narrower or
  // misplaced read is caught; for i = 11 the value is -(11<<40)+11.
  for (int i = 0; i < 36; ++i) roh.I64((i % 2 ? -1 : 1) * (std::int64_t{i} << 40) + i);
  ASSERT_EQ(roh.Bytes().size(), PlanungsSatzLaenge);
  const PlanungsSatz satz = PlanungsSatzLesen(roh.Bytes());
  EXPECT_EQ(satz.vorjahr[0].Roh(), 0);
  EXPECT_EQ(satz.vorjahr[11].Roh(), -(std::int64_t{11} << 40) + 11);
  // The three series follow one another, twelve values each: budget[0] is value 12 and
  // schaetzung[11] is value 35.
  EXPECT_EQ(satz.budget[0].Roh(), (std::int64_t{12} << 40) + 12);
  EXPECT_EQ(satz.schaetzung[11].Roh(), -(std::int64_t{35} << 40) + 35);
  EXPECT_EQ(PlanungsSatzSchreiben(satz), roh.Bytes());
}

TEST(PlanungsSatz, OldWholeNumbersBecomeAmountsOfTheSameValue) {
  RohSatz roh;
  // Thirty-six 32-bit values; the last is the smallest int32, whose magnitude no positive int32
  // can hold.
  for (int i = 0; i < 36; ++i) roh.I32(i == 0 ? 1500 : i == 35 ? std::numeric_limits<std::int32_t>::min() : -i);
  ASSERT_EQ(roh.Bytes().size(), AltePlanungsSatzLaenge);
  const PlanungsSatz satz = AltenPlanungsSatzLesen(roh.Bytes());
  EXPECT_EQ(satz.vorjahr[0].Dezimaltext(), "1500.0000");
  // budget[0] is value 12, stored as -12, shown with four decimals.
  EXPECT_EQ(satz.budget[0].Dezimaltext(), "-12.0000");
  EXPECT_EQ(satz.schaetzung[11].Dezimaltext(), "-2147483648.0000");
}

}  // namespace
}  // namespace kalvio
