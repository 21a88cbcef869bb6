// Abschnittslauf: the section walk of the standard statements. It walks the
// chart lines of one class and makes one statement line per line of the
// chosen level: a group line sums the detail accounts below it up to the
// next line of that level, a detail line its own account; with the
// Debitor/Kreditor summary all accounts of the block make one line. A line
// carries every figure a standard statement shows (balance, foreign
// balance, opening value, month and period sums, the month's movements), so
// that the balance sheet, the trial balance and the monthly balances share
// this one walk.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "base/Geldbetrag.h"
#include "files/KontenTabelle.h"
#include "ledger/Kontodurchlauf.h"

namespace kalvio {

class Buchhaltung;

// PassivTeil: which accounts of the liability side a walk sums.
enum class PassivTeil { Alle, OhneEigenkapital, NurEigenkapital };

// The days a walk counts (PeriodenTag).
struct LaufTage {
  int standTag = 372;       // every figure: entries up to this day
  int eroeffnungsTag = 1;   // the opening value: entries up to this day
  int monatsAnfangTag = 0;  // the month's sums: entries from this day to standTag; 0: none
};

struct AbschnittsWahl {
  int detailstufe = 4;
  bool debKredZusammenfassen = false;
  PassivTeil teil = PassivTeil::Alle;
  LaufTage tage;
};

// The period has at most twelve months; position 0 is the opening day.
inline constexpr int MonatsPositionen = 13;

struct Abschnittszeile {
  int kontoIndex = 0;            // the chart line it stands for (a summary: the block's first account)
  std::int32_t kontoNr = 0;      // 0: none
  bool zusammengefasst = false;  // the Debitor or Kreditor summary (shown with the number " ")
  std::string name;
  bool imTeil = false;  // an account of the walk's PassivTeil belongs to it
  Geldbetrag saldo;     // LaufSaldo: debit positive
  Geldbetrag saldoFremd;
  Geldbetrag eroeffnung;
  Geldbetrag monatSoll, monatHaben;  // magnitudes
  Geldbetrag summeSoll, summeHaben;
  int lb = 0;  // calendar month of the latest posting of the last account walked with postings
  // The movements by month of the period (1 to 12) and, at 0, on the opening
  // day of an asset or liability account: per line, so that a summary adds
  // the movements of all its accounts.
  std::array<Geldbetrag, MonatsPositionen> bewegung{};

  // Opening value, the sums and the balance all 0.
  bool AllesNull() const;
};

class Abschnittslauf {
 public:
  Abschnittslauf(const Buchhaltung& b, Kontodurchlauf& lauf) : b_(b), lauf_(lauf) {}

  // The lines of the class `klasse` (its range of KlassenGrenzen); the
  // opening-capital account is left out. Each line is handed to `zeile` as
  // the walk writes it, also when all its figures are 0.
  void Durchlaufen(Kontenklasse klasse, const AbschnittsWahl& wahl,
                   const std::function<void(const Abschnittszeile&)>& zeile);

  // The line of the opening-capital account (its number and name): its
  // balance up to standTag and its opening value up to eroeffnungsTag, like
  // every other line. `hatBuchungen` tells whether its run has entries at all.
  Abschnittszeile Kapital(const LaufTage& tage, bool& hatBuchungen);

 private:
  // The entries of account `konto` into `zeile`; false when it has none.
  bool KontoAddieren(int konto, const LaufTage& tage, bool eroeffnungstagZaehlt, Abschnittszeile& zeile);

  const Buchhaltung& b_;
  Kontodurchlauf& lauf_;
};

}  // namespace kalvio
