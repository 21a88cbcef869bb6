/*
 * Tests the backup of an accounting: DatenSichern copies the structure, posting, planning and memo
 * files into a target directory while the structure lock taken in SetUp stays held. Each case
 * scripts the expected user messages in SkriptOberflaeche before the call, then checks the
 * outcome, the message title and the files left on disk. SicherungsZielPruefen judges the target
 * first. The options can skip the question before a missing directory is made, and can replace the
 * write and directory-making calls, which the tests use to force failures partway through a copy.
 */
#include "store/Datensicherung.h"

#include <gtest/gtest.h>

#include <unistd.h>
#include <cerrno>

#include "ledger/Buchhaltung.h"
#include "platform/DateiSperre.h"
#include "store/Textnummern.h"
#include "support/SkriptOberflaeche.h"
#include "support/StrukturBeispiel.h"
#include "support/TempVerzeichnis.h"

namespace kalvio {
namespace {

namespace fs = std::filesystem;

// Returns the plain file names in a directory, sorted so that comparisons do not depend on
// iteration order.
std::vector<std::string> Dateien(const fs::path& verzeichnis) {
  std::vector<std::string> namen;
  for (const auto& eintrag : fs::directory_iterator(verzeichnis)) namen.push_back(eintrag.path().filename().string());
  std::sort(namen.begin(), namen.end());
  return namen;
}

class DatensicherungTest : public ::testing::Test {
 protected:
  void SetUp() override {
    quelle.Schreiben("FIRMA.kal", test::BeispielDatei());
    // Planning is 288 bytes, one record of 36 eight-byte values, and memo is 502 bytes, one record
    // of two plus 500 bytes; postings are three blocks of 82 bytes.
    quelle.Schreiben("FIRMA.TRA", std::string(82 * 3, 'B'));
    quelle.Schreiben("FIRMA.PLA", std::string(288, 'P'));
    quelle.Schreiben("FIRMA.MEM", std::string(502, 'M'));
    buchhaltung.buchhaltungsPfad = quelle.Pfad() / "FIRMA";
    // The lock must be held before backing up; the first test checks that it is still held
    // afterwards.
    ASSERT_EQ(buchhaltung.StrukturSperren().status, StrukturStatus::Ok);
  }
  // Each test must end with no problem reported by the scripted interface.
  void TearDown() override { EXPECT_EQ(ui.Probleme(), ""); }

  SicherungsAusgang Sichern(const fs::path& wohin, SicherungsOptionen optionen = {}) {
    return DatenSichern(programm, buchhaltung, wohin.string(), optionen);
  }

