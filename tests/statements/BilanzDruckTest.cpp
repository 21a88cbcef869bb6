// The printouts of the standard statements on the recording printer: the
// lines of every page against golden logs (KALVIO_GOLDEN_UPDATE=1 writes
// them anew), where the amounts stand, the pages of the two statements,
// large amounts, and the trial balance's table on landscape and on narrow
// paper.
#include <gtest/gtest.h>

#include <cmath>
#include <map>

#include "BilanzBeispiel.h"
#include "ledger/PeriodenTag.h"
#include "output/Golden.h"
#include "output/ProtokollDrucker.h"

namespace kalvio::test {
namespace {

const std::vector<Posten> kJahr = {
    Buchung(1, 7, 5000, BKasse, BKapital),  Buchung(1, 7, 800, BKapital, BXaver),
    Buchung(1, 7, 700, BKapital, BVortrag), Buchung(15, 7, 2000, BAdler, BVerkauf),
    Buchung(20, 8, 1200, BBank, BAdler),    Buchung(5, 9, 600, BBerg, BBeratung),
    Buchung(1, 10, 900, BMiete, BBank),     Buchung(12, 11, 1750, BMaterial, BYilmaz),
    Buchung(10, 1, 2500, BAdler, BVerkauf),
};

struct Druck {
  BilanzUmgebung u;
  ProtokollDrucker drucker;

  explicit Druck(const std::vector<Posten>& posten, ProtokollDrucker d = ProtokollDrucker()) : u(posten), drucker(d) {}

  void Drucken(Bilanzart art, const std::string& stichtag, int stufe = 4, bool debKred = false, int monat = 0) {
    Bilanzwerte& w = u.programm.bilanz;
    w.detailstufe = stufe;
    w.debKredZusammenfassen = debKred;
    w.eroeffnungsTag = 1;
    if (monat == 0) {
      const auto tag = TagMonatLesen(stichtag, u.programm.DatumsFormat(), u.b.PeriodeHolen());
      w.standTag = ZuPeriodenTag(tag->kalenderTag, u.b.periodenBasis);
    } else {
      w.monatsAnfangTag = ZuPeriodenTag(KalenderTagAus(1, monat), u.b.periodenBasis);
      w.standTag = ZuPeriodenTag(KalenderTagAus(TageImMonat(monat, u.b.PeriodeHolen()), monat), u.b.periodenBasis);
    }
    Druckauftrag auftrag{drucker, u.ui, u.programm.Sprache()};
    BilanzDrucken(auftrag, u.programm, u.b, art);
    drucker.DokumentEnde();
  }

