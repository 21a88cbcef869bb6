// The walk of a report over the posting index, account by account: the run
// positions, the posting last read and the accumulators that the report's
// sums are built from. Each report holds its own walk; the accounting must
// outlive it and its index be in account order (IndexPruefen) before the
// walk starts.
#pragma once

#include <string>

#include "base/Datum.h"
#include "base/Geldbetrag.h"
#include "base/Oberflaeche.h"
#include "base/Texte.h"
#include "files/BuchungsSatz.h"
#include "ledger/BuchungsIndex.h"

namespace kalvio {

class Buchhaltung;

// FremdAnzeige: which amounts the account views add up.
enum FremdAnzeigeWert : int { HeimBetraege = 0, FremdBetraege = 1 };

// Positions of the part of a run inside a day range; 0 when there is none.
struct Bereich {
  int erste = 0;
  int letzte = 0;
};

class Kontodurchlauf : public Lauf {
 public:
  Kontodurchlauf(const Buchhaltung& buchhaltung, Oberflaeche& ui, const Texte& texte);

  // LaufSuchen and LaufEndeSuchen for account `konto` in this accounting's
  // index (see BuchungsIndex.h).
  void LaufSuchen(int konto);
  void LaufEndeSuchen(int konto);

  // BereichImLauf: the first entry of the current run dated `von` or later
  // and the last one dated `bis` or earlier (both KalenderTag). When there is
  // none, text 1272 is shown (unless meldungenUnterdrueckt) and
  // KeineBuchungen set.
  Bereich BereichImLauf(int von, int bis);

  // PostenLesen: PostenBetrag and PostenFremdbetrag of posting |ref| seen
  // from the side of `ref`; ref 0 does nothing. A ref beyond the posting
  // file reads as zero.
  void PostenLesen(int ref);
  // BuchungLaden: PostenLesen, and the posting's details for display into
  // `buchung` (clear text, marks, flags, links, rate, voucher number) and
  // its date into `datum`.
  void BuchungLaden(int ref);

  // PostenAddieren: adds the posting last read, by FremdAnzeige, to
  // SummeSoll or SummeHaben and to LaufSaldo (and the foreign amount to
  // LaufSaldoFremd when currencies are defined).
  void PostenAddieren();
  // SaldoTeilen: LaufSaldo as SummeSoll (positive) or SummeHaben (negative).
  void SaldoTeilen();
  // OffenePostenAddieren: adds the posting last loaded (BuchungLaden,
  // EintragDatum) to the open-item totals. In open-item mode only postings
  // marked "O" count; opening postings (dated PeriodenStart) never do.
  void OffenePostenAddieren(Geldbetrag& opSoll, Geldbetrag& opHaben, bool nurOffenePosten);
  // EintragDatum: `datum` from the entry at `position`; 0 does nothing.
  void EintragDatum(int position);

  // SummeSoll, SummeHaben, LaufSaldo and LaufSaldoFremd back to zero.
  void SummenLeeren();
  // One account of the standard walk: LaufSuchen, LaufEndeSuchen, and every
  // entry of the run dated from `vonTag` to `bisTag` (PeriodenTag) read,
  // added and dated. The sums are not reset first. False when the account
  // has no entries; LaufEnde then stays, and the next account's search
  // continues from there.
  bool KontoAddieren(int konto, int vonTag = 1, int bisTag = 372);

  Geldbetrag postenBetrag;
  Geldbetrag postenFremdbetrag;
  Geldbetrag summeSoll;
  Geldbetrag summeHaben;  // kept positive
  Geldbetrag laufSaldo;
  Geldbetrag laufSaldoFremd;
  int fremdAnzeige = HeimBetraege;
  bool meldungenUnterdrueckt = false;  // BereichImLauf stays silent

  BuchungsWerte buchung;  // details of the posting last loaded
  TagMonat datum;         // the date last loaded or taken from an entry

 private:
  const Buchhaltung* buchhaltung_;
  Oberflaeche* ui_;
  Texte texte_;  // a copy: the language may be handed in as a temporary
};

}  // namespace kalvio
