#include "store/VerweisePruefen.h"

namespace kalvio {
namespace {

struct Seite {
  std::int16_t BuchungsSatz::*kennung;  // -1 marks the automatic posting
  std::int32_t BuchungsSatz::*verweis;
  VerweisArt art;
};
constexpr Seite Seiten[] = {{&BuchungsSatz::istSteuerbuchung, &BuchungsSatz::steuerVerweis, VerweisArt::Steuer},
                            {&BuchungsSatz::istSkontobuchung, &BuchungsSatz::skontoVerweis, VerweisArt::Skonto}};

bool IstAutomatik(const BuchungsSatz& satz) { return satz.istSteuerbuchung != 0 || satz.istSkontobuchung != 0; }

}  // namespace

std::vector<VerweisFund> VerweisePruefen(const std::vector<BuchungsSatz>& saetze) {
  auto lebend = [&](std::int64_t nr) -> const BuchungsSatz* {
    if (nr < 1 || nr > static_cast<std::int64_t>(saetze.size())) return nullptr;
    const BuchungsSatz& satz = saetze[static_cast<std::size_t>(nr) - 1];
    return satz.datum > 0 ? &satz : nullptr;
  };
  std::vector<VerweisFund> funde;
  for (std::size_t i = 0; i < saetze.size(); ++i) {
    const int nr = static_cast<int>(i) + 1;
    const BuchungsSatz& satz = saetze[i];
    if (satz.datum <= 0) continue;
    for (const Seite& seite : Seiten) {
      const std::int32_t ziel = satz.*seite.verweis;
      const BuchungsSatz* anderer = ziel == nr ? nullptr : lebend(ziel);
      if (satz.*seite.kennung == -1) {
        // An automatic posting: its base is a posting of its own that links back.
        if (anderer == nullptr || IstAutomatik(*anderer) || anderer->*seite.verweis != nr)
          funde.push_back({nr, seite.art, true, ziel});
      } else if (ziel != 0 && !IstAutomatik(satz)) {
        // A base: the posting it names is an automatic posting of this kind that names it.
        if (anderer == nullptr || anderer->*seite.kennung != -1 || anderer->*seite.verweis != nr)
          funde.push_back({nr, seite.art, false, ziel});
      }
    }
  }
  return funde;
}

}  // namespace kalvio
