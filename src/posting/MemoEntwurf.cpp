/*
 * Carries a posting window's memo draft into the memo file once its posting is stored: the
 * posting's record is located, then rewritten or freed.
 */
#include "posting/MemoEntwurf.h"

#include "base/Grenzen.h"
#include "files/MemoDatei.h"
#include "ledger/Buchhaltung.h"

namespace kalvio {

bool MemoSchreiben(const Buchhaltung& buchhaltung, int buchungsNr, const MemoEntwurf& entwurf, std::string& fehler) {
  // Nothing pending: true without opening the file.
  if (!entwurf.Anstehend()) return true;
  if (buchungsNr < 1 || buchungsNr > MaxBuchungen) {
    // A record with another reference would belong to nobody (0 is a free record).
    fehler = "no posting number " + std::to_string(buchungsNr);
    return false;
  }
  const int bezug = MemoBezugBuchung(buchungsNr);
  MemoFund fund;
  // The lookup gives the record position that both the save and the free act on.
  if (!MemoLesen(buchhaltung.buchhaltungsPfad, bezug, fund, fehler)) return false;
  if (entwurf.aktion == MemoEntwurf::Aktion::Loeschen)
    return MemoFreigeben(buchhaltung.buchhaltungsPfad, fund.position, fehler);
  std::uint32_t geschrieben = 0;
  return MemoSpeichern(buchhaltung.buchhaltungsPfad, fund.position, bezug, entwurf.text, geschrieben, fehler);
}

}  // namespace kalvio
