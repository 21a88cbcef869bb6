// Checks memo and planning files and the links of posting records made of
// arbitrary bytes. Every damaged record is named once, in file order, within
// the file; what the readers make of a record holds no damaged value.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "files/MemoDatei.h"
#include "files/MemoSatz.h"
#include "files/NebendateienPruefen.h"
#include "files/PlanungsSatz.h"
#include "files/SatzPruefen.h"
#include "store/VerweisePruefen.h"

namespace {

using namespace kalvio;

void Pruefe(bool bedingung) {
  if (!bedingung) __builtin_trap();
}

// Checks findings against a file of laenge bytes cut into records of satzLaenge. Each finding must
// name a 1-based record that starts inside the file, and the numbers must rise strictly, so no
// record is named twice and the order is file order.
void InDateiOrdnung(const std::vector<Fundstelle>& funde, std::size_t laenge, std::size_t satzLaenge) {
  for (std::size_t i = 0; i < funde.size(); ++i) {
    // A trailing partial record counts: with length 100 and 250 bytes, record 3 (start 200) passes
    // and record 4 (start 300) traps.
    Pruefe(funde[i].satz >= 1 && (funde[i].satz - 1) * satzLaenge < laenge);
    if (i > 0) Pruefe(funde[i].satz > funde[i - 1].satz);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
  if (groesse < 2) return 0;
  // The first two bytes scale the counts the memo check measures against; a byte of 3 gives 384
  // postings and 12 accounts.
  const int anzahlBuchungen = daten[0] * 128;
  const int anzahlKonten = daten[1] * 4;
  const std::string inhalt(reinterpret_cast<const char*>(daten) + 2, groesse - 2);

  InDateiOrdnung(MemoDateiPruefen(inhalt, anzahlBuchungen, anzahlKonten), inhalt.size(), MemoSatzLaenge);
  // Only whole memo records are read, and each text, once turned from its stored form, must hold
  // no character that MemoSteuerzeichen flags.
  for (std::size_t stelle = 0; stelle + MemoSatzLaenge <= inhalt.size(); stelle += MemoSatzLaenge) {
    const std::string text = MemoAusSpeicherform(MemoSatzLesen(inhalt.substr(stelle, MemoSatzLaenge)).memoText);
    for (char c : text) Pruefe(!MemoSteuerzeichen(c));
  }

  const std::vector<Fundstelle> planung = PlanungsdateiPruefen(inhalt);
  InDateiOrdnung(planung, inhalt.size(), PlanungsSatzLaenge);
  std::size_t beschaedigt = 0;
  for (std::size_t stelle = 0; stelle + PlanungsSatzLaenge <= inhalt.size(); stelle += PlanungsSatzLaenge) {
    PlanungsSatz satz = PlanungsSatzLesen(inhalt.substr(stelle, PlanungsSatzLaenge));
    // A record counts as damaged when the first call reports values; the second call must report
    // none.
    if (BetraegeBereinigen(satz) > 0) ++beschaedigt;
    Pruefe(BetraegeBereinigen(satz) == 0);
  }
  // The planning check names the damaged whole records plus one finding for trailing bytes that
  // make no whole record.
  Pruefe(planung.size() == beschaedigt + (inhalt.size() % PlanungsSatzLaenge != 0 ? 1 : 0));

  std::vector<BuchungsSatz> saetze;
  for (std::size_t stelle = 0; stelle + BuchungsSatzLaenge <= inhalt.size(); stelle += BuchungsSatzLaenge)
    saetze.push_back(BuchungsSatzLesen(inhalt.substr(stelle, BuchungsSatzLaenge)));
  // Each link finding must name an existing record whose date is set.
  for (const VerweisFund& fund : VerweisePruefen(saetze))
    Pruefe(fund.nr >= 1 && static_cast<std::size_t>(fund.nr) <= saetze.size() && saetze[fund.nr - 1].datum > 0);
  return 0;
}
