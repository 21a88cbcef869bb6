#include "files/Buchungsdatei.h"

#include <gtest/gtest.h>

#include "support/FehlerDatei.h"
#include "support/RohSatz.h"
#include "support/SkriptOberflaeche.h"
#include "support/TempVerzeichnis.h"

namespace kalvio {
namespace {

using test::RohBuchung;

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
  test::FehlerDatei* roh = nullptr;
  std::unique_ptr<Buchungsdatei> buchungen;
};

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

  beleg.belegnummer = 0;
  const std::string leer = RohBuchung().Neu();
  EXPECT_EQ(datei.roh->Inhalt(), eins + leer + beleg.Neu() + leer);
  EXPECT_EQ(datei.buchungen->AnzahlBuchungen(), 4);
  EXPECT_EQ(datei.buchungen->Satz(2).datum, 0);
  EXPECT_EQ(datei.buchungen->Satz(3).belegnummer, 0);
}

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
  ASSERT_TRUE(datei.buchungen->SatzSchreiben(2, neu, ui, Texte()));
  EXPECT_EQ(datei.roh->Inhalt(), ganz + Posten(7, 300, 1, 2, "drei").Neu());
}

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
  datei.roh->schreibFehlerAb = 0;
  test::SkriptOberflaeche ui;
  ui.ErwarteMeldung("Unzulässiges Datum")
      .ErwarteMeldung("muss gelöscht werden")
      .ErwarteMeldung("Fehler beim Schreiben der Datei TEST.TRA: No space left on device");
  EXPECT_FALSE(datei.buchungen->Laden(ui, Texte()));
  EXPECT_EQ(ui.Probleme(), "");
  EXPECT_EQ(datei.roh->Inhalt(), inhalt);
}

TEST(Buchungsdatei, WritesGoThroughToTheFileAtOnce) {
  Datei datei(Posten(5, 100, 1, 2, "eins").Neu());
  test::SkriptOberflaeche ui;
  ASSERT_TRUE(datei.buchungen->Laden(ui, Texte()));

  BuchungsWerte werte;
  werte.datum = 40;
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

  auto neu = TraOeffnen(dir.Pfad() / "NEU", Zugriffsart::LesenSchreiben, fehler);
  ASSERT_TRUE(neu);
  EXPECT_TRUE(DateiVorhanden(dir.Pfad() / "NEU.TRA"));
  EXPECT_FALSE(TraOeffnen(dir.Pfad() / "FEHLT", Zugriffsart::Lesen, fehler));
  EXPECT_NE(fehler.find("FEHLT.TRA"), std::string::npos);
  EXPECT_FALSE(TraOeffnen(dir.Pfad() / "", Zugriffsart::LesenSchreiben, fehler));
}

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
