#include "files/Planungsdatei.h"

#include <gtest/gtest.h>

#include "support/FehlerDatei.h"
#include "support/RohSatz.h"
#include "support/SkriptOberflaeche.h"
#include "support/TempVerzeichnis.h"

namespace kalvio {
namespace {

// Builds a raw record of 36 consecutive 64-bit values starting at `erster`, so Satz(200) begins
// with 200.
std::string Satz(std::int64_t erster) {
  test::RohSatz roh;
  for (int i = 0; i < 36; ++i) roh.I64(erster + i);
  return roh.Bytes();
}

struct Datei {
  explicit Datei(std::string inhalt)
      : planung(std::make_unique<Planungsdatei>(test::FehlerSatzdatei(std::move(inhalt), PlanungsSatzLaenge, roh))) {}
  // `roh` is declared before `planung`, so its nullptr default is set first and the pointer stored
  // into it while `planung` is built survives.
  test::FehlerDatei* roh = nullptr;
  std::unique_ptr<Planungsdatei> planung;
};

TEST(Planungsdatei, ReadsAndWritesTheRecordOfALine) {
  Datei datei(Satz(100) + Satz(200));
  test::SkriptOberflaeche ui;
  const Texte texte;
  // Line indices start at 1: index 2 reads the second record, whose first value is 200.
  PlanungsSatz satz = datei.planung->PlanungLesen(2, "firma", 1020, ui, texte);
  EXPECT_EQ(satz.vorjahr[0].Roh(), 200);
  satz.budget[3] = Geldbetrag::AusRoh(-7);
  ASSERT_TRUE(datei.planung->PlanungSchreiben(1, satz, ui, texte));
  EXPECT_EQ(datei.roh->Inhalt().substr(0, PlanungsSatzLaenge), PlanungsSatzSchreiben(satz));
  EXPECT_EQ(datei.roh->Inhalt().substr(PlanungsSatzLaenge), Satz(200));

  // Index 0 reads zeros and writes nothing.
  EXPECT_EQ(datei.planung->PlanungLesen(0, "firma", 0, ui, texte), PlanungsSatz{});
  EXPECT_TRUE(datei.planung->PlanungSchreiben(0, satz, ui, texte));
  EXPECT_EQ(datei.roh->schreibVersuche, 1);
  // A line added after the file was made has no record yet: zeros, no message.
  EXPECT_EQ(datei.planung->PlanungLesen(3, "firma", 1030, ui, texte), PlanungsSatz{});
  EXPECT_EQ(ui.Probleme(), "");
  EXPECT_TRUE(ui.meldungen.empty());
}

TEST(Planungsdatei, ReadFailureGivesZerosAndLeavesTheFileAlone) {
  const std::string inhalt = Satz(100) + Satz(200).substr(0, 100);  // the second record is cut
  Datei datei(inhalt);
  test::SkriptOberflaeche ui;
  // The message names the file by its upper-cased path plus .PLA and pads the account number, as
  // in "Kontos  1020".
  ui.ErwarteMeldung(
      "Es trat ein Fehler beim Lesen der Datei C:/DATEN/FIRMA.PLA auf. Die Planungswerte des Kontos  1020 werden auf "
      "Null gestellt.");
  EXPECT_EQ(datei.planung->PlanungLesen(2, "c:/daten/Firma", 1020, ui, Texte()), PlanungsSatz{});
  EXPECT_EQ(ui.Probleme(), "");
  // A record that is cut short is neither repaired nor rewritten; no write is even attempted.
  EXPECT_EQ(datei.roh->Inhalt(), inhalt);
  EXPECT_EQ(datei.roh->schreibVersuche, 0);

  datei.roh->leseFehler = true;
  ui.ErwarteMeldung("FIRMA.PLA");
  EXPECT_EQ(datei.planung->PlanungLesen(1, "firma", 1010, ui, Texte()), PlanungsSatz{});
  EXPECT_EQ(ui.Probleme(), "");
}

TEST(Planungsdatei, FailedWriteIsReported) {
  Datei datei(Satz(1));
  // A limit of 0 makes the very first write fail.
  datei.roh->schreibFehlerAb = 0;
  test::SkriptOberflaeche ui;
  ui.ErwarteMeldung("Fehler beim Schreiben der Datei TEST.TRA: No space left on device");
  EXPECT_FALSE(datei.planung->PlanungSchreiben(1, PlanungsSatz{}, ui, Texte()));
  EXPECT_EQ(ui.Probleme(), "");
  EXPECT_EQ(datei.roh->Inhalt(), Satz(1));
}

TEST(PlanungAnlegen, ZeroRecordForEveryLineAndRecordsBeyondKept) {
  test::TempVerzeichnis dir;
  test::SkriptOberflaeche ui;
  ASSERT_TRUE(PlanungAnlegen(dir.Pfad() / "NEU", 3, ui, Texte()));
  // A new file holds one zeroed record per line, here 3.
  EXPECT_EQ(dir.Lesen("NEU.PLA"), std::string(3 * PlanungsSatzLaenge, '\0'));

  dir.Schreiben("ALT.PLA", Satz(1) + Satz(2) + Satz(3));
  ASSERT_TRUE(PlanungAnlegen(dir.Pfad() / "ALT", 2, ui, Texte()));
  // Remaking the file for 2 lines zeroes the first two records and keeps the third one behind
  // them.
  EXPECT_EQ(dir.Lesen("ALT.PLA"), std::string(2 * PlanungsSatzLaenge, '\0') + Satz(3));
  EXPECT_EQ(ui.Probleme(), "");

  // A failed write leaves the old file as it was.
  ui.ErwarteMeldung("Fehler beim Schreiben der Datei disk full");
  const DateiErsetzer voll = [](const std::filesystem::path&, std::string_view) {
    return std::optional<std::string>("disk full");
  };
  // This DateiErsetzer returns an error text for every write; PlanungAnlegen reports it and
  // returns false.
  EXPECT_FALSE(PlanungAnlegen(dir.Pfad() / "ALT", 3, ui, Texte(), voll));
  EXPECT_EQ(ui.Probleme(), "");
  EXPECT_EQ(dir.Lesen("ALT.PLA"), std::string(2 * PlanungsSatzLaenge, '\0') + Satz(3));
}

}  // namespace
}  // namespace kalvio
