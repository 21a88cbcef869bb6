/*
 * Tests reading and writing the structure file (.kal) of a set of books through Buchhaltung.
 * KopfLesen checks the header with its password carrier, StrukturLesen reads the rest under a
 * Programm's regional settings, and StrukturSchreiben writes everything back. The fixture keeps a
 * temporary directory, a scripted UI whose unmet or unexpected messages fail the test at teardown,
 * and a fixed clock. The tests cover byte-for-byte round trips, files of earlier versions, damaged
 * and foreign files that must be refused and never overwritten, and how amounts, day codes and
 * texts change on the way in and out.
 */
#include "files/StrukturDatei.h"

#include <gtest/gtest.h>

#include <functional>

#include "base/Betraege.h"
#include "base/Textnummern.h"
#include "files/StrukturMeldungen.h"
#include "frame/Programm.h"
#include "ledger/Buchhaltung.h"
#include "support/SkriptOberflaeche.h"
#include "support/StrukturBeispiel.h"
#include "support/TempVerzeichnis.h"

namespace kalvio {
namespace {

// Under Deutsch the sample shows amounts like 12,500 and dates like 01.01.24; under Englisch the
// same values show as 12.500 and 01/01/24.
const RegionaleEinstellungen Deutsch{".", "dd.MM.yy", ",", "."};
const RegionaleEinstellungen Englisch{"/", "M/d/yy", ".", ","};

// Gives the characters of `text` one after another, as the random source of
// a password carrier.
std::function<char()> Folge(std::string text) {
  // The index wraps around the text, so Folge("XYZ") gives X, Y, Z, X, ... for as many calls as
  // are made.
  return [text = std::move(text), i = std::size_t{0}]() mutable { return text[i++ % text.size()]; };
}

// `datei` with the first `alt` replaced by `neu`.
std::string Ersetzt(std::string datei, const std::string& alt, const std::string& neu) {
  const auto stelle = datei.find(alt);
  // A missing `alt` fails the test rather than letting it run on the unchanged file, where a
  // refusal case would pass or fail for the wrong reason.
  EXPECT_NE(stelle, std::string::npos) << alt;
  return stelle == std::string::npos ? datei : datei.replace(stelle, alt.size(), neu);
}

class StrukturDateiTest : public ::testing::Test {
 protected:
  Programm Neu(const RegionaleEinstellungen& region = Deutsch) {
    // Each call builds a new Programm on the shared UI and clock, with both directory paths set to
    // the temporary directory.
    return Programm(ui, uhr, Maschinenfakten{dir.Pfad(), dir.Pfad(), region, 1.0f});
  }
  // Every test must leave no unmet expected message and no unexpected one.
  void TearDown() override { EXPECT_EQ(ui.Probleme(), ""); }

  // Writes `inhalt` as <name>.kal and reads it into `b`, which keeps it
  // locked.
  StrukturErgebnis Lesen(Buchhaltung& b, const std::string& inhalt, const RegionaleEinstellungen& region = Deutsch,
                         const std::string& name = "BSP") {
    dir.Schreiben(name + ".kal", inhalt);
    // The books' path has no extension; reading finds the file written as <name>.kal.
    b.buchhaltungsPfad = dir.Pfad() / name;
    StrukturErgebnis kopf = b.KopfLesen();
    // A refused header stops here, so StrukturLesen never runs on it.
    if (!kopf.Ok()) return kopf;
    return b.StrukturLesen(Neu(region));
  }

  // A refused file stays as it was, whatever asks to save.
  void NieUeberschrieben(Buchhaltung& b, const std::string& datei) {
    // Marking the structure as changed makes StrukturSchreiben really try to write, so a false
    // result with unchanged bytes shows the refusal.
    b.strukturGeaendert = true;
    EXPECT_FALSE(b.StrukturSchreiben(Neu()));
    EXPECT_EQ(dir.Lesen("BSP.kal"), datei);
  }

