/*
 * Applies single postings and account renumberings to the posting file and keeps the in-memory
 * index, balances and posting count in step. Each function writes the record first and changes
 * memory only after the write succeeded. Aenderungsklammer groups several writes into one change.
 * When the file's bracket fails to close, the outermost bracket restores the index, balances and
 * count it saved on opening.
 */
#include "ledger/Buchungsaenderung.h"

#include <cstdlib>
#include <optional>
#include <utility>

#include "files/SatzPruefen.h"
#include "ledger/Buchhaltung.h"
#include "ledger/PeriodenTag.h"

namespace kalvio {
namespace {

// Account numbers in records may carry a sign. The index and the balances use only their
// magnitude.
int Mag(std::int16_t konto) { return std::abs(static_cast<int>(konto)); }

// The record as it is written: a live posting that the next opening loads
// unchanged, or nothing.
std::optional<BuchungsSatz> AlsBuchung(const BuchungsSatz& satz) {
  // The checked copy is what gets written, not the input. A date below 1, or any finding other
  // than Gut, rejects the record.
  BuchungsSatz geprueft = satz;
  if (satz.datum < 1 || SatzPruefen(geprueft).befund != SatzBefund::Gut) return std::nullopt;
  return geprueft;
}

IndexEintrag Eintrag(const BuchungsSatz& satz, int nr, int periodenBasis, bool ersteSeite) {
  // Both entries share the date's PeriodenTag. Their layout matches PaarAnhaengen: {konto1,
  // konto2, +nr} for the first side and {konto2, konto1, -nr} for the second.
  const auto tag = static_cast<std::int16_t>(ZuPeriodenTag(satz.datum, periodenBasis));
  const auto a = static_cast<std::int16_t>(Mag(satz.konto1));
  const auto b = static_cast<std::int16_t>(Mag(satz.konto2));
  const auto n = static_cast<std::int16_t>(nr);
  return ersteSeite ? IndexEintrag{tag, a, b, n} : IndexEintrag{tag, b, a, static_cast<std::int16_t>(-n)};
}

std::int16_t Umnummeriert(std::int16_t konto, const std::vector<int>& neuVonAlt) {
  const int alt = Mag(konto);
  // An old number beyond the table maps to 0, and the sign is kept. For example, -5 with
  // neuVonAlt[5] = 2 becomes -2.
  const int neu = alt < static_cast<int>(neuVonAlt.size()) ? neuVonAlt[static_cast<std::size_t>(alt)] : 0;
  return static_cast<std::int16_t>(konto < 0 ? -neu : neu);
}

}  // namespace

Aenderungsklammer::Aenderungsklammer(Buchhaltung& buchhaltung, Oberflaeche& ui, const Texte& texte, bool ganzVormerken)
    : buchhaltung_(buchhaltung), ui_(ui), texte_(texte), datei_(buchhaltung.buchungsdatei.get()) {
  // Without a posting file the bracket never opens, and Schliessen then reports success.
  if (datei_ == nullptr) return;
  // Only a bracket opened at depth 0 takes the snapshot. Inner brackets leave restoring to it.
  aussen_ = datei_->KlammerTiefe() == 0;
  if (aussen_) {
    index_ = buchhaltung.buchungsIndex;
    salden_.reserve(MaxKonten);
    // salden_ counts from 0, so account k is stored at k - 1.
    for (int k = 1; k <= MaxKonten; ++k) salden_.push_back(buchhaltung.konten[k].kontoSaldo);
    anzahl_ = buchhaltung.anzahlBuchungen;
  }
  datei_->KlammerOeffnen(ganzVormerken);
  offen_ = true;
}

bool Aenderungsklammer::Schliessen() {
  if (!offen_) return true;
  offen_ = false;
  // The posting file was closed or replaced meanwhile: nothing left to close.
  if (buchhaltung_.buchungsdatei.get() != datei_) return false;
  if (datei_->KlammerSchliessen(ui_, texte_)) return true;
  // A failed close by the outermost bracket puts back the index, every balance and the count as
  // they were when it opened.
  if (aussen_) {
    buchhaltung_.buchungsIndex = std::move(index_);
    for (int k = 1; k <= MaxKonten; ++k) buchhaltung_.konten[k].kontoSaldo = salden_[static_cast<std::size_t>(k) - 1];
    buchhaltung_.anzahlBuchungen = anzahl_;
  }
  return false;
}

void SaldoBuchen(KontenTabelle& konten, const BuchungsZahlen& buchung, int vorzeichen) {
  // Account 1 gains the amount and account 2 loses it. For example, 100 between 3 and 9 adds 100
  // to 3 and takes 100 from 9; vorzeichen -1 reverses this. An invalid index is skipped.
  const Geldbetrag betrag = vorzeichen < 0 ? -buchung.betrag : buchung.betrag;
  const int a = Mag(buchung.konto1);
  const int b = Mag(buchung.konto2);
  if (KontenTabelle::IndexGueltig(a)) konten[a].kontoSaldo += betrag;
  if (KontenTabelle::IndexGueltig(b)) konten[b].kontoSaldo -= betrag;
}

int BuchungHinzufuegen(Buchhaltung& buchhaltung, const BuchungsSatz& satz, Oberflaeche& ui, const Texte& texte) {
  Buchungsdatei* datei = buchhaltung.buchungsdatei.get();
  if (datei == nullptr) return 0;
  // The new number is one past all records, deleted ones included, and it may not exceed
  // MaxBuchungen.
  const int nr = datei->AnzahlBuchungen() + 1;
  const auto buchung = AlsBuchung(satz);
  if (nr > MaxBuchungen || !buchung) return 0;
  if (!datei->SatzSchreiben(nr, *buchung, ui, texte)) return 0;
  buchhaltung.anzahlBuchungen = datei->AnzahlBuchungen();
  buchhaltung.buchungsIndex.PaarAnhaengen(nr, ZuPeriodenTag(buchung->datum, buchhaltung.periodenBasis),
                                          Mag(buchung->konto1), Mag(buchung->konto2));
  SaldoBuchen(buchhaltung.konten, *buchung);
  return nr;
}

bool BuchungAendern(Buchhaltung& buchhaltung, int nr, const BuchungsSatz& satz, Oberflaeche& ui, const Texte& texte) {
  Buchungsdatei* datei = buchhaltung.buchungsdatei.get();
  BuchungsIndex& index = buchhaltung.buchungsIndex;
  if (datei == nullptr || nr < 1 || nr > datei->AnzahlBuchungen()) return false;
  const int erste = index.Suchen(nr);
  const int zweite = index.Suchen(-nr);
  const auto buchung = AlsBuchung(satz);
  if (erste == 0 || zweite == 0 || !buchung) return false;
  // The old record is read before it is overwritten, so its amount can be taken back from the
  // balances.
  const BuchungsSatz alt = datei->Satz(nr);
  if (!datei->SatzSchreiben(nr, *buchung, ui, texte)) return false;
  const IndexEintrag vorher = index[erste];
  index[erste] = Eintrag(*buchung, nr, buchhaltung.periodenBasis, true);
  index[zweite] = Eintrag(*buchung, nr, buchhaltung.periodenBasis, false);
  // Comparing the first entry is enough: the second is built from the same day and accounts. A
  // change to either may break account order.
  if (!(index[erste] == vorher)) index.indexUnsortiert = true;
  // The old effect is removed before the new one is added, so the balances move by the difference.
  SaldoBuchen(buchhaltung.konten, alt, -1);
  SaldoBuchen(buchhaltung.konten, *buchung);
  return true;
}

bool BuchungEntfernen(Buchhaltung& buchhaltung, int nr, Oberflaeche& ui, const Texte& texte) {
  Buchungsdatei* datei = buchhaltung.buchungsdatei.get();
  BuchungsIndex& index = buchhaltung.buchungsIndex;
  if (datei == nullptr || nr < 1 || nr > datei->AnzahlBuchungen()) return false;
  if (index.Suchen(nr) == 0 || index.Suchen(-nr) == 0) return false;
  const BuchungsSatz alt = datei->Satz(nr);
  // The posting is overwritten with an empty record. The file's record count stays the same.
  if (!datei->SatzSchreiben(nr, BuchungsSatz{}, ui, texte)) return false;
  SaldoBuchen(buchhaltung.konten, alt, -1);
  index.PaarEntfernen(nr);
  return true;
}

// herkunft[n] gives the old index that moves to new position n, and the result is the inverse map.
// For example, herkunft {x,4,2} gives neuVonAlt[4]=1 and neuVonAlt[2]=2. An old index that is
// named twice keeps its first position.
std::vector<int> NeueKontoIndizes(const std::vector<int>& herkunft) {
  std::vector<int> neuVonAlt(MaxKonten + 1, 0);
  for (std::size_t n = 1; n < herkunft.size() && n <= MaxKonten; ++n) {
    const int alt = herkunft[n];
    if (KontenTabelle::IndexGueltig(alt) && neuVonAlt[static_cast<std::size_t>(alt)] == 0)
      neuVonAlt[static_cast<std::size_t>(alt)] = static_cast<int>(n);
  }
  return neuVonAlt;
}

bool KontenUmnummerieren(Buchhaltung& buchhaltung, const std::vector<int>& neuVonAlt, Oberflaeche& ui,
                         const Texte& texte) {
  Buchungsdatei* datei = buchhaltung.buchungsdatei.get();
  if (datei != nullptr) {
    // Half a renumbering would tie postings to the wrong accounts: one
    // change, with the whole old file kept for the undo.
    Aenderungsklammer klammer(buchhaltung, ui, texte, true);
    for (int nr = 1; nr <= datei->AnzahlBuchungen(); ++nr) {
      const BuchungsSatz& satz = datei->Satz(nr);
      if (satz.konto1 == 0) continue;
      BuchungsSatz neu = satz;
      neu.konto1 = Umnummeriert(satz.konto1, neuVonAlt);
      neu.konto2 = Umnummeriert(satz.konto2, neuVonAlt);
      if (neu.konto1 == satz.konto1 && neu.konto2 == satz.konto2) continue;
      // A failed write stops the loop. Schliessen then reports failure, and the function returns
      // before the index is touched.
      if (!datei->SatzSchreiben(nr, neu, ui, texte)) break;
    }
    if (!klammer.Schliessen()) return false;
  }
  // The index is renumbered in place and flagged unsorted, because the new numbers break account
  // order.
  for (IndexEintrag& eintrag : buchhaltung.buchungsIndex.Eintraege()) {
    eintrag.konto = Umnummeriert(eintrag.konto, neuVonAlt);
    eintrag.gegenkonto = Umnummeriert(eintrag.gegenkonto, neuVonAlt);
  }
  buchhaltung.buchungsIndex.indexUnsortiert = true;
  for (int k = 1; k <= MaxKonten; ++k) buchhaltung.konten[k].kontoSaldo = Geldbetrag();
  // Only the postings of the index count: one left out when it was loaded
  // (its accounts not in the chart) stays out.
  if (datei != nullptr) {
    // Balances are rebuilt from the index. Each posting is counted once, through its positive-ref
    // entry.
    for (const IndexEintrag& eintrag : buchhaltung.buchungsIndex.Eintraege())
      if (eintrag.ref > 0 && eintrag.ref <= datei->AnzahlBuchungen())
        SaldoBuchen(buchhaltung.konten, datei->Satz(eintrag.ref));
  }
  return true;
}

}  // namespace kalvio
