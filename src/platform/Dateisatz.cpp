/*
 * Keeps a set of files changing all together. Beginnen first applies any leftover undo file, then
 * records each file's name and either its whole content or its absence in a new undo file written
 * by DateiErsetzen. The caller then replaces the files, and Abschliessen syncs their directories
 * and removes the undo file, which is the moment the change commits. Zuruecknehmen, the destructor
 * and DateisatzZuruecknehmen all restore from that undo file, whose parsing checks every entry
 * before any file is touched. offen_ marks a set whose undo file this object wrote and has not yet
 * removed or applied.
 */
#include "platform/Dateisatz.h"

#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <string_view>

#include "platform/Dateien.h"

namespace kalvio {
namespace fs = std::filesystem;

namespace {

// The undo file: this marker, then per file its name (in the same
// directory), 'A' for absent or 'P' and its content; lengths little-endian.
// It is written whole by DateiErsetzen, so it is there complete or not at all.
constexpr std::string_view Marke = "KVSATZ01";

// Appends `wert` as eight bytes, lowest first: 300 gives 2C 01 00 00 00 00 00 00.
void Zahl(std::string& ziel, std::uint64_t wert) {
  for (int i = 0; i < 8; ++i) ziel.push_back(static_cast<char>((wert >> (8 * i)) & 0xFF));
}

// Rebuilds the value from the highest byte down, so it undoes Zahl. It returns false with `stelle`
// unmoved when fewer than eight bytes remain; callers keep `stelle` at most the size, so the
// subtraction does not wrap.
bool ZahlLesen(std::string_view quelle, std::size_t& stelle, std::uint64_t& wert) {
  if (quelle.size() - stelle < 8) return false;
  wert = 0;
  for (int i = 7; i >= 0; --i)
    wert = (wert << 8) | static_cast<unsigned char>(quelle[stelle + static_cast<std::size_t>(i)]);
  stelle += 8;
  return true;
}

// Reads errno, so it must follow the failing call with nothing in between that could change it.
std::string Fehler(const fs::path& pfad) { return pfad.string() + ": " + std::strerror(errno); }

// A file that is already missing counts as removed, so applying an undo entry twice gives the same
// result.
std::optional<std::string> Entfernen(const fs::path& pfad) {
  if (::unlink(pfad.c_str()) != 0 && errno != ENOENT) return Fehler(pfad);
  return std::nullopt;
}

// Only the ASCII letters A-Z are compared without case; every other byte, including those of
// multibyte UTF-8, must match exactly.
bool KleinGleich(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    auto klein = [](char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c + 32) : c; };
    if (klein(a[i]) != klein(b[i])) return false;
  }
  return true;
}

bool Alnum(char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

}  // namespace

// The result of the rollback is dropped; an undo file it cannot apply stays for the next
// DateisatzZuruecknehmen.
Dateisatz::~Dateisatz() {
  if (offen_) Zuruecknehmen();
}

// The leftover undo file is applied first, so the state recorded below is a complete one and that
// undo file is not overwritten unapplied.
std::optional<std::string> Dateisatz::Beginnen() {
  if (auto fehler = DateisatzZuruecknehmen(undo_)) return fehler;
  std::string inhalt(Marke);
  for (const fs::path& datei : dateien_) {
    const std::string name = datei.filename().string();
    Zahl(inhalt, name.size());
    inhalt += name;
    std::error_code fehler;
    // symlink_status sees a broken link as present, so the link reaches the regular-file check
    // below and fails there instead of being recorded as absent.
    const fs::file_status status = fs::symlink_status(datei, fehler);
    if (!fs::exists(status)) {
      inhalt += 'A';
      continue;
    }
    if (!fs::is_regular_file(fs::status(datei, fehler))) return datei.string() + ": not a regular file";
    // DateiLesen's default limit applies, so a file longer than UeblicheHoechstLaenge cannot join
    // a set.
    const auto alt = DateiLesen(datei);
    if (!alt) return datei.string() + ": the file cannot be read";
    inhalt += 'P';
    Zahl(inhalt, alt->size());
    inhalt += *alt;
  }
  // offen_ is set only after the undo file is complete on disk; a failure here leaves no set open
  // and nothing to roll back.
  if (auto fehler = DateiErsetzen(undo_, inhalt)) return fehler;
  offen_ = true;
  return std::nullopt;
}

std::optional<std::string> Dateisatz::Abschliessen() {
  if (!offen_) return std::nullopt;
  // The writers sync the file contents; syncing each directory makes their renames durable before
  // the undo file, the commit point, disappears.
  for (const fs::path& datei : dateien_) VerzeichnisSichern(datei.parent_path());
  if (auto fehler = Entfernen(undo_)) {
    Zuruecknehmen();
    return fehler;
  }
  offen_ = false;
  VerzeichnisSichern(undo_.parent_path());
  return std::nullopt;
}

