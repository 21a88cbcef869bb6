/*
 * Drives the accounting-selection window. It lists the structure files of the start directory,
 * preselects the one opened last, and turns button and key events into opening, creating or client
 * actions. Laden fills bild_, which the other handlers read and change. A failed opening calls
 * Laden again, so the list is read anew.
 */
#include "store/FileFormModell.h"

#include <algorithm>

#include "files/LetzteDatei.h"
#include "files/StrukturDatei.h"
#include "frame/FensterRegister.h"
#include "frame/Fensternamen.h"
#include "store/BuchhaltungOeffnen.h"
#include "store/Sitzung.h"
#include "store/Textnummern.h"

namespace kalvio {
namespace fs = std::filesystem;

namespace {

// Lower-cases only the ASCII letters A to Z. Bytes of multi-byte UTF-8 characters pass through
// unchanged, so case is ignored for A to Z alone.
std::string Klein(std::string text) {
  for (char& c : text) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c + 32);
  }
  return text;
}

}  // namespace

std::vector<std::string> StrukturDateienListen(const fs::path& verzeichnis) {
  std::vector<std::string> liste;
  std::error_code fehler;
  // A directory that cannot be read, or an error partway through, ends the listing with the names
  // found so far.
  for (fs::directory_iterator it(verzeichnis, fehler), ende; !fehler && it != ende; it.increment(fehler)) {
    const std::string name = it->path().filename().string();
    const std::size_t endung = StrukturEndung.size();
    // The name must be longer than the extension, so a file named by the extension alone is
    // skipped.
    if (name.size() <= endung || Klein(name.substr(name.size() - endung)) != StrukturEndung) continue;
    std::error_code art;
    if (!it->is_regular_file(art) || !BuchhaltungsNameZulaessig(name.substr(0, name.size() - endung))) continue;
    liste.push_back(name);
  }
  std::sort(liste.begin(), liste.end(), [](const std::string& a, const std::string& b) {
    const std::string ka = Klein(a);
    const std::string kb = Klein(b);
    // Sorted ignoring case, with a plain byte comparison only to break ties, so "A.kal" and
    // "a.kal" still get a fixed order.
    return ka != kb ? ka < kb : a < b;
  });
  return liste;
}

FileFormModell::FileFormModell(Programm& programm, Sitzung& sitzung, std::function<void()> verbergen)
    : programm_(programm), sitzung_(sitzung), verbergen_(std::move(verbergen)) {}

void FileFormModell::Laden() {
  bild_.caption = programm_.LadeText(TextFileFormCaption);
  bild_.ladenText = programm_.LadeText(TextFileFormOeffnen);
  bild_.neueBuchText = programm_.LadeText(TextFileFormNeueBuchhaltung);
  bild_.abbrechenText = programm_.LadeText(TextFileFormAbbrechen);
  bild_.mandantenText = programm_.LadeText(TextFileFormMandanten);
  bild_.fileList = StrukturDateienListen(programm_.StartVerzeichnis());
  bild_.fileListIndex = -1;
  bild_.ladenAktiv = false;
  // Matched with the same case folding as the list, so a stored name in different case still finds
  // its entry.
  const std::string letzte = Klein(LetzteDateiLesen(programm_.StartVerzeichnis()));
  if (letzte.empty()) return;
  const auto it = std::find_if(bild_.fileList.begin(), bild_.fileList.end(),
                               [&letzte](const std::string& eintrag) { return Klein(eintrag) == letzte; });
  if (it == bild_.fileList.end()) return;
  bild_.fileListIndex = static_cast<int>(it - bild_.fileList.begin());
  bild_.ladenAktiv = true;
}

void FileFormModell::FileListKlick(int index) {
  if (index < 0 || index >= static_cast<int>(bild_.fileList.size())) return;
  bild_.fileListIndex = index;
  bild_.ladenAktiv = true;
}

void FileFormModell::LadenButton() {
  if (!bild_.ladenAktiv || bild_.fileListIndex < 0) return;
  const std::string datei = bild_.fileList[static_cast<std::size_t>(bild_.fileListIndex)];
  // The extension is removed by length. Listed names are always longer than the extension, so the
  // result has at least one character.
  const std::string name = datei.substr(0, datei.size() - StrukturEndung.size());
  if (sitzung_.Oeffnen(name, datei, verbergen_).Geoeffnet()) {
    bild_.schliessen = true;
  } else {
    // After a failed opening the directory is read again, and the selection goes back to the file
    // opened last.
    Laden();
  }
}

void FileFormModell::NeueBuchButton() {
  // Forgetting the open accounting without the window that sets up the new
  // one would leave the user with nothing: only the note then.
  const std::string funktion = OhneKurztaste(bild_.neueBuchText);
  if (!programm_.Fenster().Eingetragen(fensternamen::Buchperiode_Form)) {
    programm_.FensterZeigen({fensternamen::Buchperiode_Form, true}, funktion);
    return;
  }
  // If saving the current structure fails, nothing is forgotten and the window stays open.
  if (!sitzung_.StrukturSichern()) return;
  sitzung_.BuchhaltungLeeren();
  Ausgabewerte& a = programm_.ausgabe;
  // These values are set before FensterZeigen, so they are in place when the period window opens.
  a.neueBuchhaltung = true;
  a.aufrufer = AufruferDateiliste;
  bild_.schliessen = true;
  // verbergen_ is empty by default, hence the check.
  if (verbergen_) verbergen_();
  programm_.FensterZeigen({fensternamen::Buchperiode_Form, true}, funktion);
}

void FileFormModell::Mandanten() {
  programm_.FensterZeigen({fensternamen::MandantForm, false}, OhneKurztaste(bild_.mandantenText));
}

void FileFormModell::Enter() {
  if (bild_.ladenAktiv) LadenButton();
}

}  // namespace kalvio
