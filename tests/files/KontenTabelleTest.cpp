/*
 * Tests the chart table and the two account checks built on it. The table's lines are numbered
 * from 1 to KontoEndeMarke and each access is bounds-checked. A search by number only looks at the
 * first anzahlKonten lines, and a line's class follows from klassenGrenzen. KontoNrPruefen and
 * DetailkontoPruefen return their verdict and show their messages through a scripted interface
 * whose expectations are checked with Probleme().
 */
#include "files/KontenTabelle.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "accounts/KontoPruefen.h"
#include "base/Textnummern.h"
#include "support/SkriptOberflaeche.h"

namespace kalvio {
namespace {

// Lines 1 to 5: a heading without number, two posting accounts, a heading
// with number, an empty line; line 7 lies beyond AnzahlKonten.
KontoZeile Z(std::int32_t nr, const char* name, int stufe, int art) {
  KontoZeile z;
  z.kontoNr = nr;
  z.kontoBezeichnung = name;
  z.kontoStufe = stufe;
  z.kontoTyp = stufe == StufeDetailkonto ? TypDetail : TypGruppe;
  z.kontoArt = art;
  return z;
}

KontenTabelle Beispiel() {
  KontenTabelle t;
  t[1] = Z(0, "AKTIVEN", 1, ArtAktivum);
  t[2] = Z(1000, "Kasse", 4, ArtAktivum);
  t[3] = Z(1020, "Bank", 4, ArtAktivum);
  t[4] = Z(2000, "PASSIVEN", 1, ArtPassivum);
  t[7] = Z(7000, "dahinter", 4, ArtAufwand);
  t.anzahlKonten = 6;
  return t;
}

TEST(KontenTabelle, FindsAnAccountByNumberUpToTheLastLineInUse) {
  const KontenTabelle t = Beispiel();
  const std::pair<std::int32_t, int> faelle[] = {{1000, 2}, {1020, 3}, {2000, 4}, {0, 0}, {4711, 0}, {7000, 0}};
  for (const auto& [nr, index] : faelle) EXPECT_EQ(t.KontoSuchen(nr), index) << nr;
}

TEST(KontenTabelle, HasLinesOneToTheEndMarkerAndNoOther) {
  KontenTabelle t = Beispiel();
  EXPECT_TRUE(t[5].IstLeer());
  EXPECT_TRUE(t[KontoEndeMarke].IstLeer());
  EXPECT_THROW(t[0], std::out_of_range);
  EXPECT_THROW(t[KontoEndeMarke + 1], std::out_of_range);
  EXPECT_FALSE(KontenTabelle::IndexGueltig(0));
  EXPECT_TRUE(KontenTabelle::IndexGueltig(MaxKonten));
  EXPECT_FALSE(KontenTabelle::IndexGueltig(KontoEndeMarke));
  t.keineDebitoren = 1;
  t.KlassenGrenze(GrenzeAktivenEnde) = 3;
  // Leeren empties the lines, the count and the class boundaries, but it leaves keineDebitoren
  // alone.
  t.Leeren();
  EXPECT_EQ(t.anzahlKonten, 0);
  EXPECT_TRUE(t[2].IstLeer());
  EXPECT_EQ(t.KlassenGrenze(GrenzeAktivenEnde), 0);
  EXPECT_EQ(t.keineDebitoren, 1) << "kept until the next chart is read";
}

TEST(KontenTabelle, TheClassOfALineFollowsItsPosition) {
  KontenTabelle t;
  t.klassenGrenzen = {1, 3, 4, 6, 0, 0, 8, 9, 0, 0, 0, 0};  // no expense lines
  const std::pair<int, Kontenklasse> faelle[] = {
      {1, Kontenklasse::Aktiven}, {3, Kontenklasse::Aktiven}, {4, Kontenklasse::Passiven}, {7, Kontenklasse::Keine},
      {8, Kontenklasse::Ertrag},  {10, Kontenklasse::Keine},  {0, Kontenklasse::Keine},
  };
  for (const auto& [index, klasse] : faelle) EXPECT_EQ(t.KlasseNachPosition(index), klasse) << index;
}

TEST(KontoNrPruefen, AcceptsOneToNineHundredNinetyNineThousand) {
  test::SkriptOberflaeche ui;
  const Texte texte;
  // Both ends of the range pass and return 0; 0, 1000000 and -5 return FehlerKonto.
  for (const std::int32_t nr : {1, 999999}) EXPECT_EQ(KontoNrPruefen(nr, false, ui, texte), 0) << nr;
  for (const std::int32_t nr : {0, 1000000, -5}) {
    ui.ErwarteMeldung("Kontonummer ausserhalb des zulässigen Bereichs! (1 - 999999)");
    EXPECT_EQ(KontoNrPruefen(nr, false, ui, texte), FehlerKonto) << nr;
    EXPECT_EQ(KontoNrPruefen(nr, true, ui, texte), FehlerKonto) << nr;
  }
  EXPECT_EQ(ui.meldungen.back().titelId, TitelFehler);
  EXPECT_EQ(ui.Probleme(), "");
}

TEST(DetailkontoPruefen, TellsAPostingAccountFromAHeadingAndFromNoAccount) {
  const KontenTabelle t = Beispiel();
  const Texte texte;
  struct Fall {
    int index;
    bool still;
    const char* meldung;  // nullptr: none
    DetailkontoErgebnis ergebnis;
  };
  // A heading gives FehlerKonto with a message, even when silent. An empty or impossible line,
  // even one far past the end marker, also sets kontoUnbekannt, and its message is shown only when
  // not silent.
  const Fall faelle[] = {
      {2, false, nullptr, {0, false}},
      {1, false, "Kein Detailkonto!", {FehlerKonto, false}},
      {1, true, "Kein Detailkonto!", {FehlerKonto, false}},  // shown even when silent
      {5, false, "Das Konto existiert nicht!", {FehlerKonto, true}},
      {5, true, nullptr, {FehlerKonto, true}},
      {0, false, "Das Konto existiert nicht!", {FehlerKonto, true}},
      {KontoEndeMarke + 5, true, nullptr, {FehlerKonto, true}},
  };
  for (const Fall& fall : faelle) {
    SCOPED_TRACE(std::to_string(fall.index) + (fall.still ? " silent" : ""));
    test::SkriptOberflaeche ui;
    if (fall.meldung) ui.ErwarteMeldung(fall.meldung);
    const DetailkontoErgebnis ergebnis = DetailkontoPruefen(t, fall.index, fall.still, ui, texte);
    EXPECT_EQ(ergebnis.fehlerFlag, fall.ergebnis.fehlerFlag);
    EXPECT_EQ(ergebnis.kontoUnbekannt, fall.ergebnis.kontoUnbekannt);
    EXPECT_EQ(ui.Probleme(), "");
  }
}

}  // namespace
}  // namespace kalvio
