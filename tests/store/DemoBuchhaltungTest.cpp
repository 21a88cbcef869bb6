/*
 * Tests DemoAnlegen, which writes a ready-made demo accounting (structure, postings, memos and
 * planning) for the year of the program clock, enters a demo client in the client register and
 * records it as the last file. Each test builds a fresh Programm over the temporary directory. It
 * then reads the written files back through the ordinary readers, either KopfLesen and
 * StrukturLesen or the full BuchhaltungOeffnen, and checks them against sums worked out directly
 * from the raw records. Further cases check that the output depends only on the year, that a
 * directory already holding an accounting is refused, and that a failed run removes what it wrote.
 */
#include "store/DemoBuchhaltung.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>

#include "accounts/KontenplanRegeln.h"
#include "base/Textnummern.h"
#include "files/Buchungsdatei.h"
#include "files/LetzteDatei.h"
#include "files/MemoSatz.h"
#include "files/PlanungsSatz.h"
#include "frame/Programm.h"
#include "ledger/Buchhaltung.h"
#include "ledger/IndexAufbauen.h"
#include "platform/Dateien.h"
#include "store/BuchhaltungOeffnen.h"
#include "store/MandantDatei.h"
#include "support/SkriptOberflaeche.h"
#include "support/TempVerzeichnis.h"

namespace kalvio {
namespace {

class DemoBuchhaltungTest : public ::testing::Test {
 protected:
  // Each call builds a new Programm over the same interface, clock and temporary directory.
  Programm Neu() {
    return Programm(ui, uhr, Maschinenfakten{dir.Pfad(), dir.Pfad(), {".", "dd.MM.yy", ",", "."}, 1.0f});
  }
  void TearDown() override { EXPECT_EQ(ui.Probleme(), ""); }

  std::optional<DemoUmfang> Anlegen(const std::filesystem::path& ziel) { return DemoAnlegen(Neu(), ziel); }

  // The accounting as the program reads it back.
  void Lesen(Buchhaltung& b, const std::filesystem::path& basis) {
    b.buchhaltungsPfad = basis;
    ASSERT_TRUE(b.KopfLesen().Ok());
    ASSERT_TRUE(b.StrukturLesen(Neu()).Ok());
  }

  // Splits a posting file into whole records; a trailing part shorter than a record is ignored.
  static std::vector<BuchungsSatz> Saetze(const std::string& inhalt) {
    std::vector<BuchungsSatz> saetze;
    for (std::size_t i = 0; i + BuchungsSatzLaenge <= inhalt.size(); i += BuchungsSatzLaenge)
      saetze.push_back(BuchungsSatzLesen(std::string_view(inhalt).substr(i, BuchungsSatzLaenge)));
    return saetze;
  }

