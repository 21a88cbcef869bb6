#include "platform/Dateien.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "support/TempVerzeichnis.h"

namespace kalvio {
namespace {

namespace fs = std::filesystem;

TEST(Dateien, FindsANameWhateverItsCase) {
  test::TempVerzeichnis dir;
  dir.Schreiben("kalvio.ini", "x");
  EXPECT_EQ(DateiFinden(dir.Pfad(), "KALVIO.INI"), dir.Pfad() / "kalvio.ini");
  EXPECT_EQ(DateiFinden(dir.Pfad(), "kalvio.ini"), dir.Pfad() / "kalvio.ini");
  EXPECT_EQ(DateiFinden(dir.Pfad(), "OTHER.INI"), std::nullopt);
  EXPECT_EQ(DateiPfad(dir.Pfad(), "NEW.TRA"), dir.Pfad() / "NEW.TRA");
  // With two spellings on disk, the exact one wins.
  dir.Schreiben("KALVIO.INI", "y");
  EXPECT_EQ(DateiFinden(dir.Pfad(), "KALVIO.INI"), dir.Pfad() / "KALVIO.INI");
}

TEST(Dateien, ReplacesAWholeFileAndKeepsItsPermissions) {
  test::TempVerzeichnis dir;
  const fs::path pfad = dir.Schreiben("a.kal", "old contents");
  ::chmod(pfad.c_str(), 0640);
  EXPECT_EQ(DateiErsetzen(pfad, std::string("new\0bytes", 9)), std::nullopt);
  EXPECT_EQ(DateiLesen(pfad), std::string("new\0bytes", 9));
  struct stat info {};
  ASSERT_EQ(::stat(pfad.c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 0777, 0640u);
  // No temporary file is left behind.
  EXPECT_EQ(std::distance(fs::directory_iterator(dir.Pfad()), fs::directory_iterator()), 1);
  // A new file is as readable as any other the user creates.
  const mode_t maske = ::umask(022);
  EXPECT_EQ(DateiErsetzen(dir.Pfad() / "b.kal", "x"), std::nullopt);
  ::umask(maske);
  ASSERT_EQ(::stat((dir.Pfad() / "b.kal").c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 0777, 0644u);
}

TEST(Dateien, AFailedReplacementReportsAndLeavesNothing) {
  test::TempVerzeichnis dir;
  const auto fehler = DateiErsetzen(dir.Pfad() / "missing-dir" / "a.kal", "x");
  ASSERT_TRUE(fehler.has_value());
  EXPECT_NE(fehler->find("missing-dir"), std::string::npos);
  EXPECT_EQ(DateiLesen(dir.Pfad() / "missing-dir" / "a.kal"), std::nullopt);
}

TEST(Dateien, TempDirectoryFollowsTmpdir) {
  test::TempVerzeichnis dir;
  const char* alt = std::getenv("TMPDIR");
  const std::string gesichert = alt ? alt : "";
  ::setenv("TMPDIR", dir.Pfad().c_str(), 1);
  EXPECT_EQ(TempVerzeichnis(), dir.Pfad());
  if (alt)
    ::setenv("TMPDIR", gesichert.c_str(), 1);
  else
    ::unsetenv("TMPDIR");
}

}  // namespace
}  // namespace kalvio
