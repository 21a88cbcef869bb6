/*
 * Tests the client window model on the client register KALVIO.MAN in a temporary directory.
 * Register writes records through MandantSatzSchreiben, and Saetze and Namen read them back
 * through MandantDatei, so each test checks what the model saved on disk, blank records included.
 * The fixture model gets an open handler that logs each requested accounting and returns
 * oeffnenGelingt, so a test can make an opening fail. Each test calls Laden first, then scripts
 * answers to prompts and messages on the SkriptOberflaeche before driving clicks and buttons.
 */
#include "store/MandantFormModell.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "base/Textnummern.h"
#include "support/SkriptOberflaeche.h"
#include "support/TempVerzeichnis.h"

namespace kalvio {
namespace {

// Builds one client record; the accounting list, last accounting and address stay empty unless
// given.
MandantSatz Mandant(std::string name, std::vector<std::string> dateien = {}, std::string letzte = {},
                    std::string adresse = {}) {
  MandantSatz satz;
  satz.mandantName = std::move(name);
  satz.mandantDateien = std::move(dateien);
  satz.mandantLetzteDatei = std::move(letzte);
  satz.mandantAdresse = std::move(adresse);
  return satz;
}

class MandantFormModellTest : public ::testing::Test {
 protected:
  void TearDown() override { EXPECT_EQ(ui.Probleme(), ""); }

  // Writes the records in the given order, so a default MandantSatz keeps its slot as a record
  // with an empty name.
  void Register(const std::vector<MandantSatz>& saetze) {
    std::string inhalt;
    for (const MandantSatz& satz : saetze) inhalt += MandantSatzSchreiben(satz);
    dir.Schreiben("KALVIO.MAN", inhalt);
  }
  // A failed read fails the expectation and yields an empty list.
  std::vector<MandantSatz> Saetze() {
    std::string fehler;
    auto saetze = MandantDatei(dir.Pfad()).Lesen(fehler);
    EXPECT_TRUE(saetze) << fehler;
    return saetze ? *saetze : std::vector<MandantSatz>{};
  }
  std::vector<std::string> Namen() {
    std::vector<std::string> namen;
    for (const MandantSatz& satz : Saetze()) namen.push_back(satz.mandantName);
    return namen;
  }
  // A name missing from the list fails the expectation and yields the list's size.
  int Index(const std::vector<std::string>& liste, const std::string& name) {
    const auto it = std::find(liste.begin(), liste.end(), name);
    EXPECT_NE(it, liste.end()) << name;
    return static_cast<int>(it - liste.begin());
  }

