// What every function that changes postings keeps in step: the record in
// the posting file, the two entries in the posting index and KontoSaldo of
// the two accounts. Used by the posting window, the import, the deletions in
// the views and the chart editor's renumbering. Each operation writes the
// file first and touches memory only when the write succeeded.
#pragma once

#include <type_traits>
#include <vector>

#include "base/Geldbetrag.h"
#include "base/Oberflaeche.h"
#include "base/Texte.h"
#include "files/BuchungsSatz.h"
#include "ledger/BuchungsIndex.h"

namespace kalvio {

class Buchhaltung;
class Buchungsdatei;
class KontenTabelle;

// Makes the changes of postings made while it lives one change that lands
// whole or not at all (the bracket of Buchungsdatei). When the outermost
// one closes after a failed write or sync, the file, its mirror, the index,
// AnzahlBuchungen and the balances are as they were when it opened.
// Brackets nest; only the outermost commits. Without a posting file it
// does nothing.
class Aenderungsklammer {
 public:
  Aenderungsklammer(Buchhaltung& buchhaltung, Oberflaeche& ui, const Texte& texte, bool ganzVormerken = false);
  ~Aenderungsklammer() { Schliessen(); }
  Aenderungsklammer(const Aenderungsklammer&) = delete;
  Aenderungsklammer& operator=(const Aenderungsklammer&) = delete;

  // Closes it once; false when the change did not land (reported).
  bool Schliessen();

 private:
  Buchhaltung& buchhaltung_;
  Oberflaeche& ui_;
  const Texte& texte_;
  Buchungsdatei* datei_;
  bool offen_ = false;
  bool aussen_ = false;
  // The outermost bracket's memory of the postings as they were.
  BuchungsIndex index_;
  std::vector<Geldbetrag> salden_;
  int anzahl_ = 0;
};

// Runs `aenderung` inside an Aenderungsklammer: its result, or
// `misslungen` when the change did not land.
template <class Aenderung, class Ergebnis = std::invoke_result_t<Aenderung>>
Ergebnis InEinerAenderung(Buchhaltung& buchhaltung, Oberflaeche& ui, const Texte& texte, Aenderung&& aenderung,
                          Ergebnis misslungen = {}) {
  Aenderungsklammer klammer(buchhaltung, ui, texte);
  Ergebnis ergebnis = aenderung();
  return klammer.Schliessen() ? ergebnis : misslungen;
}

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
