/*
 * Drives the window that links accounts to a posting template: its caption and question, the
 * candidate and linked lists, and the add and remove buttons, each use of which rewrites the
 * template's linked accounts at once. The fixture holds two templates, one on 4000 with no links
 * and one on 3000 already linked to 7000. The model's third argument picks the template, counted
 * from 1.
 */
#include "posting/VerknuepfModell.h"

#include <gtest/gtest.h>

#include "posting/Automatik.h"
#include "posting/AutomatikArten.h"
#include "support/BuchungsBeispiel.h"
#include "support/SkriptOberflaeche.h"
#include "support/TempVerzeichnis.h"

namespace kalvio {
namespace {

using namespace test;

class VerknuepfTest : public ::testing::Test {
 protected:
  VerknuepfTest() {
    BeispielKontenplan(b.konten);
    BuchungsVorlage mwst;
    mwst.vorlageBetrag = "-7.14948932219127%";
    mwst.vorlageKonto = "4000";
    mwst.vorlageArt = VorlageMwSt;
    BuchungsVorlage vorsteuer = mwst;
    vorsteuer.vorlageBetrag = "7.14948932219127%";
    vorsteuer.vorlageKonto = "3000";
    vorsteuer.vorlageArt = VorlageVorsteuer;
    vorsteuer.verknuepfteKonten = {7000};
    b.buchungsVorlagen = {mwst, vorsteuer};
  }
  // After each test body, any message the scripted UI did not expect fails the test here.
  void TearDown() override { EXPECT_EQ(ui.Probleme(), ""); }

  SkriptOberflaeche ui;
  TempVerzeichnis dir;
  FesteUhr uhr{Zeitpunkt{}};
  Programm programm{ui, uhr, Maschinenfakten{dir.Pfad(), dir.Pfad(), {}, 1.0f}};
  Buchhaltung b;
};

TEST_F(VerknuepfTest, CandidatesAreTheIncomeStatementPostingAccounts) {
  VerknuepfModell m(programm, b, 1);
  EXPECT_EQ(m.caption, "Verknüpfen Konto Nr. 4000");
  EXPECT_EQ(m.frage, "Geben Sie an, mit welchen Umsatzkonten das Konto 4000 Konto 4 verknüpft werden soll:");
  ASSERT_EQ(m.Kandidaten().size(), 3u);
  EXPECT_EQ(m.Kandidaten()[0], "6000    Konto 6");
  EXPECT_EQ(VerknuepfEintragNr(m.Kandidaten()[2]), 8000);
  EXPECT_TRUE(m.Verknuepfte().empty());
  EXPECT_FALSE(m.HinzufuegenAktiv() || m.EntfernenAktiv());
  EXPECT_EQ(VerknuepfModell(programm, b, 2).Verknuepfte(), std::vector<std::string>{"7000    Konto 7"});
}

TEST_F(VerknuepfTest, AddingAndRemovingRebuildsTheLinkedAccountsAtOnce) {
  VerknuepfModell m(programm, b, 1);
  // Candidate 2 is 8000; it is added first and 6000 second, and the linked list keeps that order.
  m.KandidatKlick(2);
  ASSERT_TRUE(m.HinzufuegenAktiv());
  m.Hinzufuegen();
  m.KandidatKlick(0);
  m.Hinzufuegen();
  EXPECT_EQ(b.buchungsVorlagen[0].verknuepfteKonten, (std::vector<std::int32_t>{8000, 6000}));
  EXPECT_EQ(b.buchungsVorlagen[0].vorlageKontoNr, 4000);
  EXPECT_TRUE(b.strukturGeaendert);
  EXPECT_EQ(AutomatikSuchen(b, 8000), 1);

  // Twice in one template, or an account that triggers another template.
  ui.ErwarteMeldung("schon zugewiesen").ErwarteMeldung("anderen Automatikbuchung");
  m.Hinzufuegen();
  m.KandidatKlick(1);
  m.Hinzufuegen();
  EXPECT_EQ(b.buchungsVorlagen[0].verknuepfteKonten.size(), 2u);

  m.VerknuepftKlick(0);
  ASSERT_TRUE(m.EntfernenAktiv());
  m.Entfernen();
  EXPECT_EQ(b.buchungsVorlagen[0].verknuepfteKonten, std::vector<std::int32_t>{6000});
  // After 8000 is removed, remove stays enabled while an entry remains, and it turns off once the
  // list is empty.
  EXPECT_TRUE(m.EntfernenAktiv());
  m.Entfernen();
  EXPECT_TRUE(b.buchungsVorlagen[0].verknuepfteKonten.empty());
  EXPECT_FALSE(m.EntfernenAktiv());
  EXPECT_EQ(AutomatikSuchen(b, 8000), 0);
}

}  // namespace
}  // namespace kalvio