  test::TempVerzeichnis dir;
  test::SkriptOberflaeche ui;
  // A fixed time keeps the runs from depending on the real clock.
  FesteUhr uhr{Zeitpunkt{2024, 6, 1, 9, 0, 0}};
};

TEST_F(StrukturDateiTest, ReadsEveryItemOfTheSample) {
  Buchhaltung b;
  ASSERT_TRUE(Lesen(b, test::BeispielDatei()).Ok());
  EXPECT_EQ(b.passwort, "");
  // Without a password the carrier is still read and kept.
  EXPECT_EQ(b.passwortTraeger, test::TraegerOhnePasswort);
  EXPECT_EQ(b.startDatumText, "01.01.24");
  EXPECT_EQ(b.endDatumText, "31.12.24");
  EXPECT_EQ(b.startJahrhundert, "20");
  // 372 is also the highest date SatzPruefen accepts for a posting.
  EXPECT_EQ(b.periodenEnde, 372);
  EXPECT_FALSE(b.neueBuchhaltung);
  EXPECT_EQ(b.letzterVollerMonat, 3);
  EXPECT_EQ(b.reserveWert, 7);

  const KontenTabelle& k = b.konten;
  // Accounts are indexed from 1 to anzahlKonten, so k[9] is the last of nine and k[8] is an empty
  // line inside the chart.
  EXPECT_EQ(k.anzahlKonten, 9);
  EXPECT_EQ(k.startKapitalIndex, 5);
  EXPECT_EQ(k.sammelKontoIndex, 3);
  EXPECT_EQ(k.klassenGrenzen, (std::array<int, 12>{1, 4, 5, 5, 6, 7, 9, 9, 4, 4, 0, 0}));
  EXPECT_EQ(k[4].kontoBezeichnung, "Debitor Müller");
  EXPECT_EQ(k[4].kontoNr, 1100);
  EXPECT_EQ(k[4].kontoArt, ArtDebitor);
  EXPECT_EQ(k[2].kontoReserve, 3);
  EXPECT_EQ(k[6].hatPlanMemo, 1);
  EXPECT_TRUE(k[8].IstLeer());
  EXPECT_EQ(k[9].kontoBezeichnung, "Erlöse");
  EXPECT_EQ((std::array{k[6].planArt, k[7].planArt, k[9].planArt}), (std::array{1, 0, 1}));
  EXPECT_EQ(k.stufeNichtVerwendbar, (std::array<int, 4>{0, 0, 1, 0}));
  EXPECT_EQ(k.keineKreditoren, 1);
  EXPECT_EQ(b.statistikKonten, (std::vector<std::int32_t>{1000, 1100}));

  ASSERT_EQ(b.buchungsVorlagen.size(), 2u);
  EXPECT_EQ(b.buchungsVorlagen[0].vorlageTaste, 'B');
  // A template amount may be a percentage, kept as its text.
  EXPECT_EQ(b.buchungsVorlagen[1].vorlageBetrag, "7.5%");
  EXPECT_EQ(b.buchungsVorlagen[1].vorlageKontoNr, 2200);
  EXPECT_EQ(b.buchungsVorlagen[1].verknuepfteKonten, (std::vector<std::int32_t>{6000, 6500}));
  EXPECT_EQ(b.planDateiAngelegt, 1);
  EXPECT_EQ(b.bilanzZeilen[3], (StufenZeilen{9, 3, 2, 1}));
  EXPECT_EQ(b.ueberschreibModus, 1);
  ASSERT_EQ(b.periodischeBuchungen.size(), 1u);
  // The periodic posting's stored day codes show as dates, here 1.2 and 1.3 under German settings.
  EXPECT_EQ(b.periodischeBuchungen[0], (PeriodischeBuchung{"1.2", "100,000", "6000", "1000", "Miete Büro", "1.3", 4}));
  EXPECT_EQ(b.ustZeilen[1], (UstZeile{"Vorsteuer", 2200, 0}));
  EXPECT_EQ(b.ustZeilen[0].umsatzKontoNr, 3000);
  EXPECT_EQ(b.kopfzeile, "Muster AG");
  EXPECT_EQ(b.strengeRegeln, 1);
  EXPECT_EQ(b.betragsDarstellung, DreiDezimalen);
  EXPECT_EQ(b.gliederung[2][2], (GliederungsZeile{"Ergebnis", 0, "=1-2", ""}));
  ASSERT_EQ(b.waehrungen.size(), 1u);
  EXPECT_EQ(b.waehrungen[0], (Waehrung{"US-Dollar", "USD", "2", "0,92", "01.01.24", {1000, 0}}));
  EXPECT_EQ(b.fremdbetraegeGenullt, 1);
  EXPECT_EQ(b.ubsImportSchluessel, "CHF");
  EXPECT_EQ(b.saldenUnveraendert, 1);
}

TEST_F(StrukturDateiTest, WritesBackWhatItReadByteForByte) {
  struct Fall {
    const char* name;
    std::string datei;
    std::string zufall;
  };
  const Fall faelle[] = {
      {"no password", test::BeispielDatei(), test::TraegerOhnePasswort},
      {"password", test::BeispielDatei(test::KopfMitPasswortZ(), test::KontenBlock(test::NamenMitPasswortZ())), "-"},
      {"1000 lines on one line", test::BeispielDatei(test::KopfOhnePasswort(), test::GrosserKontenBlock()),
       test::TraegerOhnePasswort},
  };
  for (const Fall& fall : faelle) {
    SCOPED_TRACE(fall.name);
    Buchhaltung b;
    // Without a password each write draws a new carrier from zufallsZeichen, so feeding the
    // sample's own carrier back as the source reproduces it. With a password the carrier comes
    // back byte for byte even though the source gives only '-'.
    b.zufallsZeichen = Folge(fall.zufall);
    ASSERT_TRUE(Lesen(b, fall.datei).Ok());
    // Setting the flag forces a real write, and a successful write clears it again.
    b.strukturGeaendert = true;
    ASSERT_TRUE(b.StrukturSchreiben(Neu()));
    EXPECT_FALSE(b.strukturGeaendert);
    EXPECT_EQ(dir.Lesen("BSP.kal"), fall.datei);
  }
}

TEST_F(StrukturDateiTest, APasswordUnscramblesTheNamesAndKeepsItsCarrier) {
  Buchhaltung b;
  ASSERT_TRUE(
      Lesen(b, test::BeispielDatei(test::KopfMitPasswortZ(), test::KontenBlock(test::NamenMitPasswortZ()))).Ok());
  EXPECT_EQ(b.passwort, "[");
  EXPECT_EQ(b.passwortTraeger, test::TraegerMitPasswortZ());
  Buchhaltung klar;
  ASSERT_TRUE(Lesen(klar, test::BeispielDatei(), Deutsch, "KLAR").Ok());
  // Account names read through the password match those of the plain sample for all nine accounts.
  for (int i = 1; i <= 9; ++i) EXPECT_EQ(b.konten[i].kontoBezeichnung, klar.konten[i].kontoBezeichnung) << i;
}

TEST_F(StrukturDateiTest, WithoutPasswordEveryWriteMakesANewCarrierOfFortyCharacters) {
  Buchhaltung b;
  ASSERT_TRUE(Lesen(b, test::BeispielDatei()).Ok());
  b.zufallsZeichen = Folge("XYZ");
  ASSERT_TRUE(b.StrukturSchreiben(Neu()));
  const std::string datei = dir.Lesen("BSP.kal");
  // The carrier is XYZ repeated and cut after 40 characters, ending in X, followed by length 0.
  // Lines end in CR LF, and numbers have a space on either side.
  EXPECT_EQ(datei.substr(0, 59), "\"WINKAL\"\r\n\"XYZXYZXYZXYZXYZXYZXYZXYZXYZXYZXYZXYZXYZX\"\r\n 0 \r\n");
}

// Each probe is read in files that end at or after its place; before that it
// keeps its default.
struct Probe {
  int abEnde;  // the first earlier end whose file holds it
  const char* name;
  // Turns the probed item into text so that items of any type compare the same way.
  std::function<std::string(const StrukturInhalt&)> wert;
};

TEST_F(StrukturDateiTest, FilesOfEarlierVersionsOpenWithDefaultsForWhatTheyLack) {
  auto zahl = [](int n) { return std::to_string(n); };
  const Probe proben[] = {
      {0, "level 1 counters", [&](auto& s) { return zahl(s.bilanzZeilen[0].zeilenAktiven); }},
      {1, "level 2 counters", [&](auto& s) { return zahl(s.bilanzZeilen[1].zeilenAktiven); }},
      {2, "level 3 counters", [&](auto& s) { return zahl(s.bilanzZeilen[2].zeilenAktiven); }},
      {3, "level 4 counters", [&](auto& s) { return zahl(s.bilanzZeilen[3].zeilenAktiven); }},
      {4, "summarised counters", [&](auto& s) { return zahl(s.zeilenAktivenZusammengefasst); }},
      {5, "UeberschreibModus", [&](auto& s) { return zahl(s.ueberschreibModus); }},
      {6, "TextFakultativ", [&](auto& s) { return zahl(s.textFakultativ); }},
      {7, "periodic postings", [&](auto& s) { return zahl(static_cast<int>(s.periodischeBuchungen.size())); }},
      {8, "HinweisNeuberechnung", [&](auto& s) { return zahl(s.hinweisNeuberechnung); }},
      {9, "linked accounts",
       [&](auto& s) { return zahl(static_cast<int>(s.buchungsVorlagen[1].verknuepfteKonten.size())); }},
      {10, "VAT lines", [&](auto& s) { return s.ustZeilen[1].zeilenText; }},
      {11, "Kopfzeile", [&](auto& s) { return s.kopfzeile; }},
      {13, "turnover accounts", [&](auto& s) { return zahl(s.ustZeilen[0].umsatzKontoNr); }},
      {14, "StrengeRegeln", [&](auto& s) { return zahl(s.strengeRegeln); }},
      {15, "BetragsDarstellung", [&](auto& s) { return zahl(s.betragsDarstellung); }},
      {16, "statements",
       [&](auto& s) { return zahl(static_cast<int>(s.gliederung[2].size())) + s.gliederung[0][1].formelD; }},
      {17, "TraKonvertiert", [&](auto& s) { return zahl(s.traKonvertiert); }},
      {18, "BelegnummerFeld", [&](auto& s) { return zahl(s.belegnummerFeld); }},
      {19, "currencies", [&](auto& s) { return zahl(static_cast<int>(s.waehrungen.size())); }},
      {20, "FremdbetraegeGenullt", [&](auto& s) { return zahl(s.fremdbetraegeGenullt); }},
      {21, "PlaKonvertiert", [&](auto& s) { return zahl(s.plaKonvertiert); }},
      {22, "UBSImportSchluessel", [&](auto& s) { return s.ubsImportSchluessel; }},
      {23, "SaldenUnveraendert", [&](auto& s) { return zahl(s.saldenUnveraendert); }},
  };
  Buchhaltung voll;
  ASSERT_TRUE(Lesen(voll, test::BeispielDatei(), Deutsch, "VOLL").Ok());
  StrukturInhalt leer;
  // These are the defaults a file without these items leaves. The VAT and statement lines and the
  // two templates are sized because probes index ustZeilen[1], gliederung[0][1] and
  // buchungsVorlagen[1].
  leer.ustZeilen.resize(MindestZeilen);
  for (auto& zeilen : leer.gliederung) zeilen.resize(MindestZeilen);
  leer.buchungsVorlagen.resize(2);

  ASSERT_EQ(test::AnzahlFrueherEnden(), 23);
  for (int ende = 0; ende <= test::AnzahlFrueherEnden(); ++ende) {
    SCOPED_TRACE("file ending at its end " + std::to_string(ende));
    Buchhaltung b;
    // Ends 0 to 22 read a cut earlier version; end 23 reads the full sample.
    const std::string datei = ende < test::AnzahlFrueherEnden() ? test::FruehereVersion(ende) : test::BeispielDatei();
    ASSERT_TRUE(Lesen(b, datei).Ok());
    // Whatever the version, reading leaves at least two VAT lines and two lines per statement.
    EXPECT_GE(b.ustZeilen.size(), 2u);
    for (const auto& zeilen : b.gliederung) EXPECT_GE(zeilen.size(), 2u);
    for (const Probe& probe : proben) {
      // A probe whose place is at or before this end must read as in the full sample, and any
      // later probe as the default. The cast lets both sides go through the same lambda.
      EXPECT_EQ(probe.wert(b), probe.wert(probe.abEnde <= ende ? static_cast<const StrukturInhalt&>(voll) : leer))
          << probe.name;
    }
  }
}

TEST_F(StrukturDateiTest, AFileCutShortAnywhereElseIsDamagedAndNeverWrittenOver) {
  const std::string voll = test::BeispielDatei();
  // Each cut falls inside a block rather than at an earlier version's end, so none of them reads
  // as an older file. The periodic posting is cut in version 7, the first end that holds periodic
  // postings.
  const std::string faelle[] = {
      voll.substr(0, voll.find("\"Kapital\"")),                                       // inside the chart
      voll.substr(0, voll.find("\"Barverkauf\"")),                                    // inside a template
      test::FruehereVersion(7).substr(0, test::FruehereVersion(7).find("\"6000\"")),  // inside a periodic posting
      voll.substr(0, voll.find("\"Kosten\"")),                                        // inside a statement
  };
  for (const std::string& datei : faelle) {
    SCOPED_TRACE(datei.substr(datei.size() - 20));
    Buchhaltung b;
    const StrukturErgebnis ergebnis = Lesen(b, datei);
    EXPECT_EQ(ergebnis.status, StrukturStatus::Beschaedigt);
    // The reason names the early end. The file is then marked damaged but not locked, and it must
    // stay as it was.
    EXPECT_NE(ergebnis.grund.find("ends early"), std::string::npos) << ergebnis.grund;
    EXPECT_TRUE(b.StrukturBeschaedigt());
    EXPECT_FALSE(b.StrukturGesperrt());
    NieUeberschrieben(b, datei);
  }
}

TEST_F(StrukturDateiTest, ADamagedHeaderIsRefusedWithAMessage) {
  const std::string n = "\r\n";
  // Builds the three header lines: the identification, the quoted carrier, and the password
  // length.
  auto kopf = [&](const std::string& traeger, const std::string& laenge) {
    return "\"WINKAL\"" + n + "\"" + traeger + "\"" + n + laenge + n;
  };
  const std::string faelle[] = {
      kopf(std::string(39, 'A'), " 0 "),                                  // carrier too short
      kopf(std::string(40, 'A'), "-1 "),                                  // negative length
      kopf(std::string(41, 'A'), " 0 "),                                  // a password carrier without length
      kopf(std::string(40, 'A'), " 3 "),                                  // a length without a password carrier
      kopf(std::string(42, 'A'), " 11 "),                                 // more than the carrier holds
      kopf(std::string(40, 'A'), " 99999999999 "),                        // beyond 32 bits
      "\"WINKAL\"" + n + "\"" + std::string(40, 'A'),                     // carrier without its closing quote
      "\"WINKAL\"" + n + "AAA\"" + std::string(36, 'A') + n + " 0 " + n,  // a quote in an unquoted carrier
  };
  for (const std::string& datei : faelle) {
    SCOPED_TRACE(datei);
    Buchhaltung b;
    const StrukturErgebnis ergebnis = Lesen(b, datei);
    ASSERT_EQ(ergebnis.status, StrukturStatus::Beschaedigt);
    EXPECT_FALSE(b.StrukturGesperrt());
    // The message must also name the full .kal path and carry the error title.
    ui.ErwarteMeldung("Die Strukturdatei dieser Buchhaltung ist beschädigt");
    StrukturFehlerMelden(Neu(), ergebnis);
    EXPECT_NE(ui.meldungen.back().text.find((dir.Pfad() / "BSP.kal").string()), std::string::npos);
    EXPECT_EQ(ui.meldungen.back().titelId, TitelFehler);
    NieUeberschrieben(b, datei);
  }
}

TEST_F(StrukturDateiTest, AForeignFileIsAnOldFormat) {
  // A wrong identification, an empty file and binary bytes all count as FalscheKennung rather than
  // damage, and the user is asked to convert the file first.
  for (const std::string datei : {"\"WINKAX\"\r\n", "", "\x01\x02 binary"}) {
    Buchhaltung b;
    const StrukturErgebnis ergebnis = Lesen(b, datei);
    EXPECT_EQ(ergebnis.status, StrukturStatus::FalscheKennung);
    EXPECT_FALSE(b.StrukturGesperrt());
    ui.ErwarteMeldung("Altes Dateiformat !\nBitte zuerst mit KALKONV.EXE umwandeln !");
    StrukturFehlerMelden(Neu(), ergebnis);
  }
}

TEST_F(StrukturDateiTest, CountsAndIndicesOutOfRangeAreRefused) {
  // Each case moves one stored value of the sample just outside its range; the expected reason
  // names the item and its bounds.
  auto ersetzt = [](const std::string& alt, const std::string& neu) {
    return Ersetzt(test::BeispielDatei(), alt, neu);
  };
  struct Fall {
    std::string datei;
    const char* grund;
  };
  // With nine accounts, StartKapitalIndex, SammelKontoIndex and KlassenGrenzen allow 0..9. Other
  // counts have fixed ceilings such as 1000 accounts and 200 templates or currencies, and
  // HatPlanMemo must fit 16 bits.
  const Fall faelle[] = {
      {ersetzt(" 9 \r\n\"AKTIVEN\"", " 1001 \r\n\"AKTIVEN\""), "AnzahlKonten 1001 outside 0..1000"},
      {ersetzt(" 5 \r\n 1  1  1  1 ", " 10 \r\n 1  1  1  1 "), "StartKapitalIndex 10 outside 0..9"},
      {ersetzt("\"3\"\r\n 0 \r\n 7 \r\n 3 ", "\"3\"\r\n 0 \r\n 7 \r\n-1 "), "SammelKontoIndex -1 outside 0..9"},
      {ersetzt(" 7 \r\n 9 \r\n 9 \r\n", " 7 \r\n 9 \r\n 12 \r\n"), "KlassenGrenzen 12 outside 0..9"},
      {ersetzt(" 6000  1  0  4 ", " 6000  40000  0  4 "), "HatPlanMemo 40000 outside -32768..32767"},
      {ersetzt(" 6000  1  0  4  2  5 ", " 6000  1  0  5  2  5 "), "KontoStufe 5 outside 0..4"},
      {ersetzt(" 6000  1  0  4  2  5 ", " 6000  1  0  4  2  10 "), "KontoArt 10 outside 0..9"},
      {ersetzt(" 2 \r\n 1000 \r\n 1100 ", " 15 \r\n 1000 \r\n 1100 "), "StatistikKonten 15 outside 0..14"},
      {ersetzt(" 1  0  0  1  2 \r\n", " 1  0  0  1  201 \r\n"), "AnzahlVorlagen 201 outside 0..200"},
      {ersetzt(" 2200  2  6000", " 2200 -2  6000"), "VerknuepfteKonten -2 outside"},
      {ersetzt(" 1 \r\n\"US-Dollar\"", " 201 \r\n\"US-Dollar\""), "AnzahlWaehrungen 201 outside 0..200"},
      {ersetzt(" 2 \r\n 2  2  3 ", " 3 \r\n 2  2  3 "), "BetragsDarstellung 3 outside 0..2"},
      {ersetzt(" 32  63 ", " 32  373 "), "KalenderTag 373 outside 0..372"},
      {ersetzt(" 1  1  1  1 \r\n", " 1  13  1  1 \r\n"), "StartMonat 13 outside 0..12"},
      {ersetzt("\"3\"\r\n 0 ", "\"13\"\r\n 0 "), "LetzterVollerMonat \"13\" is no month"},
      {ersetzt(" 3000  0  0  4  2  6 ", " 3000  0  0  4.5  2  6 "), "KontoStufe is no whole number: 4.5"},
  };
  for (const Fall& fall : faelle) {
    SCOPED_TRACE(fall.grund);
    Buchhaltung b;
    const StrukturErgebnis ergebnis = Lesen(b, fall.datei);
    ASSERT_EQ(ergebnis.status, StrukturStatus::Beschaedigt);
    EXPECT_NE(ergebnis.grund.find(fall.grund), std::string::npos) << ergebnis.grund;
    // anzahlKonten stays 0 in every case, whichever item was refused.
    EXPECT_EQ(b.konten.anzahlKonten, 0) << "nothing of a damaged file is taken";
    NieUeberschrieben(b, fall.datei);
  }
}

TEST_F(StrukturDateiTest, StoredAmountsAndDayCodesFollowTheRegionalSettings) {
  // Under English settings the stored amounts show with a decimal point, the
  // dates rebuilt from their day codes in month-day order.
  Buchhaltung b;
  ASSERT_TRUE(Lesen(b, test::BeispielDatei(), Englisch).Ok());
  // The stored 12,500 has the three decimals of the sample's DreiDezimalen and shows as 12.500,
  // while the percentage keeps its own text.
  EXPECT_EQ(b.buchungsVorlagen[0].vorlageBetrag, "12.500");
  EXPECT_EQ(b.buchungsVorlagen[1].vorlageBetrag, "7.5%");
  EXPECT_EQ(b.periodischeBuchungen[0].periBetrag, "100.000");
  // Day codes 32 and 63 come back as 2/1 and 3/1, month first.
  EXPECT_EQ(b.periodischeBuchungen[0].periErstmals, "2/1");
  EXPECT_EQ(b.periodischeBuchungen[0].periZuletzt, "3/1");
  EXPECT_EQ(b.startDatumText, "01/01/24");

  // Two decimals: a stored 12,50 reads as 12.50 whatever its separator.
  std::string zweiDezimalen = Ersetzt(test::BeispielDatei(), "\"12,500\"", "\"12,50\"");
  // This changes BetragsDarstellung from 2 (three decimals) to 0, so the amounts are read with two
  // decimals.
  zweiDezimalen = Ersetzt(zweiDezimalen, " 1 \r\n 2 \r\n 2  2  3 ", " 1 \r\n 0 \r\n 2  2  3 ");
  Buchhaltung zwei;
  ASSERT_TRUE(Lesen(zwei, zweiDezimalen, Englisch, "ZWEI").Ok());
  EXPECT_EQ(zwei.buchungsVorlagen[0].vorlageBetrag, "12.50");
  EXPECT_EQ(zwei.periodischeBuchungen[0].periBetrag, "100.00");
}

TEST_F(StrukturDateiTest, ADayCodeZeroKeepsTheDateText) {
  // With both day codes 0, the posting keeps its stored texts 1.2 and 1.3 instead of an English
  // 2/1 and 3/1.
  const std::string datei = Ersetzt(test::BeispielDatei(), " 32  63 ", " 0  0 ");
  Buchhaltung b;
  ASSERT_TRUE(Lesen(b, datei, Englisch).Ok());
  EXPECT_EQ(b.periodischeBuchungen[0].periErstmals, "1.2");
  EXPECT_EQ(b.periodischeBuchungen[0].periZuletzt, "1.3");
}

TEST_F(StrukturDateiTest, DayCodesAreWrittenSilentlyWhateverThePeriod) {
  Buchhaltung b;
  ASSERT_TRUE(Lesen(b, test::BeispielDatei()).Ok());
  // A short period that does not hold November, a leap day, a text that is
  // no date and an empty one.
  b.startMonat = 1;
  b.endMonat = 3;
  b.periodischeBuchungen = {{"5.11", "1,00", "6000", "1000", "x", "29.2", 4},
                            {"morgen", "", "", "", "", "", 0},
                            {"1<<.3", "", "", "", "", "31.2", 0}};
  ASSERT_TRUE(b.StrukturSchreiben(Neu()));
  // The writer turns 5.11 into 315 and the leap day 29.2 into 60, even though the period runs only
  // January to March. Texts it cannot read as a date, such as "morgen" or an empty one, become 0.
  // Here "1<<.3" becomes 63, while "31.2" becomes 0.
  EXPECT_NE(dir.Lesen("BSP.kal").find("\r\n 315  60 \r\n 0  0 \r\n 63  0 \r\n"), std::string::npos);
  // None of these conversions raises a message.
  EXPECT_TRUE(ui.meldungen.empty());

  // Read again, a date the writer could read shows as the program shows
  // dates, and one it could not keeps its text.
  b.StrukturFreigeben();
  Buchhaltung wieder;
  wieder.buchhaltungsPfad = dir.Pfad() / "BSP";
  ASSERT_TRUE(wieder.KopfLesen().Ok());
  ASSERT_TRUE(wieder.StrukturLesen(Neu()).Ok());
  EXPECT_EQ(wieder.periodischeBuchungen[2].periErstmals, "1.3");
  EXPECT_EQ(wieder.periodischeBuchungen[2].periZuletzt, "31.2");
}

TEST_F(StrukturDateiTest, TemplateAndPeriodicAmountsAreWrittenWithoutThousandsSeparators) {
  struct Fall {
    RegionaleEinstellungen region;
    int darstellung;
    std::string imSpeicher, geschrieben;
  };
  // Amounts are written in the region's decimal form with the thousands separators removed; a
  // percentage is written as given.
  const Fall faelle[] = {{Deutsch, ZweiDezimalen, "1.234.567,50", "1234567,50"},
                         {Deutsch, Ganzzahlig, "-12.345", "-12345"},
                         {Deutsch, DreiDezimalen, "1.000,125", "1000,125"},
                         {Englisch, ZweiDezimalen, "9,876.50", "9876.50"},
                         {Deutsch, ZweiDezimalen, "7,5%", "7,5%"}};
  for (const Fall& fall : faelle) {
    SCOPED_TRACE(fall.imSpeicher);
    Buchhaltung b;
    ASSERT_TRUE(Lesen(b, test::BeispielDatei(), fall.region).Ok());
    b.betragsDarstellung = fall.darstellung;
    b.buchungsVorlagen[0].vorlageBetrag = fall.imSpeicher;
    b.periodischeBuchungen[0].periBetrag = fall.imSpeicher;
    ASSERT_TRUE(b.StrukturSchreiben(Neu(fall.region)));
    const std::string datei = dir.Lesen("BSP.kal");
    // Each amount sits alone on a quoted line, so the template amount and the periodic amount give
    // two matches.
    const std::string zeile = "\r\n\"" + fall.geschrieben + "\"\r\n";
    const auto erste = datei.find(zeile);
    ASSERT_NE(erste, std::string::npos);
    EXPECT_NE(datei.find(zeile, erste + 1), std::string::npos) << "the periodic amount as well";
    if (fall.imSpeicher != fall.geschrieben) {
      // The form with separators must appear nowhere in the file.
      EXPECT_EQ(datei.find(fall.imSpeicher), std::string::npos);
    }
  }
}

TEST_F(StrukturDateiTest, DoubleQuotesInTextsBecomeApostrophesAndTextsBecomeWindowsCharacters) {
  Buchhaltung b;
  ASSERT_TRUE(Lesen(b, test::BeispielDatei()).Ok());
  // A double quote inside a quoted field would end that field, so the writer turns it into an
  // apostrophe.
  b.konten[2].kontoBezeichnung = "Kasse \"Süd\" €";
  b.kopfzeile = "Muster \"AG\" Ω";
  b.ubsImportSchluessel = "C,H\"F";
  ASSERT_TRUE(b.StrukturSchreiben(Neu()));
  const std::string datei = dir.Lesen("BSP.kal");
  // Texts are written as Windows-1252 bytes: ü as 0xFC, € as 0x80, and Ω, which has no byte there,
  // as '?'.
  EXPECT_NE(datei.find("\"Kasse 'S\xFC"
                       "d' \x80\" 1000 "),
            std::string::npos);
  EXPECT_NE(datei.find("\r\n\"Muster 'AG' ?\"\r\n"), std::string::npos);
  // The UBS import key is written without quotes and loses its comma.
  EXPECT_NE(datei.find("\r\nCH'F\r\n 1 \r\n"), std::string::npos);
  Buchhaltung wieder;
  ASSERT_TRUE(Lesen(wieder, datei, Deutsch, "WIEDER").Ok());
  // Reading converts the bytes back, so ü and € return, and the next account's name is unaffected.
  EXPECT_EQ(wieder.konten[2].kontoBezeichnung, "Kasse 'Süd' €");
  EXPECT_EQ(wieder.konten[3].kontoBezeichnung, "Sammelkonto");
}

}  // namespace
}  // namespace kalvio
