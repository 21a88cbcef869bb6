/*
 * Walks the chart lines of one account class, opening a statement line at each line of the chosen
 * level and adding the entries of every named detail account below it until the next such line;
 * level lines inside the Debitor or Kreditor block are folded into the line opened at the block's
 * first account. KontoAddieren reads one account's run through the shared Kontodurchlauf and fills
 * every figure of the line, and Kapital does the same for the opening-capital account alone. Both
 * set laufEnde to 0 before they start so the run search begins afresh.
 */
#include "statements/Abschnittslauf.h"

#include <optional>

#include "ledger/Buchhaltung.h"
#include "ledger/PeriodenTag.h"

namespace kalvio {
namespace {

struct Klassenbereich {
  int erster = 0, letzter = 0;
};

// Keine yields {0, 0}, which Durchlaufen rejects because erster is below 1.
Klassenbereich KlassenBereich(const KontenTabelle& k, Kontenklasse klasse) {
  switch (klasse) {
    case Kontenklasse::Aktiven: return {k.KlassenGrenze(GrenzeAktivenAnfang), k.KlassenGrenze(GrenzeAktivenEnde)};
    case Kontenklasse::Passiven: return {k.KlassenGrenze(GrenzePassivenAnfang), k.KlassenGrenze(GrenzePassivenEnde)};
    case Kontenklasse::Aufwand: return {k.KlassenGrenze(GrenzeAufwandAnfang), k.KlassenGrenze(GrenzeAufwandEnde)};
    case Kontenklasse::Ertrag: return {k.KlassenGrenze(GrenzeErtragAnfang), k.KlassenGrenze(GrenzeErtragEnde)};
    case Kontenklasse::Keine: break;
  }
  return {};
}

// The Debitor block of the assets, the Kreditor block of the liabilities.
struct Block {
  int art = 0;  // 0: the class has none
  int anfang = 0, ende = 0;
};

// A block is returned only when the class has one (keineDebitoren or keineKreditoren is 0);
// otherwise art stays 0.
Block BlockVon(const KontenTabelle& k, Kontenklasse klasse) {
  if (klasse == Kontenklasse::Aktiven && k.keineDebitoren == 0)
    return {ArtDebitor, k.KlassenGrenze(GrenzeDebitorenAnfang), k.KlassenGrenze(GrenzeDebitorenEnde)};
  if (klasse == Kontenklasse::Passiven && k.keineKreditoren == 0)
    return {ArtKreditor, k.KlassenGrenze(GrenzeKreditorenAnfang), k.KlassenGrenze(GrenzeKreditorenEnde)};
  return {};
}

// Alle keeps every account.
bool ImTeil(const KontoZeile& konto, PassivTeil teil) {
  switch (teil) {
    case PassivTeil::OhneEigenkapital: return konto.kontoArt != ArtEquity;
    case PassivTeil::NurEigenkapital: return konto.kontoArt == ArtEquity;
    case PassivTeil::Alle: break;
  }
  return true;
}

}  // namespace

// Compared against a default Geldbetrag; saldoFremd and the movements are not checked.
bool Abschnittszeile::AllesNull() const {
  const Geldbetrag null;
  return saldo == null && eroeffnung == null && monatSoll == null && monatHaben == null && summeSoll == null &&
         summeHaben == null;
}

// Returns false before touching zeile when the account has no entries; lb is taken from the run's
// last entry, also one after standTag.
bool Abschnittslauf::KontoAddieren(int konto, const LaufTage& tage, bool eroeffnungstagZaehlt, Abschnittszeile& zeile) {
  lauf_.LaufSuchen(konto);
  if (lauf_.keineBuchungen) return false;
  lauf_.LaufEndeSuchen(konto);
  const BuchungsIndex& index = b_.buchungsIndex;
  zeile.lb = AusKalenderTag(ZuKalenderTag(index[lauf_.laufEnde].tag, b_.periodenBasis)).monat;
  for (int i = lauf_.laufAnfang; i <= lauf_.laufEnde; ++i) {
    const IndexEintrag& eintrag = index[i];
    if (eintrag.tag > tage.standTag) break;  // the run is in day order
    lauf_.PostenLesen(eintrag.ref);
    const Geldbetrag betrag = lauf_.postenBetrag;
    zeile.saldo += betrag;
    zeile.saldoFremd += lauf_.postenFremdbetrag;
    // A positive amount counts as debit, zero and negative as credit; both sums take the
    // magnitude.
    const bool soll = betrag > Geldbetrag();
    (soll ? zeile.summeSoll : zeile.summeHaben) += betrag.Betrag();
    // The opening value adds entries up to eroeffnungsTag with their sign.
    if (eintrag.tag <= tage.eroeffnungsTag) zeile.eroeffnung += betrag;
    // Month sums only when monatsAnfangTag is set: entries from that day up to standTag.
    if (tage.monatsAnfangTag > 0 && eintrag.tag >= tage.monatsAnfangTag)
      (soll ? zeile.monatSoll : zeile.monatHaben) += betrag.Betrag();
    // PeriodenTag counts 31-day months from the period's first month.
    const int position = (eintrag.tag - 1) / 31 + 1;
    // E.g. days 1 to 31 give position 1, day 32 position 2, day 372 position 12; day 373 gives 13
    // and is dropped.
    if (position >= 1 && position < MonatsPositionen) zeile.bewegung[static_cast<std::size_t>(position)] += betrag;
    // Opening-day entries go to slot 0 as well as to their month slot, e.g. day 1 also lands in
    // position 1.
    if (eroeffnungstagZaehlt && eintrag.tag == tage.eroeffnungsTag) zeile.bewegung[0] += betrag;
  }
  return true;
}

void Abschnittslauf::Durchlaufen(Kontenklasse klasse, const AbschnittsWahl& wahl,
                                 const std::function<void(const Abschnittszeile&)>& zeile) {
  const KontenTabelle& k = b_.konten;
  const Klassenbereich bereich = KlassenBereich(k, klasse);
  // An invalid or inverted range writes no lines.
  if (bereich.erster < 1 || bereich.letzter < bereich.erster || bereich.letzter > MaxKonten) return;
  const Block block = wahl.debKredZusammenfassen ? BlockVon(k, klasse) : Block{};
  const bool bilanzseite = klasse == Kontenklasse::Aktiven || klasse == Kontenklasse::Passiven;
  // Reset so the run search starts afresh for this class.
  lauf_.laufEnde = 0;
  std::optional<Abschnittszeile> offen;
  // The extra step past the last line hands on the line still open.
  for (int j = bereich.erster; j <= bereich.letzter + 1; ++j) {
    // The opening-capital account is skipped here; Kapital makes its line.
    if (j == k.startKapitalIndex && j <= bereich.letzter) continue;
    const bool ende = j > bereich.letzter;
    const KontoZeile& konto = k[j];
    const bool aufStufe = !ende && konto.kontoStufe == wahl.detailstufe;
    if (aufStufe || ende) {
      // Inside the block the summary line is carried on.
      const bool imBlock = block.art != 0 && j > block.anfang && j <= block.ende;
      if (!imBlock) {
        if (offen) zeile(*offen);
        offen.reset();
        if (aufStufe) {
          Abschnittszeile neu;
          neu.kontoIndex = j;
          neu.kontoNr = konto.kontoNr;
          neu.name = konto.kontoBezeichnung;
          neu.zusammengefasst = block.art != 0 && konto.kontoArt == block.art;
          // In the part when the part is Alle or the level line is itself a detail account of the
          // part; detail accounts added below set it too.
          neu.imTeil =
              wahl.teil == PassivTeil::Alle || (konto.kontoStufe == StufeDetailkonto && ImTeil(konto, wahl.teil));
          offen = std::move(neu);
        }
      }
    }
    // Only named detail accounts under an open line add entries; group lines and the end step add
    // none.
    if (ende || !offen || konto.kontoStufe != StufeDetailkonto || konto.kontoBezeichnung.empty()) continue;
    if (!ImTeil(konto, wahl.teil)) continue;
    offen->imTeil = true;
    // The result is not used: an account without entries still leaves its line.
    KontoAddieren(j, wahl.tage, bilanzseite, *offen);
  }
}

Abschnittszeile Abschnittslauf::Kapital(const LaufTage& tage, bool& hatBuchungen) {
  Abschnittszeile zeile;
  hatBuchungen = false;
  const int kapital = b_.konten.startKapitalIndex;
  // An invalid index gives an empty line and hatBuchungen false.
  if (!KontenTabelle::IndexGueltig(kapital)) return zeile;
  const KontoZeile& konto = b_.konten[kapital];
  zeile.kontoIndex = kapital;
  zeile.kontoNr = konto.kontoNr;
  zeile.name = konto.kontoBezeichnung;
  zeile.imTeil = true;
  // Its run is in day order too (KapitalkontoOrdnen); the search starts afresh.
  lauf_.laufEnde = 0;
  hatBuchungen = KontoAddieren(kapital, tage, true, zeile);
  return zeile;
}

}  // namespace kalvio
