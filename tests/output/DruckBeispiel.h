// An accounting for the printout tests: the sample chart in the period
// 1.7.23 to 30.6.24 (German regional settings), its posting file built from
// the postings a test gives, a header line, and a recording printer.
#pragma once

#include <fstream>
#include <string>
#include <vector>

#include "../posting/BuchenBeispiel.h"
#include "frame/Programm.h"
#include "ledger/IndexAufbauen.h"
#include "ledger/IndexSortieren.h"
#include "output/Druckauftrag.h"
#include "output/ProtokollDrucker.h"
#include "support/SkriptOberflaeche.h"
#include "support/TempVerzeichnis.h"
#include "views/AnsichtsBerichte.h"

namespace kalvio::test {

inline RohBuchung Posten(int tag, int monat, std::int64_t betrag, int konto1, int konto2, std::string text) {
  RohBuchung r;
  r.datum = static_cast<std::int16_t>(KalenderTagAus(tag, monat));
  r.betrag = betrag;
  r.konto1 = static_cast<std::int16_t>(konto1);
  r.konto2 = static_cast<std::int16_t>(konto2);
  r.text = std::move(text);
  return r;
}

// `anzahl` sales on the bank from 1 August on, one a day, posting n of n * 10,00.
inline std::vector<RohBuchung> Verkaeufe(int anzahl) {
  std::vector<RohBuchung> posten;
  for (int i = 1; i <= anzahl; ++i)
    posten.push_back(
        Posten(1 + (i - 1) % 28, 8 + (i - 1) / 28, i * 100000, Bank, Umsatz, "Verkauf " + std::to_string(i)));
  return posten;
}

struct DruckUmgebung {
  TempVerzeichnis dir;
  SkriptOberflaeche ui;
  FesteUhr uhr{Zeitpunkt{2024, 3, 1}};
  Programm programm{ui, uhr, Maschinenfakten{dir.Pfad(), dir.Pfad(), {".", "dd.MM.yy", ",", "."}, 1.0f}};
  Buchhaltung b;
  ProtokollDrucker drucker;

  explicit DruckUmgebung(const std::vector<RohBuchung>& posten) {
    AnsichtsBerichteEintragen(Berichte());
    std::string tra;
    for (const RohBuchung& r : posten) tra += r.Neu();
    BuchenVorbereiten(b, tra);
    b.buchhaltungsPfad = dir.Pfad() / "Firma";
    b.kopfzeile = "Muster AG";
    std::ofstream(b.StrukturDateiPfad()) << "\"KALVIO\"\n";
    IndexAufbauen(b, ui, programm.Sprache());
    IndexPruefen(b, ui, programm.Sprache());
  }

  Druckauftrag Auftrag() { return Druckauftrag{drucker, ui, programm.Sprache()}; }

  // The printed lines of `seite` (0: all) that contain `teil`.
  int Zaehlen(const std::string& teil, int seite = 0) const {
    int n = 0;
    for (const std::string& zeile : drucker.Zeilen(seite))
      if (zeile.find(teil) != std::string::npos) ++n;
    return n;
  }
  // The text printed exactly as `text`, or null.
  const DruckOperation* Text(const std::string& text, int seite = 0) const {
    for (const DruckOperation* op : drucker.Texte(seite))
      if (op->text == text) return op;
    return nullptr;
  }
};

}  // namespace kalvio::test
