// The account sheet options KtoblattMode_Form: whether a sheet that needs
// rebuilding after a change asks first (HinweisNeuberechnung 0) or never
// asks and never rebuilds by itself (1). A click takes effect at once; OK
// and Abbrechen only close the window.
#pragma once

#include "frame/OptionenModell.h"
#include "ledger/Buchhaltung.h"
#include "views/Textnummern.h"

namespace kalvio {

// One frame: option 1 asks, option 2 never asks.
class KtoblattModeModell : public OptionenModell {
 public:
  KtoblattModeModell(Programm& programm, Buchhaltung& b)
      : OptionenModell(programm, {.caption = TextOptionenKontoblatt,
                                  .abbrechen = TextKtoblattModeAbbrechen,
                                  .ersterRahmen = TextHinweisNeuberechnungFrame,
                                  .ersteOption = TextImmerHinweisen,
                                  .einstellungen = {&b.hinweisNeuberechnung},
                                  .geaendert = &b.strukturGeaendert}) {}
};

}  // namespace kalvio
