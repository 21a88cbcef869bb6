// The list of accountings FileForm: the structure files of the start
// directory, the one opened last selected, and what its buttons do. The
// selection stays in the window until an opening succeeds. The Qt window
// shows Bild() and passes every event on.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "frame/Programm.h"

namespace kalvio {

class Sitzung;

inline constexpr int HilfeKontextDateiliste = 0;
inline constexpr const char* AufruferDateiliste = "FileListe";

struct FileFormBild {
  std::string caption;
  std::string ladenText;
  std::string neueBuchText;
  std::string abbrechenText;
  std::string mandantenText;
  std::vector<std::string> fileList;  // file names with extension, alphabetical
  int fileListIndex = -1;             // -1: none selected
  bool ladenAktiv = false;
  bool schliessen = false;  // the window closes
};

// The structure files ("*.kal", any case) of `verzeichnis` that name a
// usable accounting, in alphabetical order ignoring case.
std::vector<std::string> StrukturDateienListen(const std::filesystem::path& verzeichnis);

class FileFormModell {
 public:
  // `verbergen` takes the window out of the way at once (while the postings
  // load, and before the period window opens); the window shows again when
  // an opening fails.
  FileFormModell(Programm& programm, Sitzung& sitzung, std::function<void()> verbergen = {});

  const FileFormBild& Bild() const { return bild_; }

  // Form_Load: the texts, the list, and the accounting opened last selected.
  void Laden();
  // FileList (MouseDown): an entry selected, Laden_Button usable.
  void FileListKlick(int index);
  // Laden_Button and a double click in FileList: opens the selected
  // accounting. When that fails the list is read again.
  void LadenButton();
  // NeueBuch_Button: the open accounting forgotten, the window closed, the
  // period window opened for a new accounting.
  void NeueBuchButton();
  void Abbrechen() { bild_.schliessen = true; }
  void Mandanten();
  // Enter presses Laden_Button when it is usable; the window takes the key
  // in any case. Esc presses Abbrechen.
  void Enter();
  void Esc() { Abbrechen(); }

 private:
  Programm& programm_;
  Sitzung& sitzung_;
  std::function<void()> verbergen_;
  FileFormBild bild_;
};

}  // namespace kalvio