  test::TempVerzeichnis dir;
  test::SkriptOberflaeche ui;
  // The fixed clock dates the demo in 2024, so its period runs from 01.01.24 to 31.12.24.
  FesteUhr uhr{Zeitpunkt{2024, 3, 5, 9, 0, 0}};
};

TEST_F(DemoBuchhaltungTest, AChartInFourLevelsForTheCalendarYear) {
  const auto umfang = Anlegen(dir.Pfad() / "daten");
  ASSERT_TRUE(umfang);
  Buchhaltung b;
  Lesen(b, dir.Pfad() / "daten" / "DEMO");
  EXPECT_EQ(umfang->basis, b.buchhaltungsPfad);
  EXPECT_EQ(b.startDatumText, "01.01.24");
  EXPECT_EQ(b.endDatumText, "31.12.24");
  // Dates count 31 days per month, so 31 December is 11*31+31 = 372.
  EXPECT_EQ(b.periodenEnde, 372);
  EXPECT_FALSE(b.neueBuchhaltung);
  EXPECT_TRUE(b.passwort.empty());

  const KontenTabelle& konten = b.konten;
  EXPECT_EQ(konten.anzahlKonten, umfang->kontenZeilen);
  EXPECT_GE(konten.anzahlKonten, 70);
  EXPECT_LE(konten.anzahlKonten, 100);
  // The chart must break none of the chart rules.
  EXPECT_EQ(KontenplanPruefen(konten), std::vector<Regelverstoss>{});
  // The derived values stored are those the chart editor would store.
  const AbgeleiteteWerte werte = AbgeleiteteWerteBerechnen(konten);
  // The class limits stored in the file must equal the ones recomputed from the chart.
  EXPECT_EQ(konten.klassenGrenzen, werte.klassenGrenzen);
  EXPECT_EQ(werte.stufenNichtInAllenKlassen, std::vector<int>{});
  std::map<int, int> stufen, arten;
  for (int i = 1; i <= konten.anzahlKonten; ++i) {
    ++stufen[konten[i].kontoStufe];
    // Account kinds are counted only for detail accounts, the only level postings may use, as the
    // next test checks.
    if (konten[i].kontoStufe == StufeDetailkonto) ++arten[konten[i].kontoArt];
  }
  for (int stufe = 1; stufe <= 4; ++stufe) EXPECT_GT(stufen[stufe], 0) << stufe;
  for (int art : {ArtAktivum, ArtDebitor, ArtPassivum, ArtKreditor, ArtAufwand, ArtErtrag}) EXPECT_GT(arten[art], 1);
  // Exactly one collective account and one opening capital account, and the table records the
  // index of each.
  EXPECT_EQ(arten[ArtSammel], 1);
  EXPECT_EQ(arten[ArtStartkapital], 1);
  EXPECT_NE(konten.sammelKontoIndex, 0);
  EXPECT_NE(konten.startKapitalIndex, 0);

  // Sales tax and input tax templates, each linked to accounts of its side.
  ASSERT_EQ(b.buchungsVorlagen.size(), 4u);
  for (const BuchungsVorlage& v : b.buchungsVorlagen) {
    // Each template gives its amount as a percentage.
    EXPECT_TRUE(v.vorlageBetrag.ends_with('%')) << v.vorlageBetrag;
    const int steuerKonto = konten.KontoSuchen(v.vorlageKontoNr);
    EXPECT_EQ(konten[steuerKonto].kontoStufe, StufeDetailkonto);
    EXPECT_FALSE(v.verknuepfteKonten.empty());
    for (std::int32_t nr : v.verknuepfteKonten) {
      const Kontenklasse klasse = konten.KlasseNachPosition(konten.KontoSuchen(nr));
      // Template kind 3 must link to income accounts and every other kind to expense accounts.
      EXPECT_EQ(klasse, v.vorlageArt == 3 ? Kontenklasse::Ertrag : Kontenklasse::Aufwand) << nr;
    }
  }
  EXPECT_GE(b.ustZeilen.size(), 4u);
}

TEST_F(DemoBuchhaltungTest, AYearOfPostingsThatOpensWithoutAChangeAndBalances) {
  ASSERT_TRUE(Anlegen(dir.Pfad()));
  Buchhaltung b;
  Lesen(b, dir.Pfad() / "DEMO");
  const KontenTabelle& konten = b.konten;
  const std::string datei = *DateiLesen(dir.Pfad() / "DEMO.TRA");
  // The posting file must pass the file check with no faulty record and no cut-off end.
  const BuchungsdateiBefund befund = BuchungenPruefen(datei);
  EXPECT_TRUE(befund.fehlerhaft.empty());
  EXPECT_FALSE(befund.abgeschnitten);
  const std::vector<BuchungsSatz> saetze = Saetze(datei);
  ASSERT_GE(saetze.size(), 300u);
  ASSERT_LE(saetze.size(), 1000u);

  std::map<int, std::int64_t> saldo;  // by KontoIndex, summed straight from the records
  std::map<int, std::int64_t> kasse;  // the cash account's balance at the end of each day
  int eroeffnungen = 0, steuerbuchungen = 0, memos = 0;
  for (std::size_t i = 0; i < saetze.size(); ++i) {
    const int nr = static_cast<int>(i) + 1;
    const BuchungsSatz& s = saetze[i];
    SCOPED_TRACE("posting " + std::to_string(nr));
    ASSERT_GE(s.datum, b.periodenStart);
    ASSERT_LE(s.datum, b.periodenEnde);
    // A date d splits into day (d-1)%31+1 and month (d-1)/31+1; for 372 that is day 31 of month
    // 12, which must exist in the period.
    EXPECT_TRUE(DatumPruefen((s.datum - 1) % 31 + 1, (s.datum - 1) / 31 + 1, b.PeriodeHolen()).Ok());
    if (i > 0) {
      EXPECT_GE(s.datum, saetze[i - 1].datum);  // entered day by day
    }
    for (int k : {s.konto1, s.konto2}) {
      ASSERT_TRUE(KontenTabelle::IndexGueltig(k));
      EXPECT_EQ(konten[k].kontoStufe, StufeDetailkonto);
    }
    // Stored in the order the opening keeps: nothing to exchange.
    BuchungsSatz kopie = s;
    // KontenTauschen returns whether it swapped the two accounts; false means the stored order is
    // already the one the opening keeps.
    EXPECT_FALSE(KontenTauschen(kopie, konten));
    EXPECT_GE(s.belegnummer, 0);
    EXPECT_LT(s.belegnummer, 100000);
    saldo[s.konto1] += s.betrag.Roh();
    saldo[s.konto2] -= s.betrag.Roh();
    // Account number 1000 is taken as the cash account; its balance is noted after each of its
    // postings, so each day's entry ends up holding that day's last value.
    const int kasseIndex = konten.KontoSuchen(1000);
    if (s.konto1 == kasseIndex || s.konto2 == kasseIndex) kasse[s.datum] = saldo[kasseIndex];
    if (s.konto2 == konten.startKapitalIndex) {
      // The opening balances come first, dated on the first day.
      EXPECT_EQ(static_cast<int>(i), eroeffnungen++);
      EXPECT_EQ(s.datum, b.periodenStart);
    }
    // Any mark other than a blank counts as a posting with a memo.
    if (s.kennzeichen != ' ') ++memos;
    if (s.istSteuerbuchung == 0) continue;
    // An automatic tax posting follows its base, both point at each other,
    // and its amount is the base's times the rate, rounded half up.
    ++steuerbuchungen;
    ASSERT_GT(i, 0u);
    const BuchungsSatz& basis = saetze[i - 1];
    EXPECT_EQ(s.istSteuerbuchung, -1);
    EXPECT_EQ(s.steuerVerweis, nr - 1);
    EXPECT_EQ(basis.steuerVerweis, nr);
    EXPECT_EQ(s.steuerSatz, basis.steuerSatz);
    EXPECT_EQ(s.konto2, basis.konto2);
    EXPECT_EQ(s.textsperre, 'D');
    EXPECT_EQ(s.datum, basis.datum);
    const double x = std::abs(basis.betrag.AlsDouble()) * s.steuerSatz;
    // Worked in cents, rounding half up: a base of 10.00 at 0.075 gives x = 0.75 and floor(75.5) =
    // 75 cents.
    const std::int64_t cent = static_cast<std::int64_t>(std::floor(100 * (x + 0.005)));
    // The tax takes the opposite sign of its base, and Roh holds hundredths of a cent, hence the
    // factor 100.
    EXPECT_EQ(s.betrag.Roh(), (basis.betrag.Roh() > 0 ? -cent : cent) * 100);
    EXPECT_NE(s.text.find(" zu Nr. " + std::to_string(nr - 1)), std::string::npos) << s.text;
  }
  EXPECT_GT(eroeffnungen, 10);
  EXPECT_GT(steuerbuchungen, 100);
  // The cash account never closes a day below zero.
  for (const auto& [tag, betrag] : kasse) EXPECT_GE(betrag, 0) << "cash on day " << tag;

  // Every posting or planning memo belongs to a marked posting or a marked
  // account line.
  const std::string memoDatei = *DateiLesen(dir.Pfad() / "DEMO.MEM");
  // The memo file holds whole records only.
  ASSERT_EQ(memoDatei.size() % MemoSatzLaenge, 0u);
  int postenMemos = 0;
  for (std::size_t i = 0; i < memoDatei.size(); i += MemoSatzLaenge) {
    const MemoSatz memo = MemoSatzLesen(std::string_view(memoDatei).substr(i, MemoSatzLaenge));
    EXPECT_FALSE(MemoText(memo).empty());
    // A positive reference is a 1-based posting number; a negative one is minus the index of an
    // account line that carries a planning memo.
    if (memo.memoBezug > 0) {
      ++postenMemos;
      EXPECT_NE(saetze.at(static_cast<std::size_t>(memo.memoBezug) - 1).kennzeichen, ' ');
    } else {
      EXPECT_EQ(konten[-memo.memoBezug].hatPlanMemo, 1);
    }
  }
  // Posting memos and marked postings must be equal in number.
  EXPECT_EQ(postenMemos, memos);
  EXPECT_GE(memos, 3);
  // One planning record per account line.
  EXPECT_EQ(DateiLesen(dir.Pfad() / "DEMO.PLA")->size(),
            static_cast<std::size_t>(konten.anzahlKonten) * PlanungsSatzLaenge);

  // The program's own opening changes nothing: no conversion, no repair, no
  // exchange, no structure to save. Every posting account's balance is the
  // independent sum, and all of them add up to zero.
  b.StrukturFreigeben();
  const std::string struktur = dir.Lesen("DEMO.kal");
  Programm programm = Neu();
  Buchhaltung offen;
  const OeffnenBericht bericht = BuchhaltungOeffnen(programm, offen, "DEMO", std::nullopt, {});
  ASSERT_TRUE(bericht.Geoeffnet());
  EXPECT_FALSE(bericht.strukturGeschrieben);
  EXPECT_FALSE(bericht.fremdbetraegeGenullt);
  // Opening rewrote neither the posting file nor the structure file.
  EXPECT_EQ(dir.Lesen("DEMO.TRA"), datei);
  EXPECT_EQ(dir.Lesen("DEMO.kal"), struktur);
  // Each posting gives two index entries, one for each of its accounts.
  EXPECT_EQ(offen.buchungsIndex.AnzahlEintraege(), 2 * static_cast<int>(saetze.size()));
  std::int64_t summe = 0;
  for (int i = 1; i <= konten.anzahlKonten; ++i) {
    if (konten[i].kontoStufe != StufeDetailkonto) continue;
    EXPECT_EQ(offen.KontoSaldo(i).Roh(), saldo[i]) << konten[i].kontoNr;
    summe += offen.KontoSaldo(i).Roh();
  }
  // Double entry: the balances of all posting accounts cancel out.
  EXPECT_EQ(summe, 0);
}

TEST_F(DemoBuchhaltungTest, TheDemoClientHoldsTheAccountingAndBothAreSelected) {
  // A register with a client and a free record before the end.
  const MandantDatei mandanten(dir.Pfad());
  std::string fehler;
  MandantSatz firma;
  firma.mandantName = "Firma";
  firma.mandantDateien = {"FIRMA"};
  ASSERT_TRUE(mandanten.Schreiben(1, firma, fehler));
  ASSERT_TRUE(mandanten.Schreiben(3, firma, fehler));
  ASSERT_TRUE(Anlegen(dir.Pfad()));
  const auto saetze = mandanten.Lesen(fehler);
  ASSERT_TRUE(saetze);
  // The demo client fills the free record 2 instead of extending the register.
  ASSERT_EQ(saetze->size(), 3u);
  EXPECT_EQ((*saetze)[0].mandantName, "Firma");
  EXPECT_EQ((*saetze)[2].mandantName, "Firma");
  const MandantSatz& demo = (*saetze)[1];
  EXPECT_EQ(demo.mandantName, "Muster Bürobedarf");
  EXPECT_EQ(demo.mandantDateien, std::vector<std::string>{"DEMO"});
  EXPECT_EQ(demo.mandantLetzteDatei, "DEMO");
  EXPECT_NE(demo.mandantAdresse.find('\n'), std::string::npos);
  EXPECT_FALSE(demo.mandantBemerkungen.empty());
  EXPECT_EQ(mandanten.LetzterMandant(), "Muster Bürobedarf");
  EXPECT_EQ(LetzteDateiLesen(dir.Pfad()), "DEMO.kal");

  // Written again after the accounting was removed, the client is not
  // doubled.
  for (const char* name : {"DEMO.kal", "DEMO.TRA", "DEMO.MEM", "DEMO.PLA"}) std::filesystem::remove(dir.Pfad() / name);
  ASSERT_TRUE(Anlegen(dir.Pfad()));
  EXPECT_EQ(mandanten.Lesen(fehler)->size(), 3u);
  EXPECT_EQ(mandanten.Lesen(fehler)->at(1).mandantDateien, std::vector<std::string>{"DEMO"});
}

TEST_F(DemoBuchhaltungTest, TheSameYearGivesTheSameFiles) {
  ASSERT_TRUE(Anlegen(dir.Pfad() / "a"));
  ASSERT_TRUE(Anlegen(dir.Pfad() / "b"));
  // Under the same clock every run writes the same bytes, the register included.
  for (const char* name : {"DEMO.kal", "DEMO.TRA", "DEMO.MEM", "DEMO.PLA", "KALVIO.MAN"})
    EXPECT_EQ(DateiLesen(dir.Pfad() / "a" / name), DateiLesen(dir.Pfad() / "b" / name)) << name;
  // Another year, a leap year among them, dates its postings in that year.
  for (int jahr : {2023, 2028}) {
    // The last minute of the year still dates the demo in that year.
    uhr.stellen(Zeitpunkt{jahr, 12, 31, 23, 59, 0});
    const auto ziel = dir.Pfad() / std::to_string(jahr);
    ASSERT_TRUE(Anlegen(ziel));
    Buchhaltung b;
    Lesen(b, ziel / "DEMO");
    // The year is kept in two digits.
    EXPECT_EQ(b.startJahr, std::to_string(jahr % 100));
    EXPECT_EQ(b.endDatumText, "31.12." + std::to_string(jahr % 100));
    EXPECT_TRUE(BuchungenPruefen(*DateiLesen(ziel / "DEMO.TRA")).fehlerhaft.empty());
  }
}

TEST_F(DemoBuchhaltungTest, ADirectoryWithAnAccountingIsNotWrittenInto) {
  struct Fall {
    const char* datei;
    bool belegt;
  };
  // Any .kal file counts, whatever its name or case; the other kinds count only under the name
  // DEMO, in any case; neither KALVIO.INI nor a bare 'kal' counts.
  const Fall faelle[] = {
      {"FIRMA.kal", true}, {"firma.KAL", true},   {"demo.tra", true},   {"DEMO.Mem", true},
      {"DEMO.PLA", true},  {"KALVIO.INI", false}, {"FIRMA.TRA", false}, {"kal", false},
  };
  for (const Fall& f : faelle) {
    const test::TempVerzeichnis ziel;
    ziel.Schreiben(f.datei, "bleibt");
    EXPECT_EQ(DemoVerzeichnisBelegt(ziel.Pfad()), f.belegt) << f.datei;
    if (!f.belegt) continue;
    ui.ErwarteMeldung("bereits eine Buchhaltung");
    EXPECT_FALSE(Anlegen(ziel.Pfad())) << f.datei;
    EXPECT_EQ(ziel.Lesen(f.datei), "bleibt");
    // The refused run added nothing: the one file is all the directory holds.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(ziel.Pfad()), {}), 1) << f.datei;
  }
  EXPECT_EQ(ui.meldungen.back().titelId, TitelFehler);
}

TEST_F(DemoBuchhaltungTest, AFailedRunLeavesNothingBehind) {
  // A file where the directory should be.
  dir.Schreiben("datei", "x");
  ui.ErwarteMeldung("Fehler beim Schreiben der Datei");
  // The target path is an existing file, so no directory can be made there, and the file is left
  // as it was.
  EXPECT_FALSE(Anlegen(dir.Pfad() / "datei"));
  EXPECT_EQ(dir.Lesen("datei"), "x");

  // The structure file cannot take its name: the files written before it
  // are removed again, so that the next run is not refused.
  std::filesystem::create_directory(dir.Pfad() / "DEMO.kal");
  ui.ErwarteMeldung("Strukturdatei");
  EXPECT_FALSE(Anlegen(dir.Pfad()));
  for (const char* name : {"DEMO.TRA", "DEMO.MEM", "DEMO.PLA"})
    EXPECT_FALSE(std::filesystem::exists(dir.Pfad() / name)) << name;
  // There was no register before this run, so none is left behind.
  EXPECT_FALSE(std::filesystem::exists(dir.Pfad() / "KALVIO.MAN"));
  // The last-file record stays empty.
  EXPECT_EQ(LetzteDateiLesen(dir.Pfad()), "");
  // A register that was there before gets its record back.
  MandantSatz firma;
  firma.mandantName = "Firma";
  std::string fehler;
  ASSERT_TRUE(MandantDatei(dir.Pfad()).Schreiben(1, firma, fehler));
  const std::string vorher = dir.Lesen("KALVIO.MAN");
  ui.ErwarteMeldung("Strukturdatei");
  EXPECT_FALSE(Anlegen(dir.Pfad()));
  // The register's earlier bytes are unchanged, and the record the run added at its end is left
  // free.
  EXPECT_EQ(dir.Lesen("KALVIO.MAN").substr(0, vorher.size()), vorher);
  EXPECT_TRUE(MandantDatei(dir.Pfad()).Lesen(fehler)->back().Frei());
}

}  // namespace
}  // namespace kalvio
