// The field rules of export files and the DOS character table.
#include <gtest/gtest.h>

#include "base/Betraege.h"
#include "output/ExportDateiname.h"
#include "output/ExportFelder.h"
#include "output/ZeilenExport.h"
#include "views/JournalExport.h"
#include "views/KontoblattExport.h"

namespace kalvio {
namespace {

TEST(DosTabelleTest, Zeichen) {
  struct Fall {
    unsigned char windows, dos;
  };
  const Fall faelle[] = {
      {228, 132},
      {223, 225},
      {196, 142},
      {252, 129},
      {233, 130},
      {241, 164},
      {161, 173},
      {191, 168},
      // degree sign and masculine ordinal each on their own DOS code; the pilcrow on 20
      {176, 248},
      {186, 167},
      {182, 20},
      // what a Spanish or French text needs besides
      {199, 128},
      {237, 161},
      {162, 155},
      {172, 170},
      {183, 250},
      {247, 246},
      // no entry: unchanged
      {65, 65},
      {200, 200},
      {255, 152},
      {254, 254},
  };
  for (const Fall& f : faelle) {
    EXPECT_EQ(DosZeichen(f.windows), f.dos) << int{f.windows};
  }
  for (int c = 128; c <= 160; ++c) {
    EXPECT_EQ(DosZeichen(static_cast<unsigned char>(c)), c);
  }
}

TEST(ExportFelderTest, Felder) {
  struct Fall {
    ExportFormat format;
    std::string erwartet;
  };
  // "a;b", an empty field, a text with a quotation mark, and "Größe" as the last field.
  const Fall faelle[] = {
      {{";", true, false},
       "\"a;b\";\"\";\"sagt \"\"ja\"\"\";\"Gr\xF6\xDF"
       "e\"\r\n"},
      // bare: the text is written as it stands, separator and quotation mark included
      {{";", false, false},
       "a;b;;sagt \"ja\";Gr\xF6\xDF"
       "e\r\n"},
      {{"\t", false, true},
       "a;b\t\tsagt \"ja\"\tGr\x94\xE1"
       "e\r\n"},
      // a separator of several characters in full
      {{"<->", true, false},
       "\"a;b\"<->\"\"<->\"sagt \"\"ja\"\"\"<->\"Gr\xF6\xDF"
       "e\"\r\n"},
  };
  for (const Fall& f : faelle) {
    ExportSchreiber aus(f.format);
    aus.Feld("a;b");
    aus.Feld("");
    aus.Feld("sagt \"ja\"");
    aus.LetztesFeld("Größe");
    EXPECT_EQ(aus.Inhalt(), f.erwartet) << f.format.trenner;
  }
}

TEST(ExportFelderTest, NichtDarstellbaresUndBareTexteUndSeparatorUmgewandelt) {
  ExportSchreiber aus({"§", false, true});
  aus.Bar("€ ü →");
  aus.Trenner();
  // Windows-1252 has the euro sign (128, unchanged in DOS), not the arrow.
  EXPECT_EQ(aus.Inhalt(), "\x80 \x81 ?\xA7");
}

TEST(ExportFelderTest, BetraegeOhneTausenderInJederDarstellung) {
  const Zahlformat deutsch{",", "."};
  const Geldbetrag million = Geldbetrag::AusRoh(-1234567'8900);
  EXPECT_EQ(ExportBetrag(million, ZweiDezimalen, deutsch), "-1234567,89");
  EXPECT_EQ(ExportBetrag(million, Ganzzahlig, deutsch), "-1234568");
  EXPECT_EQ(ExportBetrag(million, DreiDezimalen, deutsch), "-1234567,890");
  EXPECT_EQ(ExportBetrag(Geldbetrag(), ZweiDezimalen, deutsch), "0,00");
}

TEST(ExportFelderTest, ImportformatZahlen) {
  const Zahlformat deutsch{",", "."};
  EXPECT_EQ(ImportformatZahl(125000, deutsch), " 12,5 ");
  EXPECT_EQ(ImportformatZahl(-125000, deutsch), "-12,5 ");
  EXPECT_EQ(ImportformatZahl(12345670000, deutsch), " 1234567 ");
  EXPECT_EQ(ImportformatZahl(0, {".", ","}), " 0 ");
}

// The rows of a plan: numbers without quotation marks, a value a row lacks
// bare where the column says so, a row's own form (fewer fields, an open
// last field), rules left out.
TEST(ExportFelderTest, ZeilenMitBarenFeldernUndEigenerForm) {
  ExportPlan plan;
  plan.spalten = {{.feld = 0, .fehltBar = true}, {.feld = 1}, {.feld = 2, .format = FormatExportBetrag, .bar = true}};
  plan.gruppe = 0;
  plan.form = [](const BerichtZeile& z) {
    return z.art == ZeilenArt::Titel ? ExportForm{2, true} : ExportForm{3, false};
  };
  ExportSchreiber aus({";", true, false});
  ZeilenExport datei(aus, plan, {ZweiDezimalen, {",", "."}, {}});
  datei.Zeile({ZeilenArt::Buchung, {KontoNrWert{7}, std::string("Kasse"), Geldbetrag::AusRoh(12345'0000)}, false});
  datei.Zeile({ZeilenArt::Summe, {{}, std::string("Total"), {}}, false});
  datei.Zeile({ZeilenArt::Titel, {std::string(), std::string("AKTIVEN")}, false});
  datei.Zeile({ZeilenArt::Trenner, {}, false});
  datei.Zeile({ZeilenArt::Leer, {}, false});
  EXPECT_EQ(aus.Inhalt(), "\"7\";\"Kasse\";12345,00\r\n;\"Total\";\r\n\"\";\"AKTIVEN\";\r\n\r\n");
}

}  // namespace
}  // namespace kalvio
