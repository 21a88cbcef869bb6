// The windows that take an account from the account list, registered by the
// name the opening window puts into KontenlisteZiel. Each tells what it does
// with the chosen account and whether the list stays open, hides or closes.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace kalvio {

// What the list does once a receiver has had its say.
enum class KontenlisteFolge {
  Offen,       // the list stays where it is (the posting window beside it)
  Verbergen,   // hidden, kept loaded with its view
  Schliessen,  // closed
};

// The account handed over: number, name and balance as the list shows them,
// and KontenlisteFeld ("Kto", "GKto", empty or "x").
struct KontoUebergabe {
  std::int32_t kontoNr = 0;
  std::string name;
  std::string saldoText;  // KontoSaldo in the amount display, "##,###,##0.00"
  std::string feld;
};

class KontenlisteZiele {
 public:
  struct Ziel {
    // A click on an account.
    std::function<KontenlisteFolge(const KontoUebergabe&)> uebernehmen;
    // The list closed without a choice (Zurueck, Esc); given KontenlisteFeld.
    // May be empty: the list closes.
    std::function<KontenlisteFolge(const std::string& feld)> zurueck;
  };

  // A second registration under a name replaces the first.
  void Eintragen(std::string ziel, Ziel eintrag);
  void Austragen(std::string_view ziel);
  // Null when no window takes accounts under that name.
  const Ziel* Suchen(std::string_view ziel) const;

 private:
  std::map<std::string, Ziel, std::less<>> ziele_;
};

}  // namespace kalvio
