// The journal export of a period over two calendar years: the header with
// the sort title on a line of its own, and the year of each posting's date
// by its month.
#include "views/JournalExport.h"

#include <gtest/gtest.h>

#include "ledger/IndexSortieren.h"
#include "views/JournalBeispiel.h"

namespace kalvio {
namespace {

using namespace test;

class JournalExportTest : public ::testing::Test {
 protected:
  JournalExportTest() {
    JournalLaden(b, ui, JournalBuchungen());
    b.buchhaltungsPfad = "/daten/Firma";
  }
  std::string Export(JournalOrdnung ordnung, int von, int bis) {
    IndexSortieren(b.buchungsIndex, JournalSortierModus(ordnung), ui, texte);
    ExportSchreiber aus({"\t", true, false});
    Kontodurchlauf lauf(b, ui, texte);
    const JournalDarstellung d = JournalDarstellungFuer(b, texte, {",", "."}, {".", "DMY"});
    JournalExportieren(aus, b, lauf, {ordnung, von, bis}, d, texte);
    return aus.Inhalt();
  }

  Buchhaltung b;
  SkriptOberflaeche ui;
  Texte texte;
};

TEST_F(JournalExportTest, ZweiJahreKopfUndJahreDerDaten) {
  const std::string titel = "\"Datum\"\t\"Buchungstext\"\t\"\"\t\"Sollkonto\"\t\"Habenkonto\"\t\"Betrag\"\t\"Nr.\"\r\n";
  EXPECT_EQ(Export(JournalOrdnung::NachNr, 5, 6),
            "\"/daten/Firma: 2023/2024\"\t\t\t\r\n"
            "\"Journal nach Buchungsnummer geordnet\"\t\t\t\r\n"
            "\r\n" +
                titel +
                "\"01.07.23\"\t\"Eroeffnung\"\t\"\"\t\"1000\"\t\"5000\"\t\"1000,00\"\t\"5\"\r\n"
                "\"15.01.24\"\t\"Januar\"\t\"O\"\t\"2000\"\t\"8000\"\t\"30,00\"\t\"6\"\r\n");
  // By account there is no sort title.
  const std::string konten = Export(JournalOrdnung::NachKtoDatNr, 1, 1);
  EXPECT_EQ(konten.substr(0, konten.find(titel)), "\"/daten/Firma: 2023/2024\"\t\t\t\r\n\r\n");
  EXPECT_EQ(ui.Probleme(), "");
}

}  // namespace
}  // namespace kalvio
