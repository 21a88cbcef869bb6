/*
 * Converts between Windows-1252 bytes and UTF-8. Decoding maps each byte through the table or as
 * Latin-1 and encodes the result. Encoding reads UTF-8 code points strictly and looks each one up,
 * writing ErsatzZeichen1252 where none fits. InCp1252Darstellbar uses the same reading and lookup
 * to tell in advance whether that replacement would happen.
 */
#include "platform/Windows1252.h"

#include <array>
#include <cstdint>
#include <optional>

namespace kalvio {
namespace {

// 0x80-0x9F; the unassigned bytes 0x81, 0x8D, 0x8F, 0x90 and 0x9D map to
// their C1 code points, as the Windows conversion does.
constexpr std::array<char32_t, 32> kObereSteuerzone = {0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                                       0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
                                                       0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                                       0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// Encodes one code point in one to four bytes: U+20AC gives E2 82 AC.
void Utf8Anhaengen(std::string& ziel, char32_t cp) {
  if (cp < 0x80) {
    ziel += static_cast<char>(cp);
  } else if (cp < 0x800) {
    ziel += static_cast<char>(0xC0 | (cp >> 6));
    ziel += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    ziel += static_cast<char>(0xE0 | (cp >> 12));
    ziel += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    ziel += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    ziel += static_cast<char>(0xF0 | (cp >> 18));
    ziel += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    ziel += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    ziel += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

// Decodes one code point at pos and advances pos; nullopt for a bad sequence
// (pos then moves past one byte).
std::optional<char32_t> Utf8Lesen(std::string_view s, std::size_t& pos) {
  const auto b0 = static_cast<std::uint8_t>(s[pos]);
  int laenge = 0;
  char32_t cp = 0;
  if (b0 < 0x80) {
    ++pos;
    return b0;
  } else if ((b0 & 0xE0) == 0xC0) {
    laenge = 2;
    cp = b0 & 0x1F;
  } else if ((b0 & 0xF0) == 0xE0) {
    laenge = 3;
    cp = b0 & 0x0F;
  } else if ((b0 & 0xF8) == 0xF0) {
    laenge = 4;
    cp = b0 & 0x07;
  } else {
    ++pos;
    return std::nullopt;
  }
  // A sequence cut off by the end of the text fails on its first byte.
  if (pos + laenge > s.size()) {
    ++pos;
    return std::nullopt;
  }
  for (int i = 1; i < laenge; ++i) {
    const auto b = static_cast<std::uint8_t>(s[pos + i]);
    if ((b & 0xC0) != 0x80) {
      ++pos;
      return std::nullopt;
    }
    cp = (cp << 6) | (b & 0x3F);
  }
  // Rejects overlong forms, values past U+10FFFF and surrogates: C0 80 decodes to 0, which is
  // below the two-byte minimum of 0x80.
  constexpr char32_t kMinimum[] = {0, 0, 0x80, 0x800, 0x10000};
  if (cp < kMinimum[laenge] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
    ++pos;
    return std::nullopt;
  }
  pos += laenge;
  return cp;
}

std::optional<char> ZuCp1252(char32_t cp) {
  // ASCII and 0xA0-0xFF equal their code points; U+0080-U+009F are found only where the table
  // holds them.
  if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF)) return static_cast<char>(cp);
  // Linear search over 32 entries: U+20AC is at index 0 and gives byte 0x80.
  for (std::size_t i = 0; i < kObereSteuerzone.size(); ++i) {
    if (kObereSteuerzone[i] == cp) return static_cast<char>(0x80 + i);
  }
  return std::nullopt;
}

}  // namespace

std::string Cp1252ZuUtf8(std::string_view bytes) {
  std::string ergebnis;
  ergebnis.reserve(bytes.size());
  for (char c : bytes) {
    const auto b = static_cast<std::uint8_t>(c);
    // Every byte yields output, so this conversion never fails.
    Utf8Anhaengen(ergebnis, (b >= 0x80 && b <= 0x9F) ? kObereSteuerzone[b - 0x80] : char32_t{b});
  }
  return ergebnis;
}

std::string Utf8ZuCp1252(std::string_view utf8) {
  std::string ergebnis;
  ergebnis.reserve(utf8.size());
  std::size_t pos = 0;
  while (pos < utf8.size()) {
    const auto cp = Utf8Lesen(utf8, pos);
    const auto byte = cp ? ZuCp1252(*cp) : std::nullopt;
    ergebnis += byte.value_or(ErsatzZeichen1252);
  }
  return ergebnis;
}

bool InCp1252Darstellbar(std::string_view utf8) {
  std::size_t pos = 0;
  while (pos < utf8.size()) {
    const auto cp = Utf8Lesen(utf8, pos);
    if (!cp || !ZuCp1252(*cp)) return false;
  }
  return true;
}

std::size_t Utf8Laenge(std::string_view utf8) {
  std::size_t n = 0;
  for (char c : utf8) {
    // Counts every byte that is not a continuation byte, so each stray byte of malformed text
    // counts once.
    if ((static_cast<std::uint8_t>(c) & 0xC0) != 0x80) ++n;
  }
  return n;
}

}  // namespace kalvio
