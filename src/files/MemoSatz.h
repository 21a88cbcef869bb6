// The memo record of the .MEM file (502 bytes): whose memo it is, and the
// text, blank-padded Windows-1252.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace kalvio {

inline constexpr std::size_t MemoSatzLaenge = 502;
inline constexpr std::size_t MemoTextBreite = 500;

struct MemoSatz {
  // +BuchungsNr for a posting's memo, -KontoIndex for an account's planning
  // memo, 0 for a free record.
  std::int16_t memoBezug = 0;
  std::string memoText = std::string(MemoTextBreite, ' ');  // stored bytes
};

// `bytes` holds exactly MemoSatzLaenge bytes.
MemoSatz MemoSatzLesen(std::string_view bytes);
std::string MemoSatzSchreiben(const MemoSatz& satz);

// The text as UTF-8 without trailing blanks, and a UTF-8 text put into the
// field (converted to Windows-1252, then cut to 500 bytes).
std::string MemoText(const MemoSatz& satz);
void MemoTextSetzen(MemoSatz& satz, std::string_view utf8);

}  // namespace kalvio
