/*
 * Checks Kontodurchlauf on a July-to-June period, with records loaded through IndexAufbauen and
 * sorted by IndexPruefen. One Lauf object is reused across accounts: SummenLeeren clears its sums,
 * and KontoAddieren finds and sums an account's run, optionally within a window of period days.
 * Further cases cover BereichImLauf on calendar-day ranges, loading one side of a posting with
 * foreign amounts and marks, open-item sums and SaldoTeilen. PeriodentagJuliBisJuni recomputes
 * period days on its own, so the expected totals do not depend on the code under test.
 */
#include "ledger/Kontodurchlauf.h"

#include <gtest/gtest.h>

#include <map>

#include "files/TextVerschleiern.h"
#include "ledger/Buchhaltung.h"
#include "ledger/IndexAufbauen.h"
#include "ledger/IndexSortieren.h"
#include "ledger/PeriodenTag.h"
#include "support/BuchungsBeispiel.h"
#include "support/SkriptOberflaeche.h"

namespace kalvio {
namespace {

using namespace test;

class KontodurchlaufTest : public ::testing::Test {
 protected:
  KontodurchlaufTest() {
    BeispielKontenplan(b.konten);
    BeispielPeriode(b, 7, "23", "24");  // July to June
    b.traKonvertiert = 1;
    b.fremdbetraegeGenullt = 1;
  }
  // Runs after each case: any problem recorded by the scripted UI fails it.
  void TearDown() override { EXPECT_EQ(ui.Probleme(), ""); }

  // Holds the records as the file, builds the index, then sorts it. Run order and day order both
  // come from this step.
  void Laden(const std::vector<Posten>& posten) {
    DateiHalten(b, Datei(posten), roh);
    ASSERT_TRUE(IndexAufbauen(b, ui, Texte()));
    IndexPruefen(b, ui, Texte());
  }

