/*
 * Backs up an accounting's memo, planning, posting and structure files into a directory as one
 * change that can be taken back. SicherungsZielPruefen checks the typed target. DatenSichern
 * creates the directory when asked to, writes pending structure changes, opens a Dateisatz over
 * the target files, copies each existing source, and then either finishes or takes the set back.
 * DateiSichern writes every copy to a temporary file beside its target, syncs it and renames it
 * over the target, so each target is replaced whole or not at all. Failures travel as errno values
 * that SicherungsFehlerText turns into message texts.
 */
#include "store/Datensicherung.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <vector>

#include "base/Meldungen.h"
#include "files/Satzdatei.h"
#include "files/StrukturDatei.h"
#include "ledger/Buchhaltung.h"
#include "platform/Dateien.h"
#include "platform/Dateisatz.h"
#include "store/Textnummern.h"

namespace kalvio {
namespace fs = std::filesystem;

namespace {

std::string_view Getrimmt(std::string_view text) {
  // Only spaces and tabs are trimmed, and all-blank input gives "": "  /x \t" becomes "/x".
  const std::size_t anfang = text.find_first_not_of(" \t");
  if (anfang == std::string_view::npos) return {};
  return text.substr(anfang, text.find_last_not_of(" \t") - anfang + 1);
}

// Everything written, retrying after a signal; -1 with errno on failure.
ssize_t AllesSchreiben(int fd, const char* daten, std::size_t n, const Schreibfunktion& schreiben) {
  std::size_t geschrieben = 0;
  while (geschrieben < n) {
    // An injected Schreibfunktion replaces ::write when it is set.
    const ssize_t teil = schreiben ? schreiben(fd, daten + geschrieben, n - geschrieben)
                                   : ::write(fd, daten + geschrieben, n - geschrieben);
    if (teil < 0 && errno == EINTR) continue;
    if (teil < 0) return -1;
    if (teil == 0) {
      errno = EIO;  // no progress: the device takes nothing
      return -1;
    }
    // A partial write continues at the new offset until all n bytes are written.
    geschrieben += static_cast<std::size_t>(teil);
  }
  return static_cast<ssize_t>(geschrieben);
}

// The copy's content, from a source opened for this copy alone.
int Kopieren(int ein, int aus, const Schreibfunktion& schreiben) {
  // Copies in 64 KiB blocks.
  std::vector<char> puffer(1 << 16);
  for (;;) {
    const ssize_t n = ::read(ein, puffer.data(), puffer.size());
    if (n < 0 && errno == EINTR) continue;
    // Returns the errno value itself, and 0 at end of file.
    if (n < 0) return errno;
    if (n == 0) return 0;
    if (AllesSchreiben(aus, puffer.data(), static_cast<std::size_t>(n), schreiben) < 0) return errno;
  }
}

}  // namespace

Ergebnis<fs::path> SicherungsZielPruefen(std::string_view eingabe, const fs::path& quellVerzeichnis) {
  const std::string_view text = Getrimmt(eingabe);
  // Only absolute paths are accepted; empty or relative input is refused.
  if (text.empty() || text.front() != '/') return Ergebnis<fs::path>::Fehler(TextZielUnbestimmt);
  // ".." and "." are resolved textually: "/a/./b/../c" becomes "/a/c".
  const fs::path ziel = fs::path(std::string(text)).lexically_normal();
  std::error_code fehler;
  const fs::file_status status = fs::status(ziel, fehler);
  // A target that does not exist yet is accepted, because DatenSichern can create it.
  if (fehler && fehler != std::errc::no_such_file_or_directory) return Ergebnis<fs::path>::Fehler(TextZielUnbestimmt);
  if (fs::exists(status) && !fs::is_directory(status)) return Ergebnis<fs::path>::Fehler(TextZielIstDatei);
  // weakly_canonical resolves links in the existing part of the path, so a link to the source
  // directory is still caught; an empty source directory counts as ".".
  const fs::path echt = fs::weakly_canonical(ziel, fehler);
  if (fehler) return Ergebnis<fs::path>::Fehler(TextZielUnbestimmt);
  const fs::path quelle = fs::weakly_canonical(quellVerzeichnis.empty() ? fs::path(".") : quellVerzeichnis, fehler);
  // Copying a file onto itself would destroy it.
  if (!fehler && echt == quelle) return Ergebnis<fs::path>::Fehler(TextZielIstQuelle);
  return ziel;
}

int DateiSichern(const fs::path& quelle, const fs::path& ziel, const Schreibfunktion& schreiben) {
  const int ein = ::open(quelle.c_str(), O_RDONLY | O_CLOEXEC);
  if (ein < 0) return errno;
  // The hidden template ".NAME.XXXXXX" lies in the target's own directory, so the later rename
  // stays within one directory.
  std::string vorlage = (ziel.parent_path() / ("." + ziel.filename().string() + ".XXXXXX")).string();
  // mkstemp needs a writable, NUL-terminated buffer.
  std::vector<char> name(vorlage.begin(), vorlage.end());
  name.push_back('\0');
  const int aus = ::mkstemp(name.data());
  if (aus < 0) {
    const int fehler = errno;
    ::close(ein);
    return fehler;
  }
  struct stat art {};
  // Copies the permission bits; if fstat fails, the temporary file keeps mkstemp's mode.
  if (::fstat(ein, &art) == 0) ::fchmod(aus, art.st_mode & 0777);

  int fehler = Kopieren(ein, aus, schreiben);
  ::close(ein);
  // Order is copy, fsync, close, rename, and the first error is the one returned.
  if (fehler == 0 && ::fsync(aus) != 0) fehler = errno;
  if (::close(aus) != 0 && fehler == 0) fehler = errno;
  if (fehler == 0 && ::rename(name.data(), ziel.c_str()) != 0) fehler = errno;
  if (fehler != 0) {
    ::unlink(name.data());
    return fehler;
  }
  // Make the rename itself durable.
  const int verzeichnis = ::open(ziel.parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (verzeichnis >= 0) {
    ::fsync(verzeichnis);
    ::close(verzeichnis);
  }
  return 0;
}

TextId SicherungsFehlerText(int fehler) {
  // ENOSPC and EDQUOT mean a full disk, EIO a write error, and EACCES, EPERM and EROFS write
  // protection; anything else is a general copy error.
  switch (fehler) {
    case ENOSPC:
    case EDQUOT: return TextDiskVoll;
    case EIO: return TextSchreibfehler;
    case EACCES:
    case EPERM:
    case EROFS: return TextSchreibgeschuetzt;
    default: return TextKopierfehler;
  }
}

SicherungsAusgang DatenSichern(Programm& programm, Buchhaltung& buchhaltung, std::string_view ziel,
                               const SicherungsOptionen& optionen) {
  Oberflaeche& ui = programm.Ui();
  const Texte& texte = programm.Sprache();
  // Without a path there is nothing to back up, and no message is shown.
  if (buchhaltung.buchhaltungsPfad.empty()) return SicherungsAusgang::ZielAbgelehnt;
  const Ergebnis<fs::path> geprueft = SicherungsZielPruefen(ziel, buchhaltung.buchhaltungsPfad.parent_path());
  if (!geprueft) {
    // The message names the target as trimmed input.
    Melden(ui, texte, texte.LadeText(geprueft.FehlerText()) + std::string(Getrimmt(ziel)), TitelFehler,
           Symbol::Warnung);
    return SicherungsAusgang::ZielAbgelehnt;
  }
  const fs::path& verzeichnis = *geprueft;

  std::error_code fehler;
  if (!fs::is_directory(verzeichnis, fehler)) {
    // Without anlegenFragen the directory is created without asking; a No answer creates nothing.
    if (optionen.anlegenFragen) {
      Meldung frage;
      frage.text =
          texte.LadeText(TextVerzeichnisFehlt) + verzeichnis.string() + " " + texte.LadeText(TextVerzeichnisAnlegen);
      frage.symbol = Symbol::Kritisch;
      frage.knoepfe = Knoepfe::JaNein;
      if (ui.Melden(frage) != Antwort::Ja) return SicherungsAusgang::NichtAngelegt;
    }
    if (optionen.anlegen) {
      // An optional anlegen hook replaces create_directories and reports through its error_code.
      fehler = optionen.anlegen(verzeichnis);
    } else {
      fs::create_directories(verzeichnis, fehler);
    }
    if (fehler) {
      FehlerMelden(ui, texte, SicherungsFehlerText(fehler.value()));
      return SicherungsAusgang::Fehler;
    }
  }

  // The backup is to hold what the user sees; a failed write is told there.
  if (buchhaltung.strukturGeaendert && !buchhaltung.StrukturSchreiben(programm)) return SicherungsAusgang::Fehler;
  // The copy is one change of the target's files: a copy interrupted
  // half-way is taken back (by the next backup there, or when the copy is
  // opened), never a structure file with the postings of another day. The
  // structure file comes last.
  constexpr std::array<std::string_view, 4> endungen{".MEM", ".PLA", ".TRA", StrukturEndung};
  std::vector<fs::path> quellen;
  std::vector<fs::path> ziele;
  for (const std::string_view endung : endungen) {
    quellen.push_back(DatenDateiPfad(buchhaltung.buchhaltungsPfad, endung));
    // Each target keeps its source's file name.
    ziele.push_back(DateiPfad(verzeichnis, quellen.back().filename().string()));
  }
  // The undo record is named after the accounting inside the target directory.
  Dateisatz kopie(DateisatzUndo(verzeichnis / buchhaltung.buchhaltungsPfad.filename()), ziele);
  if (auto fehlschlag = kopie.Beginnen()) {
    SchreibFehlerMelden(ui, texte, texte.LadeText(TextDateiNichtSchreibbar) + *fehlschlag);
    return SicherungsAusgang::Fehler;
  }
  ui.Sanduhr(true);
  // The structure file stays open and locked: each copy reads through a
  // handle of its own.
  std::string fehlend;
  for (std::size_t i = 0; i < endungen.size(); ++i) {
    const fs::path& quelle = quellen[i];
    if (!DateiVorhanden(quelle)) {
      // An accounting may have no memos or planning values yet.
      if (endungen[i] == StrukturEndung || endungen[i] == ".TRA")
        fehlend += (fehlend.empty() ? "" : ", ") + quelle.filename().string();
      continue;
    }
    const int kopierfehler = DateiSichern(quelle, ziele[i], optionen.schreiben);
    if (kopierfehler != 0) {
      // A failed copy takes back every target file already replaced.
      kopie.Zuruecknehmen();
      ui.Sanduhr(false);
      FehlerMelden(ui, texte, SicherungsFehlerText(kopierfehler));
      return SicherungsAusgang::Fehler;
    }
  }
  // Finishing the set makes the copied files the backup.
  if (auto fehlschlag = kopie.Abschliessen()) {
    ui.Sanduhr(false);
    SchreibFehlerMelden(ui, texte, texte.LadeText(TextDateiNichtSchreibbar) + *fehlschlag);
    return SicherungsAusgang::Fehler;
  }
  // What an earlier, killed copy left there goes with this one.
  VerwaisteTempDateienEntfernen(verzeichnis / buchhaltung.buchhaltungsPfad.filename());
  ui.Sanduhr(false);
  // An incomplete backup is still finished; only the message and the result differ.
  if (!fehlend.empty()) {
    Melden(ui, texte, texte.LadeText(TextSicherungUnvollstaendig) + fehlend, TitelWarnung, Symbol::Warnung);
    return SicherungsAusgang::Unvollstaendig;
  }
  Melden(ui, texte, texte.LadeText(TextDatenGesichert), TitelMitteilung, Symbol::Information);
  return SicherungsAusgang::Gesichert;
}

}  // namespace kalvio
