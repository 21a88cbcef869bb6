// `kalvio-cli export` writes the file the export window writes: compared
// byte for byte with the golden files of the core's export tests, the
// proposed name in the start directory without --out, and the write error.
#include <gtest/gtest.h>

#include <filesystem>

#include "CliLauf.h"
#include "output/ExportBeispiel.h"
#include "output/Golden.h"
#include "platform/Dateien.h"

namespace kalvio {
namespace {

class ExportCliTest : public ::testing::Test {
 protected:
  test::Lauf Export(const std::string& argumente) {
    return test::CliStarten("--lang de --date-format dd.MM.yy --decimal , --thousands . --dir " +
                                dateien.dir.Pfad().string() + " export " + argumente,
                            true);
  }
  std::string Datei(const std::string& name) { return DateiLesen(dateien.dir.Pfad() / name).value_or("(none)"); }

  test::ExportDateien dateien;
};

TEST_F(ExportCliTest, DateienWieDasFenster) {
  struct Fall {
    std::string argumente;
    const char* golden;
  };
  const Fall faelle[] = {
      {"sheets FIRMA --sep semicolon --quote", "konten_semikolon_anf.txt"},
      {"sheet FIRMA 1000 --vouchers", "konto1000_tab_belege.txt"},
      {"sheet FIRMA 1000 --from 10.01 --to 01.03 --vouchers --sep ' | ' --quote --dos",
       "konto1000_bereich_eigen_dos.txt"},
      {"sheet FIRMA 1000 --foreign --sep space", "konto1000_fremd_leer.txt"},
      {"journal FIRMA", "journal_nr_tab.txt"},
      {"journal FIRMA --vouchers", "journal_nr_tab_belege.txt"},
      {"journal FIRMA --order date --from 01.02 --to 31.12 --sep semicolon --quote --vouchers",
       "journal_datum_semikolon_anf.txt"},
      {"journal FIRMA --order account --from 1000 --to 1100 --sep comma --quote --dos --vouchers",
       "journal_konto_komma_dos.txt"},
      {"journal-import FIRMA --sep semicolon --quote", "journal_import_nr.txt"},
  };
  for (const Fall& f : faelle) {
    const test::Lauf lauf = Export(f.argumente + " --out " + (dateien.dir.Pfad() / "aus.txt").string());
    EXPECT_EQ(lauf.status, 0) << f.argumente << "\n" << lauf.ausgabe;
    EXPECT_NE(lauf.ausgabe.find("Die Daten wurden exportiert."), std::string::npos) << lauf.ausgabe;
    SCOPED_TRACE(f.argumente);
    test::GoldenVergleichen(f.golden, test::OhneVerzeichnis(Datei("aus.txt"), dateien.dir.Pfad()));
  }
}

TEST_F(ExportCliTest, OhneOutDerVorgeschlageneName) {
  EXPECT_EQ(Export("sheet FIRMA 1100").status, 0);
  EXPECT_NE(Datei("KT1100.TXT"), "(none)");
  EXPECT_EQ(Export("journal FIRMA").status, 0);
  EXPECT_EQ(test::OhneVerzeichnis(Datei("JOURNAL.TXT"), dateien.dir.Pfad()),
            DateiLesen(test::GoldenVerzeichnis() / "journal_nr_tab.txt"));
}

TEST_F(ExportCliTest, SchreibfehlerUndFalscherAufruf) {
  const test::Lauf voll = Export("sheets FIRMA --out /dev/full");
  EXPECT_EQ(voll.status, 1);
  EXPECT_NE(voll.ausgabe.find("Fehler beim Schreiben der Datei /dev/full"), std::string::npos) << voll.ausgabe;
  EXPECT_EQ(voll.ausgabe.find("exportiert"), std::string::npos) << voll.ausgabe;

  EXPECT_EQ(Export("balance FIRMA").status, 2);
  EXPECT_EQ(Export("sheets FIRMA --month 3").status, 2);
  EXPECT_EQ(Export("sheet FIRMA").status, 2);
  EXPECT_EQ(Export("journal-import FIRMA --vouchers").status, 2);  // the import format has no voucher column
  // The dialog refuses an account without postings: no file.
  const test::Lauf leer = Export("sheet FIRMA 6000 --from 01.06 --to 30.06");
  EXPECT_EQ(leer.status, 1);
}

// A write that fails half-way (the file size limit of the shell, which
// holds for root as well): the file is written whole or not at all.
TEST_F(ExportCliTest, EinAbgebrochenesSchreibenLaesstKeineDateiZurueck) {
  const std::string grenze = "trap '' XFSZ; ulimit -f 0;";
  const auto vorher = dateien.dir.Namen();
  const std::string optionen = "--lang de --dir " + dateien.dir.Pfad().string() + " export journal FIRMA --out ";
  const test::Lauf neu = test::CliStarten(optionen + (dateien.dir.Pfad() / "neu.txt").string(), true, grenze);
  EXPECT_EQ(neu.status, 1);
  EXPECT_NE(neu.ausgabe.find("Fehler beim Schreiben der Datei"), std::string::npos) << neu.ausgabe;
  EXPECT_EQ(dateien.dir.Namen(), vorher) << "neither the file nor a temporary file";

  dateien.dir.Schreiben("alt.txt", "alt\n");
  const test::Lauf alt = test::CliStarten(optionen + (dateien.dir.Pfad() / "alt.txt").string(), true, grenze);
  EXPECT_EQ(alt.status, 1);
  EXPECT_EQ(Datei("alt.txt"), "alt\n");

  // Without the limit the file is replaced; through a link, the file it names.
  std::filesystem::create_symlink("alt.txt", dateien.dir.Pfad() / "verweis.txt");
  EXPECT_EQ(Export("journal FIRMA --out " + (dateien.dir.Pfad() / "verweis.txt").string()).status, 0);
  EXPECT_TRUE(std::filesystem::is_symlink(dateien.dir.Pfad() / "verweis.txt"));
  EXPECT_EQ(test::OhneVerzeichnis(Datei("alt.txt"), dateien.dir.Pfad()),
            DateiLesen(test::GoldenVerzeichnis() / "journal_nr_tab.txt"));
}

}  // namespace
}  // namespace kalvio
