/*
 * Walks one account's run in the posting index. LaufSuchen and LaufEndeSuchen set laufAnfang and
 * laufEnde, and BereichImLauf narrows them to a date range. PostenLesen and BuchungLaden read an
 * entry's record, signed by its side. PostenAddieren and OffenePostenAddieren sum home or foreign
 * amounts, chosen by fremdAnzeige, into debit, credit and running balance. SummenLeeren resets
 * those sums, and KontoAddieren drives the walk over a day range.
 */
#include "ledger/Kontodurchlauf.h"

#include <algorithm>
#include <cstdlib>

#include "base/Meldungen.h"
#include "ledger/Buchhaltung.h"
#include "ledger/PeriodenTag.h"
#include "ledger/Textnummern.h"

namespace kalvio {

Kontodurchlauf::Kontodurchlauf(const Buchhaltung& buchhaltung, Oberflaeche& ui, const Texte& texte)
    : buchhaltung_(&buchhaltung), ui_(&ui), texte_(texte) {}

// The free function fills this object's own run fields.
void Kontodurchlauf::LaufSuchen(int konto) { kalvio::LaufSuchen(buchhaltung_->buchungsIndex, konto, *this); }

void Kontodurchlauf::LaufEndeSuchen(int konto) { kalvio::LaufEndeSuchen(buchhaltung_->buchungsIndex, konto, *this); }

// The range is searched forward for the first entry at or after von and backward for the last at
// or before bis, both within the clipped run. For run days 3, 10, 20, the range 5..15 gives the
// entry with day 10 twice. The range 11..15 gives first 20 and last 10, so there are no postings.
Bereich Kontodurchlauf::BereichImLauf(int von, int bis) {
  const BuchungsIndex& index = buchhaltung_->buchungsIndex;
  const int vonTag = ZuPeriodenTag(von, buchhaltung_->periodenBasis);
  const int bisTag = ZuPeriodenTag(bis, buchhaltung_->periodenBasis);
  keineBuchungen = false;
  const int anfang = std::max(laufAnfang, 1);
  const int ende = std::min(laufEnde, index.AnzahlEintraege());
  Bereich bereich;
  for (int i = anfang; i <= ende && bereich.erste == 0; ++i)
    if (index[i].tag >= vonTag) bereich.erste = i;
  for (int i = ende; i >= anfang && bereich.letzte == 0; --i)
    if (index[i].tag <= bisTag) bereich.letzte = i;
  if (bereich.erste == 0 || bereich.letzte == 0 || bereich.letzte < bereich.erste) {
    if (!meldungenUnterdrueckt)
      Melden(*ui_, texte_, texte_.LadeText(TextKeineBuchungenInPeriode), TitelMitteilung, Symbol::Information);
    keineBuchungen = true;
  }
  return bereich;
}

// A negative ref is the posting's second side, so both amounts are negated. An unreadable number
// gives zero amounts.
void Kontodurchlauf::PostenLesen(int ref) {
  if (ref == 0) return;
  buchung.kennzeichen.clear();
  const Buchungsdatei* datei = buchhaltung_->buchungsdatei.get();
  const int nr = std::abs(ref);
  if (datei == nullptr || nr > datei->AnzahlBuchungen()) {
    postenBetrag = postenFremdbetrag = Geldbetrag();
    return;
  }
  const BuchungsSatz& satz = datei->Satz(nr);
  postenBetrag = ref > 0 ? satz.betrag : -satz.betrag;
  postenFremdbetrag = ref > 0 ? satz.fremdbetrag : -satz.fremdbetrag;
}

void Kontodurchlauf::BuchungLaden(int ref) {
  if (ref == 0) return;
  PostenLesen(ref);
  const Buchungsdatei* datei = buchhaltung_->buchungsdatei.get();
  const int nr = std::abs(ref);
  if (datei == nullptr || nr > datei->AnzahlBuchungen()) {
    buchung = BuchungsWerte{};
    datum = TagMonat{};
    return;
  }
  const BuchungsSatz& satz = datei->Satz(nr);
  buchung = SatzWerte(satz, buchhaltung_->passwort);
  // A date outside 1..LetzterTag leaves an empty TagMonat.
  datum = satz.datum >= 1 && satz.datum <= LetzterTag ? AusKalenderTag(satz.datum) : TagMonat{};
}

// Any display mode other than home or foreign adds nothing. A negative amount goes into summeHaben
// by magnitude: -30 adds 30 there and -30 to laufSaldo.
void Kontodurchlauf::PostenAddieren() {
  Geldbetrag betrag;
  if (fremdAnzeige == HeimBetraege) {
    betrag = postenBetrag;
    if (!buchhaltung_->waehrungen.empty()) laufSaldoFremd += postenFremdbetrag;
  } else if (fremdAnzeige == FremdBetraege) {
    betrag = postenFremdbetrag;
  } else {
    return;
  }
  if (betrag > Geldbetrag())
    summeSoll += betrag;
  else if (betrag < Geldbetrag())
    summeHaben += betrag.Betrag();
  laufSaldo += betrag;
}

// A laufSaldo of -40 leaves summeSoll at 0 and summeHaben at 40.
void Kontodurchlauf::SaldoTeilen() {
  summeSoll = summeHaben = Geldbetrag();
  if (laufSaldo > Geldbetrag()) summeSoll = laufSaldo;
  if (laufSaldo < Geldbetrag()) summeHaben = -laufSaldo;
}

// Reads buchung.kennzeichen and datum, which BuchungLaden sets.
void Kontodurchlauf::OffenePostenAddieren(Geldbetrag& opSoll, Geldbetrag& opHaben, bool nurOffenePosten) {
  if (nurOffenePosten && buchung.kennzeichen != "O") return;
  // Opening postings are never open items.
  if (datum.kalenderTag == buchhaltung_->periodenStart) return;
  Geldbetrag betrag;
  if (fremdAnzeige == HeimBetraege)
    betrag = postenBetrag;
  else if (fremdAnzeige == FremdBetraege)
    betrag = postenFremdbetrag;
  else
    return;
  if (betrag > Geldbetrag())
    opSoll += betrag;
  else if (betrag < Geldbetrag())
    opHaben += betrag.Betrag();
}

void Kontodurchlauf::EintragDatum(int position) {
  if (position == 0) return;
  datum = AusKalenderTag(ZuKalenderTag(buchhaltung_->buchungsIndex[position].tag, buchhaltung_->periodenBasis));
}

void Kontodurchlauf::SummenLeeren() { summeSoll = summeHaben = laufSaldo = laufSaldoFremd = Geldbetrag(); }

// vonTag and bisTag are compared with index days as they stand. False only when the account has no
// run. The sums are not reset, so they accumulate across calls.
bool Kontodurchlauf::KontoAddieren(int konto, int vonTag, int bisTag) {
  LaufSuchen(konto);
  if (keineBuchungen) return false;
  LaufEndeSuchen(konto);
  const BuchungsIndex& index = buchhaltung_->buchungsIndex;
  for (int i = laufAnfang; i <= laufEnde; ++i) {
    const IndexEintrag& eintrag = index[i];
    if (eintrag.tag < vonTag) continue;
    if (eintrag.tag > bisTag) break;  // the run is in day order
    PostenLesen(eintrag.ref);
    PostenAddieren();
    EintragDatum(i);
  }
  return true;
}

}  // namespace kalvio
