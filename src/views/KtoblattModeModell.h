// The account sheet options KtoblattMode_Form: whether a sheet that needs
// rebuilding after a change asks first (HinweisNeuberechnung 0) or never
// asks and never rebuilds by itself (1). A click takes effect at once; OK
// and Abbrechen only close the window.
#pragma once

#include <string>

#include "frame/Programm.h"
#include "ledger/Buchhaltung.h"

namespace kalvio {

inline constexpr TextId TextKtoblattModeAbbrechen = 790;
inline constexpr TextId TextHinweisNeuberechnungFrame = 791;
inline constexpr TextId TextOptionenKontoblatt = 792;
inline constexpr TextId TextImmerHinweisen = 793;
inline constexpr TextId TextNieHinweisen = 794;

class KtoblattModeModell {
 public:
  KtoblattModeModell(Programm& programm, Buchhaltung& buchhaltung) : programm_(programm), b_(buchhaltung) {}

  void Laden();

  std::string caption, frameText, option1Text, option2Text, okText, abbrechenText;

  // Option 1 (ask) or 2 (never ask) selected; neither for another value.
  bool Option(int n) const { return (n == 1 || n == 2) && b_.hinweisNeuberechnung == n - 1; }
  void OptionKlick(int n);
  void Schliessen() { geschlossen_ = true; }
  bool Geschlossen() const { return geschlossen_; }

 private:
  Programm& programm_;
  Buchhaltung& b_;
  bool geschlossen_ = false;
};

}  // namespace kalvio
