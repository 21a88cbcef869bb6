/*
 * Tests opening an accounting through Sitzung::Oeffnen against files written into a temporary
 * directory. Each test lays down a structure file (.kal) and, if wanted, a posting file (.TRA),
 * opens it, and then checks four things: what is open, what is locked, the loaded index and
 * balances, and what ended up on disk. A scripted surface plays the user: each expected message is
 * announced with ErwarteMeldung before the call that raises it. Locks are probed from a second
 * Buchhaltung reading the header, as another copy of the program would. The clock is fixed, so
 * every run sees the same day.
 */
#include "store/BuchhaltungOeffnen.h"

#include <gtest/gtest.h>

#include "files/LetzteDatei.h"
#include "frame/Programm.h"
#include "ledger/BuchhaltungLeeren.h"
#include "store/Sitzung.h"
#include "support/RohSatz.h"
#include "support/SkriptOberflaeche.h"
#include "support/StrukturBeispiel.h"
#include "support/TempVerzeichnis.h"

namespace kalvio {
namespace {

namespace fs = std::filesystem;

// Lines of the sample chart: 2 Kasse (asset), 5 Kapital (liability), 6 Miete
// (expense), 9 Erlöse (revenue).
constexpr int kKasse = 2;
constexpr int kMiete = 6;
constexpr int kErloese = 9;

// Cash sale 100; rent 30 stored expense first (the exchange rule turns it
// round); a deleted record.
std::string Buchungen() {
  // Two live records built with Neu() and a default RohBuchung for the deleted one. With 1000000
  // and 300000 raw, Kasse ends at 1000000 − 300000 = 700000 after opening. The index holds four
  // entries, one per account of each live posting.
  return test::RohPosten(67, 1000000, kKasse, kErloese).Neu() + test::RohPosten(100, 300000, kMiete, kKasse).Neu() +
         test::RohBuchung{}.Neu();
}

// One Sitzung over one Programm serves every call in a test, so a later opening sees what an
// earlier one left behind. The temporary directory is both the data and the program directory.
class OeffnenTest : public ::testing::Test {
 protected:
  // Any unannounced message or other problem the scripted surface collected during the test body
  // fails the test here.
  void TearDown() override { EXPECT_EQ(ui.Probleme(), ""); }

  // The .TRA file is written only for nonempty postings; without one, the opening creates the
  // posting file itself.
  void Anlegen(const std::string& name, const std::string& struktur, const std::string& buchungen = {}) {
    dir.Schreiben(name + ".kal", struktur);
    if (!buchungen.empty()) dir.Schreiben(name + ".TRA", buchungen);
  }
  // Another copy of the program that tries the accounting's lock.
  bool Frei(const std::string& name) {
    Buchhaltung andere;
    andere.buchhaltungsPfad = dir.Pfad() / name;
    return andere.KopfLesen().status != StrukturStatus::Belegt;
  }

