// The export window's model: the separator options and the OK rule, the
// settings kept between openings, the save dialog, write errors, the import
// format's automatic OK and Zurück.
#include <gtest/gtest.h>

#include "ExportAblauf.h"
#include "base/Textnummern.h"
#include "output/ExportDateiname.h"

namespace kalvio {
namespace {

using test::ExportAblauf;

// One model goes through every separator choice; each choice is written straight into
// a.programm.ausgabe.exportTrenner, and OK is enabled exactly while a non-empty separator exists.
TEST(FileExportModellTest, TrennerOptionenUndOkRegel) {
  ExportAblauf a;
  FileExportModell m(a.programm, a.b);
  // The tests call Aktivieren right after construction and before asking the model anything.
  m.Aktivieren();
  // Nothing chosen yet: no option, no field, OK disabled.
  EXPECT_EQ(m.Wahl(), TrennerWahl::Keine);
  EXPECT_FALSE(m.BenutzerSeparatorSichtbar());
  EXPECT_FALSE(m.OkAktiv());

  m.TrennerWaehlen(TrennerWahl::Semikolon);
  // The choice reaches the program's settings at once, not only when OK is pressed.
  EXPECT_EQ(a.programm.ausgabe.exportTrenner, ";");
  EXPECT_TRUE(m.OkAktiv());
  // Focus goes to OK for a fixed separator, but to the own-separator field for Benutzer, where
  // something still has to be typed.
  EXPECT_EQ(m.Fokus(), ExportFokus::Ok);

  // The own separator starts empty after a fixed one: OK disabled until typed.
  m.TrennerWaehlen(TrennerWahl::Benutzer);
  EXPECT_TRUE(m.BenutzerSeparatorSichtbar());
  EXPECT_TRUE(m.BenutzerSeparatorAktiv());
  EXPECT_EQ(m.BenutzerSeparator(), "");
  EXPECT_FALSE(m.OkAktiv());
  EXPECT_EQ(m.Fokus(), ExportFokus::BenutzerSeparator);
  // A separator of several characters enables OK just like one character; clearing the field
  // disables it again.
  m.BenutzerSeparatorAendern("||");
  EXPECT_TRUE(m.OkAktiv());
  m.BenutzerSeparatorAendern("");
  EXPECT_FALSE(m.OkAktiv());
  // With OK disabled, Enter must neither open the save dialog nor show a message; the Probleme()
  // check at the end is what would catch one.
  m.Enter();  // OK disabled: nothing asked
  m.BenutzerSeparatorAendern("||");

  // Tab hides the field and replaces the stored "||" in the program's settings.
  m.TrennerWaehlen(TrennerWahl::Tab);
  EXPECT_FALSE(m.BenutzerSeparatorSichtbar());
  EXPECT_EQ(a.programm.ausgabe.exportTrenner, "\t");
  EXPECT_EQ(a.ui.Probleme(), "");
}

// The settings live in a.programm, not in the model, so a second model on the same program
// restores them.
TEST(FileExportModellTest, EinstellungenBleibenZwischenOeffnungen) {
  ExportAblauf a;
  {
    FileExportModell m(a.programm, a.b);
    m.Aktivieren();
    m.TrennerWaehlen(TrennerWahl::Benutzer);
    m.BenutzerSeparatorAendern("##");
    m.AnfZeichBoxKlick(true);
    m.ZeichensatzWaehlen(true);
  }
  // The first model is destroyed at the end of the block, so everything checked here comes from
  // the program's settings.
  FileExportModell m(a.programm, a.b);
  m.Aktivieren();
  EXPECT_EQ(m.Wahl(), TrennerWahl::Benutzer);
  EXPECT_EQ(m.BenutzerSeparator(), "##");
  EXPECT_EQ(m.Fokus(), ExportFokus::BenutzerSeparator);
  EXPECT_TRUE(m.AnfZeichBox());
  EXPECT_TRUE(m.Dos());
  // A fixed separator typed into the field is that option next time.
  m.BenutzerSeparatorAendern(",");
  // n is built while m still exists; the stored "," is mapped back to the fixed Komma option
  // rather than shown as an own separator.
  FileExportModell n(a.programm, a.b);
  n.Aktivieren();
  EXPECT_EQ(n.Wahl(), TrennerWahl::Komma);
  EXPECT_FALSE(n.BenutzerSeparatorSichtbar());
}

// The export of every account's sheet as the main menu opens it, tab chosen.
FileExportModell AlleKontenMitTab(ExportAblauf& a) {
  // "GANZ" with AlleKonten is the combination that VorgabeNamen turns into "KONTEN.TXT", the
  // default name SpeicherDialog expects.
  a.programm.ausgabe.berichtSchluessel = "GANZ";
  a.programm.ausgabe.druckUmfang = AlleKonten;
  FileExportModell m(a.programm, a.b);
  m.Aktivieren();
  m.TrennerWaehlen(TrennerWahl::Tab);
  return m;
}

TEST(FileExportModellTest, SpeicherDialog) {
  ExportAblauf a;
  // The save dialog is scripted to be cancelled.
  a.ui.ErwarteDateiSpeichern(std::nullopt);
  FileExportModell m = AlleKontenMitTab(a);
  // Cancelled: nothing written, no message, the window stays.
  EXPECT_FALSE(m.Ok());
  EXPECT_FALSE(m.Geschlossen());
  EXPECT_FALSE(std::filesystem::exists(a.Ziel()));
  // Exactly one save dialog is opened; its settings are checked below.
  ASSERT_EQ(a.ui.dateiDialoge.size(), 1u);
  const DateiDialog& d = a.ui.dateiDialoge[0];
  EXPECT_EQ(d.vorgabeName, "KONTEN.TXT");
  EXPECT_EQ(d.verzeichnis, a.programm.StartVerzeichnis().string());
  EXPECT_EQ(d.standardEndung, "txt");
  EXPECT_TRUE(d.ueberschreibenFragen);
  // The program's own upper-case names show in the filter too.
  EXPECT_NE(d.filter.find("*.TXT"), std::string::npos);
  EXPECT_NE(d.filter.find("*.txt"), std::string::npos);
  EXPECT_EQ(a.ui.Probleme(), "");
}

TEST(FileExportModellTest, SchreibfehlerMeldetPfadUndKeinenErfolg) {
  ExportAblauf a;
  // On Linux, /dev/full opens but every write to it fails, so the error comes from writing, not
  // from choosing the file.
  a.ui.ErwarteDateiSpeichern("/dev/full").ErwarteMeldung("Fehler beim Schreiben der Datei /dev/full");
  FileExportModell m = AlleKontenMitTab(a);
  EXPECT_FALSE(m.Ok());
  ASSERT_EQ(a.ui.meldungen.size(), 1u);  // 543 never comes
  EXPECT_EQ(a.ui.meldungen[0].titelId, TitelFehler);
  EXPECT_EQ(a.ui.meldungen[0].symbol, Symbol::Warnung);
  EXPECT_EQ(a.ui.Probleme(), "");

  // A directory that does not exist: the same.
  const std::string fehlt = (a.dateien.dir.Pfad() / "fehlt" / "x.txt").string();
  // The same model is used again after a failed OK, so the second Ok opens the save dialog anew.
  a.ui.ErwarteDateiSpeichern(fehlt).ErwarteMeldung("Fehler beim Schreiben der Datei " + fehlt);
  EXPECT_FALSE(m.Ok());
  EXPECT_EQ(a.ui.Probleme(), "");
}

// ExportDateiname builds the name from the report key, the print scope, the structure kind and the
// language; language 1 gives the English names.
TEST(FileExportModellTest, VorgabeNamen) {
  ExportAblauf a;
  Ausgabewerte aus;
  Ansichtswerte ansicht;
  ansicht.ansichtKonto = test::ExKasse;
  const auto name = [&](const char* schluessel, int umfang, int art, int sprache) {
    aus.berichtSchluessel = schluessel;
    aus.druckUmfang = umfang;
    aus.gliederungsArt = art;
    return ExportDateiname(aus, ansicht, a.b, Texte(Texttabelle::Eingebaut(), sprache));
  };
  EXPECT_EQ(name("GANZ", AlleKonten, 0, 0), "KONTEN.TXT");
  EXPECT_EQ(name("GANZ", AlleKonten, 0, 1), "ACCOUNTS.TXT");
  EXPECT_EQ(name("PERIODE", EinKonto, 0, 0), "KT1000.TXT");
  EXPECT_EQ(name("OP", EinKonto, 0, 1), "AC1000.TXT");
  // A range of accounts has no default name.
  EXPECT_EQ(name("GANZ", Kontenbereich, 0, 0), "");
  EXPECT_EQ(name("JOURNAL", 0, 0, 0), "JOURNAL.TXT");
  EXPECT_EQ(name("BILANZUSA", 0, 0, 1), "BALANCE.TXT");
  EXPECT_EQ(name("BILANZMONATLICH", 0, 0, 0), "SALDEN.TXT");
  // The same key "BWA" gives different names depending on gliederungsArt.
  EXPECT_EQ(name("BWA", 0, GliederungErfolg, 0), "ERFOLG.TXT");
  EXPECT_EQ(name("BWA", 0, GliederungBwa, 1), "BUSNANAL.TXT");
  EXPECT_EQ(name("PLANMEMO", 0, 0, 0), "MEMOS.TXT");
}

TEST(FileExportModellTest, ImportformatDruecktOkSofortUndSchliesst) {
  ExportAblauf a;
  bool journalGeschlossen = false;
  a.programm.Fenster().Eintragen("JournalForm", {{}, [&] { journalGeschlossen = true; }, {}});
  a.b.buchungsIndex.indexUnsortiert = false;
  const auto inhalt = a.Journal(JournalOrdnung::NachNr, "", "", true);
  ASSERT_TRUE(inhalt);
  // The import format presses OK by itself, so the window closes before the test can choose
  // anything.
  EXPECT_EQ(a.exporte, 0);  // the window closed itself before the test could choose
  EXPECT_TRUE(journalGeschlossen);
  EXPECT_TRUE(a.b.buchungsIndex.indexUnsortiert);
  EXPECT_EQ(a.programm.ausgabe.berichtSchluessel, "");
  EXPECT_EQ(a.programm.ausgabe.ausgabeZiel, AufBildschirm);
}

TEST(FileExportModellTest, ZurueckSchliesstDenDialogDesBerichts) {
  ExportAblauf a;
  bool dialogGeschlossen = false;
  a.programm.Fenster().Eintragen("Ansch_Konto_Form", {{}, [&] { dialogGeschlossen = true; }, {}});
  a.programm.ausgabe.ausgabeZiel = InTextdatei;
  a.programm.ausgabe.berichtSchluessel = "PERIODE";
  a.programm.ausgabe.druckUmfang = EinKonto;
  // The foreign-amount view is switched on so that the reset to HeimBetraege can be seen.
  a.programm.ansicht.fremdAnzeige = FremdBetraege;
  FileExportModell m(a.programm, a.b);
  m.Aktivieren();
  // Zurück closes the report's own dialog and resets the report key, the output target, the scope
  // and the foreign-amount view.
  m.Zurueck();
  EXPECT_TRUE(m.Geschlossen());
  EXPECT_TRUE(dialogGeschlossen);
  EXPECT_TRUE(a.b.buchungsIndex.indexUnsortiert);
  EXPECT_EQ(a.programm.ausgabe.berichtSchluessel, "");
  EXPECT_EQ(a.programm.ausgabe.ausgabeZiel, AufBildschirm);
  EXPECT_EQ(a.programm.ausgabe.druckUmfang, AlleKonten);
  EXPECT_EQ(a.programm.ansicht.fremdAnzeige, HeimBetraege);
}

TEST(FileExportModellTest, BerichtOhneExportZeigtHinweis) {
  ExportAblauf a;
  a.ui.ErwarteMeldung("");
  a.programm.ausgabe.berichtSchluessel = "MONEA";
  // A separator is set, so the failed Ok comes from the report, not from the OK rule; no save
  // dialog is opened.
  a.programm.ausgabe.exportTrenner = "\t";
  FileExportModell m(a.programm, a.b);
  m.Aktivieren();
  EXPECT_FALSE(m.Ok());
  EXPECT_TRUE(a.ui.dateiDialoge.empty());
  EXPECT_EQ(a.ui.Probleme(), "");
}

}  // namespace
}  // namespace kalvio
