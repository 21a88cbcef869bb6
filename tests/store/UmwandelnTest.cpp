/*
 * Tests the conversion of old-layout posting (.TRA) and planning (.PLA) files into the current
 * layout. It covers layout detection from the file size, the conversion of each record including
 * links between tax and discount postings found through markers in their texts, and replacing the
 * file on disk while keeping the old one as .ALT. Failures and unclear layouts must leave the file
 * unchanged. Faelle pairs each old record with the expected converted one, and the results are
 * compared one 82-byte record at a time.
 */
#include <gtest/gtest.h>

#include "files/PlaUmwandeln.h"
#include "files/TextVerschleiern.h"
#include "files/TraUmwandeln.h"
#include "support/RohSatz.h"
#include "support/SkriptOberflaeche.h"
#include "support/TempVerzeichnis.h"

namespace kalvio {
namespace {

using test::RohBuchung;

// Date, amount and flag are fixed, so only the accounts and the text differ between records.
RohBuchung Posten(std::int16_t k1, std::int16_t k2, std::string text) {
  RohBuchung roh;
  roh.datum = 40;
  roh.betrag = 10750000;
  roh.konto1 = k1;
  roh.konto2 = k2;
  roh.text = std::move(text);
  roh.kennzeichen = 'M';
  return roh;
}

// Lines 1 bank, 2 VAT, 3 revenue, 4 discounts.
TraUmwandlungsDaten Daten() {
  TraUmwandlungsDaten daten;
  daten.kontoNummern = {1020, 2200, 3000, 3800};
  // The rate 0.06976744186 used below is the percentage template "6.976744186% " divided by 100.
  daten.vorlagen = {
      {"Miete", "100.00", "2200"},
      // A standard posting with the same text and account gives no rate.
      {"7.5% MwSt.  zu Nr. #####", "12,50", "2200"},
      {"7.5% MwSt.  zu Nr. #####", "6.976744186% ", "2200"},
  };
  return daten;
}

struct Fall {
  RohBuchung alt;
  RohBuchung neu;  // what the converted record must be
};

std::vector<Fall> Faelle() {
  std::vector<Fall> faelle;
  // The expected record starts as a copy of the old one, and aendern sets only the fields that
  // conversion must fill in.
  auto fall = [&](RohBuchung alt, auto aendern) {
    RohBuchung neu = alt;
    aendern(neu);
    faelle.push_back({alt, neu});
  };
  const double rate = 0.06976744186;
  // 1: a base posting, linked back from 2.
  fall(Posten(1, 3, "Verkauf"), [&](RohBuchung& r) {
    r.steuerVerweis = 2;
    r.steuerSatz = rate;
  });
  // 2: its tax posting; the rate comes from the automatic template.
  fall(Posten(2, 3, "7.5% MwSt.  zu Nr. 1"), [&](RohBuchung& r) {
    r.istSteuer = -1;
    r.steuerVerweis = 1;
    r.steuerSatz = rate;
  });
  // 3: a discount posting of the base posting 6, a later one.
  fall(Posten(3, 4, "2%GewSkto  zu Nr. 6"), [](RohBuchung& r) {
    r.istSkonto = -1;
    r.skontoVerweis = 6;
  });
  // 4: the text ends right after the marker: a tax posting without link.
  fall(Posten(2, 3, "Steuer ref. #"), [](RohBuchung& r) { r.istSteuer = -1; });
  // 5: "réf. #" goes before "zu Nr."; an English discount label.
  fall(Posten(3, 4,
              "3%Esco. zu Nr. 1 r\xE9"
              "f. # 6"),
       [](RohBuchung& r) {
         r.istSkonto = -1;
         r.skontoVerweis = 6;
       });
  // 6: base of 3 and 5; the last link sets the rate.
  fall(Posten(1, 3, "Verkauf 2"), [](RohBuchung& r) { r.skontoVerweis = 5; });
  // 7: itself, 8: beyond the file, 9: a number of no range: flagged, never linked.
  fall(Posten(2, 3, "x zu Nr. 7"), [](RohBuchung& r) { r.istSteuer = -1; });
  // The file holds ten records, so 11 is beyond it; the last number is too large for any integer
  // type.
  fall(Posten(2, 3, "x zu Nr. 11"), [](RohBuchung& r) { r.istSteuer = -1; });
  fall(Posten(2, 3, "x zu Nr. 99999999999999999999"), [](RohBuchung& r) { r.istSteuer = -1; });
  // 10: a deleted record stays empty.
  fall(RohBuchung(), [](RohBuchung&) {});
  return faelle;
}

TEST(TraUmwandeln, ConvertsRecordsAndLinksTaxAndDiscountPostings) {
  std::string alt, neu;
  for (const auto& fall : Faelle()) {
    alt += fall.alt.Alt();
    neu += fall.neu.Neu();
  }
  ASSERT_EQ(TraLayoutErkennen(alt), SatzLayout::Alt);
  const std::string ergebnis = TraSaetzeUmwandeln(alt, Daten());
  ASSERT_EQ(ergebnis.size(), neu.size());
  // Comparing the records one by one makes a failure name the record number.
  for (std::size_t i = 0; i < Faelle().size(); ++i)
    EXPECT_EQ(ergebnis.substr(i * 82, 82), neu.substr(i * 82, 82)) << "record " << i + 1;
}

TEST(TraUmwandeln, ReadsTheMarkersInTheClearTextAndKeepsTheStoredOne) {
  const std::string passwort = PasswortForm("geheim");
  auto verschleiert = [&](std::string text) { return TextVerschleiern(Verschleierung::Verschleiern, text, passwort); };
  RohBuchung basis = Posten(1, 3, verschleiert("Verkauf"));
  RohBuchung steuer = Posten(2, 3, verschleiert("7.5% MwSt.  zu Nr. 1"));
  TraUmwandlungsDaten daten = Daten();
  daten.passwort = passwort;
  // The markers are found in the clear text, but the converted records keep the scrambled text
  // bytes unchanged.
  const std::string neu = TraSaetzeUmwandeln(basis.Alt() + steuer.Alt(), daten);
  basis.steuerVerweis = 2;
  steuer.steuerVerweis = 1;
  steuer.istSteuer = -1;
  basis.steuerSatz = steuer.steuerSatz = 0.06976744186;
  EXPECT_EQ(neu, basis.Neu() + steuer.Neu());
}

TEST(TraUmwandeln, LayoutOnlyOldWhenTheFileReallyIsOld) {
  auto mal = [](const std::string& satz, int n) {
    std::string inhalt;
    for (int i = 0; i < n; ++i) inhalt += satz;
    return inhalt;
  };
  const std::string altSatz = Posten(1, 3, "Verkauf").Alt();
  const std::string neuSatz = Posten(1, 3, "Verkauf").Neu();
  // 1886 bytes are 41 old or 23 current records.
  const struct {
    const char* name;
    std::string inhalt;
    SatzLayout layout;
  } faelle[] = {
      {"empty", "", SatzLayout::Leer},
      {"one old record", altSatz, SatzLayout::Alt},
      {"one current record", neuSatz, SatzLayout::Aktuell},
      {"41 old records", mal(altSatz, 41), SatzLayout::Alt},
      {"23 current records", mal(neuSatz, 23), SatzLayout::Aktuell},
      {"23 empty current records", mal(RohBuchung().Neu(), 23), SatzLayout::Aktuell},
      {"23 records of garbage", std::string(1886, '\x7F'), SatzLayout::Unklar},
      {"cut inside a record", neuSatz + "abc", SatzLayout::Unklar},
  };
  for (const auto& fall : faelle) EXPECT_EQ(TraLayoutErkennen(fall.inhalt), fall.layout) << fall.name;
}

TEST(TraUmwandeln, ReplacesTheFileOnDiskAndKeepsTheOld) {
  test::TempVerzeichnis dir;
  const std::string alt = Posten(1, 3, "Verkauf").Alt() + Posten(2, 3, "7.5% MwSt.  zu Nr. 1").Alt();
  dir.Schreiben("firma.tra", alt);
  test::SkriptOberflaeche ui;
  // The path "FIRMA" finds the lower-case "firma.tra", and the old contents are kept as
  // "FIRMA.TRA.ALT".
  EXPECT_EQ(TraUmwandeln(dir.Pfad() / "FIRMA", Daten(), ui, Texte()), Umwandlung::Umgewandelt);
  EXPECT_EQ(ui.Probleme(), "");
  EXPECT_EQ(dir.Lesen("firma.tra"), TraSaetzeUmwandeln(alt, Daten()));
  EXPECT_EQ(dir.Lesen("FIRMA.TRA.ALT"), alt);
  EXPECT_EQ(ui.ereignisse.front(), "warten:Transformiere Buchhaltung...");
  EXPECT_EQ(ui.ereignisse.back(), "warten:zu");

  // Converted once, the file is current: a second run changes nothing.
  const std::string neu = dir.Lesen("firma.tra");
  EXPECT_EQ(TraUmwandeln(dir.Pfad() / "FIRMA", Daten(), ui, Texte()), Umwandlung::SchonAktuell);
  EXPECT_EQ(dir.Lesen("firma.tra"), neu);

  // Nothing to convert: no file is made.
  EXPECT_EQ(TraUmwandeln(dir.Pfad() / "LEER", Daten(), ui, Texte()), Umwandlung::Umgewandelt);
  EXPECT_FALSE(DateiVorhanden(dir.Pfad() / "LEER.TRA"));
  EXPECT_EQ(TraUmwandeln(std::filesystem::path(), Daten(), ui, Texte()), Umwandlung::Fehlgeschlagen);
}

TEST(TraUmwandeln, FailureOrDoubtLeavesTheFileUnchanged) {
  test::TempVerzeichnis dir;
  const std::string alt = Posten(1, 3, "Verkauf").Alt();
  dir.Schreiben("FIRMA.TRA", alt);
  int aufrufe = 0;
  for (int fehlerBei : {1, 2}) {
    aufrufe = 0;
    const DateiErsetzer ersetzen = [&](const std::filesystem::path& pfad, std::string_view inhalt) {
      // The replacer fails on its first call in one round and on its second in the next; both
      // times the file stays as it was and the same message is shown.
      if (++aufrufe == fehlerBei) return std::optional<std::string>("cannot write: No space left on device");
      return StandardErsetzer(pfad, inhalt);
    };
    test::SkriptOberflaeche ui;
    ui.ErwarteMeldung(
        "Die Datei konnte nicht umgewandelt werden und bleibt unverändert: cannot write: No space left on device");
    EXPECT_EQ(TraUmwandeln(dir.Pfad() / "FIRMA", Daten(), ui, Texte(), ersetzen), Umwandlung::Fehlgeschlagen);
    EXPECT_EQ(ui.Probleme(), "");
    EXPECT_EQ(dir.Lesen("FIRMA.TRA"), alt);
  }

  // Three extra bytes make the length fit no layout, so the layout is judged Unklar and the file
  // is not touched.
  const std::string abgeschnitten = alt + "xyz";
  dir.Schreiben("FIRMA.TRA", abgeschnitten);
  test::SkriptOberflaeche ui;
  ui.ErwarteMeldung("lässt sich nicht sicher bestimmen");
  EXPECT_EQ(TraUmwandeln(dir.Pfad() / "FIRMA", Daten(), ui, Texte()), Umwandlung::Unklar);
  EXPECT_EQ(ui.Probleme(), "");
  EXPECT_EQ(dir.Lesen("FIRMA.TRA"), abgeschnitten);
}

TEST(PlaUmwandeln, LayoutByLengthAndNumberOfLines) {
  const struct {
    std::uint64_t laenge;
    int zeilen;
    SatzLayout layout;
  } faelle[] = {
      {0, 5, SatzLayout::Leer},          {144 * 5, 5, SatzLayout::Alt},     {144 * 3, 5, SatzLayout::Alt},
      {288 * 5, 5, SatzLayout::Aktuell}, {288 * 3, 5, SatzLayout::Aktuell}, {288 * 2, 5, SatzLayout::Unklar},
      {100, 5, SatzLayout::Unklar},      {288, 0, SatzLayout::Aktuell},
  };
  for (const auto& fall : faelle)
    EXPECT_EQ(PlaLayoutErkennen(fall.laenge, fall.zeilen), fall.layout) << fall.laenge << " " << fall.zeilen;
}

TEST(PlaUmwandeln, WholeNumbersBecomeAmountsOnDisk) {
  test::TempVerzeichnis dir;
  test::RohSatz alt, neu;
  for (int satz = 0; satz < 2; ++satz)
    for (int i = 0; i < 36; ++i) {
      // Each record has 36 four-byte values (144 bytes) that become eight-byte values multiplied
      // by 10000 (288 bytes); 1500, for example, becomes 15000000.
      const std::int32_t wert = satz == 0 && i == 0 ? 1500 : -i * satz;
      alt.I32(wert);
      neu.I64(std::int64_t{wert} * 10000);
    }
  dir.Schreiben("FIRMA.PLA", alt.Bytes());
  test::SkriptOberflaeche ui;
  EXPECT_EQ(PlaUmwandeln(dir.Pfad() / "FIRMA", 2, ui, Texte()), Umwandlung::Umgewandelt);
  EXPECT_EQ(ui.Probleme(), "");
  EXPECT_EQ(dir.Lesen("FIRMA.PLA"), neu.Bytes());
  EXPECT_EQ(dir.Lesen("FIRMA.PLA.ALT"), alt.Bytes());
  EXPECT_EQ(ui.ereignisse, (std::vector<std::string>{"hinweis:Transformiere Planungsdatei...", "hinweis:zu"}));

  // A second run finds the current layout and leaves the file as it is.
  EXPECT_EQ(PlaUmwandeln(dir.Pfad() / "FIRMA", 2, ui, Texte()), Umwandlung::SchonAktuell);
  EXPECT_EQ(dir.Lesen("FIRMA.PLA"), neu.Bytes());

  dir.Schreiben("FIRMA.PLA", alt.Bytes());
  ui.ErwarteMeldung("bleibt unverändert: disk full");
  // This replacer always fails, so the restored old file must survive unchanged.
  const DateiErsetzer voll = [](const std::filesystem::path&, std::string_view) {
    return std::optional<std::string>("disk full");
  };
  EXPECT_EQ(PlaUmwandeln(dir.Pfad() / "FIRMA", 2, ui, Texte(), voll), Umwandlung::Fehlgeschlagen);
  EXPECT_EQ(ui.Probleme(), "");
  EXPECT_EQ(dir.Lesen("FIRMA.PLA"), alt.Bytes());
}

}  // namespace
}  // namespace kalvio
