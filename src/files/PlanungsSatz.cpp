/*
 * Reads and writes planning records by walking the 36 amounts in file order through JederWert, so
 * the byte layout follows from the value index: 8 bytes each in the current 288-byte record, 4
 * bytes each in the old 144-byte one.
 */
#include "files/PlanungsSatz.h"

#include <cassert>

#include "files/Datensatz.h"
#include "files/SatzPruefen.h"

namespace kalvio {
namespace {

// Calls f(i, value) for the 36 values in file order (prior year, budget,
// estimate; January to December).
template <class Satz, class F>
void JederWert(Satz& satz, F f) {
  std::size_t i = 0;
  // Works for const and non-const records alike, so reading and writing share the same order.
  for (auto* reihe : {&satz.vorjahr, &satz.budget, &satz.schaetzung})
    for (auto& wert : *reihe) f(i++, wert);
}

}  // namespace

PlanungsSatz PlanungsSatzLesen(std::string_view bytes) {
  assert(bytes.size() == PlanungsSatzLaenge);
  PlanungsSatz satz;
  JederWert(satz, [&](std::size_t i, Geldbetrag& wert) {
    wert = Geldbetrag::AusRoh(datensatz::Lesen<std::int64_t>(bytes, i * 8));
  });
  return satz;
}

std::string PlanungsSatzSchreiben(const PlanungsSatz& satz) {
  std::string bytes(PlanungsSatzLaenge, '\0');
  JederWert(satz, [&](std::size_t i, const Geldbetrag& wert) { datensatz::Setzen(bytes, i * 8, wert.Roh()); });
  return bytes;
}

int BetraegeBereinigen(PlanungsSatz& satz) {
  int bereinigt = 0;
  JederWert(satz, [&](std::size_t, Geldbetrag& wert) {
    // Each out-of-range amount is zeroed and counted on its own.
    if (BetragImBereich(wert)) return;
    wert = Geldbetrag();
    ++bereinigt;
  });
  return bereinigt;
}

PlanungsSatz AltenPlanungsSatzLesen(std::string_view bytes) {
  assert(bytes.size() == AltePlanungsSatzLaenge);
  PlanungsSatz satz;
  JederWert(satz, [&](std::size_t i, Geldbetrag& wert) {
    // |value| < 2^31 and 10000 < 2^14: the amount always fits.
    const std::int64_t ganz = datensatz::Lesen<std::int32_t>(bytes, i * 4);
    // The whole number 25 becomes the raw value 25 * Geldbetrag::Faktor, which is the amount 25.
    wert = Geldbetrag::AusRoh(ganz * Geldbetrag::Faktor);
  });
  return satz;
}

}  // namespace kalvio
