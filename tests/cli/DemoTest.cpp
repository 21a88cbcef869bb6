// `kalvio-cli demo`: the demo accounting written, checked clean, never
// written over, its balances those of its records.
#include <gtest/gtest.h>

#include <map>

#include "CliLauf.h"
#include "files/BuchungsSatz.h"
#include "frame/Programm.h"
#include "ledger/Buchhaltung.h"
#include "support/SkriptOberflaeche.h"
#include "support/TempVerzeichnis.h"

namespace kalvio {
namespace {

using test::Lauf;

TEST(DemoTest, WritesADemoThatChecksCleanAndIsNotWrittenOver) {
  const test::TempVerzeichnis dir;
  const std::string ziel = (dir.Pfad() / "run").string();
  // The demo goes into a subdirectory of the temporary directory.
  const Lauf demo = test::CliStarten("--lang en demo " + ziel, true);
  ASSERT_EQ(demo.status, 0) << demo.ausgabe;
  EXPECT_NE(demo.ausgabe.find("Demo accounting written: " + ziel + "/DEMO\n"), std::string::npos) << demo.ausgabe;

  const Lauf pruefung = test::CliStarten("--lang en --date-format dd.MM.yyyy --dir " + ziel + " check DEMO", true);
  EXPECT_EQ(pruefung.status, 0) << pruefung.ausgabe;
  EXPECT_NE(pruefung.ausgabe.find("No problems found."), std::string::npos) << pruefung.ausgabe;

  const std::string vorher = dir.Lesen("run/DEMO.TRA");
  // A second demo into the same place is refused with status 2 and leaves DEMO.TRA unchanged.
  const Lauf nochmal = test::CliStarten("--lang en demo " + ziel, true);
  EXPECT_EQ(nochmal.status, 2);
  EXPECT_NE(nochmal.ausgabe.find("already holds an accounting"), std::string::npos) << nochmal.ausgabe;
  EXPECT_EQ(dir.Lesen("run/DEMO.TRA"), vorher);

  // A demo call without a target is a bad call.
  EXPECT_EQ(test::CliStarten("demo").status, 2);
}

TEST(DemoTest, ItsBalancesAreTheSumsOfItsRecordsAndAddUpToZero) {
  const test::TempVerzeichnis dir;
  ASSERT_EQ(test::CliStarten("demo " + dir.Pfad().string()).status, 0);
  // Independently: the records summed by account line, the lines named by
  // the chart as the store reads it.
  std::map<int, std::int64_t> saldo;
  const std::string tra = dir.Lesen("DEMO.TRA");
  // Only whole records are read. The first account line gains the raw amount and the second loses
  // it, so each record adds zero to the total.
  for (std::size_t i = 0; i + BuchungsSatzLaenge <= tra.size(); i += BuchungsSatzLaenge) {
    const BuchungsSatz satz = BuchungsSatzLesen(std::string_view(tra).substr(i, BuchungsSatzLaenge));
    saldo[satz.konto1] += satz.betrag.Roh();
    saldo[satz.konto2] -= satz.betrag.Roh();
  }
  std::string erwartet;
  {
    // The scripted interface and the fixed clock let Programm read the chart the way the store
    // does. The block ends before the CLI runs.
    test::SkriptOberflaeche ui;
    FesteUhr uhr{Zeitpunkt{}};
    const Programm programm(ui, uhr, Maschinenfakten{dir.Pfad(), dir.Pfad(), {}, 1.0f});
    Buchhaltung b;
    b.buchhaltungsPfad = dir.Pfad() / "DEMO";
    ASSERT_TRUE(b.KopfLesen().Ok());
    ASSERT_TRUE(b.StrukturLesen(programm).Ok());
    // Lines count from 1, and only detail lines appear in the balances output. A line without
    // records reads as 0, because operator[] inserts 0.
    for (int k = 1; k <= b.konten.anzahlKonten; ++k) {
      if (b.konten[k].kontoStufe != StufeDetailkonto) continue;
      erwartet += std::to_string(b.konten[k].kontoNr) + "\t" + Geldbetrag::AusRoh(saldo[k]).Dezimaltext() + "\n";
    }
  }
  const Lauf salden = test::CliStarten("--dir " + dir.Pfad().string() + " balances DEMO");
  EXPECT_EQ(salden.status, 0);
  EXPECT_EQ(salden.ausgabe, erwartet);
  std::int64_t summe = 0;
  // Since each record adds and subtracts the same raw amount, the balances of all lines sum to
  // zero.
  for (const auto& [zeile, betrag] : saldo) summe += betrag;
  EXPECT_EQ(summe, 0);
  EXPECT_NE(saldo.size(), 0u);
}

}  // namespace
}  // namespace kalvio
