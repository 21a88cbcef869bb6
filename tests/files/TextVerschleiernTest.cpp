#include "files/TextVerschleiern.h"

#include <gtest/gtest.h>

namespace kalvio {
namespace {

std::string Schleier(std::string_view text, std::string_view passwort) {
  return TextVerschleiern(Verschleierung::Verschleiern, text, passwort);
}
std::string Klar(std::string_view text, std::string_view passwort) {
  return TextVerschleiern(Verschleierung::Entschleiern, text, passwort);
}

TEST(TextVerschleiern, ShiftsByTheKeyFromItsSecondCharacter) {
  // "AB" stored as "BC": position 1 uses 'C' (67, odd: 68/16 = 4), position 2 'B' (66: 4).
  EXPECT_EQ(PasswortForm("ab"), "BC");
  EXPECT_EQ(Schleier("ab", "BC"), "ef");
  // One key character: every position uses it. 'Z'+1 = 91 gives (92)/16 = 5.
  EXPECT_EQ(Schleier("AAA", PasswortForm("z")), "FFF");
  // Key "1A" (50, 66 after the +1): positions 1, 2, 3 use 'B', '2', 'B': shifts 4, 3, 4.
  EXPECT_EQ(Schleier("000", PasswortForm("1a")), "434");
}

TEST(TextVerschleiern, LeavesBlanksPunctuationAndHighBytesAlone) {
  const std::string text = " !\"#-./\xF0\xF1\xFF";
  EXPECT_EQ(Schleier(text, "BC"), text);
  EXPECT_EQ(Schleier("", "BC"), "");
  EXPECT_EQ(Schleier("Miete", ""), "Miete");
}

TEST(TextVerschleiern, EveryByteComesBackForEveryKey) {
  std::string alle;
  for (int b = 1; b < 256; ++b) alle += static_cast<char>(b);
  for (const char* passwort : {"A", "Z", "0", "9", "GEHEIM", "X1Y2Z3", "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789"}) {
    const std::string form = PasswortForm(passwort);
    EXPECT_EQ(Klar(Schleier(alle, form), form), alle) << passwort;
  }
}

TEST(TextVerschleiern, ReadsBytesOfEarlierFilesByThePlainRule) {
  // Files of earlier versions hold c + shift for 48 <= c <= 234: the same reading.
  const std::string form = PasswortForm("Z");  // shift 5
  for (int c = 48; c <= 234; ++c) {
    const std::string alt(1, static_cast<char>(c + 5));
    EXPECT_EQ(Klar(alt, form), std::string(1, static_cast<char>(c))) << c;
  }
  // Bytes 235 to 239 wrap round instead of leaving the range.
  EXPECT_EQ(static_cast<unsigned char>(Schleier("\xEF", form)[0]), 48 + 4);
}

}  // namespace
}  // namespace kalvio
