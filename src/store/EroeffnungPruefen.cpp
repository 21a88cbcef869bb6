/*
 * Works out which accounts a carry-forward opens, and checks a following period's posting file
 * against that list. EroeffnungPruefen counts the leading records that touch the opening-capital
 * account and compares that count with the size of VortragsKonten.
 */
#include "store/EroeffnungPruefen.h"

#include <cstdlib>

#include "files/Satzdatei.h"
#include "ledger/Buchhaltung.h"

namespace kalvio {

std::vector<int> VortragsKonten(const KontenTabelle& konten) {
  std::vector<int> zeilen;
  const int erste = konten.KlassenGrenze(GrenzeAktivenAnfang);
  const int letzte = konten.KlassenGrenze(GrenzePassivenEnde);
  // Class boundaries outside the table give an empty list rather than a read beyond the table.
  if (erste < 1 || letzte > MaxKonten) return zeilen;
  for (int k = erste; k <= letzte; ++k) {
    const KontoZeile& zeile = konten[k];
    if (zeile.kontoStufe == StufeDetailkonto && !zeile.kontoBezeichnung.empty() && k != konten.startKapitalIndex)
      zeilen.push_back(k);
  }
  return zeilen;
}

bool EroeffnungPruefen(const Buchhaltung& aktuell, const std::filesystem::path& naechsteBasis) {
  const KontenTabelle& konten = aktuell.konten;
  if (!KontenTabelle::IndexGueltig(konten.startKapitalIndex)) return false;
  const std::int32_t kapitalNr = konten[konten.startKapitalIndex].kontoNr;
  auto istKapital = [&](int konto) {
    // The sign of a stored account is dropped before its index is checked.
    konto = std::abs(konto);
    return KontenTabelle::IndexGueltig(konto) && konten[konto].kontoNr == kapitalNr;
  };
  std::string fehler;
  auto datei = TraOeffnen(naechsteBasis, Zugriffsart::Lesen, fehler);
  std::size_t anzahl = 0;
  std::string bytes;
  // Records are numbered from 1. The loop stops at the first failed read or at the first record
  // without the capital account. A file that does not open counts 0.
  while (datei && datei->Lesen(static_cast<std::uint32_t>(anzahl + 1), bytes)) {
    const BuchungsSatz satz = BuchungsSatzLesen(bytes);
    if (!istKapital(satz.konto1) && !istKapital(satz.konto2)) break;
    ++anzahl;
  }
  return anzahl == VortragsKonten(konten).size();
}

}  // namespace kalvio
