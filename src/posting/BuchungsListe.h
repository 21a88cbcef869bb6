// The list Grid1 of the posting window: one row for every posting entered
// or changed through the window since it was loaded, as the grid shows it.
#pragma once

#include <string>
#include <vector>

#include "base/Datum.h"
#include "base/Texte.h"
#include "base/Zahlen.h"

namespace kalvio {

class Buchhaltung;

inline constexpr int ListenSpalten = 7;

struct BuchungsZeile {
  int nr = 0;  // posting number; 0 for a row that holds no posting
  std::string datum, betrag, konto, gegenkonto, text, kennzeichen, nummer;
  // The cell texts, left to right.
  std::vector<std::string> Zellen() const { return {datum, betrag, konto, gegenkonto, text, kennzeichen, nummer}; }
};

class BuchungsListe {
 public:
  // The row of posting `nr` as stored now: a new row at the bottom, or the
  // row that shows it already replaced; the row's position. A posting that
  // is no longer live loses its row: -1.
  int Zeigen(const Buchhaltung& b, int nr, const Datumsformat& datum, const Zahlformat& zahl, const Texte& texte);
  const std::vector<BuchungsZeile>& Zeilen() const { return zeilen_; }
  int Anzahl() const { return static_cast<int>(zeilen_.size()); }
  // The posting of row `zeile` (0-based); 0 when it holds none.
  int NrIn(int zeile) const;
  void Leeren() { zeilen_.clear(); }

 private:
  std::vector<BuchungsZeile> zeilen_;
};

}  // namespace kalvio
