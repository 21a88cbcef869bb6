// The register entries of the views' reports: the account sheets (under
// each of their modes) and the journal, printed and exported.
#pragma once

#include "output/BerichtRegister.h"

namespace kalvio {

void AnsichtsBerichteEintragen(BerichtRegister& berichte);

}  // namespace kalvio
