#include "files/MandantSatz.h"

#include <gtest/gtest.h>

#include "store/MandantDatei.h"
#include "support/RohSatz.h"
#include "support/TempVerzeichnis.h"

namespace kalvio {
namespace {

using test::RohSatz;

// A client record built from the layout: name, 20 slots, the last one
// chosen, address and remarks, Windows-1252 and blank-padded.
std::string RohMandant(std::string_view name, const std::vector<std::string>& dateien, std::string_view letzte,
                       std::string_view adresse, std::string_view bemerkungen) {
  RohSatz roh;
  roh.Text(name, 50);
  for (std::size_t i = 0; i < 20; ++i) roh.Text(i < dateien.size() ? dateien[i] : "", 8);
  return roh.Text(letzte, 8).Text(adresse, 200).Text(bemerkungen, 200).Bytes();
}

TEST(MandantSatz, ReadsEveryFieldAtItsOffsetAndWritesTheSameBytes) {
  const std::string bytes = RohMandant("M\xFCller & S\xF6hne GmbH", {"FIRMA24", "firma25", "X"}, "firma25",
                                       "Hauptstra\xDF"
                                       "e 1\r\n8000 Z\xFCrich",
                                       "Abschluss \x80 bis M\xE4rz\r\n\r\nTel.");
  ASSERT_EQ(bytes.size(), MandantSatzLaenge);
  const MandantSatz satz = MandantSatzLesen(bytes);
  EXPECT_EQ(satz.mandantName, "Müller & Söhne GmbH");
  EXPECT_EQ(satz.mandantDateien, (std::vector<std::string>{"FIRMA24", "firma25", "X"}));
  EXPECT_EQ(satz.mandantLetzteDatei, "firma25");
  EXPECT_EQ(satz.mandantAdresse, "Hauptstraße 1\n8000 Zürich");
  EXPECT_EQ(satz.mandantBemerkungen, "Abschluss € bis März\n\nTel.");
  EXPECT_FALSE(satz.Frei());
  EXPECT_EQ(MandantSatzSchreiben(satz), bytes);

  // The free record is all blanks, and reads as free.
  EXPECT_EQ(MandantSatzSchreiben(MandantSatz{}), std::string(MandantSatzLaenge, ' '));
  EXPECT_TRUE(MandantSatzLesen(std::string(MandantSatzLaenge, ' ')).Frei());
}

TEST(MandantSatz, SlotsEndAtTheFirstBlankAndFieldsAreCutToTheirWidth) {
  // A slot after a blank one is not an accounting of the client.
  EXPECT_EQ(MandantSatzLesen(RohMandant("A", {"EINS", "", "DREI"}, "", "", "")).mandantDateien,
            std::vector<std::string>{"EINS"});

  MandantSatz lang;
  lang.mandantName = std::string(60, 'n');
  lang.mandantDateien.assign(20, "ABCDEFGHIJ");
  // 199 bytes, then a line break of two: the break does not fit and is not
  // cut in half.
  lang.mandantAdresse = std::string(199, 'a') + "\nb";
  lang.mandantBemerkungen = "z\r\ny";  // a CR LF typed in stays one break
  const std::string bytes = MandantSatzSchreiben(lang);
  ASSERT_EQ(bytes.size(), MandantSatzLaenge);
  EXPECT_EQ(bytes.substr(0, 50), std::string(50, 'n'));
  EXPECT_EQ(bytes.substr(50, 8), "ABCDEFGH");
  EXPECT_EQ(bytes.substr(218, 200), std::string(199, 'a') + " ");
  EXPECT_EQ(bytes.substr(418, 5), "z\r\ny ");
}

TEST(MandantSatz, TextsAreCutToWhatTheFieldHolds) {
  struct Fall {
    std::string text;
    std::string erwartet;
  };
  const std::string a199(199, 'a');
  const Fall faelle[] = {
      {std::string(200, 'a'), std::string(200, 'a')},
      {std::string(201, 'a'), std::string(200, 'a')},
      {a199 + "ä" + "x", a199 + "ä"},  // one byte in the file, two in UTF-8
      {a199 + "\n", a199},             // a break needs two bytes
      {std::string(99, 'b') + "\n" + std::string(99, 'c') + "\n", std::string(99, 'b') + "\n" + std::string(99, 'c')},
  };
  for (const Fall& fall : faelle) EXPECT_EQ(MandantTextGekuerzt(fall.text), fall.erwartet) << fall.text.size();
}

TEST(MandantDatei, CountsRecordsByRoundingTheLength) {
  const std::pair<std::uint64_t, std::size_t> faelle[] = {
      {0, 0}, {617, 0}, {618, 1}, {926, 1}, {927, 2}, {1236, 2}, {1544, 2}, {1545, 3},
  };
  for (const auto& [laenge, anzahl] : faelle) EXPECT_EQ(MandantAnzahl(laenge), anzahl) << laenge;
}

TEST(MandantDatei, ReadsAndWritesRecordsInPlace) {
  test::TempVerzeichnis dir;
  MandantDatei datei(dir.Pfad());
  std::string fehler;
  ASSERT_TRUE(datei.Lesen(fehler)->empty());  // no file: no clients

  // A file of a record and 400 bytes more counts two; the second reads as
  // blank-padded.
  const std::string erster = RohMandant("Erster", {"A"}, "A", "", "");
  const std::string teil = RohMandant("Zweiter", {}, "", "", "").substr(0, 400);
  dir.Schreiben("kalvio.man", erster + teil);
  auto saetze = datei.Lesen(fehler);
  ASSERT_TRUE(saetze) << fehler;
  ASSERT_EQ(saetze->size(), 2u);
  EXPECT_EQ((*saetze)[1].mandantName, "Zweiter");
  EXPECT_EQ(datei.Pfad().filename(), "kalvio.man");  // the name on disk

  // Writing the record after the last fills the gap with blanks.
  MandantSatz dritter;
  dritter.mandantName = "Dritter";
  ASSERT_TRUE(datei.Schreiben(3, dritter, fehler)) << fehler;
  const std::string inhalt = dir.Lesen("kalvio.man");
  ASSERT_EQ(inhalt.size(), 3 * MandantSatzLaenge);
  EXPECT_EQ(inhalt.substr(0, 1018), erster + teil);
  EXPECT_EQ(inhalt.substr(1018, 218), std::string(218, ' '));
  EXPECT_EQ(inhalt.substr(1236), MandantSatzSchreiben(dritter));

  // Record 1 is replaced in place, the others stay.
  ASSERT_TRUE(datei.Schreiben(1, MandantSatz{}, fehler));
  EXPECT_EQ(dir.Lesen("kalvio.man").substr(618), inhalt.substr(618));
  EXPECT_TRUE(datei.Lesen(fehler)->front().Frei());
}

TEST(MandantDatei, RemembersTheLastClientInFiftyBytes) {
  test::TempVerzeichnis dir;
  MandantDatei datei(dir.Pfad());
  EXPECT_EQ(datei.LetzterMandant(), "");
  std::string fehler;
  ASSERT_TRUE(datei.LetztenMandantenSchreiben("Bäckerei Kühn", fehler));
  EXPECT_EQ(dir.Lesen("LASTMAN.NAM"), RohSatz()
                                          .Text("B\xE4"
                                                "ckerei K\xFChn",
                                                50)
                                          .Bytes());
  EXPECT_EQ(datei.LetzterMandant(), "Bäckerei Kühn");
}

TEST(MandantDatei, OnlyPlainShortNamesFitASlot) {
  struct Fall {
    const char* name;
    bool passt;
  };
  const Fall faelle[] = {
      {"FIRMA24", true},   {"Müller", true}, {"ABCDEFGH", true}, {"ABCDEFGHI", false}, {"", false},
      {"../FIRMA", false}, {"a/b", false},   {"a\\b", false},    {"..", false},        {".", false},
      {"x..y", false},     {"a.b", true},    {"€uro", true},     {"Ωmega", false},     {"ÄÖÜäöüßé", true},
  };
  for (const Fall& fall : faelle) EXPECT_EQ(PasstInMandantSlot(fall.name), fall.passt) << fall.name;
}

}  // namespace
}  // namespace kalvio