  test::TempVerzeichnis dir;
  test::SkriptOberflaeche ui;
  FesteUhr uhr{Zeitpunkt{2024, 6, 1, 9, 0, 0}};
  Programm programm{ui, uhr, Maschinenfakten{dir.Pfad(), dir.Pfad(), {".", "dd.MM.yy", ",", "."}, 1.0f}};
  Sitzung sitzung{programm};
};

TEST_F(OeffnenTest, OpensLocksLoadsTheIndexAndRemembersTheChoice) {
  const std::string struktur = test::BeispielDatei();
  Anlegen("FIRMA", struktur, Buchungen());
  std::vector<std::string> ablauf;
  // The menu hook and the hide callback record whether the session counts as open when each fires.
  // This pins the order: hidden while still closed, and the menu refreshed only once the
  // accounting is open.
  sitzung.haken.menueAktualisieren = [&] { ablauf.push_back(sitzung.Offen() ? "menü:offen" : "menü:zu"); };
  const OeffnenBericht bericht = sitzung.Oeffnen("FIRMA", "Firma.kal", [&] {
    // The chosen accounting is not open while it loads.
    ablauf.push_back(sitzung.Offen() ? "verbergen:offen" : "verbergen:zu");
  });

  ASSERT_TRUE(bericht.Geoeffnet());
  EXPECT_EQ(ablauf, (std::vector<std::string>{"verbergen:zu", "menü:offen"}));
  const Buchhaltung& b = sitzung.Offene();
  EXPECT_EQ(b.buchhaltungsPfad, dir.Pfad() / "FIRMA");
  EXPECT_TRUE(b.StrukturGesperrt());
  EXPECT_FALSE(Frei("FIRMA"));
  EXPECT_EQ(b.konten.anzahlKonten, 9);
  EXPECT_EQ(b.anzahlBuchungen, 3);
  EXPECT_EQ(b.buchungsIndex.AnzahlEintraege(), 4);
  EXPECT_FALSE(b.buchungsIndex.indexUnsortiert);
  // The index is 1-based, so neighbours 1..AnzahlEintraege are compared pairwise.
  for (int i = 1; i < b.buchungsIndex.AnzahlEintraege(); ++i)
    EXPECT_LE(b.buchungsIndex[i].konto, b.buchungsIndex[i + 1].konto) << "account order at " << i;
  EXPECT_EQ(b.KontoSaldo(kKasse), Geldbetrag::AusRoh(700000));
  EXPECT_EQ(b.KontoSaldo(kMiete), Geldbetrag::AusRoh(300000));
  // Revenue carries the minus sign: the sale credits Erlöse with 1000000 raw.
  EXPECT_EQ(b.KontoSaldo(kErloese), Geldbetrag::AusRoh(-1000000));
  // The rent posting is written back with the cash account first.
  const std::string tra = dir.Lesen("FIRMA.TRA");
  // Records are 82 bytes, so the second record starts at offset 82. After the swap its amount is
  // negated to −300000, with Kasse as the first account.
  EXPECT_EQ(tra.substr(82, 82), test::RohPosten(100, -300000, kKasse, kMiete).Neu());
  // Nothing in the structure changed: it is not written.
  EXPECT_FALSE(bericht.strukturGeschrieben);
  EXPECT_EQ(dir.Lesen("FIRMA.kal"), struktur);
  // The display name is padded with spaces to 12 characters: nine for Firma.kal plus three.
  EXPECT_EQ(dir.Lesen("LASTSYS.NAM"), "Firma.kal   ");
  // The hourglass goes on first and off last, around all the work of the opening.
  EXPECT_EQ(ui.ereignisse.front(), "sanduhr:an");
  EXPECT_EQ(ui.ereignisse.back(), "sanduhr:aus");
}

TEST_F(OeffnenTest, ANameTypedInAnotherCaseUsesTheFilesOnDisk) {
  Anlegen("FIRMA", test::BeispielDatei());
  // The lower-case name typed by the user is resolved against the directory, so the path takes the
  // spelling found on disk.
  ASSERT_TRUE(sitzung.Oeffnen("firma", "firma.kal").Geoeffnet());
  EXPECT_EQ(sitzung.Offene().buchhaltungsPfad, dir.Pfad() / "FIRMA");
  // The posting file the opening creates sits beside the structure file in
  // its spelling, not as a second set under the typed name.
  EXPECT_TRUE(std::filesystem::exists(dir.Pfad() / "FIRMA.TRA"));
  EXPECT_FALSE(std::filesystem::exists(dir.Pfad() / "firma.TRA"));
}

TEST_F(OeffnenTest, ThePasswordIsAskedUntilRightOrCancelled) {
  Anlegen("GEHEIM", test::BeispielDatei(test::KopfMitPasswortZ(), test::KontenBlock(test::NamenMitPasswortZ())),
          Buchungen());
  // Cancelled after a wrong try: nothing open, nothing locked, no password kept.
  sitzung.haken.passwortAbfrage = PasswortAntworten({"y"});
  ui.ErwarteMeldung("Falsches Passwort!");
  EXPECT_EQ(sitzung.Oeffnen("GEHEIM", "GEHEIM.kal").stand, OeffnenStand::Abgebrochen);
  EXPECT_FALSE(sitzung.Offen());
  EXPECT_TRUE(sitzung.Offene().passwort.empty());
  EXPECT_TRUE(sitzung.Offene().passwortTraeger.empty());
  EXPECT_TRUE(Frei("GEHEIM"));
  // The last-file record names GEHEIM.kal even though this opening was cancelled.
  EXPECT_EQ(LetzteDateiLesen(dir.Pfad()), "GEHEIM.kal");

  // Typed in lower case after a wrong try: open, names in clear.
  sitzung.haken.passwortAbfrage = PasswortAntworten({"x", "z"});
  ui.ErwarteMeldung("Falsches Passwort!");
  ASSERT_TRUE(sitzung.Oeffnen("GEHEIM", "GEHEIM.kal").Geoeffnet());
  EXPECT_EQ(sitzung.Offene().passwort, "[");
  EXPECT_EQ(sitzung.Offene().konten[kKasse].kontoBezeichnung, "Kasse");
  EXPECT_EQ(sitzung.Offene().KontoSaldo(kKasse), Geldbetrag::AusRoh(700000));

  // Without a way to ask, a protected accounting stays shut.
  sitzung.haken.passwortAbfrage = nullptr;
  EXPECT_EQ(sitzung.Oeffnen("GEHEIM", "GEHEIM.kal").stand, OeffnenStand::Abgebrochen);
}

TEST_F(OeffnenTest, ForgettingKeepsThePasswordForANewAccountingAFailedOpeningDoesNot) {
  Anlegen("GEHEIM", test::BeispielDatei(test::KopfMitPasswortZ(), test::KontenBlock(test::NamenMitPasswortZ())));
  sitzung.haken.passwortAbfrage = PasswortAntworten({"Z"});
  ASSERT_TRUE(sitzung.Oeffnen("GEHEIM", "GEHEIM.kal").Geoeffnet());

  // Forgetting unlocks and clears the chart, header, templates, postings and posting file, but
  // keeps the password, so an accounting made next inherits it.
  sitzung.BuchhaltungLeeren();
  const Buchhaltung& b = sitzung.Offene();
  EXPECT_FALSE(sitzung.Offen());
  EXPECT_TRUE(Frei("GEHEIM"));
  EXPECT_EQ(b.passwort, "[");
  EXPECT_EQ(b.startMonat, 1);
  // endJahr falls back to the fixed clock's year, 2024.
  EXPECT_EQ(b.endJahr, "24");
  EXPECT_EQ(b.konten.anzahlKonten, 0);
  EXPECT_EQ(b.kopfzeile, "");
  EXPECT_TRUE(b.buchungsVorlagen.empty());
  EXPECT_EQ(b.anzahlBuchungen, 0);
  EXPECT_EQ(b.buchungsdatei, nullptr);

  ASSERT_TRUE(sitzung.Oeffnen("GEHEIM", "GEHEIM.kal").Geoeffnet());
  ui.ErwarteMeldung("kann nicht gelesen werden");
  // Unlike forgetting, a failed opening of a missing file also drops the password and its carrier.
  EXPECT_EQ(sitzung.Oeffnen("WEG", "WEG.kal").stand, OeffnenStand::Fehlgeschlagen);
  EXPECT_TRUE(sitzung.Offene().passwort.empty());
  EXPECT_TRUE(sitzung.Offene().passwortTraeger.empty());
}

// Each refusal leaves no accounting open: the one open before is forgotten
// and unlocked, and nothing written afterwards reaches any file.
TEST_F(OeffnenTest, ARefusedOpeningLeavesNothingOpenAndWritesNothing) {
  const std::string beispiel = test::BeispielDatei();
  Anlegen("FIRMA", beispiel, Buchungen());
  // ALT is the sample with its first ten characters replaced by another first line, which the
  // opening rejects as the old format.
  Anlegen("ALT", "\"WINKEL\"\r\n" + beispiel.substr(10));
  // KAPUTT is cut to its first 300 characters.
  Anlegen("KAPUTT", beispiel.substr(0, 300));
  Anlegen("BELEGT", beispiel);
  // Flagged as never converted, with a length that fits neither layout.
  std::string unklar = beispiel;
  // Replaces three characters at the found spot with " 0 ". Against this, the 100-byte posting
  // file is not a multiple of the 82-byte record.
  unklar.replace(unklar.find(" 1 \r\n 1 \r\n 1 \r\n\"US"), 3, " 0 ");
  ASSERT_NE(unklar, beispiel);
  Anlegen("UNKLAR", unklar, std::string(100, 'x'));
  // andere lives to the end of the test, so its header read keeps BELEGT taken through the whole
  // loop.
  Buchhaltung andere;
  andere.buchhaltungsPfad = dir.Pfad() / "BELEGT";
  ASSERT_TRUE(andere.KopfLesen().Ok());

  const struct {
    std::string name;
    std::string meldung;
  } faelle[] = {
      {"BELEGT", "gerade von anderer Stelle aus bearbeitet"},
      {"ALT", "Altes Dateiformat"},
      {"KAPUTT", "beschädigt"},
      {"FEHLT", "kann nicht gelesen werden"},
      {"UNKLAR", "lässt sich nicht sicher bestimmen"},
      {"../FIRMA", "kein zulässiger Name"},
      {"", "kein zulässiger Name"},
  };
  // Each round first reopens FIRMA and saves a changed header, so an open, locked accounting with
  // saved state exists before the refused name is tried.
  for (const auto& fall : faelle) {
    SCOPED_TRACE(fall.name);
    ASSERT_TRUE(sitzung.Oeffnen("FIRMA", std::nullopt).Geoeffnet());
    sitzung.Offene().kopfzeile = "geändert";
    sitzung.Offene().strukturGeaendert = true;
    ASSERT_TRUE(sitzung.StrukturSichern());
    const std::string firma = dir.Lesen("FIRMA.kal");

    ui.ErwarteMeldung(fall.meldung);
    EXPECT_EQ(sitzung.Oeffnen(fall.name, std::nullopt).stand, OeffnenStand::Fehlgeschlagen);
    EXPECT_FALSE(sitzung.Offen());
    EXPECT_TRUE(Frei("FIRMA"));
    EXPECT_EQ(sitzung.Offene().buchungsdatei, nullptr);
    // Even with the change flag set again, saving reports success and StrukturSchreiben reports
    // false. FIRMA.kal therefore keeps the bytes saved before the refusal.
    sitzung.Offene().strukturGeaendert = true;
    EXPECT_TRUE(sitzung.StrukturSichern());
    EXPECT_FALSE(sitzung.Offene().StrukturSchreiben(programm));
    EXPECT_EQ(dir.Lesen("FIRMA.kal"), firma);
  }
  EXPECT_EQ(dir.Lesen("UNKLAR.kal"), unklar);
  EXPECT_EQ(dir.Lesen("UNKLAR.TRA"), std::string(100, 'x'));
  EXPECT_EQ(dir.Lesen("KAPUTT.kal"), beispiel.substr(0, 300));
  // The name ../FIRMA was refused before anything could reach the parent directory.
  EXPECT_FALSE(fs::exists(dir.Pfad().parent_path() / "FIRMA.kal"));
}

TEST_F(OeffnenTest, OldPostingAndPlanningFilesAreConvertedOnceAndTheStructureSaved) {
  // A structure file of an early version: no conversion flags yet.
  Anlegen("ALT", test::FruehereVersion(0));
  // Posting records in the older layout, built with Alt(). After conversion the file holds two
  // 82-byte records.
  dir.Schreiben("ALT.TRA", test::RohPosten(67, 1000000, kKasse, kErloese).Alt() +
                               test::RohPosten(100, 300000, kMiete, kKasse).Alt());
  std::string planung;
  // The planning file is 9 × 36 records of one 32-bit value each. After conversion it is 9 records
  // of 288 bytes.
  for (int i = 0; i < 9 * 36; ++i) planung += test::RohSatz().I32(1500).Bytes();
  dir.Schreiben("ALT.PLA", planung);

  const OeffnenBericht erstes = sitzung.Oeffnen("ALT", "ALT.kal");
  ASSERT_TRUE(erstes.Geoeffnet());
  EXPECT_TRUE(erstes.buchungenUmgestellt);
  EXPECT_TRUE(erstes.planungUmgestellt);
  EXPECT_TRUE(erstes.fremdbetraegeGenullt);
  EXPECT_TRUE(erstes.strukturGeschrieben);
  EXPECT_FALSE(sitzung.Offene().strukturGeaendert);
  EXPECT_EQ(dir.Lesen("ALT.TRA").size(), 2u * 82);
  EXPECT_EQ(dir.Lesen("ALT.PLA").size(), 9u * 288);
  // The unconverted posting file is kept beside the new one as ALT.TRA.ALT.
  EXPECT_TRUE(fs::exists(dir.Pfad() / "ALT.TRA.ALT"));
  EXPECT_EQ(sitzung.Offene().KontoSaldo(kKasse), Geldbetrag::AusRoh(700000));

  // The flags went into the structure file: the next opening changes nothing.
  const std::string struktur = dir.Lesen("ALT.kal");
  const std::string tra = dir.Lesen("ALT.TRA");
  const OeffnenBericht zweites = sitzung.Oeffnen("ALT", "ALT.kal");
  ASSERT_TRUE(zweites.Geoeffnet());
  EXPECT_FALSE(zweites.buchungenUmgestellt || zweites.planungUmgestellt || zweites.fremdbetraegeGenullt ||
               zweites.strukturGeschrieben);
  EXPECT_EQ(dir.Lesen("ALT.kal"), struktur);
  EXPECT_EQ(dir.Lesen("ALT.TRA"), tra);
}

// Opening ZWEI while FIRMA has an unsaved header change first writes that change to FIRMA.kal,
// then unlocks FIRMA.
TEST_F(OeffnenTest, PendingChangesAreSavedBeforeAnotherAccountingOpens) {
  Anlegen("FIRMA", test::BeispielDatei(), Buchungen());
  Anlegen("ZWEI", test::BeispielDatei());
  ASSERT_TRUE(sitzung.Oeffnen("FIRMA", std::nullopt).Geoeffnet());
  sitzung.Offene().kopfzeile = "Neue Kopfzeile";
  sitzung.Offene().strukturGeaendert = true;
  ASSERT_TRUE(sitzung.Oeffnen("ZWEI", std::nullopt).Geoeffnet());
  EXPECT_NE(dir.Lesen("FIRMA.kal").find("\"Neue Kopfzeile\""), std::string::npos);
  EXPECT_EQ(sitzung.Offene().kopfzeile, "Muster AG");
  EXPECT_EQ(sitzung.Offene().anzahlBuchungen, 0);
  EXPECT_TRUE(Frei("FIRMA"));
}

}  // namespace
}  // namespace kalvio
