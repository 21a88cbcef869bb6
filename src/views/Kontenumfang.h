// Which accounts a printout or export of account sheets covers: all of them
// from the first asset line on, the one account of the sheet, or the range
// the sheet dialog took.
#pragma once

#include <vector>

#include "frame/Ansichtswerte.h"
#include "frame/Ausgabewerte.h"

namespace kalvio {

class Buchhaltung;

// KontoIndex values in ascending order by DruckUmfang: 0 every line from the
// first asset index of KlassenGrenzen to AnzahlKonten, 1 AnsichtKonto, 2
// BereichVonKonto to BereichBisKonto. Lines without postings stay in the
// list; the walk skips them.
std::vector<int> KontenImUmfang(const Buchhaltung& b, const Ausgabewerte& ausgabe, const Ansichtswerte& ansicht);

}  // namespace kalvio
