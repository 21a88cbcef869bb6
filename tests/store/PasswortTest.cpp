/*
 * Tests password handling for an accounting: checking typed passwords, rekeying the scrambled
 * posting texts, the dialog that defines a password, a change that rolls back on failure, and
 * asking for the password on opening. The fixture writes a sample structure file (.kal) and
 * posting file (.TRA) into a temporary directory. It opens them with a Buchhaltung that holds the
 * posting file, and keeps their bytes in tra and kal so later checks can compare them with disk.
 * NeuLesen reopens the files with a second Buchhaltung to see what was actually stored.
 */
#include <gtest/gtest.h>

#include "base/Textnummern.h"
#include "files/PasswortTraeger.h"
#include "files/TextVerschleiern.h"
#include "frame/Programm.h"
#include "ledger/Buchhaltung.h"
#include "platform/Dateien.h"
#include "store/PasswortAendern.h"
#include "store/PasswortDefinition.h"
#include "store/PasswortEingabe.h"
#include "support/RohSatz.h"
#include "support/SkriptOberflaeche.h"
#include "support/StrukturBeispiel.h"
#include "support/TempVerzeichnis.h"

namespace kalvio {
namespace {

using test::RohBuchung;

const std::string kPasswortZ = "[";  // the stored form of "Z"
const char* const kTexte[] = {"Miete M\xE4rz", "", "B\xFCro 12/\x80 ~{}", "\xEB\xEF\xF5\xFF Ende"};

// Posting records with the texts above scrambled under `passwort`; the
// second is a deleted record, the last text starts with a zero byte.
std::string Buchungen(const std::string& passwort) {
  std::string inhalt;
  for (int i = 0; i < 4; ++i) {
    RohBuchung roh;
    // Each live record gets its own date, amount and document number, so a record that ends up in
    // the wrong place is noticed.
    if (i != 1) {
      roh.datum = static_cast<std::int16_t>(10 + i);
      roh.betrag = 12340000 * (i + 1);
      roh.konto1 = 2;
      roh.konto2 = 6;
      roh.belegnummer = 70 + i;
      roh.fremdbetrag = -5;
      // Only texts are scrambled. With an empty password the result is the unprotected form, which
      // is what Buchungen("") is compared against after the protection is removed.
      roh.text = TextVerschleiern(Verschleierung::Verschleiern, kTexte[i], passwort);
    }
    inhalt += roh.Neu();
  }
  RohBuchung null;
  null.datum = 20;
  null.konto1 = 1;
  null.konto2 = 2;
  // This record is built the same way whatever the password is. Because every Buchungen result
  // ends with it, rekeying must leave a text that starts with a zero byte untouched.
  null.text = std::string("\0abc", 4);
  return inhalt + null.Neu();
}

class PasswortTest : public ::testing::Test {
 protected:
  void TearDown() override { EXPECT_EQ(ui.Probleme(), ""); }

  // The sample accounting, with the password "Z" or without, opened with
  // its posting file held.
  void Anlegen(bool geschuetzt) {
    // b.passwort holds the stored form, which is why the protected case expects kPasswortZ rather
    // than the typed letter.
    const std::string pw = geschuetzt ? kPasswortZ : "";
    dir.Schreiben("FIRMA.kal", geschuetzt ? test::BeispielDatei(test::KopfMitPasswortZ(),
                                                                test::KontenBlock(test::NamenMitPasswortZ()))
                                          : test::BeispielDatei());
    dir.Schreiben("FIRMA.TRA", Buchungen(pw));
    b.buchhaltungsPfad = dir.Pfad() / "FIRMA";
    ASSERT_TRUE(b.KopfLesen().Ok());
    ASSERT_EQ(b.passwort, pw);
    ASSERT_TRUE(b.StrukturLesen(programm).Ok());
    std::string fehler;
    // The posting file is opened for reading and writing and loaded, so tests can check that the
    // held records follow a password change.
    b.buchungsdatei =
        std::make_unique<Buchungsdatei>(TraOeffnen(b.buchhaltungsPfad, Zugriffsart::LesenSchreiben, fehler));
    ASSERT_TRUE(b.buchungsdatei->Laden(ui, programm.Sprache()));
    // The snapshots are taken after opening. Later comparisons therefore show whether a failed
    // change left the files on disk as they were.
    tra = dir.Lesen("FIRMA.TRA");
    kal = dir.Lesen("FIRMA.kal");
  }

