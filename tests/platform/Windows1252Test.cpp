/*
 * Checks conversion between Windows-1252 bytes and UTF-8. Every byte value converts to UTF-8 and
 * back unchanged, including unassigned bytes, which keep their C1 code point. Each character that
 * cannot be represented, and each malformed UTF-8 unit, becomes one '?'. The last test checks that
 * lengths count code points rather than bytes.
 */
#include "platform/Windows1252.h"

#include <gtest/gtest.h>

namespace kalvio {
namespace {

TEST(Windows1252, EveryByteSurvivesTheRoundTrip) {
  std::string alle;
  // All 256 byte values, NUL and the unassigned ones included, go through one string.
  for (int b = 0; b < 256; ++b) alle += static_cast<char>(b);
  EXPECT_EQ(Utf8ZuCp1252(Cp1252ZuUtf8(alle)), alle);
  // Everything produced from Windows-1252 must count as representable again.
  EXPECT_TRUE(InCp1252Darstellbar(Cp1252ZuUtf8(alle)));
}

TEST(Windows1252, MapsTheWindowsRangeAndLatin1) {
  struct Fall {
    std::string bytes;
    std::string utf8;
  };
  const Fall faelle[] = {
      {"\x80", "€"},
      {"\x8C", "Œ"},
      {"\x9C", "œ"},
      {"\x84", "„"},
      {"\x93\x94", "“”"},
      {"\xA6", "¦"},
      {"\xE4\xF6\xFC\xDF", "äöüß"},
      {"\xC6\xD8\xC5", "ÆØÅ"},
      {"\xF1\xBF\xA1", "ñ¿¡"},
      {"\x81", "\xC2\x81"},  // unassigned: kept as its C1 code point
  };
  for (const auto& fall : faelle) {
    EXPECT_EQ(Cp1252ZuUtf8(fall.bytes), fall.utf8) << fall.utf8;
    // Each case is checked in both directions, so the mapping must be one to one.
    EXPECT_EQ(Utf8ZuCp1252(fall.utf8), fall.bytes) << fall.utf8;
  }
}

TEST(Windows1252, UnrepresentableAndMalformedBecomeOneReplacementEach) {
  EXPECT_EQ(Utf8ZuCp1252("a\u0105b"), "a?b");     // Polish a-ogonek
  EXPECT_EQ(Utf8ZuCp1252("\u4e2d\u6587"), "??");  // two CJK characters
  EXPECT_EQ(Utf8ZuCp1252("x\xFFy"), "x?y");       // not UTF-8 at all
  EXPECT_EQ(Utf8ZuCp1252("\xC3"), "?");           // truncated sequence
  // The overlong form yields two '?', one for each of its two bytes.
  EXPECT_EQ(Utf8ZuCp1252("\xC0\xAF"), "??");      // overlong encoding
  EXPECT_FALSE(InCp1252Darstellbar("\u0105"));
}

TEST(Windows1252, CountsCodePoints) {
  // ü and ß take two bytes each, so the 7 bytes of Grüße count as 5.
  EXPECT_EQ(Utf8Laenge("Grüße"), 5u);
  EXPECT_EQ(Utf8Laenge(""), 0u);
}

}  // namespace
}  // namespace kalvio