  test::TempVerzeichnis quelle;
  test::TempVerzeichnis ziel;
  test::SkriptOberflaeche ui;
  FesteUhr uhr{Zeitpunkt{}};
  Programm programm{ui, uhr, Maschinenfakten{quelle.Pfad(), quelle.Pfad(), {".", "dd.MM.yy", ",", "."}, 1.0f}};
  Buchhaltung buchhaltung;
};

TEST_F(DatensicherungTest, CopiesTheFourFilesWhileTheAccountingStaysLocked) {
  // A file already in the target is replaced by the backup's copy.
  ziel.Schreiben("FIRMA.TRA", "an older copy");
  ui.ErwarteMeldung("Die Daten wurden gesichert.");
  EXPECT_EQ(Sichern(ziel.Pfad()), SicherungsAusgang::Gesichert);
  EXPECT_EQ(Dateien(ziel.Pfad()), (std::vector<std::string>{"FIRMA.MEM", "FIRMA.PLA", "FIRMA.TRA", "FIRMA.kal"}));
  for (const char* name : {"FIRMA.kal", "FIRMA.MEM", "FIRMA.PLA", "FIRMA.TRA"}) {
    EXPECT_EQ(ziel.Lesen(name), quelle.Lesen(name)) << name;
  }
  EXPECT_EQ(ui.meldungen.back().titelId, TitelMitteilung);
  EXPECT_TRUE(buchhaltung.StrukturGesperrt());
  DateiSperre zweite;
  // A second lock on the structure file is refused, so the backup kept the lock rather than
  // releasing it.
  EXPECT_EQ(zweite.Nehmen(quelle.Pfad() / "FIRMA.kal"), DateiSperre::Status::Belegt);
}

TEST_F(DatensicherungTest, MemoAndPlanningMayBeMissingButTheStructureAndPostingsAreReported) {
  fs::remove(quelle.Pfad() / "FIRMA.MEM");
  fs::rename(quelle.Pfad() / "FIRMA.PLA", quelle.Pfad() / "firma.pla");  // copied under its name on disk
  ui.ErwarteMeldung("Die Daten wurden gesichert.");
  EXPECT_EQ(Sichern(ziel.Pfad()), SicherungsAusgang::Gesichert);
  // The missing memo file is not an error, and the planning file keeps its lowercase name in the
  // target.
  EXPECT_EQ(Dateien(ziel.Pfad()), (std::vector<std::string>{"FIRMA.TRA", "FIRMA.kal", "firma.pla"}));

  fs::remove(quelle.Pfad() / "FIRMA.TRA");
  ui.ErwarteMeldung("fehlen und sind nicht in der Sicherung: FIRMA.TRA");
  const test::TempVerzeichnis zweites;
  // Without the posting file the backup still copies the rest, but reports Unvollstaendig under a
  // warning title.
  EXPECT_EQ(Sichern(zweites.Pfad()), SicherungsAusgang::Unvollstaendig);
  EXPECT_EQ(ui.meldungen.back().titelId, TitelWarnung);
  EXPECT_EQ(Dateien(zweites.Pfad()), (std::vector<std::string>{"FIRMA.kal", "firma.pla"}));
}

TEST_F(DatensicherungTest, TargetsThatCannotTakeTheBackupAreRefused) {
  ziel.Schreiben("datei", "x");
  fs::create_directory_symlink(quelle.Pfad(), ziel.Pfad() / "verweis");
  struct Fall {
    std::string eingabe;
    TextId text;
  };
  // Blank, relative and file-based paths cannot be used as targets, while a trailing slash, a '.'
  // or a directory symlink leading back to the source are recognised as the source itself.
  const Fall faelle[] = {
      {"", TextZielUnbestimmt},
      {"   ", TextZielUnbestimmt},
      {"sicherung/neu", TextZielUnbestimmt},  // relative: no current directory to go by
      {(ziel.Pfad() / "datei").string(), TextZielIstDatei},
      {(ziel.Pfad() / "datei" / "unter").string(), TextZielUnbestimmt},
      {quelle.Pfad().string() + "/", TextZielIstQuelle},
      {(quelle.Pfad() / "." / "").string(), TextZielIstQuelle},
      {(ziel.Pfad() / "verweis").string(), TextZielIstQuelle},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.eingabe);
    EXPECT_EQ(SicherungsZielPruefen(f.eingabe, quelle.Pfad()).FehlerText(), f.text);
  }
  // Leading and trailing blanks are trimmed, and the accepted path keeps its trailing separator as
  // an empty last element.
  const auto gut = SicherungsZielPruefen("  " + ziel.Pfad().string() + "/neu/ ", quelle.Pfad());
  ASSERT_TRUE(gut.Ok());
  EXPECT_EQ(*gut, ziel.Pfad() / "neu" / "");

