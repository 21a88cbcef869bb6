// The links between a posting and its automatic tax or discount posting,
// checked both ways over the records of a posting file: the rule of the
// posting layer (VerknuepfteSteuerbuchung), applied without an open
// accounting.
#pragma once

#include <cstdint>
#include <vector>

#include "files/BuchungsSatz.h"

namespace kalvio {

enum class VerweisArt { Steuer, Skonto };

struct VerweisFund {
  int nr = 0;  // the posting whose link does not hold
  VerweisArt art = VerweisArt::Steuer;
  bool automatik = false;  // nr is the automatic posting (else its base)
  std::int32_t ziel = 0;   // the posting its link names; 0 when none
  bool operator==(const VerweisFund&) const = default;
};

// Every live record (date above 0) whose link does not hold: a base whose
// SteuerVerweis or SkontoVerweis names a posting that is no live automatic
// posting of that kind pointing back to it, and an automatic posting whose
// base is no live posting pointing back to it. `saetze[0]` is posting 1.
std::vector<VerweisFund> VerweisePruefen(const std::vector<BuchungsSatz>& saetze);

}  // namespace kalvio
