/*
 * Checks that account sheets and journals reach a recording printer at the expected columns, with
 * their separators, rules, totals, headers and page breaks, and checks the formatting helpers
 * these printouts use. Most tests build a DruckUmgebung from generated sales, print through a
 * Druckauftrag and then search the recorded operations by text, position and page. Positions are
 * compared as right edges: x plus the measured text width, against a column's x plus a fixed field
 * width in twips.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "DruckBeispiel.h"
#include "views/JournalDruck.h"
#include "views/KontoblattDruck.h"

namespace kalvio::test {
namespace {

// The whole-sheet selection takes the program's date and number formats, so amounts come out with
// a decimal comma and dot thousands, as the expected strings like "4.060,00" assume.
KontoblattAuswahl Ganz(const Programm& programm) {
  KontoblattAuswahl a;
  a.modus = KontoblattModus::Ganz;
  a.datum = programm.DatumsFormat();
  a.zahl = programm.ZahlFormat();
  return a;
}

void Blaetter(DruckUmgebung& u, std::vector<int> konten, KontoblattAuswahl a) {
  Druckauftrag auftrag = u.Auftrag();
  KontoblaetterDrucken(auftrag, u.b, konten, std::move(a));
  // Closes the recorded document after printing; the tests that read Seiten() either come through
  // here or call DokumentEnde themselves.
  u.drucker.DokumentEnde();
}

// The separator printed at column `spalte` of the line at `y`.
bool TrennerBei(const DruckUmgebung& u, int spalte, int y) {
  // Both x and y must match exactly, so a separator moved by even one twip, or printed on another
  // line, is not found.
  const int x = u.drucker.SpaltenX(spalte);
  for (const DruckOperation* op : u.drucker.Texte())
    if (op->y == y && op->x == x && op->text.starts_with(TrennZeichen)) return true;
  return false;
}

// Right-aligned numbers start at an x that varies with their length, so the tests compare where
// they end instead.
int RechterRand(const DruckUmgebung& u, const DruckOperation* op) { return op->x + u.drucker.TextBreite(op->text); }

TEST(KontoblattDruck, KopfSpaltenUndSummenStehenAnIhrenPlaetzen) {
  DruckUmgebung u(Verkaeufe(3));
  Blaetter(u, {Bank}, Ganz(u.programm));
  const auto zeilen = u.drucker.Zeilen(1);
  // Guards the zeilen[0] access below; page 1 must hold at least the header lines.
  ASSERT_GE(zeilen.size(), 6u);
  EXPECT_NE(zeilen[0].find("Muster AG"), std::string::npos);
  EXPECT_EQ(u.Zaehlen("Konto 2000 Konto 2"), 1);
  // The path and the period over two years in four digits.
  EXPECT_EQ(u.Zaehlen("/Firma: 2023/2024"), 1);
  EXPECT_EQ(u.Zaehlen("Seite 1"), 1);
  EXPECT_EQ(u.Zaehlen("Buchungstext"), 1);

  // The first posting: date right-aligned in 500 twips from column 6, the
  // amount in the debit field, the balance and the number after their separators.
  const DruckOperation* datum = u.Text("1.8");
  ASSERT_NE(datum, nullptr);
  // The date field is right-aligned: it ends 500 twips past column 6 whatever the date's width.
  EXPECT_EQ(RechterRand(u, datum), u.drucker.SpaltenX(6) + 500);
  // These seven columns each get a separator on a posting line; the separator-only line in the
  // next test has exactly seven.
  for (const int spalte : {13, 51, 55, 65, 83, 101, 119}) {
    EXPECT_TRUE(TrennerBei(u, spalte, datum->y)) << spalte;
  }
  const DruckOperation* soll = u.Text("10,00");
  ASSERT_NE(soll, nullptr);
  // A field starts after its separator and one space, so its right edge is the column's x plus
  // this width plus the field width, 1300 for amounts and 650 for the counter account.
  const int trenner = u.drucker.TextBreite(std::string(TrennZeichen) + " ");
  // Posting 1 is 1 * 100000 raw, printed as 10,00 in the debit field after column 65.
  EXPECT_EQ(RechterRand(u, soll), u.drucker.SpaltenX(65) + trenner + 1300);
  const DruckOperation* gegenkonto = u.Text("8000");
  ASSERT_NE(gegenkonto, nullptr);
  EXPECT_EQ(RechterRand(u, gegenkonto), u.drucker.SpaltenX(55) + trenner + 650);

  // The total: 60,00 debit, nothing credit, balance 60,00; a rule under the
  // header and one before the total.
  const DruckOperation* total = u.Text("T o t a l :");
  ASSERT_NE(total, nullptr);
  int summen = 0;
  for (const DruckOperation* op : u.drucker.Texte())
    if (op->y == total->y && (op->text == "60,00" || op->text == "0,00")) ++summen;
  // Postings 10,00 + 20,00 + 30,00 give 60,00 debit and 60,00 balance, plus 0,00 credit: three
  // texts on the total's line.
  EXPECT_EQ(summen, 3);
  EXPECT_EQ(std::count_if(u.drucker.protokoll.begin(), u.drucker.protokoll.end(),
                          [](const DruckOperation& op) { return op.art == DruckOperation::Art::Linie; }),
            2);
  EXPECT_EQ(u.drucker.Seiten(), 1);
}

TEST(KontoblattDruck, TrennzeileNachJederFuenftenZeile) {
  DruckUmgebung u(Verkaeufe(12));
  Blaetter(u, {Bank}, Ganz(u.programm));
  // Under the header, after lines 5 and 10, before the total.
  const std::string nurTrenner = std::string(TrennZeichen) + std::string(TrennZeichen) + std::string(TrennZeichen) +
                                 std::string(TrennZeichen) + std::string(TrennZeichen) + std::string(TrennZeichen) +
                                 std::string(TrennZeichen);
  const auto zeilen = u.drucker.Zeilen();
  EXPECT_EQ(std::count(zeilen.begin(), zeilen.end(), nurTrenner), 4);
  const auto nach = [&](const std::string& text) {
    const auto i = std::find_if(zeilen.begin(), zeilen.end(),
                                [&](const std::string& z) { return z.find(text) != std::string::npos; });
    // If nothing matches, or the match is the last line, an empty string comes back, which never
    // equals nurTrenner.
    return i + 1 < zeilen.end() ? *(i + 1) : std::string();
  };
  EXPECT_EQ(nach("Verkauf 5"), nurTrenner);
  EXPECT_EQ(nach("Verkauf 10"), nurTrenner);
  EXPECT_NE(nach("Verkauf 6"), nurTrenner);
}

TEST(KontoblattDruck, SeitenwechselNachFuenfzigZeilenNurWennNochZeilenFolgen) {
  struct Fall {
    int buchungen;
    int seiten;
  };
  // Fifty lines fill one page without forcing a second; 51 and 101 spill over once and twice, and
  // the total must sit on the last page.
  for (const Fall f : {Fall{50, 1}, Fall{51, 2}, Fall{101, 3}}) {
    DruckUmgebung u(Verkaeufe(f.buchungen));
    Blaetter(u, {Bank}, Ganz(u.programm));
    EXPECT_EQ(u.drucker.Seiten(), f.seiten) << f.buchungen;
    EXPECT_EQ(u.Zaehlen("Seite " + std::to_string(f.seiten)), 1) << f.buchungen;
    EXPECT_EQ(u.Zaehlen("T o t a l :", f.seiten), 1) << f.buchungen;
    for (int i = 1; i <= f.buchungen; ++i) {
      EXPECT_NE(u.Text("Verkauf " + std::to_string(i)), nullptr) << i;
    }
  }
}

TEST(KontoblattDruck, KurzeSeiteVerliertKeineZeileUndEndetOhneLeereSeite) {
  DruckUmgebung u(Verkaeufe(50));
  // A smaller page makes the same 50 postings, which fit one default page above, need two pages.
  u.drucker = ProtokollDrucker(11520, 12000);
  Blaetter(u, {Bank}, Ganz(u.programm));
  ASSERT_EQ(u.drucker.Seiten(), 2);
  for (const DruckOperation* op : u.drucker.Texte())
    EXPECT_LE(op->y + u.drucker.TextHoehe(), u.drucker.SeitenHoehe()) << op->text;
  for (int i = 1; i <= 50; ++i) {
    EXPECT_NE(u.Text("Verkauf " + std::to_string(i)), nullptr) << i;
  }
  // Each page carries its header, and the last page is not empty.
  EXPECT_EQ(u.Zaehlen("Konto 2000"), 2);
  EXPECT_EQ(u.Zaehlen("T o t a l :", 2), 1);
}

TEST(KontoblattDruck, BuchungstextWirdVonRechtsGekuerzt) {
  for (const bool belege : {false, true}) {
    auto posten = Verkaeufe(1);
    posten[0].text = std::string(30, 'W');
    posten[0].belegnummer = 4711;
    DruckUmgebung u(posten);
    KontoblattAuswahl a = Ganz(u.programm);
    a.belegeAnzeigen = belege;
    Blaetter(u, {Bank}, a);
    // The text column is narrower when the voucher column is shown.
    const int grenze = belege ? DruckTextBreiteMitBeleg : DruckTextBreite;
    const DruckOperation* text = nullptr;
    for (const DruckOperation* op : u.drucker.Texte())
      if (op->text.starts_with("WW")) text = op;
    ASSERT_NE(text, nullptr);
    const int breite = u.drucker.TextBreite(text->text);
    EXPECT_LE(breite, grenze) << belege;
    // One more W would overflow, so the cut keeps as many characters as fit, not fewer.
    EXPECT_GT(breite + u.drucker.TextBreite("W"), grenze) << belege;
    EXPECT_EQ(u.Text("4711") != nullptr, belege);
  }
}

TEST(KontoblattDruck, NegativerSaldoMitVorzeichenBetraegeOhne) {
  // 1000000 raw is 100,00, posted from rent against the bank, so the bank sheet shows it as
  // credit.
  DruckUmgebung u({Posten(3, 8, 1000000, Miete, Bank, "Miete")});
  Blaetter(u, {Bank}, Ganz(u.programm));
  const DruckOperation* haben = u.Text("100,00");
  ASSERT_NE(haben, nullptr);
  const int trenner = u.drucker.TextBreite(std::string(TrennZeichen) + " ");
  // The credit field ends after column 83, unsigned; only the balance carries the minus.
  EXPECT_EQ(RechterRand(u, haben), u.drucker.SpaltenX(83) + trenner + 1300);
  EXPECT_NE(u.Text("-100,00"), nullptr);
}

TEST(KontoblattDruck, MehrereKontenJedesMitSeiteEins) {
  auto posten = Verkaeufe(2);
  posten.push_back(Posten(5, 9, 50000, Kasse, Umsatz, "Bar"));
  DruckUmgebung u(posten);
  // Of the six accounts asked for, three get a sheet in this test, each numbered from Seite 1, all
  // on one printed page, and the others add no sheet and no message.
  Blaetter(u, {Kasse, Bank, Debitor, Kreditor, Umsatz, Gruppe}, Ganz(u.programm));
  EXPECT_EQ(u.Zaehlen("Seite 1"), 3);
  EXPECT_EQ(u.Zaehlen("Seite 2"), 0);
  EXPECT_EQ(u.Zaehlen("Konto 1000"), 1);
  EXPECT_EQ(u.Zaehlen("Konto 2000"), 1);
  EXPECT_EQ(u.Zaehlen("Konto 8000"), 1);
  EXPECT_EQ(u.Zaehlen("Konto 3000"), 0);
  EXPECT_EQ(u.Zaehlen("T o t a l :"), 3);
  EXPECT_EQ(u.drucker.Seiten(), 1);
  EXPECT_TRUE(u.ui.meldungen.empty());
}

TEST(KontoblattDruck, MonatMitSaldovortragUndUmsatztotal) {
  DruckUmgebung u(Verkaeufe(31));
  KontoblattAuswahl a = Ganz(u.programm);
  a.modus = KontoblattModus::Monat;
  a.vonKalenderTag = KalenderTagAus(1, 9);
  a.bisKalenderTag = KalenderTagAus(30, 9);
  Blaetter(u, {Bank}, a);
  // Postings 29 to 31 fall in September; 28 days of August carried forward.
  EXPECT_EQ(u.Zaehlen("Saldovortrag:"), 1);
  EXPECT_EQ(u.Zaehlen("Umsatztotal Monat:"), 1);
  EXPECT_EQ(u.Text("Verkauf 28"), nullptr);
  EXPECT_NE(u.Text("Verkauf 29"), nullptr);
  // Postings 1 to 28 fall on 1 to 28 August, so the carried balance is 10 * (1 + ... + 28) = 10 *
  // 406 = 4.060,00; postings 29 to 31 fall on 1 to 3 September.
  EXPECT_NE(u.Text("4.060,00"), nullptr);  // 10 + 20 + ... + 280
}

TEST(Druckformat, BetragFeldSchneidetNieAb) {
  const Zahlformat zahl{",", "."};
  struct Fall {
    std::int64_t betrag;
    int darstellung;
    std::string erwartet;
  };
  // The field is 13 wide, yet the 14-character amounts print in full; the sign is dropped, so
  // -50000 shows as 5,00.
  for (const Fall& f :
       {Fall{50000, ZweiDezimalen, "         5,00"}, Fall{-50000, ZweiDezimalen, "         5,00"},
        Fall{1000000000000, ZweiDezimalen, "100.000.000,00"}, Fall{100000000000, DreiDezimalen, "10.000.000,000"}})
    EXPECT_EQ(BetragFeld(13, Geldbetrag::AusRoh(f.betrag), f.darstellung, zahl), f.erwartet) << f.betrag;
}

TEST(Druckformat, SpalteAufDerNaechstenZeileWennSchonDarueber) {
  ProtokollDrucker d;
  d.Schrift("Arial", 9);
  d.Spalte(10);
  EXPECT_EQ(d.x, d.SpaltenX(10));
  EXPECT_EQ(d.y, 0);
  d.Drucken("abc");
  d.Spalte(5);
  EXPECT_EQ(d.x, d.SpaltenX(5));
  // Column 5 lies left of where "abc" ended, so Spalte moves down one line height instead of going
  // back on the same line.
  EXPECT_EQ(d.y, d.TextHoehe());
  RechtsBuendig(d, "12", 500);
  // RechtsBuendig leaves x at the field's right end, column x + 500.
  EXPECT_EQ(d.x, d.SpaltenX(5) + 500);
}

TEST(Druckformat, SpaltenTitelEndetVorDerNaechstenSpalte) {
  struct Fall {
    std::string titel;
    std::string gedruckt;
  };
  // Column 10 to 18: 8 columns of 85 twips, less half a column: 637 twips.
  for (const Fall& f :
       {Fall{"  Soll", "  Soll"}, Fall{"          Betrag", "  Betrag"}, Fall{"Habenkonto lang", "Habenko"}}) {
    ProtokollDrucker d;
    d.Schrift("Arial", 9);
    d.Spalte(10);
    SpaltenTitel(d, f.titel, 18);
    ASSERT_EQ(d.Texte().size(), 1u);
    EXPECT_EQ(d.Texte()[0]->text, f.gedruckt);
    EXPECT_LE(d.x, d.SpaltenX(18));
  }
}

TEST(JournalDruck, KopfZeilenUndSeitenwechsel) {
  for (const int anzahl : {3, 51}) {
    DruckUmgebung u(Verkaeufe(anzahl));
    // The journal by number needs the index sorted in that order before printing.
    IndexSortieren(u.b.buchungsIndex, JournalSortierModus(JournalOrdnung::NachNr), u.ui, u.programm.Sprache());
    Druckauftrag auftrag = u.Auftrag();
    JournalDarstellung d =
        JournalDarstellungFuer(u.b, u.programm.Sprache(), u.programm.ZahlFormat(), u.programm.DatumsFormat());
    JournalDrucken(auftrag, u.b, {JournalOrdnung::NachNr, 1, anzahl}, d);
    u.drucker.DokumentEnde();
    // With 51 postings the title and the column header appear again on the second page.
    EXPECT_EQ(u.Zaehlen("Journal nach Buchungsnummer geordnet"), anzahl > 50 ? 2 : 1);
    EXPECT_EQ(u.Zaehlen("Sollkonto"), anzahl > 50 ? 2 : 1);
    EXPECT_EQ(u.drucker.Seiten(), anzahl > 50 ? 2 : 1);
    for (int i = 1; i <= anzahl; ++i) {
      EXPECT_NE(u.Text("Verkauf " + std::to_string(i)), nullptr) << i;
    }
    const DruckOperation* betrag = u.Text("10,00");
    ASSERT_NE(betrag, nullptr);
    const int trenner = u.drucker.TextBreite(std::string(TrennZeichen) + " ");
    // The journal's amount field ends after column 101.
    EXPECT_EQ(RechterRand(u, betrag), u.drucker.SpaltenX(101) + trenner + 1300);
  }
}

TEST(JournalDruck, NachKontoZeigtDasGegenkontoAlsSollBeiNegativemBetrag) {
  DruckUmgebung u(Verkaeufe(1));
  Druckauftrag auftrag = u.Auftrag();
  JournalDarstellung d =
      JournalDarstellungFuer(u.b, u.programm.Sprache(), u.programm.ZahlFormat(), u.programm.DatumsFormat());
  // The range covers every index entry, so each posting appears once per account it touches.
  JournalDrucken(auftrag, u.b, {JournalOrdnung::NachKtoDatNr, 1, u.b.buchungsIndex.AnzahlEintraege()}, d);
  // Both entries of posting 1 (the bank's and the revenue's): debit 2000, credit 8000.
  int zeilen = 0;
  const int trenner = u.drucker.TextBreite(std::string(TrennZeichen) + " ");
  for (const DruckOperation* op : u.drucker.Texte()) {
    if (op->text == "2000") {
      // Account 2000 ends in the debit field after column 70, account 8000 in the credit field
      // after column 85, on both entries.
      EXPECT_EQ(RechterRand(u, op), u.drucker.SpaltenX(70) + trenner + 1000);
      ++zeilen;
    }
    if (op->text == "8000") {
      EXPECT_EQ(RechterRand(u, op), u.drucker.SpaltenX(85) + trenner + 1000);
    }
  }
  EXPECT_EQ(zeilen, 2);
  // This order prints no "geordnet" title line.
  EXPECT_EQ(u.Zaehlen("geordnet"), 0);
}

}  // namespace
}  // namespace kalvio::test
