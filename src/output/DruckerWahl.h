// The printer set-up: the system's printers and the PDF file to choose
// from, the note when the system has no printer, and the choice, which
// lasts for the run (the settings file keeps only language and start
// screen).
#pragma once

#include <string>
#include <vector>

#include "base/Texte.h"

namespace kalvio {

struct DruckerWahl {
  bool pdf = false;     // printouts become PDF files
  std::string drucker;  // else this system printer; empty: the system's default
  bool operator==(const DruckerWahl&) const = default;
};

// A printout with `wahl` goes into a PDF file: so chosen, or there is no
// system printer among `systemDrucker` to print on.
bool InPdfDatei(const DruckerWahl& wahl, const std::vector<std::string>& systemDrucker);

class DruckerEinstellenModell {
 public:
  // `standard`: the system's default printer, chosen when `wahl` names none
  // of `systemDrucker`.
  DruckerEinstellenModell(const Texte& texte, std::vector<std::string> systemDrucker, const std::string& standard,
                          const DruckerWahl& wahl);

  std::string caption;            // text 1333 without its accelerator
  std::string druckerText;        // the list's label
  std::string eigenschaftenText;  // the system printer's own set-up
  std::string okText, abbrechenText;
  std::vector<std::string> eintraege;  // the system's printers, then the PDF file
  std::string hinweis;                 // without a system printer: printouts become PDF files

  int Auswahl() const { return auswahl_; }
  void Waehlen(int eintrag);
  // The chosen entry is a system printer (it has a set-up of its own).
  bool SystemDruckerGewaehlt() const { return auswahl_ < PdfEintrag(); }
  // What OK keeps.
  DruckerWahl Wahl() const;

 private:
  int PdfEintrag() const { return static_cast<int>(systemDrucker_.size()); }

  std::vector<std::string> systemDrucker_;
  int auswahl_ = 0;
};

}  // namespace kalvio
