/*
 * Tests Dateisatz, a set of files changed together behind an undo file. Beginnen comes before the
 * changes and Abschliessen after them. A set destroyed without Abschliessen puts back the old
 * contents and removes files that did not exist before. DateisatzZuruecknehmen applies an undo
 * file left by an interrupted run exactly once and refuses foreign content.
 * VerwaisteTempDateienEntfernen deletes leftover hidden temporaries of one accounting and nothing
 * else.
 */
#include "platform/Dateisatz.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "support/TempVerzeichnis.h"

namespace kalvio {
namespace {
namespace fs = std::filesystem;

// Fixture directory holding only FIRMA.TRA. FIRMA.kal does not exist yet, so a rollback must
// delete it rather than restore it.
struct Satz {
  test::TempVerzeichnis dir;
  Satz() { dir.Schreiben("FIRMA.TRA", "alte Buchungen"); }
  fs::path Undo() const { return DateisatzUndo(dir.Pfad() / "FIRMA"); }
  // The set covers both files, and its undo path is derived from the base name FIRMA.
  Dateisatz Neu() const { return Dateisatz(Undo(), {dir.Pfad() / "FIRMA.TRA", dir.Pfad() / "FIRMA.kal"}); }
  void Aendern() const {
    dir.Schreiben("FIRMA.TRA", "neue Buchungen");
    dir.Schreiben("FIRMA.kal", "neue Struktur");
  }
};

TEST(Dateisatz, LandsWholeOrIsPutBackWhole) {
  {
    Satz s;
    Dateisatz satz = s.Neu();
    ASSERT_EQ(satz.Beginnen(), std::nullopt);
    s.Aendern();
    EXPECT_EQ(satz.Abschliessen(), std::nullopt);
    EXPECT_EQ(s.dir.Namen(), (std::vector<std::string>{"FIRMA.TRA", "FIRMA.kal"}));
    EXPECT_EQ(s.dir.Lesen("FIRMA.TRA"), "neue Buchungen");
  }
  {  // a failure before the end: the old file back, the new one gone
    Satz s;
    {
      // The set goes out of scope after Beginnen without Abschliessen, so its destructor rolls the
      // changes back.
      Dateisatz satz = s.Neu();
      ASSERT_EQ(satz.Beginnen(), std::nullopt);
      s.Aendern();
    }
    EXPECT_EQ(s.dir.Namen(), (std::vector<std::string>{"FIRMA.TRA"}));
    EXPECT_EQ(s.dir.Lesen("FIRMA.TRA"), "alte Buchungen");
  }
}

TEST(Dateisatz, AnUndoFileLeftByAKilledRunIsAppliedOnce) {
  Satz s;
  Dateisatz satz = s.Neu();
  ASSERT_EQ(satz.Beginnen(), std::nullopt);
  s.Aendern();
  // Killed before the end: the undo file stays as it was written.
  const std::string undo = s.dir.Lesen(s.Undo().filename().string());
  // The undo file's bytes are copied before Abschliessen and written back afterwards, recreating
  // the state of a run killed between the changes and the end.
  ASSERT_EQ(satz.Abschliessen(), std::nullopt);
  s.dir.Schreiben(s.Undo().filename().string(), undo);

  bool getan = false;
  // getan reports whether anything was undone: true on the first call, and false on the second
  // because the undo file is gone by then.
  EXPECT_EQ(DateisatzZuruecknehmen(s.Undo(), &getan), std::nullopt);
  EXPECT_TRUE(getan);
  EXPECT_EQ(s.dir.Namen(), (std::vector<std::string>{"FIRMA.TRA"}));
  EXPECT_EQ(s.dir.Lesen("FIRMA.TRA"), "alte Buchungen");
  EXPECT_EQ(DateisatzZuruecknehmen(s.Undo(), &getan), std::nullopt);
  EXPECT_FALSE(getan);

  // One that is not ours, or names a file elsewhere, is left alone.
  for (const std::string& fremd : {std::string("irgendwas"), std::string("KVSATZ01") + std::string(8, '\xff')}) {
    s.dir.Schreiben(s.Undo().filename().string(), fremd);
    EXPECT_NE(DateisatzZuruecknehmen(s.Undo()), std::nullopt);
    EXPECT_EQ(s.dir.Lesen("FIRMA.TRA"), "alte Buchungen");
  }
}

TEST(Dateisatz, StrayTemporaryFilesOfTheAccountingGo) {
  test::TempVerzeichnis dir;
  // Names to remove are hidden, start with the base name in any case and end in a six-character
  // suffix after an extension. The names kept have a shorter or no suffix, another base name, or
  // no leading dot.
  const std::vector<std::string> weg = {".FIRMA.TRA.a1B2c3", ".firma.kal.ZZZZZZ", ".FIRMA.undo.000000",
                                        ".FIRMA.PLA.ALT.c1d2e3"};
  const std::vector<std::string> bleibt = {".FIRMA.TRA.undo", ".FIRMA.undo", ".ANDERE.TRA.a1B2c3", ".FIRMA.TRA.a1B2c",
                                           "FIRMA.TRA"};
  for (const auto& name : weg) dir.Schreiben(name, "x");
  for (const auto& name : bleibt) dir.Schreiben(name, "x");
  EXPECT_EQ(VerwaisteTempDateienEntfernen(dir.Pfad() / "FIRMA"), 4);
  std::vector<std::string> erwartet = bleibt;
  // Namen returns the names in sorted order, so the expected list is sorted too.
  std::sort(erwartet.begin(), erwartet.end());
  EXPECT_EQ(dir.Namen(), erwartet);
}

}  // namespace
}  // namespace kalvio
