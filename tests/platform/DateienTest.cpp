/*
 * Tests the file helpers. DateiFinden matches a name in any case but prefers the exact spelling.
 * DateiErsetzen replaces a whole file, keeps its mode and leaves no temporary file behind.
 * DateiLesen, DirektOeffnen and DateiSperre accept only regular files within a byte limit and
 * report each refusal as the path followed by a reason. DateiFehlt counts a name as missing only
 * when nothing at all is there.
 */
#include "platform/Dateien.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>

#include "platform/DateiSperre.h"
#include "platform/Direktzugriff.h"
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
  // DateiPfad builds a path for a name that need not exist yet, keeping the spelling as given.
  EXPECT_EQ(DateiPfad(dir.Pfad(), "NEW.TRA"), dir.Pfad() / "NEW.TRA");
  // With two spellings on disk, the exact one wins.
  dir.Schreiben("KALVIO.INI", "y");
  EXPECT_EQ(DateiFinden(dir.Pfad(), "KALVIO.INI"), dir.Pfad() / "KALVIO.INI");
}

TEST(Dateien, ReplacesAWholeFileAndKeepsItsPermissions) {
  test::TempVerzeichnis dir;
  const fs::path pfad = dir.Schreiben("a.kal", "old contents");
  ::chmod(pfad.c_str(), 0640);
  // The nine-byte literal holds a zero byte, so this checks that content is written and read by
  // its length and not cut at the first zero.
  EXPECT_EQ(DateiErsetzen(pfad, std::string("new\0bytes", 9)), std::nullopt);
  EXPECT_EQ(DateiLesen(pfad), std::string("new\0bytes", 9));
  struct stat info {};
  ASSERT_EQ(::stat(pfad.c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 0777, 0640u);
  // No temporary file is left behind.
  EXPECT_EQ(std::distance(fs::directory_iterator(dir.Pfad()), fs::directory_iterator()), 1);
  // A new file is as readable as any other the user creates.
  const mode_t maske = ::umask(022);
  // With umask 022 the new file must get 0644, which is 0666 with the umask's bits cleared. The
  // old umask is restored right after the call.
  EXPECT_EQ(DateiErsetzen(dir.Pfad() / "b.kal", "x"), std::nullopt);
  ::umask(maske);
  ASSERT_EQ(::stat((dir.Pfad() / "b.kal").c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 0777, 0644u);
}

TEST(Dateien, AFailedReplacementReportsAndLeavesNothing) {
  test::TempVerzeichnis dir;
  // The parent directory does not exist, so the write must fail, the message must name that
  // directory, and no file may appear.
  const auto fehler = DateiErsetzen(dir.Pfad() / "missing-dir" / "a.kal", "x");
  ASSERT_TRUE(fehler.has_value());
  EXPECT_NE(fehler->find("missing-dir"), std::string::npos);
  EXPECT_EQ(DateiLesen(dir.Pfad() / "missing-dir" / "a.kal"), std::nullopt);
}

// Run under the test's timeout: a FIFO opened without O_NONBLOCK, or a device
// read whole, would never come back.
TEST(Dateien, OnlyRegularFilesWithinTheirLimitAreOpenedAndRead) {
  test::TempVerzeichnis dir;
  const fs::path datei = dir.Schreiben("a.TRA", "12345");
  const fs::path fifo = dir.Pfad() / "fifo";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  const fs::path schleife = dir.Pfad() / "loop";
  fs::create_symlink("loop", schleife);
  const fs::path gross = dir.Pfad() / "sparse";
  std::ofstream{gross};
  // resize_file makes a sparse file of 3 << 30 = 3221225472 bytes, so the size is refused before
  // any byte of it is read.
  fs::resize_file(gross, std::uintmax_t{3} << 30);  // nothing of it is read
  struct Fall {
    fs::path pfad;
    std::uint64_t hoechstens;
    std::optional<std::string> inhalt;
    std::string fehler;
  };
  const Fall faelle[] = {
      {datei, 5, "12345", ""},
      {datei, 4, std::nullopt, datei.string() + ": 5 bytes, more than the 4 bytes such a file can hold"},
      {gross, UeblicheHoechstLaenge, std::nullopt, gross.string() + ": 3221225472 bytes, more than the "},
      {dir.Pfad(), 100, std::nullopt, dir.Pfad().string() + ": Is a directory"},
      {fifo, 100, std::nullopt, fifo.string() + ": not a regular file"},
      {"/dev/zero", 100, std::nullopt, "/dev/zero: not a regular file"},
      {schleife, 100, std::nullopt, schleife.string() + ": Too many levels of symbolic links"},
      {dir.Pfad() / "missing", 100, std::nullopt, (dir.Pfad() / "missing").string() + ": No such file or directory"},
  };
  for (const Fall& fall : faelle) {
    SCOPED_TRACE(fall.pfad.string());
    std::string fehler;
    EXPECT_EQ(DateiLesen(fall.pfad, fall.hoechstens, &fehler), fall.inhalt);
    // Only the first fall.fehler.size() characters of the message are compared, so the case for
    // the large file can leave out the limit's value.
    EXPECT_EQ(fehler.substr(0, fall.fehler.size()), fall.fehler);
    if (fall.inhalt) continue;
    // The random-access files and the lock of the structure file refuse the same.
    if (fall.hoechstens == 100) {
      std::string direkt;
      // Unlike DateiLesen, DirektOeffnen's message must equal the expected text in full.
      EXPECT_EQ(DirektOeffnen(fall.pfad, Zugriffsart::Lesen, direkt), nullptr);
      EXPECT_EQ(direkt, fall.fehler);
      DateiSperre sperre;
      std::string gesperrt;
      EXPECT_EQ(sperre.Nehmen(fall.pfad, &gesperrt), DateiSperre::Status::Fehler);
    }
  }
  DateiSperre sperre;
  // The lock itself can be taken on the oversize file; the limit is only enforced by Lesen, here 1
  // << 20 = 1048576 bytes, and that message leaves out the path.
  ASSERT_EQ(sperre.Nehmen(gross), DateiSperre::Status::Gesperrt);
  std::string fehler;
  EXPECT_EQ(sperre.Lesen(1 << 20, &fehler), std::nullopt);
  EXPECT_EQ(fehler, "3221225472 bytes, more than the 1048576 bytes such a file can hold");
  // Only a name with nothing under it is missing; a broken link is there.
  EXPECT_TRUE(DateiFehlt(dir.Pfad() / "missing"));
  // A symlink loop and a FIFO both count as present, even though reading either one fails.
  EXPECT_FALSE(DateiFehlt(schleife));
  EXPECT_FALSE(DateiFehlt(fifo));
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
