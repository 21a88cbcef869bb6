/*
 * Maps 1-based record numbers onto byte offsets of a direct-access file, and opens the posting,
 * memo and planning files from an accounting's base path. Each read or write first clears the
 * class's own finding, so that Fehler then reports the underlying file's reason; only the length
 * check sets a finding of its own. All three open functions take one path: reject an empty name,
 * build the data file's path beside the base, open it, and wrap it with that file kind's record
 * length and length limit.
 */
#include "files/Satzdatei.h"

#include "base/Meldungen.h"
#include "files/BuchungsSatz.h"
#include "files/MemoSatz.h"
#include "files/PlanungsSatz.h"
#include "files/Textnummern.h"
#include "platform/Dateien.h"

namespace kalvio {
namespace fs = std::filesystem;

namespace {

std::unique_ptr<Satzdatei> Oeffnen(const fs::path& basis, std::string_view endung, std::size_t satzLaenge,
                                   std::uint64_t hoechstLaenge, Zugriffsart art, std::string& fehler) {
  // Without a name the path would consist of the extension alone, e.g. ".TRA".
  if (basis.filename().empty()) {
    fehler = "no accounting name";
    return nullptr;
  }
  fs::path pfad = DatenDateiPfad(basis, endung);
  auto datei = DirektOeffnen(pfad, art, fehler);
  if (!datei) return nullptr;
  return std::make_unique<Satzdatei>(std::move(datei), satzLaenge, std::move(pfad), hoechstLaenge);
}

}  // namespace

bool Satzdatei::Lesen(std::uint32_t nr, std::string& satz) {
  fehler_.clear();
  satz.assign(satzLaenge_, '\0');
  // Record 1 starts at byte 0, and record 3 of 82-byte records starts at byte 164. Number 0 fails
  // without touching the file. The multiplication is done in 64 bits, so high record numbers of
  // long records do not wrap. The buffer is sized first, so the read asks for exactly one record.
  return nr >= 1 && datei_->Lesen(std::uint64_t{nr - 1} * satzLaenge_, satz);
}

bool Satzdatei::Schreiben(std::uint32_t nr, std::string_view satz) {
  fehler_.clear();
  // A satz of the wrong length is refused before anything is written.
  return nr >= 1 && satz.size() == satzLaenge_ && datei_->Schreiben(std::uint64_t{nr - 1} * satzLaenge_, satz);
}

bool Satzdatei::SaetzeLesen(std::uint32_t nr, std::size_t anzahl, std::string& saetze) {
  fehler_.clear();
  saetze.assign(anzahl * satzLaenge_, '\0');
  return nr >= 1 && datei_->Lesen(std::uint64_t{nr - 1} * satzLaenge_, saetze);
}

bool Satzdatei::SaetzeSchreiben(std::uint32_t nr, std::string_view saetze) {
  fehler_.clear();
  // Any whole number of records is accepted, including none; a partial record refuses the whole
  // write.
  return nr >= 1 && saetze.size() % satzLaenge_ == 0 && datei_->Schreiben(std::uint64_t{nr - 1} * satzLaenge_, saetze);
}

bool Satzdatei::LaengeZulaessig() {
  fehler_.clear();
  const auto laenge = datei_->Laenge();
  // When the length cannot be had, no finding of this class is set, so Fehler gives the underlying
  // file's reason.
  if (!laenge) return false;
  if (*laenge > hoechstLaenge_) fehler_ = pfad_.string() + ": " + ZuLangGrund(*laenge, hoechstLaenge_);
  return fehler_.empty();
}

bool Satzdatei::AllesLesen(std::string& inhalt) {
  // The limit is checked before the buffer is sized, so an oversized file never gets a buffer of
  // its full length.
  if (!LaengeZulaessig()) return false;
  const auto laenge = datei_->Laenge();
  if (!laenge) return false;
  inhalt.assign(static_cast<std::size_t>(*laenge), '\0');
  return datei_->Lesen(0, inhalt);
}

fs::path DatenDateiPfad(const fs::path& basis, std::string_view endung) {
  // A bare name without a directory is placed in the current directory.
  const fs::path verzeichnis = basis.has_parent_path() ? basis.parent_path() : fs::path(".");
  return DateiPfad(verzeichnis, basis.filename().string() + std::string(endung));
}

Dateisatz DatenDateisatz(const fs::path& basis, std::initializer_list<std::string_view> endungen) {
  std::vector<fs::path> dateien;
  for (const std::string_view endung : endungen) dateien.push_back(DatenDateiPfad(basis, endung));
  return Dateisatz(DateisatzUndo(basis), std::move(dateien));
}

bool DateiVorhanden(const fs::path& pfad) {
  const auto gefunden =
      DateiFinden(pfad.has_parent_path() ? pfad.parent_path() : fs::path("."), pfad.filename().string());
  std::error_code fehler;
  // A match that is not a regular file, or whose status cannot be read, counts as absent.
  return gefunden && fs::is_regular_file(*gefunden, fehler);
}

std::unique_ptr<Satzdatei> TraOeffnen(const fs::path& basis, Zugriffsart art, std::string& fehler) {
  return Oeffnen(basis, ".TRA", BuchungsSatzLaenge, TraHoechstLaenge, art, fehler);
}

std::unique_ptr<Satzdatei> MemoOeffnen(const fs::path& basis, Zugriffsart art, std::string& fehler) {
  return Oeffnen(basis, ".MEM", MemoSatzLaenge, MemoHoechstLaenge, art, fehler);
}

std::unique_ptr<Satzdatei> PlaOeffnen(const fs::path& basis, Zugriffsart art, std::string& fehler) {
  return Oeffnen(basis, ".PLA", PlanungsSatzLaenge, PlaHoechstLaenge, art, fehler);
}

std::optional<std::string> StandardErsetzer(const fs::path& pfad, std::string_view inhalt) {
  return DateiErsetzen(pfad, inhalt);
}

void DateiFehlerMelden(TextId id, const std::string& grund, Oberflaeche& ui, const Texte& texte) {
  // The not-writable text goes through the write-failure message; every other id is shown as a
  // warning with the error title.
  if (id == TextDateiNichtSchreibbar) return SchreibFehlerMelden(ui, texte, texte.LadeText(id) + grund);
  Melden(ui, texte, texte.LadeText(id) + grund, TitelFehler, Symbol::Warnung);
}

}  // namespace kalvio
