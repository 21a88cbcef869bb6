// A collective posting in progress: one voucher entered as several postings
// through the collective account, and its running total on that account.
#pragma once

#include <cstdint>
#include <vector>

#include "base/Geldbetrag.h"

namespace kalvio {

struct Sammelteil {
  int nr = 0;         // posting number
  Geldbetrag betrag;  // its amount on the collective account
};

class Sammelbuchung {
 public:
  // StartSaBu: Sammelmodus on, no parts.
  void Starten() { *this = Sammelbuchung{}, aktiv_ = true; }
  // EndSaBu and Abbrechen: Sammelmodus off.
  void Beenden() { aktiv_ = false; }
  bool Aktiv() const { return aktiv_; }

  // A posting written in Sammelmodus: a new one becomes the next part, a
  // changed one updates its part. Its amount on the collective account is
  // +betrag when K1 is the collective account, -betrag when K2 is, else 0.
  void TeilBuchen(int nr, int konto1, int konto2, Geldbetrag betrag, int sammelKontoIndex);

  // Sammelbetrag: the sum of all parts.
  Geldbetrag Betrag() const;
  const std::vector<Sammelteil>& Teile() const { return teile_; }

 private:
  bool aktiv_ = false;
  std::vector<Sammelteil> teile_;
};

}  // namespace kalvio
