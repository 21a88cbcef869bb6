// Reads an accounting without changing any of its files and collects what
// is wrong with it: the structure file, the password, every posting record
// that would fail the record check at the next opening.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "files/Buchungsdatei.h"
#include "files/StrukturDatei.h"
#include "files/Umwandlung.h"

namespace kalvio {

class Programm;

enum class PruefStand {
  Gelesen,          // everything could be read; see the findings
  StrukturFehler,   // the structure file cannot be read, is damaged or in use
  PasswortFehlt,    // protected, and no password given
  PasswortFalsch,   // protected, and the password given does not fit
  BuchungenFehler,  // the posting file cannot be read
};

struct PruefBericht {
  PruefStand stand = PruefStand::Gelesen;
  StrukturErgebnis struktur;
  std::string grund;  // why the posting file cannot be read

  std::string startDatum;  // the period as dates in the regional format
  std::string endDatum;
  int kontenZeilen = 0;
  bool geschuetzt = false;

  SatzLayout layout = SatzLayout::Leer;  // of the posting file
  BuchungsdateiBefund buchungen;         // empty unless the layout is current

  // Findings that the next opening would report or repair.
  int Probleme() const {
    return static_cast<int>(buchungen.fehlerhaft.size()) + (buchungen.abgeschnitten ? 1 : 0) +
           (buchungen.zuViele ? 1 : 0) + (layout == SatzLayout::Unklar ? 1 : 0);
  }
};

// `basis` is the accounting's path without extension. The structure file is
// locked while it is read (a copy of the program that has it open makes the
// check fail) and released afterwards.
PruefBericht BuchhaltungPruefen(const Programm& programm, const std::filesystem::path& basis,
                                const std::optional<std::string>& passwort);

}  // namespace kalvio
