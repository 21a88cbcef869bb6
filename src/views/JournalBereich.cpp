/*
 * Reads and checks the journal's from/to fields for the chosen order: by posting number, by date,
 * or by account. Empty fields are first filled with defaults, and number fields are clamped in
 * place. A valid range has the index sorted into the order's mode, and `sortiert` records that
 * mode so repeated calls skip the sort. A failure reports its message and names the field to
 * return to.
 */
#include "views/JournalBereich.h"

#include <vector>

#include "accounts/KontoPruefen.h"
#include "base/Meldungen.h"
#include "base/Zahlen.h"
#include "ledger/Buchhaltung.h"
#include "ledger/IndexSortieren.h"
#include "ledger/PeriodenTag.h"
#include "views/LetztesBuchungsdatum.h"
#include "views/Textnummern.h"

namespace kalvio {

namespace {

// The other paths set ok to true explicitly. A rejection leaves it as constructed and only names
// the field.
JournalBereichErgebnis Abgelehnt(JournalFeld feld) {
  JournalBereichErgebnis e;
  e.fehlerFeld = feld;
  return e;
}

// The KontoIndex of an account number typed; 0 when no line has it.
int KontoAusText(const Buchhaltung& b, const std::string& text) {
  const auto wert = KlarLesen(text);
  // The value read is divided by 10000 to get the account number. Zero, negative and too large
  // numbers give KontoIndex 0, which DetailkontoPruefen then checks.
  if (!wert || *wert <= 0 || *wert / 10000 > MaxKontoNr) return 0;
  return b.konten.KontoSuchen(static_cast<std::int32_t>(*wert / 10000));
}

void Sortieren(Buchhaltung& b, JournalOrdnung ordnung, int& sortiert, Oberflaeche& ui, const Texte& texte) {
  const int modus = JournalSortierModus(ordnung);
  if (sortiert == modus) return;
  IndexSortieren(b.buchungsIndex, modus, ui, texte);
  sortiert = modus;
}

JournalBereichErgebnis NummernLesen(std::string& von, std::string& bis, const Buchhaltung& b) {
  int vonNr = GanzzahlLesen(von);
  int bisNr = GanzzahlLesen(bis);
  // Silently into 1 .. AnzahlBuchungen, the fields showing what was taken.
  if (vonNr <= 0 || vonNr > b.anzahlBuchungen) vonNr = 1;
  if (bisNr <= 0 || bisNr > b.anzahlBuchungen) bisNr = b.anzahlBuchungen;
  von = std::to_string(vonNr);
  bis = std::to_string(bisNr);
  JournalBereichErgebnis e;
  e.ok = true;
  e.bereich = {JournalOrdnung::NachNr, vonNr, bisNr};
  return e;
}

JournalBereichErgebnis DatenLesen(const std::string& von, const std::string& bis, const Buchhaltung& b, Oberflaeche& ui,
                                  const Texte& texte, const Datumsformat& format) {
  const Periode periode = b.PeriodeHolen();
  const auto vonDatum = TagMonatLesen(von, format, periode);
  if (!vonDatum) {
    FehlerMelden(ui, texte, vonDatum.FehlerText());
    return Abgelehnt(JournalFeld::Von);
  }
  const auto bisDatum = TagMonatLesen(bis, format, periode);
  if (!bisDatum) {
    FehlerMelden(ui, texte, bisDatum.FehlerText());
    return Abgelehnt(JournalFeld::Bis);
  }
  JournalBereichErgebnis e;
  // The typed dates become PeriodenTag values relative to the ledger's base, the same scale as the
  // index entries' tag.
  e.bereich = {JournalOrdnung::NachDatNr, ZuPeriodenTag(vonDatum->kalenderTag, b.periodenBasis),
               ZuPeriodenTag(bisDatum->kalenderTag, b.periodenBasis)};
  bool gefunden = false;
  // The index need not be sorted here. Any entry in the day window is enough, and the sort by date
  // follows in JournalBereichLesen.
  for (const IndexEintrag& eintrag : b.buchungsIndex.Eintraege())
    if (eintrag.tag >= e.bereich.von && eintrag.tag <= e.bereich.bis) {
      gefunden = true;
      break;
    }
  if (!gefunden) {
    Melden(ui, texte, texte(TextJournalKeineBuchungen), TitelMitteilung, Symbol::Information);
    return Abgelehnt(JournalFeld::Keins);
  }
  e.ok = true;
  return e;
}

JournalBereichErgebnis KontenLesen(const std::string& von, const std::string& bis, Buchhaltung& b, int& sortiert,
                                   Oberflaeche& ui, const Texte& texte) {
  const int vonKonto = KontoAusText(b, von);
  if (DetailkontoPruefen(b.konten, vonKonto, false, ui, texte).fehlerFlag != 0) return Abgelehnt(JournalFeld::Von);
  const int bisKonto = KontoAusText(b, bis);
  if (DetailkontoPruefen(b.konten, bisKonto, false, ui, texte).fehlerFlag != 0) return Abgelehnt(JournalFeld::Bis);
  // Sorted by account, date and number before the runs are searched. LaufSuchen and the backward
  // scan below rely on that order.
  Sortieren(b, JournalOrdnung::NachKtoDatNr, sortiert, ui, texte);
  const BuchungsIndex& index = b.buchungsIndex;
  Lauf lauf;
  LaufSuchen(index, vonKonto, lauf);
  if (lauf.keineBuchungen) {
    Melden(ui, texte, texte(TextJournalKontoOhneBuchungen), TitelMitteilung, Symbol::Information);
    return Abgelehnt(JournalFeld::Von);
  }
  // The range ends at the last entry of the to-account, found by scanning backwards from the end
  // of the index.
  int letzte = index.AnzahlEintraege();
  while (letzte >= 1 && index[letzte].konto != bisKonto) --letzte;
  if (letzte == 0) {
    Melden(ui, texte, texte(TextJournalKontoOhneBuchungen), TitelMitteilung, Symbol::Information);
    return Abgelehnt(JournalFeld::Bis);
  }
  JournalBereichErgebnis e;
  e.ok = true;
  // Returned directly, because the index is already in this order.
  e.bereich = {JournalOrdnung::NachKtoDatNr, lauf.laufAnfang, letzte};
  return e;
}

}  // namespace

// Fills only empty fields, so values the user typed stay as they are.
void JournalFelderVorgeben(JournalOrdnung ordnung, std::string& von, std::string& bis, const Buchhaltung& b,
                           const Datumsformat& format) {
  switch (ordnung) {
    case JournalOrdnung::NachNr:
      if (von.empty()) von = "1";
      if (bis.empty()) bis = std::to_string(b.anzahlBuchungen);
      break;
    case JournalOrdnung::NachDatNr: StandardBereich(von, bis, b, format); break;
    case JournalOrdnung::NachKtoDatNr: {
      // Indexed by KontoIndex. Only each entry's own account is marked, not its contra account.
      std::vector<bool> gebucht(static_cast<std::size_t>(MaxKonten) + 1, false);
      for (const IndexEintrag& eintrag : b.buchungsIndex.Eintraege())
        if (KontenTabelle::IndexGueltig(eintrag.konto)) gebucht[static_cast<std::size_t>(eintrag.konto)] = true;
      int erstes = 0, letztes = 0;
      // The first and last detail accounts, in KontoIndex order, that have entries become the
      // defaults.
      for (int k = 1; k <= b.konten.anzahlKonten && k <= MaxKonten; ++k) {
        if (!gebucht[static_cast<std::size_t>(k)] || b.konten[k].kontoStufe != StufeDetailkonto) continue;
        if (erstes == 0) erstes = k;
        letztes = k;
      }
      if (von.empty() && erstes != 0) von = std::to_string(b.konten[erstes].kontoNr);
      if (bis.empty() && letztes != 0) bis = std::to_string(b.konten[letztes].kontoNr);
      break;
    }
    case JournalOrdnung::Keine: break;
  }
}

JournalBereichErgebnis JournalBereichLesen(JournalOrdnung ordnung, std::string& von, std::string& bis, Buchhaltung& b,
                                           int& sortiert, Oberflaeche& ui, const Texte& texte,
                                           const Datumsformat& format) {
  JournalBereichErgebnis e;
  if (ordnung == JournalOrdnung::Keine) return e;
  // The defaults come first, so an empty field is read as its default rather than rejected.
  JournalFelderVorgeben(ordnung, von, bis, b, format);
  switch (ordnung) {
    case JournalOrdnung::NachNr: e = NummernLesen(von, bis, b); break;
    case JournalOrdnung::NachDatNr: e = DatenLesen(von, bis, b, ui, texte, format); break;
    case JournalOrdnung::NachKtoDatNr: return KontenLesen(von, bis, b, sortiert, ui, texte);
    case JournalOrdnung::Keine: break;
  }
  // The index is sorted only for a valid range. A rejected range leaves it unsorted.
  if (e.ok) Sortieren(b, ordnung, sortiert, ui, texte);
  return e;
}

}  // namespace kalvio
