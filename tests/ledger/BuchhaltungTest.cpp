/*
 * Tests opening, locking and writing an accounting's structure file, named from buchhaltungsPfad
 * with the .kal extension, in a temporary directory. Opening takes two steps, KopfLesen and then
 * StrukturLesen, as Oeffnen does. A successful opening takes a lock that later openings, in this
 * process or another, see as Belegt until StrukturFreigeben. StrukturSchreiben writes only when
 * the object holds a whole file or a new one. A failed write leaves the old file, the lock and the
 * changed flag as they were.
 */
#include "ledger/Buchhaltung.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include "base/Textnummern.h"
#include "files/StrukturMeldungen.h"
#include "frame/Programm.h"
#include "support/SkriptOberflaeche.h"
#include "support/StrukturBeispiel.h"
#include "support/TempVerzeichnis.h"

namespace kalvio {
namespace {

class BuchhaltungTest : public ::testing::Test {
 protected:
  Programm Neu() {
    return Programm(ui, uhr, Maschinenfakten{dir.Pfad(), dir.Pfad(), {".", "dd.MM.yy", ",", "."}, 1.0f});
  }
  void TearDown() override { EXPECT_EQ(ui.Probleme(), ""); }

  // The header result is returned as it is when it fails. StrukturLesen runs only after a header
  // read that succeeded.
  StrukturErgebnis Oeffnen(Buchhaltung& b, const std::string& name = "BSP") {
    b.buchhaltungsPfad = dir.Pfad() / name;
    StrukturErgebnis kopf = b.KopfLesen();
    return kopf.Ok() ? b.StrukturLesen(Neu()) : kopf;
  }

  test::TempVerzeichnis dir;
  test::SkriptOberflaeche ui;
  FesteUhr uhr{Zeitpunkt{2024, 6, 1, 9, 0, 0}};
};

TEST_F(BuchhaltungTest, AnOpenAccountingCannotBeOpenedASecondTime) {
  dir.Schreiben("BSP.kal", test::BeispielDatei());
  Buchhaltung erste;
  ASSERT_TRUE(Oeffnen(erste).Ok());
  EXPECT_TRUE(erste.StrukturGesperrt());

  Buchhaltung zweite;
  const StrukturErgebnis belegt = Oeffnen(zweite);
  EXPECT_EQ(belegt.status, StrukturStatus::Belegt);
  ui.ErwarteMeldung("Diese Buchhaltung wird gerade von anderer Stelle aus bearbeitet");
  StrukturFehlerMelden(Neu(), belegt);
  EXPECT_EQ(ui.meldungen.back().titelId, TitelMitteilung);
  EXPECT_EQ(ui.meldungen.back().symbol, Symbol::Information);

  // Writing keeps the lock: a second process still finds it taken.
  erste.strukturGeaendert = true;
  ASSERT_TRUE(erste.StrukturSchreiben(Neu()));
  // A child process checks the lock, so the test covers a lock held across processes. The child's
  // exit code carries the result.
  const pid_t kind = ::fork();
  if (kind == 0) {
    Buchhaltung dritte;
    dritte.buchhaltungsPfad = dir.Pfad() / "BSP";
    ::_exit(dritte.KopfLesen().status == StrukturStatus::Belegt ? 0 : 1);
  }
  // Status starts at 1, so a waitpid that fails does not pass the check below.
  int status = 1;
  ::waitpid(kind, &status, 0);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);

