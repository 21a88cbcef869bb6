// The grid of the views: rows counted from the header, refused positions
// and the fallback the views use to restore one, posting numbers in cells,
// and the text lines kalvio-cli prints.
#include "views/Raster.h"

#include <gtest/gtest.h>

namespace kalvio {
namespace {

Raster Drei() {
  Raster r;
  r.SpaltenSetzen({{"Datum", 600, Ausrichtung::Rechts}, {"Text", 2950, Ausrichtung::Links}, {"Nr.", 600}});
  r.Zuruecksetzen();
  r.Entfernen(1);
  r.Anhaengen({ZeilenArt::Buchung, {"1.7", "Miete", "12"}, 12});
  r.Anhaengen({ZeilenArt::Leer, {}, 0});
  r.Anhaengen({ZeilenArt::Summe, {"", "T o t a l :"}, 0});
  return r;
}

TEST(Raster, RowsCountFromTheHeaderAndPositionsBeyondTheEndAreRefused) {
  Raster r = Drei();
  EXPECT_EQ(r.Zeilen(), 4);
  EXPECT_EQ(r.Zelle(1, 1), "Miete");
  EXPECT_EQ(r.Zelle(3, 2), "") << "a missing cell reads empty";
  EXPECT_EQ(r.Zelle(4, 0), "");
  EXPECT_TRUE(r.Auswaehlen(3, 0, 2));
  EXPECT_FALSE(r.Auswaehlen(4, 0, 2));
  EXPECT_FALSE(r.Auswaehlen(0, 0, 2));
  EXPECT_EQ(r.AktuelleZeile(), 3) << "a refused selection changes nothing";
  // The views restore a remembered row by lowering it until it is taken.
  EXPECT_EQ(AuswahlNaechsteZeile(r, 9, 0, 2), 3);
  EXPECT_EQ(ObersteNaechsteZeile(r, 9), 3);
  EXPECT_EQ(AuswahlNaechsteZeile(r, 9, 0, 2, 5), 0);

  const auto stand = r.Stand();
  r.ZelleSetzen(3, 2, "x");
  EXPECT_GT(r.Stand(), stand);
  EXPECT_EQ(r.Zelle(3, 2), "x");
  r.Entfernen(3);
  EXPECT_EQ(r.Zeilen(), 3);
  EXPECT_EQ(r.AktuelleZeile(), 2) << "the current row stays inside the grid";
  EXPECT_THROW(r.Zeile(3), std::out_of_range);
}

TEST(Raster, APostingNumberIsACellOfDigitsOnly) {
  Raster r;
  r.SpaltenSetzen({{"Nr.", 600}});
  r.Leeren();
  for (const char* zelle : {"17", "", " 17", "1a", "0", "1234567890"}) r.Anhaengen({ZeilenArt::Buchung, {zelle}, 0});
  const int erwartet[] = {17, 0, 0, 0, 0, 0};
  for (int z = 1; z < r.Zeilen(); ++z) EXPECT_EQ(NummerInZelle(r, z, 0), erwartet[z - 1]) << r.Zelle(z, 0);
}

TEST(Raster, TextLinesKeepEveryColumnAndTheBlankRows) {
  const Raster r = Drei();
  EXPECT_EQ(RasterText(r, true), "Datum\tText\tNr.\n1.7\tMiete\t12\n\t\t\n\tT o t a l :\t\n");
  EXPECT_EQ(RasterText(r, false).substr(0, 13), "1.7\tMiete\t12\n");
}

TEST(Raster, HoldsTheRowsOfTheLargestJournal) {
  Raster r;
  r.SpaltenSetzen({{"Nr.", 600}});
  r.Leeren();
  // Both entries of 32,700 postings and a blank row after every fifth.
  const int zeilen = 2 * 32700 + 2 * 32700 / 5;
  for (int i = 0; i < zeilen; ++i) r.Anhaengen({ZeilenArt::Buchung, {std::to_string(i)}, i});
  EXPECT_FALSE(r.Voll());
  EXPECT_GT(Raster::MaxZeilen, 70000);
}

}  // namespace
}  // namespace kalvio
