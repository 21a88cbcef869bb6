/*
 * Tests Umnummerieren, which moves every reference to chart lines after the lines were reordered.
 * herkunft maps each new position to its old one, and the memo file, the planning file, the
 * posting records and the posting index all follow that map. The fixture inserts one line at the
 * top of the sample chart and holds a two-posting file in memory. A write that fails partway must
 * leave every file and posting as it was.
 */
#include "accounts/Umnummerieren.h"

#include <gtest/gtest.h>

#include "files/MemoSatz.h"
#include "files/PlanungsSatz.h"
#include "frame/Programm.h"
#include "ledger/Buchhaltung.h"
#include "ledger/IndexAufbauen.h"
#include "ledger/IndexSortieren.h"
#include "platform/Dateien.h"
#include "support/BuchungsBeispiel.h"
#include "support/SkriptOberflaeche.h"
#include "support/TempVerzeichnis.h"

namespace kalvio {
namespace {

using namespace test;

// A memo of `bezug`; its text names the reference it was written for.
std::string Memo(int bezug, int fuer) {
  MemoSatz satz;
  satz.memoBezug = static_cast<std::int16_t>(bezug);
  MemoTextSetzen(satz, "Notiz " + std::to_string(fuer));
  return MemoSatzSchreiben(satz);
}

// A memo record still at the reference it was written for.
std::string Memo(int bezug) { return Memo(bezug, bezug); }

std::string Plan(int zeilen) {
  std::string inhalt;
  for (int k = 1; k <= zeilen; ++k) {
    PlanungsSatz satz;
    // Each record carries its own position in one amount, so moved records can be told apart.
    satz.vorjahr[11] = Geldbetrag::AusRoh(k);
    inhalt += PlanungsSatzSchreiben(satz);
  }
  return inhalt;
}

// The sample chart with a line inserted at the top: every line moves down
// by one.
class UmnummerierenTest : public ::testing::Test {
 protected:
  UmnummerierenTest() {
    BeispielKontenplan(b.konten);
    BeispielPeriode(b, 1, "24", "24");
    b.traKonvertiert = 1;
    b.fremdbetraegeGenullt = 1;
    b.buchhaltungsPfad = dir.Pfad() / "FIRMA";
    // The two postings are held in memory behind roh, which the failure test uses to make writes
    // fail.
    DateiHalten(b, Datei({{10, 1000000, Kasse, Umsatz, 0, ""}, {40, 250000, Bank, Miete, 0, ""}}), roh);
    // The index must build and check cleanly before any renumbering.
    EXPECT_TRUE(IndexAufbauen(b, ui, Texte()));
    IndexPruefen(b, ui, Texte());
    // Sized for every chart position. Position 1, the inserted line, keeps origin 0, and each new
    // position n came from n - 1.
    herkunft.assign(MaxKonten + 2, 0);
    for (int n = 2; n <= BeispielKonten + 1; ++n) herkunft[static_cast<std::size_t>(n)] = n - 1;
    dir.Schreiben("FIRMA.MEM", memo);
    dir.Schreiben("FIRMA.PLA", plan);
  }
  // Any message the script did not expect fails the test.
  void TearDown() override { EXPECT_EQ(ui.Probleme(), ""); }

  // The files and the postings as they were.
  void Unveraendert() {
    EXPECT_EQ(dir.Lesen("FIRMA.MEM"), memo);
    EXPECT_EQ(dir.Lesen("FIRMA.PLA"), plan);
    EXPECT_EQ(roh->Inhalt(), posten);
    EXPECT_EQ(b.buchungsIndex[1].konto, Kasse);
    // The temporary planning file must not be left behind.
    EXPECT_FALSE(DateiVorhanden(dir.Pfad() / "FIRMA.PLT"));
  }

