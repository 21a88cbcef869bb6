// Reads an accounting without changing any of its files and collects what
// is wrong with it: what the next opening would refuse, report or repair
// (the structure file, the password, the posting file and each of its
// records, read as the opening reads them), and the links between postings
// and their automatic tax and discount postings.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "files/Buchungsdatei.h"
#include "files/NebendateienPruefen.h"
#include "files/StrukturDatei.h"
#include "files/Umwandlung.h"
#include "store/VerweisePruefen.h"

namespace kalvio {

class Programm;

enum class PruefStand {
  Gelesen,          // everything could be read; see the findings
  StrukturFehler,   // the structure file cannot be read, is damaged or in use
  PasswortFehlt,    // protected, and no password given
  PasswortFalsch,   // protected, and the password given does not fit
  BuchungenFehler,  // the posting file cannot be read: the opening refuses it
};

struct PruefBericht {
  PruefStand stand = PruefStand::Gelesen;
  StrukturErgebnis struktur;
  std::string grund;  // why the posting file cannot be read ("<path>: <reason>")

  std::string startDatum;  // the period as dates in the regional format
  std::string endDatum;
  int kontenZeilen = 0;
  bool geschuetzt = false;

  SatzLayout layout = SatzLayout::Leer;  // of the posting file
  // No posting file: the opening makes an empty one. A problem when the
  // accounting's other files show that there were postings (memos of
  // postings, the old posting file kept by a conversion).
  bool buchungsdateiFehlt = false;
  bool buchungenVermisst = false;
  // The records as the opening reads them: an old layout as its conversion
  // would make them. Empty when the layout is unclear.
  BuchungsdateiBefund buchungen;
  std::vector<int> ausserhalbKontenplan;  // live postings whose accounts are not in the chart
  std::vector<VerweisFund> verweise;      // links to and from automatic postings that do not hold
  NebendateienBefund nebendateien;        // the memo and planning files
  // Undo files of changes that a killed process left half done: the files
  // are read as they are; the next opening puts them back.
  std::vector<std::filesystem::path> unterbrocheneAenderungen;

  // Findings that the next opening would report or repair, or that leave
  // the accounting inconsistent.
  int Probleme() const;
};

// `basis` is the accounting's path without extension. The structure file is
// locked while it is read (a copy of the program that has it open makes the
// check fail) and released afterwards.
PruefBericht BuchhaltungPruefen(const Programm& programm, const std::filesystem::path& basis,
                                const std::optional<std::string>& passwort);

}  // namespace kalvio