std::optional<std::string> Dateisatz::Zuruecknehmen() {
  if (!offen_) return std::nullopt;
  // Cleared before the attempt, so the destructor does not retry a failed rollback; the undo file
  // then stays.
  offen_ = false;
  return DateisatzZuruecknehmen(undo_);
}

std::optional<std::string> DateisatzZuruecknehmen(const fs::path& undo, bool* getan) {
  if (getan) *getan = false;
  std::error_code fehler;
  if (!fs::is_regular_file(undo, fehler)) return std::nullopt;
  const auto gelesen = DateiLesen(undo);
  if (!gelesen) return undo.string() + ": the file cannot be read";
  const std::string_view inhalt(*gelesen);
  const auto kaputt = [&] { return undo.string() + ": not an undo file of this program; left as it is"; };
  if (!inhalt.starts_with(Marke)) return kaputt();
  // Read it all before touching anything.
  struct Eintrag {
    fs::path pfad;
    std::optional<std::string_view> inhalt;
  };
  std::vector<Eintrag> eintraege;
  // Each entry needs a name length from 1 to 255 and room for the name plus the kind byte; any
  // breach rejects the whole file before a single file is written.
  for (std::size_t stelle = Marke.size(); stelle < inhalt.size();) {
    std::uint64_t laenge = 0;
    if (!ZahlLesen(inhalt, stelle, laenge) || laenge == 0 || laenge > 255 || inhalt.size() - stelle < laenge + 1)
      return kaputt();
    const std::string name(inhalt.substr(stelle, laenge));
    stelle += laenge;
    // Names are kept inside the undo file's own directory.
    if (name.find('/') != std::string::npos || name == "." || name == "..") return kaputt();
    Eintrag eintrag{undo.parent_path() / name, std::nullopt};
    const char art = inhalt[stelle++];
    if (art == 'P') {
      if (!ZahlLesen(inhalt, stelle, laenge) || inhalt.size() - stelle < laenge) return kaputt();
      eintrag.inhalt = inhalt.substr(stelle, laenge);
      stelle += laenge;
    } else if (art != 'A') {
      return kaputt();
    }
    eintraege.push_back(std::move(eintrag));
  }
  for (const Eintrag& eintrag : eintraege) {
    // Entries are applied in order and the first failure stops the loop; since the undo file
    // stays, a later call repeats all of them.
    auto fehlschlag = eintrag.inhalt ? DateiErsetzen(eintrag.pfad, *eintrag.inhalt) : Entfernen(eintrag.pfad);
    if (fehlschlag) return fehlschlag;
  }
  // The restored names are made durable before the undo file goes, and its removal is made durable
  // afterwards.
  VerzeichnisSichern(undo.parent_path());
  if (auto fehlschlag = Entfernen(undo)) return fehlschlag;
  VerzeichnisSichern(undo.parent_path());
  if (getan) *getan = true;
  return std::nullopt;
}

// For /d/BUCH this gives /d/.BUCH.undo.
fs::path DateisatzUndo(const fs::path& basis) {
  return basis.parent_path() / ("." + basis.filename().string() + ".undo");
}

int VerwaisteTempDateienEntfernen(const fs::path& basis) {
  const std::string name = basis.filename().string();
  if (name.empty()) return 0;
  const fs::path verzeichnis = basis.has_parent_path() ? basis.parent_path() : fs::path(".");
  int entfernt = 0;
  std::error_code fehler;
  for (fs::directory_iterator it(verzeichnis, fehler), ende; !fehler && it != ende; it.increment(fehler)) {
    // ".NAME.EXT.xxxxxx": the template of DateiErsetzen, six random
    // characters; EXT may be "PLA.ALT".
    // The undo file's own temporary file begins with two dots.
    std::string datei = it->path().filename().string();
    if (datei.starts_with("..")) datei.erase(0, 1);
    // The shortest match is a dot, the name, a dot, a one-character extension, a dot and six
    // characters: the name length plus ten.
    if (datei.size() < name.size() + 10 || datei[0] != '.' || datei[name.size() + 1] != '.') continue;
    if (!KleinGleich(std::string_view(datei).substr(1, name.size()), name)) continue;
    // With name BUCH, ".BUCH.TRA.a1B2c3" leaves rest "TRA.a1B2c3". Its last dot is at 3 and seven
    // characters from it leave six random ones. "..BUCH.undo.a1B2c3" matches after one dot is
    // dropped.
    const std::string_view rest = std::string_view(datei).substr(name.size() + 2);
    const std::size_t punkt = rest.rfind('.');
    if (punkt == std::string_view::npos || punkt == 0 || rest.size() - punkt != 7) continue;
    const std::string_view zufall = rest.substr(punkt + 1);
    bool zufaellig = true;
    for (char c : zufall) zufaellig = zufaellig && Alnum(c);
    std::error_code art;
    // Only regular files are unlinked; a failed unlink is neither counted nor reported.
    if (!zufaellig || !it->is_regular_file(art)) continue;
    if (::unlink(it->path().c_str()) == 0) ++entfernt;
  }
  return entfernt;
}

}  // namespace kalvio