  // The accounting as another opening finds it on disk.
  struct Gelesen {
    std::string passwort;
    std::string traeger;
    std::string kontoName;
  };
  Gelesen NeuLesen() {
    // Releases b's hold on the structure before a second instance reads it; that hold is checked
    // through StrukturGesperrt in the entry test.
    b.StrukturFreigeben();
    Buchhaltung zweite;
    zweite.buchhaltungsPfad = b.buchhaltungsPfad;
    EXPECT_TRUE(zweite.KopfLesen().Ok());
    EXPECT_TRUE(zweite.StrukturLesen(programm).Ok());
    return {zweite.passwort, zweite.passwortTraeger, zweite.konten[4].kontoBezeichnung};
  }

  // The clear text of posting `nr` in the file on disk, under `passwort`.
  std::string Text(int nr, const std::string& passwort) {
    const std::string inhalt = dir.Lesen("FIRMA.TRA");
    // Posting records are 82 bytes each, so record nr starts at (nr - 1) * 82; record 3, for
    // example, starts at 164.
    return KlartextBytes(BuchungsSatzLesen(std::string_view(inhalt).substr((nr - 1) * 82, 82)), passwort);
  }

  test::TempVerzeichnis dir;
  test::SkriptOberflaeche ui;
  FesteUhr uhr{Zeitpunkt{}};
  Programm programm{ui, uhr, Maschinenfakten{dir.Pfad(), dir.Pfad(), {".", "dd.MM.yy", ",", "."}, 1.0f}};
  Buchhaltung b;
  std::string tra;
  std::string kal;
};

TEST_F(PasswortTest, OnlyAsciiLettersAndDigitsAreAccepted) {
  const std::pair<const char*, const char*> gut[] = {{"geheim1", "GEHEIM1"}, {"", ""}, {"Zz09", "ZZ09"}};
  // Accepted input comes back upper-cased, and an empty input is a valid empty password.
  for (const auto& [eingabe, gross] : gut) EXPECT_EQ(PasswortLesen(eingabe, ui, programm.Sprache()), gross);
  // "ß" would pass as "SS" under a full upper-casing.
  for (const char* eingabe : {"straße", "äpfel", "a b", "pass-wort", "ǅ", "x\n"}) {
    ui.ErwarteMeldung("Bitte nur Buchstaben und Zahlen!\nBitte keine Umlaute !");
    // Each refused input gives no value and shows the message under the error title.
    EXPECT_EQ(PasswortLesen(eingabe, ui, programm.Sprache()), std::nullopt) << eingabe;
    EXPECT_EQ(ui.meldungen.back().titelId, TitelFehler);
  }
}

TEST_F(PasswortTest, RekeyingChangesOnlyTheTexts) {
  // The trailing "rest" does not fill a record and must come through unchanged, as must the
  // deleted record.
  const std::string alt = Buchungen(kPasswortZ) + "rest";
  const std::string neu = BuchungstexteUmschluesseln(alt, kPasswortZ, PasswortForm("AB"));
  EXPECT_EQ(neu, Buchungen(PasswortForm("AB")) + "rest");
  // Rekeying to the empty password gives the clear texts.
  EXPECT_EQ(BuchungstexteUmschluesseln(neu, PasswortForm("AB"), ""), Buchungen("") + "rest");
}

TEST_F(PasswortTest, DefiningAPasswordRewritesPostingsAndStructure) {
  Anlegen(false);
  PassWDefModell modell(programm, b);
  EXPECT_EQ(modell.caption, "Passwortdefinition");
  EXPECT_EQ(modell.frage, "Bitte geben Sie Ihr Passwort ein: (Nur Buchstaben und Zahlen. Keine Umlaute.)");
  // The first entry is only remembered; the model then asks for it again and clears the field.
  modell.Ok("geheim1");
  EXPECT_EQ(modell.frage, "Bitte geben Sie Ihr Passwort nochmals ein:");
  EXPECT_TRUE(modell.FeldLeeren());
  ui.ErwarteMeldung("Die beiden Passwörter stimmen nicht überein.");
  // A mismatch goes back to the first question without writing anything, as the unchanged posting
  // file shows.
  modell.Ok("geheim2");
  EXPECT_FALSE(modell.Bestaetigung());
  EXPECT_EQ(modell.frage.substr(0, 33), "Bitte geben Sie Ihr Passwort ein:");
  EXPECT_EQ(dir.Lesen("FIRMA.TRA"), tra);

  modell.Ok("geheim1");
  // The second entry differs only in case and is accepted, because input is upper-cased before it
  // is compared.
  modell.Ok("GEHEIM1");
  EXPECT_TRUE(modell.Geschlossen());
  const std::string form = PasswortForm("GEHEIM1");
  EXPECT_EQ(b.passwort, form);
  EXPECT_EQ(dir.Lesen("FIRMA.TRA"), Buchungen(form));
  // The held file reads the new one.
  EXPECT_EQ(SatzWerte(b.buchungsdatei->Satz(1), form).text, "Miete März");
  // Record 3 in memory has the same scrambled bytes as offset 164 on disk, so the held file was
  // rekeyed together with the file on disk.
  EXPECT_EQ(b.buchungsdatei->Satz(3).text, BuchungsSatzLesen(Buchungen(form).substr(164, 82)).text);

  const Gelesen gelesen = NeuLesen();
  EXPECT_EQ(gelesen.passwort, form);
  EXPECT_EQ(gelesen.traeger.size(), 41u);  // 7 groups of four and two: filled up to 41
  EXPECT_EQ(gelesen.kontoName, "Debitor Müller");
  EXPECT_EQ(dir.Lesen("FIRMA.kal").find("Debitor M\xFCller"), std::string::npos);  // stored scrambled

  // Typed in upper or lower case, it opens; a wrong one is refused first.
  Buchhaltung zweite;
  zweite.buchhaltungsPfad = b.buchhaltungsPfad;
  ASSERT_TRUE(zweite.KopfLesen().Ok());
  ui.ErwarteMeldung("Falsches Passwort!");
  // "geheim" is refused with a message; "Geheim1" then matches once it is upper-cased, and entry
  // succeeds.
  EXPECT_TRUE(PasswortEingeben(programm, zweite, PasswortAntworten({"geheim", "Geheim1"})));
  EXPECT_EQ(zweite.passwort, form);
}

TEST_F(PasswortTest, AnEmptyPasswordTwiceRemovesTheProtection) {
  Anlegen(true);
  PassWDefModell modell(programm, b);
  // Giving an empty password twice removes the protection, so postings and account names are
  // written in clear text again.
  modell.Ok("");
  modell.Ok("");
  EXPECT_EQ(b.passwort, "");
  EXPECT_EQ(dir.Lesen("FIRMA.TRA"), Buchungen(""));
  EXPECT_EQ(Text(1, ""), "Miete M\xE4rz");
  const Gelesen gelesen = NeuLesen();
  EXPECT_EQ(gelesen.passwort, "");
  EXPECT_EQ(gelesen.traeger.size(), TraegerLaengeOhnePasswort);
  EXPECT_NE(dir.Lesen("FIRMA.kal").find("\"Debitor M\xFCller\""), std::string::npos);

  // Abort changes nothing, and so does the same password again.
  PassWDefModell abbruch(programm, b);
  abbruch.Ok("neu");
  abbruch.Abort();
  abbruch.Ok("neu");
  EXPECT_TRUE(abbruch.Geschlossen());
  EXPECT_EQ(b.passwort, "");
}

TEST_F(PasswortTest, AFailedChangeLeavesTheAccountingAsItWas) {
  Anlegen(true);
  const std::string neu = PasswortForm("NEU");
  struct Fall {
    bool buchungenScheitern;
    bool strukturScheitert;
    bool zurueckScheitert;
    const char* meldung;
  };
  // Case one fails when the rekeyed postings are written. Case two fails on the structure, so the
  // postings are put back. Case three also fails while putting them back.
  const Fall faelle[] = {
      {true, false, false, "Das Passwort wurde nicht geändert."},
      {false, true, false, "Das Passwort wurde nicht geändert."},
      {false, true, true, "die Strukturdatei aber noch nicht"},
  };
  for (const Fall& fall : faelle) {
    int ersetzungen = 0;
    PasswortSchreibwege wege;
    wege.buchungenErsetzen = [&](const std::filesystem::path& pfad, std::string_view inhalt) {
      // The first call writes the rekeyed postings and any later call is the rollback, so
      // zurueckScheitert only affects the way back.
      const bool scheitert = ersetzungen++ == 0 ? fall.buchungenScheitern : fall.zurueckScheitert;
      return scheitert ? std::optional<std::string>("FIRMA.TRA: No space left on device")
                       : StandardErsetzer(pfad, inhalt);
    };
    wege.strukturSchreiben = [&] { return !fall.strukturScheitert && b.StrukturSchreiben(programm); };
    if (fall.buchungenScheitern || fall.zurueckScheitert) ui.ErwarteMeldung("No space left on device");
    ui.ErwarteMeldung(fall.meldung);
    // Every case reports failure and leaves the structure file untouched.
    EXPECT_FALSE(PasswortAendern(programm, b, neu, wege));
    EXPECT_EQ(dir.Lesen("FIRMA.kal"), kal);
    if (!fall.zurueckScheitert) {
      EXPECT_EQ(dir.Lesen("FIRMA.TRA"), tra) << fall.meldung;
      EXPECT_EQ(b.passwort, kPasswortZ);
      EXPECT_EQ(b.passwortTraeger, test::TraegerMitPasswortZ());
      EXPECT_FALSE(b.strukturGeaendert);
    } else {
      // The posting file could not go back: memory follows it, and the
      // structure file is written at the next save.
      EXPECT_EQ(dir.Lesen("FIRMA.TRA"), Buchungen(neu));
      EXPECT_EQ(b.passwort, neu);
      EXPECT_TRUE(b.strukturGeaendert);
      EXPECT_TRUE(b.StrukturSchreiben(programm));
      EXPECT_EQ(NeuLesen().passwort, neu);
    }
    // In every case the held record 1 matches disk, whichever password the file ended up under.
    EXPECT_EQ(b.buchungsdatei->Satz(1).text, BuchungsSatzLesen(dir.Lesen("FIRMA.TRA").substr(0, 82)).text);
  }
  // Without an open accounting there is nothing to change.
  Buchhaltung keine;
  // A default Buchhaltung has no open accounting; this call uses the overload without
  // PasswortSchreibwege.
  EXPECT_FALSE(PasswortAendern(programm, keine, neu));
  EXPECT_EQ(keine.passwort, "");
}

TEST_F(PasswortTest, ACancelledEntryReleasesTheAccountingAndForgetsThePassword) {
  dir.Schreiben("FIRMA.kal",
                test::BeispielDatei(test::KopfMitPasswortZ(), test::KontenBlock(test::NamenMitPasswortZ())));
  b.buchhaltungsPfad = dir.Pfad() / "FIRMA";
  ASSERT_TRUE(b.KopfLesen().Ok());
  ui.ErwarteMeldung("Falsches Passwort!").ErwarteMeldung("Falsches Passwort!");
  // Both "Y" and "" are refused. When the answers run out, entry fails and the accounting is
  // released with its password and password carrier cleared.
  EXPECT_FALSE(PasswortEingeben(programm, b, PasswortAntworten({"Y", ""})));
  EXPECT_EQ(b.passwort, "");
  EXPECT_EQ(b.passwortTraeger, "");
  EXPECT_FALSE(b.StrukturGesperrt());
  ASSERT_TRUE(b.KopfLesen().Ok());
  EXPECT_FALSE(PasswortEingeben(programm, b, {}));  // nobody to ask: not opened

  // Without a password nothing is asked.
  dir.Schreiben("FREI.kal", test::BeispielDatei());
  Buchhaltung frei;
  frei.buchhaltungsPfad = dir.Pfad() / "FREI";
  ASSERT_TRUE(frei.KopfLesen().Ok());
  bool gefragt = false;
  // An unprotected accounting never calls the answer callback and is opened, holding its
  // structure.
  EXPECT_TRUE(PasswortEingeben(programm, frei, [&](PassWEntModell&) { gefragt = true; }));
  EXPECT_FALSE(gefragt);
  EXPECT_TRUE(frei.StrukturGesperrt());
}

}  // namespace
}  // namespace kalvio
