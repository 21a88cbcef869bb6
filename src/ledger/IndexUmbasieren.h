// A new first month of the period: the posting index counts days from the
// first month, so its days are counted anew and the index sorted again.
#pragma once

#include "base/Oberflaeche.h"
#include "base/Texte.h"

namespace kalvio {

class Buchhaltung;

// IndexUmbasieren: when `neueBasis` differs from the accounting's
// PeriodenBasis, every entry's PeriodenTag is turned into its KalenderTag by
// the old base and back by the new one, and the index is sorted into
// account order (with the hourglass). PeriodenBasis becomes `neueBasis` in
// any case.
void IndexUmbasieren(Buchhaltung& buchhaltung, int neueBasis, Oberflaeche& ui, const Texte& texte);

}  // namespace kalvio
