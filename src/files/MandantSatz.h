// The client record of KALVIO.MAN (618 bytes): the client's name, the names
// of its accountings, the one chosen last, address and remarks, blank-padded
// Windows-1252. Held in clear values: UTF-8, trailing blanks removed.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace kalvio {

inline constexpr std::size_t MandantSatzLaenge = 618;
inline constexpr std::size_t MandantNameBreite = 50;
inline constexpr std::size_t MandantDateiBreite = 8;
inline constexpr std::size_t MaxMandantDateien = 20;
inline constexpr std::size_t MandantTextBreite = 200;

struct MandantSatz {
  std::string mandantName;                  // empty: a free record
  std::vector<std::string> mandantDateien;  // accounting names, at most MaxMandantDateien
  std::string mandantLetzteDatei;
  std::string mandantAdresse;  // line breaks as "\n"
  std::string mandantBemerkungen;

  bool Frei() const { return mandantName.empty(); }
};

// `bytes` holds exactly MandantSatzLaenge bytes. The accountings are the
// slots up to the first blank one. Line breaks of address and remarks are
// CR LF in the file.
MandantSatz MandantSatzLesen(std::string_view bytes);
// Every field converted, cut to its width and blank-padded; a default
// MandantSatz is 618 blanks, the free record.
std::string MandantSatzSchreiben(const MandantSatz& satz);

// The longest beginning of an address or remarks text that the 200-byte
// field holds in full (line breaks count two bytes).
std::string MandantTextGekuerzt(std::string_view utf8);

}  // namespace kalvio
