// `kalvio-cli demo`: the demo accounting written, checked clean, never
// written over.
#include <gtest/gtest.h>

#include "CliLauf.h"
#include "support/TempVerzeichnis.h"

namespace kalvio {
namespace {

using test::Lauf;

TEST(DemoTest, WritesADemoThatChecksCleanAndIsNotWrittenOver) {
  const test::TempVerzeichnis dir;
  const std::string ziel = (dir.Pfad() / "run").string();
  const Lauf demo = test::CliStarten("--lang en demo " + ziel, true);
  ASSERT_EQ(demo.status, 0) << demo.ausgabe;
  EXPECT_NE(demo.ausgabe.find("Demo accounting written: " + ziel + "/DEMO\n"), std::string::npos) << demo.ausgabe;

  const Lauf pruefung = test::CliStarten("--lang en --date-format dd.MM.yyyy --dir " + ziel + " check DEMO", true);
  EXPECT_EQ(pruefung.status, 0) << pruefung.ausgabe;
  EXPECT_NE(pruefung.ausgabe.find("No problems found."), std::string::npos) << pruefung.ausgabe;

  const std::string vorher = dir.Lesen("run/DEMO.TRA");
  const Lauf nochmal = test::CliStarten("--lang en demo " + ziel, true);
  EXPECT_EQ(nochmal.status, 2);
  EXPECT_NE(nochmal.ausgabe.find("already holds an accounting"), std::string::npos) << nochmal.ausgabe;
  EXPECT_EQ(dir.Lesen("run/DEMO.TRA"), vorher);

  EXPECT_EQ(test::CliStarten("demo").status, 2);
}

}  // namespace
}  // namespace kalvio