  // Every page: its lines as printed, each text at the character column of
  // its position (in the average width of its font), a line with bold text
  // marked "*".
  std::string Protokoll() const {
    std::map<std::pair<int, int>, std::vector<const DruckOperation*>> zeilen;
    for (const DruckOperation* op : drucker.Texte()) zeilen[{op->seite, op->y}].push_back(op);
    std::string text;
    int seite = 0, y = 0;
    for (auto& [stelle, ops] : zeilen) {
      if (stelle.first != seite) {
        seite = stelle.first;
        y = stelle.second;
        text += "--- " + std::to_string(seite) + (drucker.Querformat() ? " landscape" : "") + "\n";
      }
      // The empty lines between.
      const int hoehe = static_cast<int>(ops.front()->schrift.punkte * TwipsJePunkt * 115 / 100);
      for (y += hoehe; y <= stelle.second - hoehe / 2; y += hoehe) text += "\n";
      y = stelle.second;
      std::stable_sort(ops.begin(), ops.end(), [](auto* a, auto* b) { return a->x < b->x; });
      std::string zeile;
      std::size_t zeichen = 0;  // characters of `zeile`, not bytes
      bool fett = false;
      for (const DruckOperation* op : ops) {
        const double breite = op->schrift.punkte * TwipsJePunkt * 0.47;
        const auto spalte = static_cast<std::size_t>(std::lround(op->x / breite));
        const std::size_t luecke = spalte > zeichen ? spalte - zeichen : (zeichen > 0 ? 1 : 0);
        zeile += std::string(luecke, ' ') + op->text;
        zeichen += luecke + Zeichen(op->text);
        fett = fett || op->schrift.fett;
      }
      text += (fett ? "*" : " ") + OhneVerzeichnis(zeile) + "\n";
    }
    return text;
  }
  static std::size_t Zeichen(const std::string& text) {
    std::size_t n = 0;
    for (const char c : text) n += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    return n;
  }
  std::string OhneVerzeichnis(std::string zeile) const {
    const std::string pfad = u.dir.Pfad().string();
    if (const auto p = zeile.find(pfad); p != std::string::npos) zeile.replace(p, pfad.size(), "<DIR>");
    return zeile;
  }
  const DruckOperation* Text(const std::string& text) const {
    for (const DruckOperation* op : drucker.Texte())
      if (op->text == text) return op;
    return nullptr;
  }
  int Rechts(const DruckOperation* op) const { return op->x + drucker.TextBreite(op->text); }
};

TEST(BilanzDruck, DieDreiAuswertungenAlsProtokoll) {
  struct Fall {
    Bilanzart art;
    std::string stichtag;
    int stufe, monat;
    bool debKred;
    const char* golden;
  };
  const Fall faelle[] = {
      {Bilanzart::Zweispaltig, "31.01", 4, 0, false, "druck_bilanz.txt"},
      {Bilanzart::Zweispaltig, "30.11", 3, 0, false, "druck_bilanz_verlust_stufe3.txt"},
      {Bilanzart::Einspaltig, "31.01", 4, 0, true, "druck_bilanzusa.txt"},
      {Bilanzart::Summen, "", 4, 1, false, "druck_sumsal.txt"},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.golden);
    Druck d(kJahr);
    d.Drucken(f.art, f.stichtag, f.stufe, f.debKred, f.monat);
    EXPECT_EQ(d.u.ui.Probleme(), "");
    GoldenVergleichen(std::string("bilanz/") + f.golden, d.Protokoll());
  }
}

TEST(BilanzDruck, BetraegeUndSeitenDerZweispaltigenBilanz) {
  Druck d(kJahr);
  d.Drucken(Bilanzart::Zweispaltig, "31.01");
  // A debit amount ends 1300 twips after column 70, a credit amount 1300
  // twips after the separator at column 86.
  const DruckOperation* kasse = d.Text("5.000,00");
  ASSERT_NE(kasse, nullptr);
  EXPECT_EQ(d.Rechts(kasse), d.drucker.SpaltenX(70) + 1300);
  const DruckOperation* xaver = d.Text("800,00");
  ASSERT_NE(xaver, nullptr);
  EXPECT_EQ(d.Rechts(xaver), d.drucker.SpaltenX(86) + d.drucker.TextBreite("\xC2\xA6 ") + 1300);
  // The income statement on a page of its own, counted from 1.
  ASSERT_EQ(d.drucker.Seiten(), 2);
  int seiten1 = 0;
  for (const DruckOperation* op : d.drucker.Texte())
    if (op->text == "Seite 1") ++seiten1;
  EXPECT_EQ(seiten1, 2);
  const DruckOperation* erfolg = nullptr;
  for (const DruckOperation* op : d.drucker.Texte())
    if (op->text.find("ERFOLGSRECHNUNG 01.07.2023-31.01.2024") != std::string::npos) erfolg = op;
  ASSERT_NE(erfolg, nullptr);
  EXPECT_EQ(erfolg->seite, 2);
}

// An amount wider than its field keeps every digit: the field widens.
TEST(BilanzDruck, GrosseBetraegeVerlierenKeineStelle) {
  const std::vector<Posten> gross = {Buchung(1, 7, 987654321098, BKasse, BKapital)};
  for (const Bilanzart art : {Bilanzart::Zweispaltig, Bilanzart::Einspaltig, Bilanzart::Summen}) {
    Druck d(gross);
    d.Drucken(art, "31.07", 4, false, art == Bilanzart::Summen ? 7 : 0);
    EXPECT_NE(d.Protokoll().find("987.654.321.098,00"), std::string::npos) << d.Protokoll();
  }
}

// The table's offset: its 165 columns in the middle of a landscape page, at
// least one column on narrow paper.
TEST(BilanzDruck, SummenTabelleAufBreitemUndSchmalemPapier) {
  struct Fall {
    int breite, hoehe;
    int versatz;
  };
  for (const Fall f : {Fall{11186, 16118, 16}, Fall{11186, 40000, 166}, Fall{4000, 6000, 1}}) {
    Druck d(kJahr, ProtokollDrucker(f.breite, f.hoehe));
    d.Drucken(Bilanzart::Summen, "", 4, false, 1);
    ASSERT_TRUE(d.drucker.Querformat());
    const DruckOperation* konto = d.Text("Konto");
    ASSERT_NE(konto, nullptr);
    EXPECT_EQ(konto->x, d.drucker.SpaltenX(f.versatz)) << f.hoehe;
    EXPECT_EQ(SummenVersatz(d.drucker), f.versatz);
  }
}

}  // namespace
}  // namespace kalvio::test
