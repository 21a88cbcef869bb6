// Revising an existing next-period accounting: its structure file read and
// compared with the current chart, and the settings that the revision takes
// over from it.
#pragma once

#include <filesystem>

#include "store/PasswortEingabe.h"

namespace kalvio {

class Buchhaltung;
class Programm;
struct StrukturInhalt;

enum class Vergleich {
  Gleich,       // the charts match: the accounting can be revised
  Verschieden,  // text 318
  Abgebrochen,  // its password was not given
  Unlesbar,     // missing, damaged or in use elsewhere (reported)
};

// StrukturVergleichen: reads the structure file of `naechsteBasis` into
// `naechste` (released again afterwards). When its password differs from the
// current accounting's, `abfrage` asks for it. The charts match when the
// twelve KlassenGrenzen, AnzahlKonten and every line's KontoNr and
// KontoStufe are equal; besides, the next accounting's posting and planning
// files must have the current record layouts (its conversion flags set),
// since the opening postings and the prior-year values are written into
// them.
Vergleich StrukturVergleichen(Programm& programm, const Buchhaltung& aktuell,
                              const std::filesystem::path& naechsteBasis, const PasswortAbfrage& abfrage,
                              Buchhaltung& naechste);

// What a revision takes from the next accounting into the current one,
// which is then written as the next: its statistics accounts, the PlanArt of
// the income-statement lines, HatPlanMemo and KontoReserve of every line,
// LetzterVollerMonat, the posting templates (whole rows, with their linked
// accounts), the unusable levels, PlanDateiAngelegt, KeineDebitoren and
// KeineKreditoren, the statement counters, the posting-window options, the
// periodic postings and HinweisNeuberechnung. Strict rules that the next
// accounting keeps stay on.
void RevisionUebernehmen(StrukturInhalt& aktuell, const StrukturInhalt& naechste);

}  // namespace kalvio