  test::TempVerzeichnis dir;
  SkriptOberflaeche ui;
  FesteUhr uhr{Zeitpunkt{2024, 6, 1, 9, 0, 0}};
  Programm programm{ui, uhr, Maschinenfakten{dir.Pfad(), dir.Pfad(), {".", "dd.MM.yy", ",", "."}, 1.0f}};
  Buchhaltung b;
  FehlerDatei* roh = nullptr;
  std::vector<int> herkunft;
  const std::string memo = Memo(-Miete) + Memo(2) + Memo(-Umsatz) + Memo(-999) + Memo(0);
  const std::string plan = Plan(BeispielKonten);
  std::string posten;
};

TEST_F(UmnummerierenTest, EveryReferenceFollowsItsLine) {
  ui.ereignisse.clear();
  ASSERT_TRUE(Umnummerieren(programm, b, herkunft, BeispielKonten + 1));
  const std::string memoNeu = dir.Lesen("FIRMA.MEM");
  // The memo of a line that is gone becomes a free record.
  EXPECT_EQ(memoNeu, Memo(-Miete - 1, -Miete) + Memo(2) + Memo(-Umsatz - 1, -Umsatz) + Memo(0, -999) + Memo(0));
  // The inserted line gets a zeroed planning record ahead of all old records, which keep their
  // order.
  EXPECT_EQ(dir.Lesen("FIRMA.PLA"), std::string(PlanungsSatzLaenge, '\0') + plan);
  EXPECT_EQ(b.buchungsdatei->Satz(1).konto1, Kasse + 1);
  EXPECT_EQ(b.buchungsdatei->Satz(2).konto2, Miete + 1);
  // The index ends up sorted, with its first entry moved to Kasse + 1 like the records.
  EXPECT_FALSE(b.buchungsIndex.indexUnsortiert);
  EXPECT_EQ(b.buchungsIndex[1].konto, Kasse + 1);
  EXPECT_FALSE(DateiVorhanden(dir.Pfad() / "FIRMA.PLT"));
  // The whole renumbering runs under the hourglass.
  EXPECT_EQ(ui.ereignisse.front(), "sanduhr:an");
  EXPECT_EQ(ui.ereignisse.back(), "sanduhr:aus");
}

TEST_F(UmnummerierenTest, AFailureLeavesEveryFileAsItWas) {
  // The postings as they were, for Unveraendert to compare against.
  posten = roh->Inhalt();
  // The planning file cannot be replaced: the memo file is put back.
  ui.ErwarteMeldung("Fehler beim Schreiben der Datei");
  // Fails only for the temporary planning file and passes every other file on to DateiErsetzen.
  const DateiErsetzer ohnePlanung = [](const std::filesystem::path& pfad, std::string_view inhalt) {
    return pfad.extension() == ".PLT" ? std::optional<std::string>("FIRMA.PLT: No space left on device")
                                      : DateiErsetzen(pfad, inhalt);
  };
  EXPECT_FALSE(Umnummerieren(programm, b, herkunft, BeispielKonten + 1, ohnePlanung));
  Unveraendert();

  // A posting record cannot be written: memo and planning files go back.
  roh->schreibFehlerAb = roh->schreibVersuche;
  ui.ErwarteMeldung("No space left on device");
  EXPECT_FALSE(Umnummerieren(programm, b, herkunft, BeispielKonten + 1));
  roh->schreibFehlerAb = -1;
  Unveraendert();
}

TEST_F(UmnummerierenTest, APostingFileNotHeldIsRenumberedOnDisk) {
  // The posting file now exists only on disk, so FIRMA.TRA is rewritten there and a held posting
  // file is there afterwards.
  dir.Schreiben("FIRMA.TRA", roh->Inhalt());
  b.buchungsdatei.reset();
  ASSERT_TRUE(Umnummerieren(programm, b, herkunft, BeispielKonten + 1));
  ASSERT_NE(b.buchungsdatei, nullptr);
  const std::string tra = dir.Lesen("FIRMA.TRA");
  EXPECT_EQ(BuchungsSatzLesen(std::string_view(tra).substr(0, BuchungsSatzLaenge)).konto1, Kasse + 1);
  EXPECT_EQ(BuchungsSatzLesen(std::string_view(tra).substr(BuchungsSatzLaenge, BuchungsSatzLaenge)).konto2, Miete + 1);
  // Four index entries for the two postings.
  EXPECT_EQ(b.buchungsIndex.AnzahlEintraege(), 4);
}

TEST_F(UmnummerierenTest, AnUnnamedAccountingIsTakenAsKeinname) {
  // An empty path makes the files KEINNAME.*, and FIRMA.MEM must stay untouched.
  b.buchhaltungsPfad.clear();
  dir.Schreiben("KEINNAME.MEM", Memo(-Kasse));
  ASSERT_TRUE(Umnummerieren(programm, b, herkunft, BeispielKonten + 1));
  EXPECT_EQ(dir.Lesen("KEINNAME.MEM"), Memo(-Kasse - 1, -Kasse));
  EXPECT_EQ(dir.Lesen("FIRMA.MEM"), memo);
}

}  // namespace
}  // namespace kalvio
