// The planning record of the .PLA file (288 bytes: prior year, budget and
// estimate of January to December) and its older 144-byte layout, which held
// the same values as 32-bit whole numbers.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "base/Geldbetrag.h"

namespace kalvio {

inline constexpr std::size_t PlanungsSatzLaenge = 288;
inline constexpr std::size_t AltePlanungsSatzLaenge = 144;

struct PlanungsSatz {
  std::array<Geldbetrag, 12> vorjahr{};
  std::array<Geldbetrag, 12> budget{};
  std::array<Geldbetrag, 12> schaetzung{};
  bool operator==(const PlanungsSatz&) const = default;
};

// `bytes` holds exactly PlanungsSatzLaenge (resp. AltePlanungsSatzLaenge) bytes.
PlanungsSatz PlanungsSatzLesen(std::string_view bytes);
std::string PlanungsSatzSchreiben(const PlanungsSatz& satz);

// Sets every amount outside the range of BetragImBereich (a damaged value)
// to zero; how many there were.
int BetraegeBereinigen(PlanungsSatz& satz);

// An old record: every whole number becomes the amount of the same value.
PlanungsSatz AltenPlanungsSatzLesen(std::string_view bytes);

}  // namespace kalvio