  test::TempVerzeichnis dir;
  test::SkriptOberflaeche ui;
  FesteUhr uhr{Zeitpunkt{}};
  Programm programm{ui, uhr, Maschinenfakten{dir.Pfad(), dir.Pfad(), {}, 1.0f}};
  std::vector<std::string> geoeffnet;
  // The open handler reads this at each call, so a test can switch it between two openings.
  bool oeffnenGelingt = true;
  MandantFormModell modell{programm, MandantFormAnschluesse{[this](const std::string& name) {
                             geoeffnet.push_back(name);
                             return oeffnenGelingt;
                           }}};
};

// Blank records are left out and clients sorted without regard to case; the remembered Müller is
// selected, and its last accounting M24 is index 2 of {alt, M23, M24}.
TEST_F(MandantFormModellTest, LoadShowsTheClientsAndTheOneChosenLast) {
  Register({Mandant("zebra AG"), MandantSatz{}, Mandant("Müller", {"M24", "alt", "M23"}, "M24", "Weg 1\nBern"),
            Mandant("Anker")});
  std::string fehler;
  ASSERT_TRUE(MandantDatei(dir.Pfad()).LetztenMandantenSchreiben("Müller", fehler));
  modell.Laden();
  const MandantFormBild& bild = modell.Bild();
  EXPECT_EQ(bild.mandList, (std::vector<std::string>{"Anker", "Müller", "zebra AG"}));
  EXPECT_EQ(bild.mandListIndex, 1);
  EXPECT_EQ(modell.AktuellerMandant(), "Müller");
  EXPECT_EQ(bild.buchhList, (std::vector<std::string>{"alt", "M23", "M24"}));
  EXPECT_EQ(bild.buchhListIndex, 2);
  EXPECT_EQ(bild.adresse, "Weg 1\nBern");
  EXPECT_TRUE(bild.oeffnenAktiv && bild.buchhEntfernenAktiv && bild.suchenAktiv);
  EXPECT_TRUE(bild.zuweisenAktiv && bild.aendernAktiv && bild.loeschenAktiv);
  EXPECT_FALSE(bild.file1Sichtbar);

  // Without a remembered client nothing is selected and nothing usable.
  std::filesystem::remove(dir.Pfad() / "LASTMAN.NAM");
  // A second model without an open handler, loaded after the remembered-client file is removed.
  MandantFormModell ohne(programm);
  ohne.Laden();
  EXPECT_EQ(ohne.Bild().mandListIndex, -1);
  EXPECT_FALSE(ohne.Bild().oeffnenAktiv || ohne.Bild().zuweisenAktiv || ohne.Bild().suchenAktiv);
}

// A duplicate name or one of 51 characters is refused with a message, while a blank entry or
// cancelled prompt does nothing; the register is unchanged.
TEST_F(MandantFormModellTest, NewClientsAreUniqueFitTheFieldAndReuseFreeRecords) {
  Register({Mandant("Anker"), MandantSatz{}, Mandant("Berg")});
  modell.Laden();
  ui.ErwarteEingabe("Anker").ErwarteMeldung("Dieser Mandant existiert bereits!");
  modell.Neu();
  ui.ErwarteEingabe(std::string(51, 'x')).ErwarteMeldung("höchstens 50 Zeichen");
  modell.Neu();
  ui.ErwarteEingabe("   ");
  modell.Neu();
  ui.ErwarteEingabe(std::nullopt);
  modell.Neu();
  EXPECT_EQ(modell.AktuellerMandant(), "");
  EXPECT_EQ(Namen(), (std::vector<std::string>{"Anker", "", "Berg"}));

  // Trailing blanks are no part of a name; the new client takes the free record.
  ui.ErwarteEingabe("Citrus " + std::string(43, 'c') + "  ");
  modell.Neu();
  // "Citrus " plus 43 letters makes exactly 50 characters once the two trailing blanks are
  // dropped.
  const std::string citrus = "Citrus " + std::string(43, 'c');
  EXPECT_EQ(Namen(), (std::vector<std::string>{"Anker", citrus, "Berg"}));
  ASSERT_GE(modell.Bild().mandListIndex, 0);
  EXPECT_EQ(modell.Bild().mandList[modell.Bild().mandListIndex], citrus);
  EXPECT_TRUE(modell.Bild().zuweisenAktiv && modell.Bild().suchenAktiv);
  // A new client has no accountings, so opening and removing stay disabled while assigning and
  // searching are enabled.
  EXPECT_FALSE(modell.Bild().oeffnenAktiv || modell.Bild().buchhEntfernenAktiv);
}

// Cancelling the confirmation keeps the record; confirming blanks it in place.
TEST_F(MandantFormModellTest, ADeletedClientDoesNotComeBack) {
  Register({Mandant("Anker", {"A1"}, "A1", "Hafen 2"), Mandant("Berg")});
  modell.Laden();
  modell.MandListKlick(0);
  ui.ErwarteMeldung("wirklich löschen", Antwort::Abbrechen);
  modell.Loeschen();
  EXPECT_EQ(Namen()[0], "Anker");

  ui.ErwarteMeldung("wirklich löschen", Antwort::Ok);
  modell.Loeschen();
  // The deleted record writes back as all spaces, staying a free slot at position 0.
  EXPECT_EQ(MandantSatzSchreiben(Saetze()[0]), std::string(MandantSatzLaenge, ' '));
  EXPECT_EQ(modell.AktuellerMandant(), "");
  EXPECT_EQ(modell.Bild().mandList, std::vector<std::string>{"Berg"});
  EXPECT_TRUE(modell.Bild().buchhList.empty() && modell.Bild().adresse.empty());
  EXPECT_FALSE(modell.Bild().aendernAktiv || modell.Bild().loeschenAktiv || modell.Bild().zuweisenAktiv);

  // Everything that saves the client before it acts finds none to save.
  modell.TextFokus(true);
  modell.AdresseAendern("getippt");
  modell.TextFokus(false);
  modell.Aendern();
  ui.ErwarteEingabe(std::nullopt);
  modell.Suchen();
  modell.Abbrechen();
  // The blank slot stays and the typed address was not written anywhere.
  EXPECT_EQ(Namen(), (std::vector<std::string>{"", "Berg"}));

  // A new client takes the freed record.
  ui.ErwarteEingabe("Delta");
  modell.Neu();
  EXPECT_EQ(Namen(), (std::vector<std::string>{"Delta", "Berg"}));
}

// Leaving the address field writes the selected client's record back at its own position, keeping
// its accountings.
TEST_F(MandantFormModellTest, SavingFindsTheClientWithoutItsPaddingAndRenamesInPlace) {
  Register({Mandant("Anker"), Mandant("Berg", {"B1"}, "B1")});
  modell.Laden();
  modell.MandListKlick(1);
  modell.TextFokus(true);
  modell.AdresseAendern("Bergweg 3\nChur");
  modell.TextFokus(false);
  ASSERT_EQ(Saetze().size(), 2u);
  EXPECT_EQ(Saetze()[1].mandantAdresse, "Bergweg 3\nChur");
  EXPECT_EQ(Saetze()[1].mandantDateien, std::vector<std::string>{"B1"});

  ui.ErwarteEingabe("Anker").ErwarteMeldung("Dieser Mandant existiert bereits!");
  modell.Aendern();
  ui.ErwarteEingabe("Berg");  // unchanged: nothing happens
  modell.Aendern();
  EXPECT_EQ(Namen(), (std::vector<std::string>{"Anker", "Berg"}));

  // Renaming rewrites the record in place with its address, re-sorts the list and keeps the
  // renamed client selected.
  ui.ErwarteEingabe("Alpen");
  modell.Aendern();
  EXPECT_EQ(Namen(), (std::vector<std::string>{"Anker", "Alpen"}));
  EXPECT_EQ(Saetze()[1].mandantAdresse, "Bergweg 3\nChur");
  EXPECT_EQ(modell.Bild().mandList, (std::vector<std::string>{"Alpen", "Anker"}));
  EXPECT_EQ(modell.Bild().mandListIndex, 0);
  EXPECT_EQ(modell.AktuellerMandant(), "Alpen");
}

// Zuweisen lists the directory's .kal files in any case, sorted without regard to case; a click
// adds the stem unless it is already assigned in any case, longer than 8 characters, or the client
// already has 20.
TEST_F(MandantFormModellTest, AccountingsAreAssignedOnlyOnceUpToTwentyAndWithShortNames) {
  for (const char* name : {"b2.kal", "A1.KAL", "LANGERNAME.kal", "notiz.txt", "c3.Kal"}) dir.Schreiben(name, "");
  std::vector<std::string> neunzehn;
  for (int i = 10; i < 29; ++i) neunzehn.push_back("X" + std::to_string(i));
  Register({Mandant("Anker", {"a1"}), Mandant("Voll", neunzehn)});
  modell.Laden();
  modell.MandListKlick(0);
  modell.Zuweisen();
  const MandantFormBild& bild = modell.Bild();
  ASSERT_TRUE(bild.file1Sichtbar);
  EXPECT_EQ(bild.file1, (std::vector<std::string>{"A1.KAL", "b2.kal", "c3.Kal", "LANGERNAME.kal"}));
  ui.ErwarteMeldung("Diese Datei ist schon zugewiesen!");
  modell.File1Klick(0);  // "a1" is there already, whatever the case
  ui.ErwarteMeldung("höchstens 8 Zeichen");
  // LANGERNAME has 10 characters, over the limit of 8.
  modell.File1Klick(3);
  modell.File1Klick(2);
  modell.File1Klick(1);
  EXPECT_EQ(bild.buchhList, (std::vector<std::string>{"a1", "b2", "c3"}));
  EXPECT_EQ(Saetze()[0].mandantDateien, std::vector<std::string>{"a1"});  // saved when the list hides
  modell.File1Verbergen();
  EXPECT_FALSE(bild.file1Sichtbar);
  EXPECT_EQ(Saetze()[0].mandantDateien, (std::vector<std::string>{"a1", "b2", "c3"}));

  // Voll starts with nineteen, so the first assignment makes 20 and the second is refused.
  modell.MandListKlick(1);
  modell.Zuweisen();
  modell.File1Klick(1);
  ui.ErwarteMeldung("nicht mehr als 20 Dateien");
  modell.File1Klick(2);
  EXPECT_EQ(bild.buchhList.size(), 20u);

  // Removing an entry leaves the accounting's files alone.
  modell.BuchhListKlick(Index(bild.buchhList, "b2"));
  modell.BuchhEntfernen();
  // After removing b2 the stored list holds 19 entries.
  EXPECT_EQ(Saetze()[1].mandantDateien.size(), 19u);
  EXPECT_TRUE(std::filesystem::exists(dir.Pfad() / "b2.kal"));
}

// Entries with a path part, without a .kal file, or naming a directory report "nicht vorhanden" on
// selection and on Oeffnen, leave opening disabled but allow removal, and never reach the open
// handler; FIRMA matches firma.KAL in any case.
TEST_F(MandantFormModellTest, OpensOnlyPlainAccountingsThatExist) {
  dir.Schreiben("firma.KAL", "");
  std::filesystem::create_directory(dir.Pfad() / "sub.kal");
  Register({Mandant("Anker", {"../firma", "FIRMA", "fehlt", "sub"})});
  modell.Laden();
  modell.MandListKlick(0);
  const MandantFormBild& bild = modell.Bild();
  for (const char* name : {"../firma", "fehlt", "sub"}) {
    ui.ErwarteMeldung("nicht vorhanden");
    modell.BuchhListKlick(Index(bild.buchhList, name));
    EXPECT_FALSE(bild.oeffnenAktiv) << name;
    EXPECT_TRUE(bild.buchhEntfernenAktiv) << name;
    ui.ErwarteMeldung("nicht vorhanden");
    modell.Oeffnen();
  }
  EXPECT_TRUE(geoeffnet.empty());

  modell.BuchhListKlick(Index(bild.buchhList, "FIRMA"));
  EXPECT_TRUE(bild.oeffnenAktiv);
  oeffnenGelingt = false;
  // A failed opening keeps the window open and returns focus to the accounting list.
  modell.Enter();
  EXPECT_EQ(geoeffnet, std::vector<std::string>{"FIRMA"});
  EXPECT_FALSE(bild.schliessen);
  EXPECT_EQ(bild.fokus, "BuchhList");
  // Before the opening: the client remembered, its choice stored.
  EXPECT_EQ(MandantDatei(dir.Pfad()).LetzterMandant(), "Anker");
  EXPECT_EQ(Saetze()[0].mandantLetzteDatei, "FIRMA");

  oeffnenGelingt = true;
  modell.Oeffnen();
  EXPECT_TRUE(bild.schliessen);
}

// Matching ignores case, umlauts included: KÜH finds Bäckerei Kühn, then Kühlhaus, where Abbrechen
// stops with it selected at index 2 of the sorted list.
TEST_F(MandantFormModellTest, SearchIgnoresCaseAndStopsWhereTheUserSays) {
  Register({Mandant("Bäckerei Kühn"), Mandant("Kühlhaus"), Mandant("Anker", {"A1"}, "A1")});
  modell.Laden();
  ui.ErwarteEingabe("KÜH")
      .ErwarteMeldung("Weitersuchen?", Antwort::Ok)
      .ErwarteMeldung("Weitersuchen?", Antwort::Abbrechen);
  modell.Suchen();
  EXPECT_EQ(modell.AktuellerMandant(), "Kühlhaus");
  EXPECT_EQ(modell.Bild().mandListIndex, 2);

  // Continuing past Anker finds nothing more; the not-found notice uses the information title and
  // Anker stays selected with its accountings shown.
  ui.ErwarteEingabe("anker").ErwarteMeldung("Weitersuchen?", Antwort::Ok).ErwarteMeldung("Text nicht gefunden.");
  modell.Suchen();
  EXPECT_EQ(modell.AktuellerMandant(), "Anker");
  EXPECT_EQ(modell.Bild().buchhList, std::vector<std::string>{"A1"});
  EXPECT_EQ(ui.meldungen.back().titelId, TitelMitteilung);

  // An empty search text ends without showing any message.
  ui.ErwarteEingabe("");
  modell.Suchen();
}

}  // namespace
}  // namespace kalvio
