/*
 * Drives the window model for one automatic template line the way a user would. A test opens a
 * line with Laden, chooses a kind, sets the basis flags, types account, rate, additional text and
 * key, and presses OK. The fixture loads the sample chart with one account turned into a group
 * heading, and gives the program a decimal comma, so a typed 7,5 is read through the region. The
 * tests cover the stored template fields and reopening, refusals that leave the data untouched,
 * field limits and per-kind prompts. They also cover losing links on a change of kind and a round
 * trip through the structure file.
 */
#include "posting/AutoBuDefModell.h"

#include <gtest/gtest.h>

#include "base/Betraege.h"
#include "platform/Windows1252.h"
#include "posting/Automatik.h"
#include "posting/AutomatikArten.h"
#include "posting/VerknuepfModell.h"
#include "support/BuchungsBeispiel.h"
#include "support/SkriptOberflaeche.h"
#include "support/StrukturBeispiel.h"
#include "support/TempVerzeichnis.h"

namespace kalvio {
namespace {

using namespace test;

class AutoBuDefTest : public ::testing::Test {
 protected:
  AutoBuDefTest() {
    BeispielKontenplan(b.konten);
    // The group-heading refusal below types 3000 and expects it to be refused for this reason.
    b.konten[Debitor].kontoStufe = 3;  // a group heading: no posting account
  }
  // Each test must end with no unexpected or unmet UI message. Refusal cases announce theirs with
  // ErwarteMeldung before acting.
  void TearDown() override { EXPECT_EQ(ui.Probleme(), ""); }

  AutoBuDefModell Fenster(int zeile) {
    AutoBuDefModell m(programm, b, zeile);
    m.Laden();
    return m;
  }
  // Types a whole definition into line `zeile` and presses OK.
  AutoBuDefModell Definieren(int zeile, AutoBuDefOption option, bool basis, const std::string& konto,
                             const std::string& satz, const std::string& zusatz = "", const std::string& taste = "") {
    AutoBuDefModell m = Fenster(zeile);
    m.OptionWaehlen(option);
    // Only MwSt takes the tax basis flag. For every kind the same value also goes to the discount
    // and user flags, so one case table covers all kinds.
    m.StBasisSetzen(basis && option == AutoBuDefOption::MwSt);
    m.SkBasisSetzen(basis);
    m.BenutzerBasisSetzen(basis);
    m.KontonummerAendern(konto);
    m.ProzentsatzAendern(satz);
    m.TextZusatzAendern(zusatz);
    // TasteVerlassen returns false for a refused key, and every definition made here types an
    // allowed one.
    EXPECT_TRUE(m.TasteVerlassen(taste));
    m.Ok();
    return m;
  }