  // Once the lock is released, the second object opens the same file.
  erste.StrukturFreigeben();
  EXPECT_TRUE(Oeffnen(zweite).Ok());
}

TEST_F(BuchhaltungTest, ANewAccountingIsLockedByItsFirstWrite) {
  Buchhaltung b;
  b.buchhaltungsPfad = dir.Pfad() / "NEU";
  b.strukturGeaendert = true;
  // The first write creates the file from a name alone and takes the lock in the same step.
  ASSERT_TRUE(b.StrukturSchreiben(Neu()));
  EXPECT_TRUE(b.StrukturGesperrt());
  Buchhaltung zweite;
  EXPECT_EQ(Oeffnen(zweite, "NEU").status, StrukturStatus::Belegt);
  b.StrukturFreigeben();
  // What an empty accounting writes reads back as it was.
  ASSERT_TRUE(Oeffnen(zweite, "NEU").Ok());
  EXPECT_TRUE(zweite.neueBuchhaltung);
  EXPECT_EQ(zweite.ustZeilen.size(), 2u);
}

TEST_F(BuchhaltungTest, WithoutANameNothingIsWritten) {
  Buchhaltung b;
  b.strukturGeaendert = true;
  // Without buchhaltungsPfad nothing is created, the changed flag stays set, and a header read
  // reports NichtLesbar.
  EXPECT_FALSE(b.StrukturSchreiben(Neu()));
  EXPECT_TRUE(b.strukturGeaendert);
  EXPECT_TRUE(std::filesystem::is_empty(dir.Pfad()));
  EXPECT_EQ(b.KopfLesen().status, StrukturStatus::NichtLesbar);
}

TEST_F(BuchhaltungTest, OnlyAFileReadWholeIsWrittenBack) {
  const std::string beispiel = test::BeispielDatei();
  dir.Schreiben("BSP.kal", beispiel);
  // KAPUTT.kal holds only the first 300 bytes of the sample file, so reading it ends in
  // Beschaedigt.
  dir.Schreiben("KAPUTT.kal", beispiel.substr(0, 300));
  Buchhaltung b;
  b.buchhaltungsPfad = dir.Pfad() / "BSP";
  ASSERT_TRUE(b.KopfLesen().Ok());
  // The password entry is open: memory does not hold the file yet.
  EXPECT_FALSE(b.StrukturSchreiben(Neu()));
  b.StrukturFreigeben();
  EXPECT_FALSE(b.StrukturGesperrt());
  // After the release the object no longer holds the file, so StrukturLesen refuses and the file
  // stays byte for byte as it was.
  EXPECT_EQ(b.StrukturLesen(Neu()).status, StrukturStatus::NichtLesbar);
  EXPECT_EQ(dir.Lesen("BSP.kal"), beispiel);

  // A damaged file stays refused; another accounting in the same object is
  // written as usual.
  EXPECT_EQ(Oeffnen(b, "KAPUTT").status, StrukturStatus::Beschaedigt);
  EXPECT_FALSE(b.StrukturSchreiben(Neu()));
  EXPECT_EQ(dir.Lesen("KAPUTT.kal"), beispiel.substr(0, 300));
  b.buchhaltungsPfad = dir.Pfad() / "ANDERE";
  // With buchhaltungsPfad set to a fresh name, the same object writes again after the refusal.
  EXPECT_TRUE(b.StrukturSchreiben(Neu()));
}

TEST_F(BuchhaltungTest, AFileWrittenOnWindowsIsFoundWhateverTheCaseOfItsName) {
  dir.Schreiben("bsp.KAL", test::BeispielDatei());
  Buchhaltung b;
  ASSERT_TRUE(Oeffnen(b).Ok());
  ASSERT_TRUE(b.StrukturSchreiben(Neu()));
  // The write goes to the existing file under its own name case, and no second file with another
  // case appears.
  EXPECT_FALSE(std::filesystem::exists(dir.Pfad() / "BSP.kal"));
}

TEST_F(BuchhaltungTest, AFailedWriteIsReportedAndChangesNothing) {
  const std::string original = test::BeispielDatei();
  dir.Schreiben("BSP.kal", original);
  Buchhaltung b;
  ASSERT_TRUE(Oeffnen(b).Ok());
  b.kopfzeile = "geändert";
  b.strukturGeaendert = true;

  // A disk that is full: no file may grow beyond 100 bytes.
  struct rlimit alt {};
  ::getrlimit(RLIMIT_FSIZE, &alt);
  // SIGXFSZ is ignored so that passing the size limit makes the write call fail instead of ending
  // the test process.
  const auto signal = std::signal(SIGXFSZ, SIG_IGN);
  struct rlimit klein = alt;
  klein.rlim_cur = 100;
  ::setrlimit(RLIMIT_FSIZE, &klein);
  ui.ErwarteMeldung("Die Strukturdatei dieser Buchhaltung konnte nicht gespeichert werden");
  const bool geschrieben = b.StrukturSchreiben(Neu());
  ::setrlimit(RLIMIT_FSIZE, &alt);
  std::signal(SIGXFSZ, signal);

  EXPECT_FALSE(geschrieben);
  EXPECT_TRUE(b.strukturGeaendert);
  // The message names the directory and carries the system's error text.
  EXPECT_NE(ui.meldungen.back().text.find(dir.Pfad().string()), std::string::npos);
  EXPECT_NE(ui.meldungen.back().text.find("File too large"), std::string::npos) << ui.meldungen.back().text;
  // The old file stays byte for byte, and the lock is still held after the failure.
  EXPECT_EQ(dir.Lesen("BSP.kal"), original);
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.Pfad()), {}), 1) << "no temporary file is left";
  EXPECT_TRUE(b.StrukturGesperrt());

  // The next write goes through.
  ASSERT_TRUE(b.StrukturSchreiben(Neu()));
  EXPECT_FALSE(b.strukturGeaendert);
  // The header text is stored in quotes with one byte per character: the ä written in the source
  // comes out as byte 0xE4.
  EXPECT_NE(dir.Lesen("BSP.kal").find("\"ge\xE4ndert\""), std::string::npos);
}

}  // namespace
}  // namespace kalvio
