// Forgetting the open accounting before another one is opened or a new one
// is set up.
#pragma once

namespace kalvio {

class Buchhaltung;

// BuchhaltungLeeren: lets go of the structure file's lock and the posting
// file, and clears the name, the chart with its balances, the posting
// index, the user's definitions, the settings and the conversion flags.
// It keeps what a new accounting set up next starts from: the period, the
// password with its carrier, KeineDebitoren and KeineKreditoren,
// ReserveWert, UBSImportSchluessel, SaldenUnveraendert and the working
// counters of the standard statements. Reading a structure file replaces
// all of them.
void BuchhaltungLeeren(Buchhaltung& buchhaltung);

}  // namespace kalvio