  Buchhaltung b;
  SkriptOberflaeche ui;
  FehlerDatei* roh = nullptr;
};

// The day in the period of a KalenderTag, for July to June, worked out here.
int PeriodentagJuliBisJuni(int kalenderTag) { return kalenderTag >= 187 ? kalenderTag - 186 : kalenderTag + 186; }

TEST_F(KontodurchlaufTest, EveryAccountSumsToAnIndependentTotalOfTheRecords) {
  // Postings on every pair of accounts, the exchange rules firing on many of
  // them, deleted records and same-account postings among them.
  std::vector<Posten> posten;
  unsigned zufall = 4711;
  auto naechste = [&zufall](int bis) {
    zufall = zufall * 1103515245u + 12345u;
    return static_cast<int>((zufall >> 8) % static_cast<unsigned>(bis)) + 1;
  };
  // Amounts run from -100000000 to 100000000 in steps of 100. About one record in ten is blanked
  // as deleted, with datum 0.
  for (int i = 0; i < 3000; ++i) {
    Posten p{naechste(LetzterTag),     (naechste(2000001) - 1000001) * 100,
             naechste(BeispielKonten), naechste(BeispielKonten),
             naechste(500) * 10,       ""};
    if (naechste(10) == 1) p = Posten{};  // deleted
    posten.push_back(p);
  }
  Laden(posten);

  // Calendar days count 31 per month. 1 October is day 280, which is period day 94; 31 March is
  // day 93, which is period day 279.
  const int von = PeriodentagJuliBisJuni(KalenderTagAus(1, 10));  // 1 October
  const int bis = PeriodentagJuliBisJuni(KalenderTagAus(31, 3));  // 31 March
  struct Summen {
    std::int64_t saldo = 0, soll = 0, haben = 0, imFenster = 0;
  };
  std::map<int, Summen> erwartet;
  // konto1 takes +betrag and konto2 takes -betrag. Debits add positive amounts and credits add the
  // size of negative ones, so a same-account posting raises both.
  for (const Posten& p : posten) {
    if (p.datum <= 0) continue;
    const int tag = PeriodentagJuliBisJuni(p.datum);
    for (const auto& [konto, betrag] : {std::pair{p.konto1, p.betrag}, std::pair{p.konto2, -p.betrag}}) {
      Summen& s = erwartet[konto];
      s.saldo += betrag;
      (betrag > 0 ? s.soll : s.haben) += betrag > 0 ? betrag : -betrag;
      if (tag >= von && tag <= bis) s.imFenster += betrag;
    }
  }

  Kontodurchlauf lauf(b, ui, Texte());
  Kontodurchlauf fenster(b, ui, Texte());
  for (int konto = 1; konto <= BeispielKonten; ++konto) {
    const Summen& s = erwartet[konto];
    EXPECT_EQ(b.KontoSaldo(konto).Roh(), s.saldo) << konto;
    // Sums accumulate across calls, so they are cleared per account while the same Lauf walks the
    // accounts upward.
    lauf.SummenLeeren();
    ASSERT_TRUE(lauf.KontoAddieren(konto)) << konto;
    EXPECT_EQ(lauf.laufSaldo.Roh(), s.saldo) << konto;
    EXPECT_EQ(lauf.summeSoll.Roh(), s.soll) << konto;
    EXPECT_EQ(lauf.summeHaben.Roh(), s.haben) << konto;
    fenster.SummenLeeren();
    // This form takes period days and adds only the entries whose day falls between von and bis.
    fenster.KontoAddieren(konto, von, bis);
    EXPECT_EQ(fenster.laufSaldo.Roh(), s.imFenster) << konto;
    // The run is in day order.
    for (int i = lauf.laufAnfang; i < lauf.laufEnde; ++i)
      ASSERT_LE(b.buchungsIndex[i].tag, b.buchungsIndex[i + 1].tag) << konto;
  }
}

TEST_F(KontodurchlaufTest, SameAccountOnBothSidesIsOneDebitAndOneCredit) {
  Laden({{200, 70000, Bank, Bank, 0, ""}});
  EXPECT_TRUE(b.KontoSaldo(Bank).IstNull());
  Kontodurchlauf lauf(b, ui, Texte());
  ASSERT_TRUE(lauf.KontoAddieren(Bank));
  EXPECT_EQ(lauf.laufEnde - lauf.laufAnfang, 1);
  EXPECT_EQ(lauf.summeSoll.Roh(), 70000);
  EXPECT_EQ(lauf.summeHaben.Roh(), 70000);
  EXPECT_TRUE(lauf.laufSaldo.IstNull());
}

TEST_F(KontodurchlaufTest, AnEmptyAccountingHasNoRuns) {
  Laden({});
  Kontodurchlauf lauf(b, ui, Texte());
  for (int konto = 1; konto <= MaxKonten; ++konto) {
    lauf.LaufSuchen(konto);
    EXPECT_TRUE(lauf.keineBuchungen) << konto;
    EXPECT_FALSE(lauf.KontoAddieren(konto));
  }
  EXPECT_TRUE(lauf.laufSaldo.IstNull());
}

TEST_F(KontodurchlaufTest, RangeInsideARun) {
  // Bank on 10 July, 9 and 9 August, 15 January (in the following year).
  Laden({{KalenderTagAus(10, 7), 1, Bank, Umsatz, 0, ""},
         {KalenderTagAus(9, 8), 2, Bank, Umsatz, 0, ""},
         {KalenderTagAus(9, 8), 3, Bank, Umsatz, 0, ""},
         {KalenderTagAus(15, 1), 4, Bank, Umsatz, 0, ""}});
  Kontodurchlauf lauf(b, ui, Texte());
  lauf.LaufSuchen(Bank);
  lauf.LaufEndeSuchen(Bank);
  // Bank's four entries are in period order; the January one comes last although it has the lowest
  // calendar day.
  ASSERT_EQ(lauf.laufAnfang, 1);
  ASSERT_EQ(lauf.laufEnde, 4);
  struct Fall {
    int von, bis;  // KalenderTag
    int erste, letzte;
    bool keine;
  };
  // Ranges are calendar days, so 1 January to 30 June lies after July in the period. An empty
  // range leaves erste past letzte: 4 and 3 between the entries, erste 0 after the run, letzte 0
  // before it.
  const Fall faelle[] = {
      {KalenderTagAus(1, 7), KalenderTagAus(30, 6), 1, 4, false},
      {KalenderTagAus(9, 8), KalenderTagAus(9, 8), 2, 3, false},
      {KalenderTagAus(11, 7), KalenderTagAus(31, 12), 2, 3, false},
      {KalenderTagAus(1, 1), KalenderTagAus(30, 6), 4, 4, false},  // over the turn of the year
      {KalenderTagAus(1, 9), KalenderTagAus(31, 12), 4, 3, true},  // nothing in between
      {KalenderTagAus(1, 2), KalenderTagAus(30, 6), 0, 4, true},   // nothing after
      {KalenderTagAus(1, 7), KalenderTagAus(9, 7), 1, 0, true},    // nothing before
  };
  for (const Fall& f : faelle) {
    // Each empty range shows this message, so it is announced to the scripted UI first.
    if (f.keine) ui.ErwarteMeldung("Das Konto enthält keine Buchungen für diese Periode!");
    const Bereich bereich = lauf.BereichImLauf(f.von, f.bis);
    EXPECT_EQ(bereich.erste, f.erste) << f.von << "-" << f.bis;
    EXPECT_EQ(bereich.letzte, f.letzte) << f.von << "-" << f.bis;
    EXPECT_EQ(lauf.keineBuchungen, f.keine) << f.von << "-" << f.bis;
  }
  // With messages suppressed, an empty range still sets keineBuchungen but shows nothing.
  lauf.meldungenUnterdrueckt = true;
  lauf.BereichImLauf(KalenderTagAus(1, 2), KalenderTagAus(30, 6));
  EXPECT_TRUE(lauf.keineBuchungen);
}

TEST_F(KontodurchlaufTest, ForeignAmountsAndOpenItems) {
  b.passwort = PasswortForm("GEHEIM");
  BuchungsWerte werte;
  werte.datum = static_cast<std::int16_t>(b.periodenStart);
  werte.betrag = Geldbetrag::AusRoh(1000000);
  werte.konto1 = Bank;
  werte.konto2 = Kapital;
  werte.fremdbetrag = Geldbetrag::AusRoh(800000);
  werte.text = "Eröffnung";
  werte.kennzeichen = "O";
  // Each record is built and encoded with the password. Together they give an opening posting, a
  // credit on 3 September marked "O", and the same credit marked "M".
  const std::string eroeffnung = BuchungsSatzSchreiben(SatzBilden(werte, b.passwort));
  werte.datum = KalenderTagAus(3, 9);
  werte.betrag = Geldbetrag::AusRoh(-250000);
  werte.fremdbetrag = Geldbetrag::AusRoh(-200000);
  werte.konto2 = Umsatz;
  werte.text = "Gutschrift Müller";
  werte.belegnummer = 4711;
  const std::string gutschrift = BuchungsSatzSchreiben(SatzBilden(werte, b.passwort));
  werte.kennzeichen = "M";
  const std::string memo = BuchungsSatzSchreiben(SatzBilden(werte, b.passwort));
  DateiHalten(b, eroeffnung + gutschrift + memo, roh);
  ASSERT_TRUE(IndexAufbauen(b, ui, Texte()));
  IndexPruefen(b, ui, Texte());

  Kontodurchlauf lauf(b, ui, Texte());
  // Ref -2 is posting 2 as Umsatz sees it, so both amounts come back sign-turned: -250000 reads as
  // 250000.
  lauf.BuchungLaden(-2);  // the side of Umsatz
  EXPECT_EQ(lauf.postenBetrag.Roh(), 250000);
  EXPECT_EQ(lauf.postenFremdbetrag.Roh(), 200000);
  EXPECT_EQ(lauf.buchung.text, "Gutschrift Müller");
  EXPECT_EQ(lauf.buchung.kennzeichen, "O");
  EXPECT_EQ(lauf.buchung.belegnummer, 4711);
  EXPECT_EQ(lauf.datum.tag, 3);
  EXPECT_EQ(lauf.datum.monat, 9);

  // Open items of Bank: the opening posting never counts; in open-item mode
  // only postings marked "O".
  const std::tuple<int, bool, int, int> faelle[] = {
      {HeimBetraege, false, 0, 500000},
      {HeimBetraege, true, 0, 250000},
      {FremdBetraege, false, 0, 400000},
      {7, false, 0, 0},  // no such display: nothing
  };
  for (const auto& [fremdAnzeige, nurOffene, soll, haben] : faelle) {
    lauf.fremdAnzeige = fremdAnzeige;
    Geldbetrag opSoll, opHaben;
    // For Bank, the opening posting is left out. Postings 2 and 3 each credit 250000 (200000
    // foreign), giving 500000 or 400000. Open-item mode keeps only posting 2, giving 250000.
    for (int ref : {1, 2, 3}) {
      lauf.BuchungLaden(ref);
      lauf.OffenePostenAddieren(opSoll, opHaben, nurOffene);
    }
    EXPECT_EQ(opSoll.Roh(), soll) << fremdAnzeige << nurOffene;
    EXPECT_EQ(opHaben.Roh(), haben) << fremdAnzeige << nurOffene;
  }

  // Home amounts carry the foreign running balance along only when
  // currencies are defined; foreign amounts replace the home amounts.
  for (const bool waehrungen : {false, true}) {
    b.waehrungen.assign(waehrungen ? 1 : 0, Waehrung{});
    for (const int anzeige : {HeimBetraege, FremdBetraege}) {
      lauf.fremdAnzeige = anzeige;
      // A search continues after laufEnde, so it is set back to 0 to find Bank's run again.
      lauf.laufEnde = 0;
      lauf.SummenLeeren();
      ASSERT_TRUE(lauf.KontoAddieren(Bank));
      const bool heim = anzeige == HeimBetraege;
      EXPECT_EQ(lauf.laufSaldo.Roh(), heim ? 500000 : 400000);
      EXPECT_EQ(lauf.summeSoll.Roh(), heim ? 1000000 : 800000);
      EXPECT_EQ(lauf.summeHaben.Roh(), heim ? 500000 : 400000);
      // The foreign balance 800000 - 400000 = 400000 is carried only with home display and a
      // defined currency.
      EXPECT_EQ(lauf.laufSaldoFremd.Roh(), heim && waehrungen ? 400000 : 0) << waehrungen;
    }
  }
  // A positive balance goes to summeSoll and a negative one's size to summeHaben, with the other
  // zeroed. -300 gives 0 and 300; zero gives 0 and 0.
  for (const std::int64_t saldo : {-300, 300, 0}) {
    lauf.summeSoll = lauf.summeHaben = Geldbetrag::AusRoh(99);
    lauf.laufSaldo = Geldbetrag::AusRoh(saldo);
    lauf.SaldoTeilen();
    EXPECT_EQ(lauf.summeSoll.Roh(), saldo > 0 ? saldo : 0);
    EXPECT_EQ(lauf.summeHaben.Roh(), saldo < 0 ? -saldo : 0);
  }
}

}  // namespace
}  // namespace kalvio
