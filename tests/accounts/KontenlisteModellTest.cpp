/*
 * Tests for the account list window's model. The fixture loads a sample chart and builds a
 * KontenlisteModell on a Programm with a scripted UI, a fixed clock and registered receivers,
 * whose handovers and return calls land in a protocol. Knopf, Menue and Taste choose a view, and
 * Bild() shows the caption, which of the two lists is visible, its entries, and which button
 * picture is yellow. Klick(list, index) reads the clicked entry and hands number, name, balance
 * text and field to the window named in programm.ausgabe.kontenlisteZiel, and that receiver's
 * registered follow-up decides whether the list hides or closes. Aktivieren reads the target again
 * and limits the views for the planning window.
 */
#include "accounts/KontenlisteModell.h"

#include <gtest/gtest.h>

#include "base/Betraege.h"
#include "ledger/Buchhaltung.h"
#include "support/KontenlisteBeispiel.h"
#include "support/SkriptOberflaeche.h"
#include "support/TempVerzeichnis.h"

namespace kalvio {
namespace {

using Liste = std::vector<std::string>;

class KontenlisteModellTest : public ::testing::Test {
 protected:
  // Every test starts from the sample chart. The test without debtors and creditors replaces it
  // before loading.
  void SetUp() override { buchhaltung.konten = test::KontenlisteBeispiel(); }
  // Any message the scripted UI showed without being expected fails the test.
  void TearDown() override { EXPECT_EQ(ui.Probleme(), ""); }

  // A fresh, loaded model on the current program and chart, so settings made on programm.ausgabe
  // before the call are seen by Laden.
  KontenlisteModell Geladen() {
    KontenlisteModell modell(programm, buchhaltung);
    modell.Laden();
    return modell;
  }
  // Registers `ziel` as a receiver that records into `protokoll`, with the same follow-up passed
  // for both follow-up parameters.
  void Empfaenger(const std::string& ziel, KontenlisteFolge folge) {
    test::EmpfaengerEintragen(programm.KontenlistenZiele(), ziel, protokoll, folge, folge);
  }