  SkriptOberflaeche ui;
  TempVerzeichnis dir;
  FesteUhr uhr{Zeitpunkt{}};
  // Decimal comma, as a German desktop has it.
  Programm programm{ui, uhr, Maschinenfakten{dir.Pfad(), dir.Pfad(), {".", "dd.MM.yy", ",", "."}, 1.0f}};
  Buchhaltung b;
};

TEST_F(AutoBuDefTest, EveryKindIsStoredWithItsRatePatternAndKeyAndComesBack) {
  // betrag is the effective rate as stored, with the kind's sign. For example, 7.5 % input tax is
  // kept as 7.5 / 107.5 = 6.97674418604651 %.
  struct Fall {
    AutoBuDefOption option;
    bool basis;
    const char* satz;
    const char* zusatz;
    int art;
    const char* betrag;
    const char* muster;
    const char* gezeigt;  // the rate when the line is opened again
  };
  // The basis flag picks the kind: MwSt with it is Saldosteuer, a discount without it is net, and
  // the user kind without it is gross. The pattern writes the rate with a decimal point even where
  // a comma was typed.
  const Fall faelle[] = {
      {AutoBuDefOption::Vorsteuer, false, "7,5", "", VorlageVorsteuer, "6.97674418604651%", "7.5% Vorst.  zu Nr. #####",
       "7,5"},
      {AutoBuDefOption::MwSt, false, "7.7", "", VorlageMwSt, "-7.14948932219127%", "7.7% MwSt.  zu Nr. #####", "7,7"},
      {AutoBuDefOption::MwSt, true, "6,1", "", VorlageSaldosteuer, "-6.1%", "6.1% MwSt.  zu Nr. #####", "6,1"},
      {AutoBuDefOption::GewSkonti, false, "2", "Kunde", VorlageGewSkontiNetto, "2.04081632653061%",
       "2%GewSkto Kunde zu Nr. #####", "2"},
      {AutoBuDefOption::GewSkonti, true, "3", "", VorlageGewSkontiBrutto, "-3%", "3%GewSkto  zu Nr. #####", "3"},
      {AutoBuDefOption::ErhSkonti, false, "2", "Lief.", VorlageErhSkontiNetto, "-2.04081632653061%",
       "2%ErhSkto Lief. zu Nr. #####", "2"},
      {AutoBuDefOption::ErhSkonti, true, "1,5", "", VorlageErhSkontiBrutto, "1.5%", "1.5%ErhSkto  zu Nr. #####", "1,5"},
      {AutoBuDefOption::Benutzer, false, "8", "Ökosteuer", VorlageBenutzerBrutto, "-7.40740740740741%",
       "8%  Ökosteuer zu Nr. #####", "8"},
      {AutoBuDefOption::Benutzer, true, "2,25", "Abgabe", VorlageBenutzerNetto, "-2.25%", "2.25%  Abgabe zu Nr. #####",
       "2,25"},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.muster);
    b.buchungsVorlagen.clear();
    b.strukturGeaendert = false;
    const AutoBuDefModell m = Definieren(3, f.option, f.basis, "4000", f.satz, f.zusatz, "m");
    ASSERT_TRUE(m.Geschlossen());
    ASSERT_EQ(b.buchungsVorlagen.size(), 3u);
    const BuchungsVorlage& v = b.buchungsVorlagen[2];
    EXPECT_EQ(v.vorlageArt, f.art);
    EXPECT_EQ(v.vorlageBetrag, f.betrag);
    EXPECT_EQ(v.vorlageText, f.muster);
    EXPECT_EQ(v.vorlageKonto, "4000");
    // The key is stored in upper case.
    EXPECT_EQ(v.vorlageTaste, 'M');
    EXPECT_TRUE(v.vorlageDatum.empty() && v.vorlageGegenkonto.empty());
    EXPECT_TRUE(b.strukturGeaendert);

    // Reopening recovers the typed rate from the stored effective one. It shows the rate with the
    // region's comma, so 7.5 comes back as 7,5.
    const AutoBuDefModell wieder = Fenster(3);
    EXPECT_EQ(wieder.Option(), f.option);
    // Only one basis flag applies to each kind, so the three flags are compared through their OR.
    EXPECT_EQ(wieder.StBasis() || wieder.SkBasis() || wieder.BenutzerBasis(), f.basis);
    EXPECT_EQ(wieder.Prozentsatz(), f.gezeigt);
    EXPECT_EQ(wieder.TextZusatz(), f.zusatz);
    EXPECT_EQ(wieder.Kontonummer(), "4000");
    EXPECT_EQ(wieder.Taste(), "M");
  }
}

TEST_F(AutoBuDefTest, RefusalsKeepTheWindowOpenAndTheLineAsItWas) {
  // mwst takes account 4000 and key F. standard is a template that is not automatic on account
  // 2000, so 2000 stays free for the new line.
  BuchungsVorlage mwst;
  mwst.vorlageBetrag = "-7.14948932219127%";
  mwst.vorlageKonto = "4000";
  mwst.vorlageArt = VorlageMwSt;
  mwst.vorlageTaste = 'F';
  BuchungsVorlage standard;  // a standard posting on 2000: no automatic template
  standard.vorlageBetrag = "10.00";
  standard.vorlageKonto = "2000";
  struct Fall {
    const char* name;
    AutoBuDefOption option;
    const char* konto;
    const char* satz;
    const char* taste;
    const char* meldung;
    AutoBuDefFeld fokus;
  };
  // Each case spoils one field and expects its message, with the focus on that field. An empty
  // meldung stands for the group-heading message.
  const Fall faelle[] = {
      {"account of another automatic template", AutoBuDefOption::Vorsteuer, "4000", "7", "", "existiert bereits",
       AutoBuDefFeld::Kontonummer},
      {"no account", AutoBuDefOption::Vorsteuer, "", "7", "", "Kontonummer fehlt", AutoBuDefFeld::Kontonummer},
      {"unknown account", AutoBuDefOption::Vorsteuer, "4711", "7", "", "existiert nicht", AutoBuDefFeld::Kontonummer},
      {"group heading", AutoBuDefOption::Vorsteuer, "3000", "7", "", "", AutoBuDefFeld::Kontonummer},
      {"no rate", AutoBuDefOption::Vorsteuer, "2000", " ", "", "Prozentsatz fehlt", AutoBuDefFeld::Prozentsatz},
      {"rate no number", AutoBuDefOption::Vorsteuer, "2000", "abc", "", "Unzulässiger Prozentsatz",
       AutoBuDefFeld::Prozentsatz},
      {"rate zero", AutoBuDefOption::Benutzer, "2000", "0", "", "Unzulässiger Prozentsatz", AutoBuDefFeld::Prozentsatz},
      {"net discount of 100 %", AutoBuDefOption::GewSkonti, "2000", "100", "", "Unzulässiger Prozentsatz",
       AutoBuDefFeld::Prozentsatz},
      {"gross tax of -100 %", AutoBuDefOption::MwSt, "2000", "-100", "", "Unzulässiger Prozentsatz",
       AutoBuDefFeld::Prozentsatz},
      {"two signs", AutoBuDefOption::MwSt, "2000", "7-5", "", "Unzulässiger Prozentsatz", AutoBuDefFeld::Prozentsatz},
      {"key of another template", AutoBuDefOption::Vorsteuer, "2000", "7", "f", "Taste schon verwendet",
       AutoBuDefFeld::Tastenfeld},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    b.buchungsVorlagen = {mwst, standard, {}};
    b.strukturGeaendert = false;
    const auto vorher = b.buchungsVorlagen;
    // A group heading is refused with text 1264.
    ui.ErwarteMeldung(*f.meldung != '\0' ? f.meldung : "Detailkonto");
    AutoBuDefModell m = Fenster(3);
    m.OptionWaehlen(f.option);
    m.KontonummerAendern(f.konto);
    m.ProzentsatzAendern(f.satz);
    // The key f passes TasteVerlassen although template 1 has F. The clash with another template
    // is only found at OK.
    EXPECT_TRUE(m.TasteVerlassen(f.taste));
    m.Ok();
    EXPECT_FALSE(m.Geschlossen());
    EXPECT_EQ(m.Fokus(), f.fokus);
    EXPECT_EQ(b.buchungsVorlagen, vorher);
    EXPECT_FALSE(b.strukturGeaendert);
    EXPECT_EQ(ui.Probleme(), "");
  }
  // The template's own account and key do not count against it.
  b.buchungsVorlagen = {mwst};
  AutoBuDefModell m = Fenster(1);
  m.ProzentsatzAendern("8");
  m.Ok();
  EXPECT_TRUE(m.Geschlossen());
  EXPECT_EQ(b.buchungsVorlagen[0].vorlageBetrag, "-7.40740740740741%");
}

TEST_F(AutoBuDefTest, HotKeysAndFieldLimits) {
  AutoBuDefModell m = Fenster(1);
  // c, V and X are refused in either case, as are digits, umlauts and more than one character. A
  // refused key leaves the field empty.
  for (const char* falsch : {"c", "V", "X", "1", "ä", "AB"}) {
    EXPECT_FALSE(m.TasteVerlassen(falsch)) << falsch;
    EXPECT_EQ(m.Taste(), "");
  }
  EXPECT_TRUE(m.TasteVerlassen("q"));
  EXPECT_EQ(m.Taste(), "Q");
  const std::vector<std::string> liste = AutoBuDefModell::TastenListe();
  // There are 23 entries and none is C, V or X, which matches the 26 letters less those three.
  EXPECT_EQ(liste.size(), 23u);
  for (const char* fehlt : {"C", "V", "X"}) EXPECT_EQ(std::count(liste.begin(), liste.end(), fehlt), 0);

  // Each setter returns false when it changed the input. The letter in 40a0 is dropped, the rate
  // is cut to ten characters, and the text stops before the first double quote.
  EXPECT_FALSE(m.KontonummerAendern("40a0"));
  EXPECT_EQ(m.Kontonummer(), "400");
  EXPECT_FALSE(m.ProzentsatzAendern("12.34567891"));
  EXPECT_EQ(m.Prozentsatz(), "12.3456789");
  EXPECT_FALSE(m.TextZusatzAendern("Ökosteuer \"A\""));
  EXPECT_EQ(m.TextZusatz(), "Ökosteuer ");

  // The pattern stays within the 30 characters of a posting text.
  m.OptionWaehlen(AutoBuDefOption::Benutzer);
  m.KontonummerAendern("4000");
  m.TextZusatzAendern("ABCDEFGHIJ");
  m.Ok();
  ASSERT_TRUE(m.Geschlossen());
  EXPECT_EQ(b.buchungsVorlagen[0].vorlageText, "12.34567%  ABCDEF zu Nr. #####");
  EXPECT_EQ(Utf8Laenge(b.buchungsVorlagen[0].vorlageText), 30u);
}

TEST_F(AutoBuDefTest, APromptPerKindAndTheAdditionalTextOnlyWhereItBelongs) {
  AutoBuDefModell m = Fenster(1);
  EXPECT_EQ(m.Option(), AutoBuDefOption::Vorsteuer) << "a new template starts as input tax";
  // Prompts come from numbered program texts, so they are compared with LadeText rather than with
  // their wording.
  EXPECT_EQ(m.Kontobezeichnung(), programm.LadeText(176));
  EXPECT_FALSE(m.TextZusatzSichtbar());
  m.OptionWaehlen(AutoBuDefOption::ErhSkonti);
  EXPECT_EQ(m.Kontobezeichnung(), programm.LadeText(143));
  EXPECT_EQ(m.Satzbezeichnung(), programm.LadeText(144));
  // For ErhSkonti the additional text is visible and the discount basis box is enabled, but the
  // tax basis box is not.
  EXPECT_TRUE(m.TextZusatzSichtbar() && m.SkBasisAktiv() && !m.StBasisAktiv());
  m.OptionWaehlen(AutoBuDefOption::Benutzer);
  EXPECT_EQ(m.ZusatzTitel(), programm.LadeText(142));
  // A text typed for a discount is not stored with a kind that has none.
  m.TextZusatzAendern("Rest");
  m.OptionWaehlen(AutoBuDefOption::MwSt);
  m.KontonummerAendern("4000");
  m.ProzentsatzAendern("7.7");
  m.Ok();
  // The empty additional text still leaves two spaces before zu.
  EXPECT_EQ(b.buchungsVorlagen[0].vorlageText, "7.7% MwSt.  zu Nr. #####");
}

TEST_F(AutoBuDefTest, ATaxTemplateTurnedIntoADiscountLosesItsLinkedAccounts) {
  // This MwSt template records account number 4000 and is linked to account 8000.
  BuchungsVorlage mwst;
  mwst.vorlageBetrag = "-7.14948932219127%";
  mwst.vorlageKonto = "4000";
  mwst.vorlageArt = VorlageMwSt;
  mwst.vorlageKontoNr = 4000;
  mwst.verknuepfteKonten = {8000};
  b.buchungsVorlagen = {mwst};
  {
    // Another tax account keeps the links and records its number.
    AutoBuDefModell m = Fenster(1);
    m.KontonummerAendern("2000");
    m.Ok();
    EXPECT_EQ(b.buchungsVorlagen[0].vorlageKontoNr, 2000);
    EXPECT_EQ(AutomatikSuchen(b, 8000), 1);
  }
  AutoBuDefModell m = Fenster(1);
  // A discount kind cannot be linked. Switching to it clears verknuepfteKonten, so a posting to
  // 8000 no longer finds a template.
  m.OptionWaehlen(AutoBuDefOption::GewSkonti);
  m.Ok();
  ASSERT_TRUE(m.Geschlossen());
  EXPECT_TRUE(b.buchungsVorlagen[0].verknuepfteKonten.empty());
  EXPECT_EQ(AutomatikSuchen(b, 8000), 0);
}

TEST_F(AutoBuDefTest, ADefinedAndLinkedTemplateComesBackFromTheStructureFileUnchanged) {
  // The sample structure file is written and read. A new MwSt template is defined at the next
  // line, linked to account 3000 through the link window, and saved.
  dir.Schreiben("BSP.kal", BeispielDatei());
  Buchhaltung datei;
  datei.buchhaltungsPfad = dir.Pfad() / "BSP";
  ASSERT_TRUE(datei.KopfLesen().Ok());
  ASSERT_TRUE(datei.StrukturLesen(programm).Ok());
  datei.betragsDarstellung = DreiDezimalen;  // amounts shown with thousands separators and three decimals
  const int zeile = static_cast<int>(datei.buchungsVorlagen.size()) + 1;
  AutoBuDefModell m(programm, datei, zeile);
  m.Laden();
  m.OptionWaehlen(AutoBuDefOption::MwSt);
  m.KontonummerAendern("1100");
  // 7,5 % gross tax is stored as -750 / 107.5. The amount display setting leaves this rate text
  // untouched, as the search in the file shows.
  m.ProzentsatzAendern("7,5");
  m.Ok();
  ASSERT_TRUE(m.Geschlossen());
  VerknuepfModell verknuepfen(programm, datei, zeile);
  // The last candidate offered by the link window is account 3000.
  ASSERT_EQ(VerknuepfEintragNr(verknuepfen.Kandidaten().back()), 3000);
  verknuepfen.KandidatKlick(static_cast<int>(verknuepfen.Kandidaten().size()) - 1);
  verknuepfen.Hinzufuegen();
  ASSERT_TRUE(datei.StrukturSchreiben(programm));
  EXPECT_NE(dir.Lesen("BSP.kal").find("\"-6.97674418604651%\""), std::string::npos);

  Buchhaltung wieder;
  wieder.buchhaltungsPfad = dir.Pfad() / "BSP2";
  // A copy under another name is read afresh. Equality then shows that writing and reading keep
  // every template field, and account 3000 still finds the new line.
  dir.Schreiben("BSP2.kal", dir.Lesen("BSP.kal"));
  ASSERT_TRUE(wieder.KopfLesen().Ok());
  ASSERT_TRUE(wieder.StrukturLesen(programm).Ok());
  EXPECT_EQ(wieder.buchungsVorlagen, datei.buchungsVorlagen);
  EXPECT_EQ(AutomatikSuchen(wieder, 3000), zeile);
}

// ZusatzAusMuster gets the additional text back from a stored pattern through the kind's label. It
// also recognises a label taken from the same text number one language block further on.
TEST(AutoBuDefMusterTest, TheAdditionalTextIsFoundInEveryLanguage) {
  const Texttabelle& t = Texttabelle::Eingebaut();
  EXPECT_EQ(ZusatzAusMuster("2%GewSkto Kunde zu Nr. #####", VorlageGewSkontiNetto, t), "Kunde");
  EXPECT_EQ(ZusatzAusMuster("8%  Öko zu Nr. #####", VorlageBenutzerBrutto, t), "Öko");
  EXPECT_EQ(ZusatzAusMuster("7.5% MwSt.  zu Nr. #####", VorlageMwSt, t), "");
  // A pattern made under another display language.
  const std::string label = std::string(t.Text(172 + SprachBlockGroesse));
  EXPECT_EQ(ZusatzAusMuster("2" + label + " Client ref. #####", VorlageGewSkontiNetto, t), "Client");
  EXPECT_EQ(ZusatzAusMuster("", VorlageMwSt, t), "");
}

}  // namespace
}  // namespace kalvio
