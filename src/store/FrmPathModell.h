// The backup window frmPath: the path field txtPath, filled from the
// directory tree or typed, and what OK and Cancel do. The window starts at
// the target of the last backup of this run, else at the home directory.
// The Qt window shows Bild() and passes every event on.
#pragma once

#include <string>

#include "frame/Programm.h"
#include "store/Datensicherung.h"

namespace kalvio {

class Buchhaltung;

inline constexpr std::size_t MaxSicherungsPfad = 240;
inline constexpr int HilfeKontextDatensicherung = 0;

struct FrmPathBild {
  std::string caption;
  std::string lblPrompt;
  std::string lblPath;
  std::string lblDirs;
  std::string cmdOK;
  std::string cmdCancel;
  std::string txtPath;
  bool pfadMarkieren = false;  // focus txtPath with its whole text selected
  bool schliessen = false;
};

class FrmPathModell {
 public:
  // `letztesZiel` outlives the window: the target of the last backup.
  FrmPathModell(Programm& programm, Buchhaltung& buchhaltung, std::string& letztesZiel,
                SicherungsOptionen optionen = {});

  const FrmPathBild& Bild() const { return bild_; }

  // Form_Load: the texts, and txtPath at the last target or `heimVerzeichnis`.
  void Laden(const std::string& heimVerzeichnis);
  // txtPath typed: at most 240 characters are kept.
  void PfadGeaendert(const std::string& text);
  // dirDirs: a directory chosen in the tree.
  void VerzeichnisGewaehlt(const std::string& pfad);
  // cmdOK: the backup into txtPath. A refused target, or No to making the
  // directory, leaves the window open at txtPath; every other outcome closes it.
  void Ok();
  void Abbrechen() { bild_.schliessen = true; }

 private:
  Programm& programm_;
  Buchhaltung& buchhaltung_;
  std::string& letztesZiel_;
  SicherungsOptionen optionen_;
  FrmPathBild bild_;
};

}  // namespace kalvio