  test::TempVerzeichnis dir;
  test::SkriptOberflaeche ui;
  FesteUhr uhr{Zeitpunkt{}};
  Programm programm{ui, uhr, Maschinenfakten{dir.Pfad(), dir.Pfad(), {".", "dd.MM.yy", ",", "."}, 1.0f}};
  Buchhaltung buchhaltung;
  test::KontenlisteProtokoll protokoll;
  // References into the protocol: handovers from clicks, and the field names reported back on
  // Schliessen.
  std::vector<KontoUebergabe>& uebergaben = protokoll.uebergaben;
  std::vector<std::string>& zurueck = protokoll.zurueck;
};

// One choice: its label, the action, the view, the caption suffix, the visible list (1 or 2), that
// list's entries, and the index of the yellow button picture.
struct Wahl {
  const char* was;
  std::function<void(KontenlisteModell&)> tun;
  KontenlisteAnsicht ansicht;
  const char* titel;
  int liste;
  Liste eintraege;
  int gelb;  // -1: all pictures grey
};

TEST_F(KontenlisteModellTest, EveryChoiceShowsItsViewWithSeparatorsOrSortedNames) {
  // List 1 pads the number to eight characters before the name. An empty entry separates 1040 from
  // 1050.
  const Liste aktiv = {"1000    Kasse",     "1010    Post",          "1020    Bank",
                       "1030    Sparkonto", "1040    Wertschriften", "",
                       "1050    Darlehen"};
  // The debtor accounts 1100 to 1102 follow the asset accounts without a separator.
  Liste alleAkt = aktiv;
  for (const char* d : {"1100    Zürcher AG", "1101    Meier (Basel) GmbH", "1102    Ärztehaus Brunner"})
    alleAkt.push_back(d);
  // The debtor and creditor lists show "name   (number)" in list 2, sorted by name. Keys work in
  // either case, and button 1 and its menu entry give the same view. The yellow picture marks
  // button 0 to 5 for ExklDeb, Debitoren, ExklKred, Kreditoren, Aufwand and Ertrag, and none for
  // the two "all" views.
  const std::vector<Wahl> wahlen = {
      {"Command1", [](auto& m) { m.Knopf(1); }, KontenlisteAnsicht::ExklDeb, "Aktivkonten exklusive Debitorenkonten", 1,
       aktiv, 0},
      {"menu ExklDeb", [](auto& m) { m.Menue(KontenlisteMenue::ExklDeb); }, KontenlisteAnsicht::ExklDeb,
       "Aktivkonten exklusive Debitorenkonten", 1, aktiv, 0},
      {"menu AlleAkt", [](auto& m) { m.Menue(KontenlisteMenue::AlleAkt); }, KontenlisteAnsicht::AlleAkt,
       "Alle Aktivkonten", 1, alleAkt, -1},
      {"key d",
       [](auto& m) { EXPECT_TRUE(m.Taste('d')); },
       KontenlisteAnsicht::Debitoren,
       "Debitorenkonten, alphabetisch sortiert",
       2,
       {"Ärztehaus Brunner   (1102)", "Meier (Basel) GmbH   (1101)", "Zürcher AG   (1100)"},
       1},
      {"key P",
       [](auto& m) { EXPECT_TRUE(m.Taste('P')); },
       KontenlisteAnsicht::ExklKred,
       "Passivkonten exklusive Kreditorenkonten",
       1,
       {"2100    Bankschuld", "2800    Eigenkapital"},
       2},
      {"menu AllePass",
       [](auto& m) { m.Menue(KontenlisteMenue::AllePass); },
       KontenlisteAnsicht::AllePass,
       "Alle Passivkonten",
       1,
       {"2000    Weber Transporte", "2001    Adler (Lager) AG", "2100    Bankschuld", "2800    Eigenkapital"},
       -1},
      {"menu Kreditoren",
       [](auto& m) { m.Menue(KontenlisteMenue::Kreditoren); },
       KontenlisteAnsicht::Kreditoren,
       "Kreditorenkonten, alphabetisch sortiert",
       2,
       {"Adler (Lager) AG   (2001)", "Weber Transporte   (2000)"},
       3},
      // The collective account stands among the expenses.
      {"key u",
       [](auto& m) { EXPECT_TRUE(m.Taste('u')); },
       KontenlisteAnsicht::Aufwand,
       "Aufwandkonten",
       1,
       {"4000    Warenaufwand", "1090    Sammelkonto", "6000    Miete"},
       4},
      {"menu Ertrag",
       [](auto& m) { m.Menue(KontenlisteMenue::Ertrag); },
       KontenlisteAnsicht::Ertrag,
       "Ertragskonten",
       1,
       {"3000    Warenertrag"},
       5},
  };
  // Each choice runs on a newly loaded model, so no view carries over from the case before.
  for (const Wahl& w : wahlen) {
    SCOPED_TRACE(w.was);
    KontenlisteModell m = Geladen();
    // The caption gains its suffix only once a view is chosen.
    EXPECT_EQ(m.Bild().caption, "Kontenliste");
    w.tun(m);
    const KontenlisteBild& bild = m.Bild();
    EXPECT_EQ(m.Ansicht(), w.ansicht);
    EXPECT_EQ(bild.caption, std::string("Kontenliste: ") + w.titel);
    EXPECT_EQ(bild.sichtbareListe, w.liste);
    // The visible list holds the expected entries, and the other list must be empty.
    EXPECT_EQ(w.liste == 1 ? bild.liste1 : bild.liste2, w.eintraege);
    EXPECT_TRUE((w.liste == 1 ? bild.liste2 : bild.liste1).empty());
    // No index equals -1, so for gelb -1 every picture must be grey.
    for (int i = 0; i < AnzahlListenKnoepfe; ++i) EXPECT_EQ(bild.bildGelb[static_cast<std::size_t>(i)], i == w.gelb);
  }
}

TEST_F(KontenlisteModellTest, OtherKeysAreNotTaken) {
  KontenlisteModell m = Geladen();
  // Taste returns false for keys it does not take, and the view stays unchosen. 'E' is taken in
  // upper case.
  for (char c : {'x', 'B', '1', ' '}) EXPECT_FALSE(m.Taste(c));
  EXPECT_EQ(m.Ansicht(), KontenlisteAnsicht::Keine);
  EXPECT_TRUE(m.Taste('E'));
  EXPECT_EQ(m.Ansicht(), KontenlisteAnsicht::Ertrag);
}

TEST_F(KontenlisteModellTest, AClickHandsNumberNameBalanceAndFieldToTheRegisteredWindow) {
  // This receiver keeps the list open. The target and the field "GKto" are set before loading.
  Empfaenger("Buchungsformular", KontenlisteFolge::Offen);
  programm.ausgabe.kontenlisteZiel = "Buchungsformular";
  programm.ausgabe.kontenlisteModus = "GKto";
  KontenlisteModell m = Geladen();

  // Nothing to take before a view is chosen, from a separator or from the hidden list.
  m.Klick(1, 0);
  // Button 1 shows ExklDeb in list 1. Index 5 is its separator, list 2 is hidden in this view, and
  // index 99 is past the end.
  m.Knopf(1);
  m.Klick(1, 5);
  m.Klick(2, 0);
  m.Klick(1, 99);
  EXPECT_TRUE(uebergaben.empty());

  // Index 6 is "1050    Darlehen", with balance 0,00.
  m.Klick(1, 6);
  m.Knopf(2);
  // The number is read from the last bracket, so the name keeps "(Basel)".
  m.Klick(2, 1);  // a name with "(" of its own
  ASSERT_EQ(uebergaben.size(), 2u);
  EXPECT_EQ(uebergaben[0].kontoNr, 1050);
  EXPECT_EQ(uebergaben[0].name, "Darlehen");
  EXPECT_EQ(uebergaben[0].saldoText, "0,00");
  EXPECT_EQ(uebergaben[1].kontoNr, 1101);
  EXPECT_EQ(uebergaben[1].name, "Meier (Basel) GmbH");
  // The balance uses the "." thousands separator and the "," decimal separator of the machine
  // facts.
  EXPECT_EQ(uebergaben[1].saldoText, "1.234.567,89");
  EXPECT_EQ(uebergaben[1].feld, "GKto");
  EXPECT_EQ(m.Bild().folge, KontenlisteFolge::Offen);

  // A whole-number display rounds 1.234.567,89 to 1.234.568.
  buchhaltung.betragsDarstellung = Ganzzahlig;
  m.Klick(2, 1);
  EXPECT_EQ(uebergaben.back().saldoText, "1.234.568");
}

TEST_F(KontenlisteModellTest, TheReceiverDecidesWhetherTheListHidesOrCloses) {
  // Two receivers with different follow-ups. Every click hands over the field "Kto".
  Empfaenger("PlanKtoForm", KontenlisteFolge::Schliessen);
  Empfaenger("StaBuDefForm", KontenlisteFolge::Verbergen);
  programm.ausgabe.kontenlisteModus = "Kto";

  programm.ausgabe.kontenlisteZiel = "StaBuDefForm";
  KontenlisteModell m = Geladen();
  // Button 5 shows the revenue view, so index 0 is "3000    Warenertrag".
  m.Knopf(5);
  m.Klick(1, 0);
  EXPECT_EQ(m.Bild().folge, KontenlisteFolge::Verbergen);
  // With a hiding receiver the list stays hidden on Schliessen and reports "Kto" back.
  m.Schliessen();
  EXPECT_EQ(m.Bild().folge, KontenlisteFolge::Verbergen);
  EXPECT_EQ(zurueck, (Liste{"Kto"}));

  // The target is read when a click comes, not at loading.
  programm.ausgabe.kontenlisteZiel = "PlanKtoForm";
  m.Klick(1, 0);
  EXPECT_EQ(m.Bild().folge, KontenlisteFolge::Schliessen);

  // A window that takes no accounts yet: the list steps aside, and closes on Zurueck.
  programm.ausgabe.kontenlisteZiel = "UstVordeForm";
  // An unregistered target gets no handover (the count stays 2). The list hides on the click and
  // closes on Schliessen.
  m.Klick(1, 0);
  EXPECT_EQ(m.Bild().folge, KontenlisteFolge::Verbergen);
  m.Schliessen();
  EXPECT_EQ(m.Bild().folge, KontenlisteFolge::Schliessen);
  EXPECT_EQ(uebergaben.size(), 2u);
}

TEST_F(KontenlisteModellTest, ThePlanningWindowGetsOnlyExpensesAndRevenues) {
  KontenlisteModell m = Geladen();
  m.Knopf(1);
  ASSERT_FALSE(m.Bild().liste1.empty());
  programm.ausgabe.kontenlisteZiel = "PlanKtoForm";
  // Aktivieren reads the planning target. It drops the chosen view and its list, disables the
  // asset and liability entries, and hides buttons 1 to 4.
  m.Aktivieren();
  const KontenlisteBild& bild = m.Bild();
  EXPECT_TRUE(bild.liste1.empty());
  EXPECT_EQ(m.Ansicht(), KontenlisteAnsicht::Keine);
  EXPECT_FALSE(bild.aktivenAktiv);
  EXPECT_FALSE(bild.passivenAktiv);
  EXPECT_EQ(bild.knopfSichtbar, (std::array<bool, 6>{false, false, false, false, true, true}));
  // Neither keys nor menus reach the hidden views.
  for (char c : {'a', 'D', 'p', 'K'}) EXPECT_TRUE(m.Taste(c));
  m.Menue(KontenlisteMenue::AlleAkt);
  m.Menue(KontenlisteMenue::AllePass);
  EXPECT_EQ(m.Ansicht(), KontenlisteAnsicht::Keine);
  m.Taste('U');
  EXPECT_EQ(m.Ansicht(), KontenlisteAnsicht::Aufwand);
  // Activating again with the same target keeps the allowed expense view and its three entries.
  m.Aktivieren();
  EXPECT_EQ(m.Bild().liste1.size(), 3u);

  // Another target gives every view back.
  programm.ausgabe.kontenlisteZiel = "Journal";
  // With any other target all entries and buttons come back.
  m.Aktivieren();
  EXPECT_TRUE(m.Bild().aktivenAktiv);
  EXPECT_EQ(m.Bild().knopfSichtbar, (std::array<bool, 6>{true, true, true, true, true, true}));
}

TEST_F(KontenlisteModellTest, WithoutDebitorsAndKreditorsTheirChoicesAreGone) {
  buchhaltung.konten = test::KontenlisteOhneDebKred();
  ASSERT_EQ(buchhaltung.konten.keineDebitoren, 1);
  ASSERT_EQ(buchhaltung.konten.keineKreditoren, 1);
  KontenlisteModell m = Geladen();
  // A reference to the model's picture, so the checks below see each later change without fetching
  // it again.
  const KontenlisteBild& bild = m.Bild();
  EXPECT_EQ(bild.knopfSichtbar, (std::array<bool, 6>{true, false, true, false, true, true}));
  EXPECT_EQ(bild.eintragAktiv, (std::array<bool, 6>{false, false, true, false, false, true}));

  // Neither the debtor key nor the creditor menu entry reaches a view in this chart.
  m.Taste('D');
  m.Menue(KontenlisteMenue::Kreditoren);
  EXPECT_EQ(m.Ansicht(), KontenlisteAnsicht::Keine);
  // The first button shows all asset accounts; the menu entry presses it.
  m.Menue(KontenlisteMenue::AlleAkt);
  EXPECT_EQ(m.Ansicht(), KontenlisteAnsicht::AlleAkt);
  EXPECT_EQ(bild.caption, "Kontenliste: Alle Aktivkonten");
  EXPECT_TRUE(bild.bildGelb[0]);
  // Nine accounts and one separator.
  EXPECT_EQ(bild.liste1.size(), 10u);  // nine accounts, one separator
  m.Menue(KontenlisteMenue::AllePass);
  EXPECT_EQ(m.Ansicht(), KontenlisteAnsicht::AllePass);
  EXPECT_TRUE(bild.bildGelb[2]);

  // A chart whose flags were not derived: the missing range is an empty view.
  buchhaltung.konten.keineKreditoren = 0;
  // With the flag cleared and the model activated again, the creditor view is reachable, but it
  // shows an empty list 2.
  m.Aktivieren();
  m.Taste('k');
  EXPECT_EQ(m.Ansicht(), KontenlisteAnsicht::Kreditoren);
  EXPECT_TRUE(bild.liste2.empty());
  EXPECT_EQ(bild.sichtbareListe, 2);
}

// List 1 entries take their number from the leading digits after optional blanks and the rest as
// the name. List 2 entries take their number from the last bracket and the text before it as the
// name.
TEST(KontenlisteLesen, ItemsAreReadByTheirLeadingDigitsOrTheLastBracket) {
  struct Fall {
    const char* text;
    int liste;
    std::optional<std::pair<std::int32_t, std::string>> erwartet;
  };
  // "  123456Breiter Name" gives 123456 with no blank to trim. "42" gives an empty name. "Kurz(7)"
  // needs no blanks, and "()" or a missing bracket gives nothing.
  const Fall faelle[] = {
      {"1000    Kasse", 1, {{1000, "Kasse"}}},
      {"  123456Breiter Name", 1, {{123456, "Breiter Name"}}},  // no blank left between number and name
      {"42", 1, {{42, ""}}},
      {"", 1, std::nullopt},
      {"   ", 1, std::nullopt},
      {"Kasse", 1, std::nullopt},
      {"Meier (Basel) GmbH   (1101)", 2, {{1101, "Meier (Basel) GmbH"}}},
      {"Kurz(7)", 2, {{7, "Kurz"}}},
      {"Ohne Nummer ()", 2, std::nullopt},
      {"Ohne Klammer", 2, std::nullopt},
      {"", 2, std::nullopt},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.text);
    // Each case picks the reader of its list.
    const auto konto = f.liste == 1 ? Liste1Lesen(f.text) : Liste2Lesen(f.text);
    ASSERT_EQ(konto.has_value(), f.erwartet.has_value());
    if (!konto) continue;
    EXPECT_EQ(konto->kontoNr, f.erwartet->first);
    EXPECT_EQ(konto->name, f.erwartet->second);
  }
}

}  // namespace
}  // namespace kalvio
