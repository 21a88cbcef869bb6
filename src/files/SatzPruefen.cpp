/*
 * Checks a posting record field by field and stops at the first finding, so the result names only
 * one reason. A live record (positive date) must have nonzero accounts, while a deleted or
 * discarded one may carry 0. A voucher number that is too large is not a finding: it is zeroed in
 * place and flagged for writing back, and only after that is the foreign amount checked.
 * BefundText turns a finding into display text, and BefundMelden shows only date and account
 * findings, each with the record number in front.
 */
#include "files/SatzPruefen.h"

#include <cmath>
#include <cstdint>

#include "base/Meldungen.h"
#include "files/Textnummern.h"

namespace kalvio {
namespace {

// Dates are compared by magnitude, so -372 passes while 373 and -373 fail.
constexpr int GroessterTag = 372;
constexpr int GroessterKontoIndex = 1000;
// 922337203685477 currency units, in ten-thousandths. Compared against the
// raw value, so that the most negative amount needs no negation.
constexpr std::int64_t GroessterBetrag = 922337203685477LL * Geldbetrag::Faktor;
// A link of magnitude up to 32768 passes, so the 16-bit minimum -32768 is accepted.
constexpr std::int64_t GroessterVerweis = 32768;
constexpr double GroessterSatz = 1e20;
constexpr std::int64_t GroessteBelegnummer = 99999;

bool BetragZuGross(Geldbetrag betrag) { return !BetragImBereich(betrag); }

// Magnitudes in 64 bits: the most negative 16- and 32-bit values have none of their own.
std::int64_t Mag(std::int64_t wert) { return wert < 0 ? -wert : wert; }

// Example: konto -5 has index 5 and passes; 0 passes only when the record is not live; 1001 fails.
bool KontoGueltig(std::int16_t konto, bool lebend) {
  const auto index = Mag(konto);
  return index <= GroessterKontoIndex && (index != 0 || !lebend);
}

}  // namespace

bool BetragImBereich(Geldbetrag betrag) { return betrag.Roh() <= GroessterBetrag && betrag.Roh() >= -GroessterBetrag; }

Pruefergebnis SatzPruefen(BuchungsSatz& satz) {
  Pruefergebnis ergebnis;
  // Deleted and discarded records carry account fields of 0; only a posting
  // that is still in use needs its accounts.
  const bool lebend = satz.datum > 0;
  // Each else-if runs only when every earlier check has passed, which fixes the order in which the
  // findings are reported.
  if (Mag(satz.datum) > GroessterTag) {
    ergebnis.befund = SatzBefund::Datum;
  } else if (BetragZuGross(satz.betrag)) {
    ergebnis.befund = SatzBefund::Betrag;
  } else if (!KontoGueltig(satz.konto1, lebend) || !KontoGueltig(satz.konto2, lebend)) {
    ergebnis.befund = SatzBefund::Konto;
  } else if (Mag(satz.istSteuerbuchung) >= 2 || Mag(satz.istSkontobuchung) >= 2 ||
             Mag(satz.steuerVerweis) > GroessterVerweis || Mag(satz.skontoVerweis) > GroessterVerweis ||
             !std::isfinite(satz.steuerSatz) || std::fabs(satz.steuerSatz) > GroessterSatz) {
    ergebnis.befund = SatzBefund::Merkmale;
  } else {
    // Reached only when no earlier check failed. Example: 100000 becomes 0 and is flagged, and the
    // record still counts as Gut unless the foreign amount fails.
    if (Mag(satz.belegnummer) > GroessteBelegnummer) {
      satz.belegnummer = 0;
      ergebnis.belegnummerZurueckgesetzt = true;
    }
    if (BetragZuGross(satz.fremdbetrag)) ergebnis.befund = SatzBefund::Fremdbetrag;
  }
  return ergebnis;
}

std::string BefundText(SatzBefund befund, const Texte& texte) {
  switch (befund) {
    case SatzBefund::Gut: return {};
    case SatzBefund::Datum: return texte.LadeText(TextUnzulaessigesDatum);
    case SatzBefund::Betrag: return texte.LadeText(TextBetragAusserhalb);
    case SatzBefund::Konto: return texte.LadeText(TextKontonummerAusserhalb);
    case SatzBefund::Merkmale: return texte.LadeText(TextMerkmaleUngueltig);
    case SatzBefund::Fremdbetrag: return texte.LadeText(TextFremdbetragAusserhalb);
  }
  // Reached only for a value outside the listed enumerators.
  return {};
}

// Example: 7 gives " 7" and -7 gives "-7"; the blank stands where a minus would be.
std::string NummerMitVorzeichen(long long nummer) { return (nummer >= 0 ? " " : "") + std::to_string(nummer); }

void BefundMelden(SatzBefund befund, int nr, Oberflaeche& ui, const Texte& texte) {
  // Betrag, Merkmale and Fremdbetrag findings return here without any message.
  if (befund != SatzBefund::Datum && befund != SatzBefund::Konto) return;
  Melden(ui, texte, texte.LadeText(TextBuchungNr) + NummerMitVorzeichen(nr) + ": " + BefundText(befund, texte),
         TitelFehler, Symbol::Warnung);
}

}  // namespace kalvio
