/*
 * Tests DateiSperre, a lock on a file that can also read the file and replace it. One holder takes
 * the lock. A second holder in the same process and a forked child both find the file Belegt until
 * the first holder releases it. Replacement goes by rename, so the file gets a new inode, yet the
 * lock stays held throughout. Writing a new file for the first time leaves it locked, and a failed
 * replacement keeps both the old file and its lock.
 */
#include "platform/DateiSperre.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/Dateien.h"
#include "support/TempVerzeichnis.h"

namespace kalvio {
namespace {

// What a second process finds when it tries to take the lock.
DateiSperre::Status InAnderemProzess(const std::filesystem::path& pfad) {
  // The child takes the lock in a process of its own and hands the Status back as its exit code,
  // which is read through WEXITSTATUS and so only keeps values 0 to 255. _exit leaves the child
  // without running the test framework's exit handlers.
  const pid_t kind = ::fork();
  if (kind == 0) {
    DateiSperre sperre;
    ::_exit(static_cast<int>(sperre.Nehmen(pfad)));
  }
  int status = 0;
  ::waitpid(kind, &status, 0);
  EXPECT_TRUE(WIFEXITED(status));
  return static_cast<DateiSperre::Status>(WEXITSTATUS(status));
}

TEST(DateiSperre, ASecondHolderFindsTheFileTaken) {
  test::TempVerzeichnis dir;
  const auto pfad = dir.Schreiben("A.kal", "inhalt");
  DateiSperre erste;
  // Gesperrt means this holder now owns the lock, and Lesen then reads through it, up to 1024
  // bytes.
  ASSERT_EQ(erste.Nehmen(pfad), DateiSperre::Status::Gesperrt);
  EXPECT_EQ(erste.Lesen(1024), "inhalt");

  DateiSperre zweite;
  // A second DateiSperre in the same process is refused as well and stays inactive.
  EXPECT_EQ(zweite.Nehmen(pfad), DateiSperre::Status::Belegt);
  EXPECT_FALSE(zweite.Aktiv());
  EXPECT_EQ(InAnderemProzess(pfad), DateiSperre::Status::Belegt);

  erste.Freigeben();
  EXPECT_EQ(InAnderemProzess(pfad), DateiSperre::Status::Gesperrt);
  EXPECT_EQ(zweite.Nehmen(pfad), DateiSperre::Status::Gesperrt);

  std::string fehler;
  DateiSperre fehlt;
  // A file that does not exist gives Fehler rather than Belegt, and the message names the file.
  EXPECT_EQ(fehlt.Nehmen(dir.Pfad() / "B.kal", &fehler), DateiSperre::Status::Fehler);
  EXPECT_NE(fehler.find("B.kal"), std::string::npos);
}

TEST(DateiSperre, AReplacementKeepsTheFileLockedThroughout) {
  test::TempVerzeichnis dir;
  const auto pfad = dir.Schreiben("A.kal", "alt");
  struct stat vorher {};
  ::stat(pfad.c_str(), &vorher);
  DateiSperre sperre;
  ASSERT_EQ(sperre.Nehmen(pfad), DateiSperre::Status::Gesperrt);
  ASSERT_EQ(sperre.Ersetzen(pfad, "neu"), std::nullopt);
  struct stat nachher {};
  ::stat(pfad.c_str(), &nachher);
  EXPECT_NE(vorher.st_ino, nachher.st_ino) << "replaced by rename";
  EXPECT_EQ(DateiLesen(pfad), "neu");
  EXPECT_EQ(sperre.Lesen(1024), "neu");
  EXPECT_EQ(InAnderemProzess(pfad), DateiSperre::Status::Belegt);

  // A file written for the first time is locked from then on.
  DateiSperre neu;
  ASSERT_EQ(neu.Ersetzen(dir.Pfad() / "N.kal", "x"), std::nullopt);
  EXPECT_TRUE(neu.Aktiv());
  EXPECT_EQ(InAnderemProzess(dir.Pfad() / "N.kal"), DateiSperre::Status::Belegt);

  // A failed replacement keeps the old file and its lock.
  EXPECT_NE(sperre.Ersetzen(dir.Pfad() / "fehlt" / "A.kal", "y"), std::nullopt);
  EXPECT_TRUE(sperre.Aktiv());
  EXPECT_EQ(InAnderemProzess(pfad), DateiSperre::Status::Belegt);
}

}  // namespace
}  // namespace kalvio
