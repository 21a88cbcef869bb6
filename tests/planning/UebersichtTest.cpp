// The overviews: worked examples on the sample statement chart (period
// 1.7.23 to 30.6.24), the totals holding every detail account, the month of
// the monthly overview without postings, and, on generated postings, the
// actual amounts per month and per row against sums computed here from the
// postings alone.
#include <gtest/gtest.h>

#include <map>
#include <random>

#include "files/MemoDatei.h"
#include "files/Planungsdatei.h"
#include "files/Satzdatei.h"
#include "output/ProtokollDrucker.h"
#include "planning/UeberFenster.h"
#include "planning/Uebersicht.h"
#include "planning/UebersichtBerichte.h"
#include "statements/BilanzBeispiel.h"

namespace kalvio::test {
namespace {

Geldbetrag Einheiten(std::int64_t n) { return Geldbetrag::AusRoh(n * Geldbetrag::Faktor); }

// Writes the planning records of `plan` (KontoIndex -> record).
void PlanSchreiben(Buchhaltung& b, Oberflaeche& ui, const Texte& t, const std::map<int, PlanungsSatz>& plan) {
  ASSERT_TRUE(PlanungAnlegen(b.buchhaltungsPfad, b.konten.anzahlKonten, ui, t));
  std::string fehler;
  Planungsdatei datei(PlaOeffnen(b.buchhaltungsPfad, Zugriffsart::LesenSchreiben, fehler));
  for (const auto& [k, satz] : plan) ASSERT_TRUE(datei.PlanungSchreiben(k, satz, ui, t));
  b.planDateiAngelegt = 1;
}

// Every month the same amount.
PlanungsSatz Plan(std::int64_t vorjahr, std::int64_t budget, std::int64_t schaetzung) {
  PlanungsSatz s;
  s.vorjahr.fill(Einheiten(vorjahr));
  s.budget.fill(Einheiten(budget));
  s.schaetzung.fill(Einheiten(schaetzung));
  return s;
}

const UeberZeile* ZeileVon(const UeberBlock& block, std::int32_t kontoNr) {
  for (const UeberZeile& z : block.zeilen)
    if (z.kontoNr == kontoNr) return &z;
  return nullptr;
}

Uebersicht Berechnen(BilanzUmgebung& u, UeberArt art, int stufe, int monat = 0) {
  return UebersichtBerechnen(u.b, {art, stufe, monat}, u.ui, u.programm.Sprache());
}

TEST(Uebersicht, JahresSpaltenNachDenVollenMonaten) {
  // Miete 900 in October (complete), 900 in January (not); revenue 2000 in July as credit.
  BilanzUmgebung u({Buchung(1, 10, 900, BMiete, BBank), Buchung(15, 1, 900, BMiete, BKasse),
                    Buchung(15, 7, 2000, BAdler, BVerkauf)});
  PlanSchreiben(u.b, u.ui, u.programm.Sprache(), {{BMiete, Plan(800, 1000, 950)}, {BVerkauf, Plan(0, 300, 250)}});
  struct Fall {
    int letzterVollerMonat;
    std::int64_t mieteBisher, mieteBisherPlus, verkaufBisher, verkaufBisherPlus;
  };
  const Fall faelle[] = {
      // No complete month: "Bisher" 0, "Bisher+" the estimates of all twelve months.
      {0, 0, 12 * 950, 0, 12 * 250},
      // Jul.-Nov.: October's rent counts, January's does not; seven months estimated.
      {11, 900, 900 + 7 * 950, 2000, 2000 + 7 * 250},
      // Jul.-Jan.: both.
      {1, 1800, 1800 + 5 * 950, 2000, 2000 + 5 * 250},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.letzterVollerMonat);
    u.b.letzterVollerMonat = f.letzterVollerMonat;
    const Uebersicht ue = Berechnen(u, UeberArt::Jahr, 4);
    const UeberZeile* miete = ZeileVon(ue.aufwand, 3100);
    const UeberZeile* verkauf = ZeileVon(ue.ertrag, 4000);
    ASSERT_TRUE(miete && verkauf);
    const UeberSpalten m = ue.Spalten(miete->werte, 1), v = ue.Spalten(verkauf->werte, -1);
    EXPECT_EQ(m.w[0], Einheiten(12 * 800));
    EXPECT_EQ(m.w[1], Einheiten(12 * 1000));
    EXPECT_EQ(m.w[2], Einheiten(f.mieteBisher));
    EXPECT_EQ(m.w[3], Einheiten(f.mieteBisherPlus));
    // Revenue reads positive.
    EXPECT_EQ(v.w[2], Einheiten(f.verkaufBisher));
    EXPECT_EQ(v.w[3], Einheiten(f.verkaufBisherPlus));
    // The closing line: revenue minus expense, column by column.
    const UeberSpalten e = ue.Ergebnis();
    EXPECT_EQ(e.w[2], Einheiten(f.verkaufBisher - f.mieteBisher));
    EXPECT_EQ(e.w[1], Einheiten(12 * 300 - 12 * 1000));
  }
}

TEST(Uebersicht, MonatsSpaltenUndStufeZwei) {
  BilanzUmgebung u({Buchung(1, 10, 900, BMiete, BBank), Buchung(20, 10, 250, BMaterial, BKasse),
                    Buchung(3, 11, 100, BMaterial, BKasse), Buchung(5, 10, 1200, BBerg, BBeratung)});
  PlanSchreiben(u.b, u.ui, u.programm.Sprache(),
                {{BMiete, Plan(800, 1000, 950)}, {BMaterial, Plan(10, 20, 30)}, {BBeratung, Plan(1, 2, 3)}});
  const Uebersicht m = Berechnen(u, UeberArt::Monat, 4, 10);
  const UeberSpalten material = m.Spalten(ZeileVon(m.aufwand, 3000)->werte, 1);
  EXPECT_EQ(material.w[0], Einheiten(10));
  EXPECT_EQ(material.w[1], Einheiten(20));
  EXPECT_EQ(material.w[2], Einheiten(30));
  EXPECT_EQ(material.w[3], Einheiten(250));  // November's 100 is not October's
  EXPECT_EQ(m.Spalten(ZeileVon(m.ertrag, 4010)->werte, -1).w[3], Einheiten(1200));
  // At level 2 the group row holds its detail accounts' sums.
  const Uebersicht g = Berechnen(u, UeberArt::Monat, 2, 10);
  ASSERT_EQ(g.aufwand.zeilen.size(), 1u);
  EXPECT_EQ(g.aufwand.zeilen[0].kontoNr, 30);
  EXPECT_EQ(g.Spalten(g.aufwand.zeilen[0].werte, 1).w[3], Einheiten(1150));
  EXPECT_EQ(g.Spalten(g.aufwand.zeilen[0].werte, 1).w[1], Einheiten(1020));
}

TEST(Uebersicht, FestesKontoUnterBudgetErstAbEinerEinheitWeniger) {
  BilanzUmgebung u({Buchung(1, 7, 1000, BMiete, BBank)});
  for (const std::int64_t schaetzung : {100, 99}) {
    // Budget 12 x 100; July complete with 1000 actual; August's estimate makes actual plus
    // estimate the budget exactly, then one unit less.
    PlanungsSatz p = Plan(0, 100, 0);
    p.schaetzung[7] = Einheiten(schaetzung + 100);  // August
    PlanSchreiben(u.b, u.ui, u.programm.Sprache(), {{BMiete, p}});
    u.b.letzterVollerMonat = 7;
    u.b.konten[BMiete].planArt = 1;
    const Uebersicht ue = Berechnen(u, UeberArt::Jahr, 4);
    const UeberZeile* miete = ZeileVon(ue.aufwand, 3100);
    ASSERT_TRUE(miete);
    EXPECT_EQ(ue.Spalten(miete->werte, 1).w[3], Einheiten(1100 + schaetzung));
    EXPECT_EQ(ue.UnterBudget(*miete, 1), schaetzung == 99) << schaetzung;
  }
}

TEST(Uebersicht, DetailkontenVorDerErstenZeileDesBlocksZaehlenInDieSummen) {
  // An expense account before the first level-3 group of its block.
  KontenTabelle konten;
  BilanzKontenplan(konten);
  KontenTabelle neu = konten;
  // Move "Material" (level 4) in front of "Raum" (level 3): AUFWAND, Betrieb, Material, Raum, Miete.
  neu[BRaum] = konten[BMaterial];
  neu[BMiete] = konten[BRaum];
  neu[BMaterial] = konten[BMiete];
  AbgeleiteteWerteSetzen(neu, AbgeleiteteWerteBerechnen(neu));
  // Postings: Material (now line BRaum) 300, Miete (now line BMaterial) 900.
  BilanzUmgebung u({Buchung(1, 8, 300, BRaum, BBank), Buchung(1, 8, 900, BMaterial, BBank)}, 7, &neu);
  u.b.letzterVollerMonat = 8;
  const Uebersicht ue = Berechnen(u, UeberArt::Jahr, 3);
  // The total holds both; the 300 stand in a row without number before the group.
  EXPECT_EQ(ue.Spalten(ue.aufwand.summe, 1).w[2], Einheiten(1200));
  ASSERT_EQ(ue.aufwand.zeilen.size(), 2u);
  EXPECT_EQ(ue.aufwand.zeilen[0].kontoIndex, 0);
  EXPECT_EQ(ue.Spalten(ue.aufwand.zeilen[0].werte, 1).w[2], Einheiten(300));
  EXPECT_EQ(ue.aufwand.zeilen[1].kontoNr, 310);
  EXPECT_EQ(ue.Spalten(ue.aufwand.zeilen[1].werte, 1).w[2], Einheiten(900));
  // Without such accounts no such row.
  EXPECT_EQ(Berechnen(u, UeberArt::Jahr, 2).aufwand.zeilen.size(), 1u);
}

TEST(Uebersicht, MonatOhneBuchungenIstDerErsteDerPeriode) {
  BilanzUmgebung leer({});
  EXPECT_EQ(UeberMonatVorgabe(leer.b), 7);
  BilanzUmgebung voll({Buchung(1, 7, 10, BMiete, BBank), Buchung(3, 2, 10, BMiete, BBank)});
  EXPECT_EQ(UeberMonatVorgabe(voll.b), 2);  // February 24 is the latest, though the smaller month
  // The window shows it, and refuses a month outside the period (a short period Jan.-Jun.).
  UeberFenster f(leer.programm, leer.b, UeberArt::Monat);
  leer.programm.ansicht.berichtsMonat = 0;
  f.Laden();
  EXPECT_EQ(f.MonatsPosition(), 6);
  leer.b.endMonat = 9;  // Jul.-Sep.
  f.MonatWaehlen(9);    // October
  leer.ui.ErwarteMeldung("");
  EXPECT_FALSE(f.Ok());
  EXPECT_EQ(leer.ui.Probleme(), "");
  EXPECT_FALSE(f.RasterSichtbar());
  f.MonatWaehlen(8);  // September
  EXPECT_TRUE(f.Ok());
  EXPECT_TRUE(f.RasterSichtbar());
}

// On generated postings: every row's actual amount per month is the sum of
// its accounts' postings of that month, computed here; the yearly "Bisher"
// and the monthly "Aktuell" follow; the block totals are the sums of all
// their detail accounts at every level.
TEST(Uebersicht, IstSpalteGleichDenSaldenJeMonatAusDenBuchungen) {
  std::mt19937 zufall(19);
  const auto wurf = [&zufall](int von, int bis) { return std::uniform_int_distribution<int>(von, bis)(zufall); };
  const int detail[] = {BKasse,   BBank,  BAdler,    BBerg,    BXaver,   BYilmaz,
                        BVortrag, BMiete, BMaterial, BVerkauf, BBeratung};
  std::vector<Posten> posten;
  for (int n = 0; n < 3000; ++n) {
    Posten p = Buchung(wurf(1, 28), wurf(1, 12), wurf(1, 50000), detail[wurf(0, 10)], detail[wurf(0, 10)]);
    p.betrag += wurf(0, 9999);
    if (n % 53 == 7) p.datum = 0;  // deleted
    posten.push_back(p);
  }
  BilanzUmgebung u(posten);
  // Per account and period month, from the postings alone.
  std::map<int, std::array<Geldbetrag, 12>> soll;
  const int basis = u.b.periodenBasis;
  for (const Posten& p : posten) {
    if (p.datum <= 0 || p.konto1 == p.konto2) continue;
    const int periodenTag = p.datum >= basis ? p.datum - basis + 1 : p.datum - basis + 373;
    const auto monat = static_cast<std::size_t>((periodenTag - 1) / 31);
    soll[p.konto1][monat] += Geldbetrag::AusRoh(p.betrag);
    soll[p.konto2][monat] -= Geldbetrag::AusRoh(p.betrag);
  }
  const auto summe = [&](std::initializer_list<int> konten, int von, int bis) {
    Geldbetrag s;
    for (int k : konten)
      for (int m = von; m <= bis; ++m) s += soll[k][static_cast<std::size_t>(m)];
    return s;
  };
  for (const int lvm : {0, 11, 3}) {
    u.b.letzterVollerMonat = lvm;
    const int bisher = lvm == 0 ? -1 : (lvm - 7 + 12) % 12;  // last complete period month
    for (int stufe = 1; stufe <= 4; ++stufe) {
      SCOPED_TRACE("level " + std::to_string(stufe) + " last month " + std::to_string(lvm));
      const Uebersicht j = Berechnen(u, UeberArt::Jahr, stufe);
      EXPECT_EQ(j.aufwand.summe.ist, summe({BMiete, BMaterial}, 0, bisher));
      EXPECT_EQ(j.ertrag.summe.ist, summe({BVerkauf, BBeratung}, 0, bisher));
      Geldbetrag zeilen;
      for (const UeberZeile& z : j.aufwand.zeilen) zeilen += z.werte.ist;
      EXPECT_EQ(zeilen, j.aufwand.summe.ist);
      if (stufe == 4)
        for (const int k : {BMiete, BMaterial, BVerkauf, BBeratung}) {
          const UeberBlock& blk = k == BMiete || k == BMaterial ? j.aufwand : j.ertrag;
          const UeberZeile* z = ZeileVon(blk, u.b.konten[k].kontoNr);
          ASSERT_TRUE(z);
          for (std::size_t m = 0; m < 12; ++m) EXPECT_EQ(z->werte.istMonat[m], soll[k][m]) << k << " " << m;
          EXPECT_EQ(z->werte.ist, summe({k}, 0, bisher));
        }
    }
  }
  for (int monat = 1; monat <= 12; ++monat) {
    const Uebersicht m = Berechnen(u, UeberArt::Monat, 4, monat);
    const int p = (monat - 7 + 12) % 12;
    EXPECT_EQ(m.Spalten(ZeileVon(m.ertrag, 4000)->werte, -1).w[3], -summe({BVerkauf}, p, p)) << monat;
    EXPECT_EQ(m.aufwand.summe.ist, summe({BMiete, BMaterial}, p, p)) << monat;
  }
}

// --- memo lines ---------------------------------------------------------------

int Zeichen(std::string_view s) { return static_cast<int>(s.size()) * 100; }

TEST(MemoZeilen, BrechenAnLeerzeichenZeilenendenUndHartAnDerGrenze) {
  struct Fall {
    std::string text;
    std::vector<std::string> zeilen;
  };
  // The limit: 10 characters of 100.
  const Fall faelle[] = {
      {"eins zwei drei vier", {"eins zwei ", "drei vier"}},
      // The limit reached just before a blank: the blank is dropped.
      {"abcdefghij klm", {"abcdefghij", "klm"}},
      {"a\r\nb\nc", {"a", "b", "c"}},
      {"", {""}},
      // No blank at all: cut at the limit, never a loop.
      {"abcdefghijklmnopqrstuvwxy", {"abcdefghij", "klmnopqrst", "uvwxy"}},
      {"ab abcdefghijklmnop", {"ab ", "abcdefghij", "klmnop"}},
  };
  for (const Fall& f : faelle) EXPECT_EQ(MemoZeilen(f.text, Zeichen, 1000), f.zeilen) << f.text;
}

TEST(MemoZeilen, ExportMisstMitFesterBreite) {
  // 600 characters of words: lines under the limit plus one word, each but the last ending at a blank.
  std::string text;
  while (text.size() < 600) text += "Wort" + std::to_string(text.size() % 7) + " ";
  const auto zeilen = MemoZeilen(text, ExportMemoBreite, MemoZeilenGrenze);
  ASSERT_GE(zeilen.size(), 4u);
  // No word is split: a line ends after a blank, or before one that is dropped.
  std::size_t stelle = 0;
  for (std::size_t i = 0; i + 1 < zeilen.size(); ++i) {
    EXPECT_EQ(text.compare(stelle, zeilen[i].size(), zeilen[i]), 0);
    stelle += zeilen[i].size();
    if (zeilen[i].back() != ' ') {
      EXPECT_EQ(text[stelle], ' ') << zeilen[i];
      ++stelle;
    }
    EXPECT_LE(ExportMemoBreite(zeilen[i]), MemoZeilenGrenze + 8 * 80);
  }
  EXPECT_EQ(text.substr(stelle), zeilen.back());
  // Umlauts count as one character each.
  EXPECT_EQ(ExportMemoBreite("äöü"), 3 * 80);
}

// --- on paper -------------------------------------------------------------------

struct Gedruckt {
  ProtokollDrucker drucker;
  std::vector<std::string> zeilen;
  int linien = 0;
  int seiten = 0;
};

Gedruckt Drucken(BilanzUmgebung& u, const char* schluessel, bool diagramm) {
  Gedruckt g;
  u.programm.ausgabe.diagrammDrucken = diagramm;
  UebersichtBerichteEintragen(Berichte());
  Druckauftrag auftrag{g.drucker, u.ui, u.programm.Sprache()};
  Berichte().Finden(schluessel)->drucken(auftrag, u.programm, u.b);
  g.drucker.DokumentEnde();
  g.zeilen = g.drucker.Zeilen();
  for (const DruckOperation& op : g.drucker.protokoll) g.linien += op.art == DruckOperation::Art::Linie;
  g.seiten = g.drucker.Seiten();
  return g;
}

bool Enthaelt(const std::vector<std::string>& zeilen, const std::string& teil) {
  for (const std::string& z : zeilen)
    if (z.find(teil) != std::string::npos) return true;
  return false;
}

TEST(UebersichtDruck, BloeckeAufEigenenSeitenUndDasDiagrammNurAufWunsch) {
  BilanzUmgebung u({Buchung(1, 10, 900, BMiete, BBank), Buchung(15, 7, 2000, BAdler, BVerkauf)});
  PlanSchreiben(u.b, u.ui, u.programm.Sprache(), {{BMiete, Plan(800, 1000, 950)}});
  u.b.letzterVollerMonat = 11;
  u.programm.bilanz.detailstufe = 4;
  const Gedruckt ohne = Drucken(u, "JAHRUE", false);
  // Expense and revenue each on a page of their own; the range of the complete months in the title.
  EXPECT_EQ(ohne.seiten, 2);
  EXPECT_TRUE(Enthaelt(ohne.drucker.Zeilen(1), "AUFWAND"));
  EXPECT_FALSE(Enthaelt(ohne.drucker.Zeilen(1), "ERTRAG"));
  EXPECT_TRUE(Enthaelt(ohne.drucker.Zeilen(2), "Total-Ertrag minus Total-Aufwand"));
  EXPECT_TRUE(Enthaelt(ohne.zeilen, "(Jul.-Nov.)"));
  // Whole units with thousands separators on paper.
  EXPECT_TRUE(Enthaelt(ohne.zeilen, "12.000"));
  const Gedruckt mit = Drucken(u, "JAHRUE", true);
  // The charts: the month names under the bars, and the bars' rules.
  EXPECT_TRUE(Enthaelt(mit.zeilen, "Jun"));
  EXPECT_FALSE(Enthaelt(ohne.zeilen, "Jun"));
  EXPECT_GT(mit.linien, ohne.linien + 4 * 12);
}

TEST(UebersichtDruck, MemoOhneLeerzeichenEndetUndOffenerPostenVorneImText) {
  BilanzUmgebung u({Buchung(1, 10, 900, BMiete, BBank), Buchung(2, 10, 100, BMiete, BBank)});
  // Memos of postings 1 (no blank in 300 characters) and 2, posting 2 an open item.
  for (const auto& [nr, text] : {std::pair{1, std::string(300, 'x')}, std::pair{2, std::string("Zahlung offen")}}) {
    std::uint32_t position = 0;
    std::string fehler;
    ASSERT_TRUE(MemoSpeichern(u.b.buchhaltungsPfad, 0, nr, text, position, fehler)) << fehler;
  }
  FehlerDatei* roh = nullptr;
  std::vector<Posten> posten{Buchung(1, 10, 900, BMiete, BBank), Buchung(2, 10, 100, BMiete, BBank)};
  std::string inhalt;
  for (std::size_t i = 0; i < posten.size(); ++i) {
    RohBuchung r = posten[i].Roh();
    r.kennzeichen = i == 0 ? 'M' : 'O';
    inhalt += r.Neu();
  }
  DateiHalten(u.b, inhalt, roh);
  IndexAufbauen(u.b, u.ui, u.programm.Sprache());
  const Gedruckt g = Drucken(u, "BUCHMEMO", false);
  EXPECT_TRUE(Enthaelt(g.zeilen, "Memo zu Buchung Nr. 1 v. 1.10, betr. Konten 1020 und 3100:"))
      << ::testing::PrintToString(g.zeilen);
  EXPECT_TRUE(Enthaelt(g.zeilen, "Offener Posten. Zahlung offen"));
  // The 300 characters in lines cut at the width limit.
  int xZeilen = 0;
  for (const std::string& z : g.zeilen) xZeilen += z.find("xxxxxxxxxx") != std::string::npos;
  EXPECT_GE(xZeilen, 2);
}

}  // namespace
}  // namespace kalvio::test
