// The capacities of an accounting that several subsystems check.
#pragma once

#include <cstdint>

namespace kalvio {

// Postings per accounting: the posting numbers are 16-bit in the posting
// index, and the posting window refuses more.
inline constexpr std::int32_t MaxBuchungen = 32700;

}  // namespace kalvio
