// What every function that changes postings keeps in step: the record in
// the posting file, the two entries in the posting index and KontoSaldo of
// the two accounts. Used by the posting window, the import, the deletions in
// the views and the chart editor's renumbering. Each operation writes the
// file first and touches memory only when the write succeeded.
#pragma once

#include <vector>

#include "base/Oberflaeche.h"
#include "base/Texte.h"
#include "files/BuchungsSatz.h"

namespace kalvio {

class Buchhaltung;
class KontenTabelle;

// Adds the posting's amount to KontoSaldo of its first account and takes it
// off its second (`vorzeichen` -1 takes a posting off again). Account fields
// are read by magnitude.
void SaldoBuchen(KontenTabelle& konten, const BuchungsZahlen& buchung, int vorzeichen = 1);

// A new posting: written as record AnzahlBuchungen + 1, its two entries
// appended, KontoSaldo of both accounts updated, IndexUnsortiert set. The
// new posting number, or 0 when nothing was written: no posting file held,
// the capacity reached, a record that is no live posting with two accounts
// of the table (date 1 to 372), or a failed write (reported).
int BuchungHinzufuegen(Buchhaltung& buchhaltung, const BuchungsSatz& satz, Oberflaeche& ui, const Texte& texte);

// A changed posting `nr`: the record replaced by `satz`, both entries
// updated in place, the old amount taken off the old accounts and the new
// one put on the new accounts. IndexUnsortiert when the date or an account
// changed. False, with nothing changed, when `nr` is no live posting, `satz`
// is none (as above) or the write failed (reported).
bool BuchungAendern(Buchhaltung& buchhaltung, int nr, const BuchungsSatz& satz, Oberflaeche& ui, const Texte& texte);

// BuchungEntfernen: deletes posting `nr`: its amount taken off its accounts'
// KontoSaldo (the caller does not do that as well), its two entries removed
// (the last entries fill the holes), the record overwritten with an empty
// one; IndexUnsortiert set. The number stays used. False, with nothing
// changed, when the posting has no entries (already deleted) or the write
// failed (reported).
bool BuchungEntfernen(Buchhaltung& buchhaltung, int nr, Oberflaeche& ui, const Texte& texte);

// The renumbering after lines of the chart moved. `herkunft[n]` (n = 1 to
// 1000) is the old index of new line n, 0 for an inserted line. The result
// maps an old index o (0 to 1000) to the first new line that came from it,
// 0 when none did.
std::vector<int> NeueKontoIndizes(const std::vector<int>& herkunft);

// Renumbers the account fields of every record whose first account field is
// not 0 (a field's sign is kept) and Konto and Gegenkonto of every entry by
// `neuVonAlt` (from NeueKontoIndizes); recomputes KontoSaldo from the
// records of the index's postings, so that it follows its account; sets
// IndexUnsortiert. When a
// write fails (reported), the records already written are put back as they
// were and the index is left alone: false.
bool KontenUmnummerieren(Buchhaltung& buchhaltung, const std::vector<int>& neuVonAlt, Oberflaeche& ui,
                         const Texte& texte);

}  // namespace kalvio
