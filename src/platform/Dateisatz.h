// Several whole files of one directory changed together: all of them or
// none. Before the first is touched, the old content of each (or that it
// did not exist) is written and synced to an undo file beside them; when
// every file is written and synced the undo file is removed, and that is
// the moment the change lands. A failure before it puts every file back;
// an undo file left by a killed process is applied by the next
// DateisatzZuruecknehmen (the opening, the next change of the same set).
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace kalvio {

class Dateisatz {
 public:
  // `undo`: the path of the undo file; `dateien`: the files of the set.
  Dateisatz(std::filesystem::path undo, std::vector<std::filesystem::path> dateien)
      : undo_(std::move(undo)), dateien_(std::move(dateien)) {}
  // Rolls back when neither Abschliessen nor Zuruecknehmen was called.
  ~Dateisatz();
  Dateisatz(const Dateisatz&) = delete;
  Dateisatz& operator=(const Dateisatz&) = delete;

  // Applies an undo file left over, then saves the set as it is. The error
  // text (with the path) when that fails; nothing is changed then.
  std::optional<std::string> Beginnen();
  // The change is complete: the files are synced by whoever wrote them;
  // the undo file is removed. On failure the set is rolled back.
  std::optional<std::string> Abschliessen();
  // Puts every file back as it was at Beginnen.
  std::optional<std::string> Zuruecknehmen();

 private:
  std::filesystem::path undo_;
  std::vector<std::filesystem::path> dateien_;
  bool offen_ = false;
};

// Applies the undo file `undo` when there is one: every file named in it
// is put back. nullopt when there was nothing to do or it was done (`getan`
// tells which); else the error text, and the undo file stays.
std::optional<std::string> DateisatzZuruecknehmen(const std::filesystem::path& undo, bool* getan = nullptr);

// The undo file of an accounting's set of files: ".NAME.undo" beside them.
std::filesystem::path DateisatzUndo(const std::filesystem::path& basis);

// Removes the temporary files that an interrupted replacement of one of
// `basis`'s files left (".NAME.EXT.xxxxxx"); call it only while the
// accounting is locked. The number removed.
int VerwaisteTempDateienEntfernen(const std::filesystem::path& basis);

}  // namespace kalvio
