// The chart list: a report made only of rows, two column plans and a
// register entry, printed and exported by the generic renderers.
#include "accounts/KontenVerzeichnis.h"

#include <gtest/gtest.h>

#include "../output/DruckBeispiel.h"
#include "output/DruckAbbrModell.h"
#include "output/ExportDateiname.h"
#include "output/ZeilenExport.h"

namespace kalvio::test {
namespace {

// Print environment with the chart list entered in its own register under "NAMEN" and chosen as
// the report, so the print window and the export file name both find it there.
struct Verzeichnis : DruckUmgebung {
  Verzeichnis() : DruckUmgebung({}) {
    KontenVerzeichnisEintragen(berichte, "NAMEN");
    programm.ausgabe.berichtSchluessel = "NAMEN";
  }
  BerichtRegister berichte;
};

TEST(KontenVerzeichnis, ZeilenSindDieGefuelltenZeilenDesKontenplans) {
  Verzeichnis v;
  v.b.konten[3] = KontoZeile{};  // an empty line in the middle is left out
  const std::vector<BerichtZeile> zeilen = KontenVerzeichnisZeilen(v.b.konten);
  ASSERT_EQ(zeilen.size(), 8u);
  EXPECT_EQ(std::get<KontoNrWert>(zeilen[2].Wert(VerzeichnisNummer)).nr, 4000);
  EXPECT_EQ(std::get<std::string>(zeilen.back().Wert(VerzeichnisName)), "Gruppe");
}

TEST(KontenVerzeichnis, ExportSchreibtTitelUndEineZeileJeKonto) {
  Verzeichnis v;
  // Semicolon-separated, with text fields in quotes as the expected output shows.
  ExportSchreiber aus(ExportFormat{";", true, false});
  const BerichtEintrag* eintrag = v.berichte.Finden("NAMEN");
  ASSERT_NE(eintrag, nullptr);
  eintrag->exportieren(aus, v.programm, v.b);
  const std::string& inhalt = aus.Inhalt();
  const std::string art = std::to_string(ArtAktivum);
  // Cuts after the second CRLF: the title row with an empty third title, then the first account
  // row.
  EXPECT_EQ(inhalt.substr(0, inhalt.find("\r\n", inhalt.find("\r\n") + 2) + 2),
            "\"Konto\";\"Bezeichnung\";\"\"\r\n\"1000\";\"Konto 1\";\"" + art + "\"\r\n");
  // Nine accounts, the blank line after the fifth.
  EXPECT_NE(inhalt.find("\"5000\";\"Konto 5\";\"" + std::to_string(ArtStartkapital) + "\"\r\n\r\n\"6000\""),
            std::string::npos);
  EXPECT_TRUE(inhalt.ends_with("\"9000\";\"Gruppe\";\"0\"\r\n"));
  // The file name is the report key with ".TXT".
  EXPECT_EQ(ExportDateiname(v.programm.ausgabe, v.programm.ansicht, v.b, v.programm.Sprache(), v.berichte),
            "NAMEN.TXT");
}

TEST(KontenVerzeichnis, DruckDurchDasDruckfensterMitListenkopf) {
  Verzeichnis v;
  auto drucker = std::make_shared<ProtokollDrucker>();
  DruckHaken haken;
  // The hook hands the print window a printer that records each printed line as text.
  haken.druckerOeffnen = [drucker] { return drucker; };
  DruckAbbrModell modell(v.programm, v.b, haken, v.berichte);
  modell.Laden();
  ASSERT_TRUE(modell.Druckbar());
  EXPECT_EQ(modell.Ausfuehren(), DruckErgebnis::Gedruckt);
  // The stream operator prints any messages the scripted UI collected.
  EXPECT_TRUE(v.ui.Probleme().empty()) << v.ui.Probleme();

  const std::vector<std::string> zeilen = drucker->Zeilen();
  const auto hat = [&](const std::string& text) {
    return std::find(zeilen.begin(), zeilen.end(), text) != zeilen.end();
  };
  EXPECT_TRUE(hat("Muster AG"));
  // Printed cells are joined by "¦ ".
  EXPECT_TRUE(hat("1000¦ Konto 1¦ " + std::to_string(ArtAktivum)));
  EXPECT_TRUE(hat("9000¦ Gruppe¦ 0"));
  // After the fifth account the separator line.
  const auto fuenf =
      std::find_if(zeilen.begin(), zeilen.end(), [](const std::string& z) { return z.starts_with("5000"); });
  ASSERT_NE(fuenf, zeilen.end());
  ASSERT_NE(fuenf + 1, zeilen.end());
  // The separator after the fifth account prints as empty cells, "¦¦".
  EXPECT_EQ(*(fuenf + 1), "¦¦");
}

}  // namespace
}  // namespace kalvio::test