  // Through the whole operation: the message names the target, nothing is copied.
  ui.ErwarteMeldung("kann nicht gesichert werden");
  EXPECT_EQ(Sichern(quelle.Pfad()), SicherungsAusgang::ZielAbgelehnt);
  EXPECT_EQ(ui.meldungen.back().titelId, TitelFehler);
  // The refused backup left the source holding only its own four files.
  EXPECT_EQ(Dateien(quelle.Pfad()).size(), 4u);
}

TEST_F(DatensicherungTest, AMissingDirectoryIsMadeOnlyWhenTheUserAgrees) {
  const fs::path neu = ziel.Pfad() / "a" / "b";
  // Answering no leaves the nested path unmade; the question comes as a critical yes/no box with
  // an empty title.
  ui.ErwarteMeldung("Das Verzeichnis: " + neu.string() + " existiert nicht.", Antwort::Nein);
  EXPECT_EQ(Sichern(neu), SicherungsAusgang::NichtAngelegt);
  EXPECT_EQ(ui.meldungen.back().symbol, Symbol::Kritisch);
  EXPECT_EQ(ui.meldungen.back().knoepfe, Knoepfe::JaNein);
  EXPECT_EQ(ui.meldungen.back().titel, "");
  EXPECT_FALSE(fs::exists(ziel.Pfad() / "a"));

  // Answering yes makes both missing levels before copying.
  ui.ErwarteMeldung("existiert nicht", Antwort::Ja).ErwarteMeldung("gesichert");
  EXPECT_EQ(Sichern(neu), SicherungsAusgang::Gesichert);
  EXPECT_EQ(Dateien(neu).size(), 4u);

  // Batch: made without a question.
  ui.ErwarteMeldung("gesichert");
  // With anlegenFragen false the directory is made without asking, so only the success message is
  // scripted.
  EXPECT_EQ(Sichern(ziel.Pfad() / "c", {.anlegenFragen = false, .schreiben = {}, .anlegen = {}}),
            SicherungsAusgang::Gesichert);
  EXPECT_EQ(Dateien(ziel.Pfad() / "c").size(), 4u);
}

TEST_F(DatensicherungTest, AFailedCopyKeepsTheOlderCopyAndNamesTheCause) {
  struct Fall {
    int fehler;
    const char* text;
  };
  // EACCES, EROFS and EPERM share one message, while EINVAL gets the general copy-error text.
  const Fall faelle[] = {
      {ENOSPC, "Nicht genügend Platz auf Disk!"},  {EIO, "Schreibfehler! Die Disk ist schreibgeschützt"},
      {EACCES, "Die Disk ist schreibgeschützt!."}, {EROFS, "Die Disk ist schreibgeschützt!."},
      {EPERM, "Die Disk ist schreibgeschützt!."},  {EINVAL, "Fehler beim Kopieren einer Datei!."},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.text);
    const test::TempVerzeichnis wohin;
    wohin.Schreiben("FIRMA.MEM", "the older memo copy");
    // The memo file goes through; the planning file breaks off after a part was written.
    int aufrufe = 0;
    SicherungsOptionen optionen;
    optionen.schreiben = [&](int fd, const void* daten, std::size_t n) -> ssize_t {
      ++aufrufe;
      if (aufrufe == 2) return ::write(fd, daten, n / 2);
      if (aufrufe == 3) {
        // errno is set before returning -1, as the system write does, since the message is chosen
        // from it.
        errno = f.fehler;
        return -1;
      }
      return ::write(fd, daten, n);
    };
    ui.ErwarteMeldung(f.text);
    EXPECT_EQ(Sichern(wohin.Pfad(), optionen), SicherungsAusgang::Fehler);
    EXPECT_EQ(ui.meldungen.back().titelId, TitelFehler);
    // The copy is taken back whole: the older copy as it was, no half file,
    // no undo file left.
    EXPECT_EQ(Dateien(wohin.Pfad()), (std::vector<std::string>{"FIRMA.MEM"}));
    EXPECT_EQ(wohin.Lesen("FIRMA.MEM"), "the older memo copy");
  }
}

TEST_F(DatensicherungTest, AReadOnlyTargetGivesTheWriteProtectedMessage) {
  // A read-only medium refuses every write and every new directory, for
  // root too.
  SicherungsOptionen nurLesen;
  nurLesen.schreiben = [](int, const void*, std::size_t) -> ssize_t {
    errno = EROFS;
    return -1;
  };
  // Making a directory reports a read-only file system, so a missing target cannot be made even
  // after the user agrees.
  nurLesen.anlegen = [](const fs::path&) { return std::make_error_code(std::errc::read_only_file_system); };
  ui.ErwarteMeldung("Die Disk ist schreibgeschützt!.");
  EXPECT_EQ(Sichern(ziel.Pfad(), nurLesen), SicherungsAusgang::Fehler);
  // The failed copy leaves no file at all in the existing target.
  EXPECT_EQ(Dateien(ziel.Pfad()), std::vector<std::string>{});
  ui.ErwarteMeldung("existiert nicht", Antwort::Ja).ErwarteMeldung("Die Disk ist schreibgeschützt!.");
  EXPECT_EQ(Sichern(ziel.Pfad() / "neu", nurLesen), SicherungsAusgang::Fehler);
  EXPECT_FALSE(fs::exists(ziel.Pfad() / "neu"));
}

}  // namespace
}  // namespace kalvio
