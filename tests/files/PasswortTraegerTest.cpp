/*
 * Checks how a password's form is hidden in a carrier string and recovered from it.
 * PasswortTraegerBilden puts the form's characters at every fourth place and fills the rest from a
 * random source. PasswortAusTraeger takes the characters out again, given the form's length, and
 * refuses carriers whose size does not fit that length.
 */
#include "files/PasswortTraeger.h"

#include <gtest/gtest.h>

#include "files/TextVerschleiern.h"

namespace kalvio {
namespace {

// Random characters "a", "b", "c", ... in turn (outside the real range, so
// that the password's own characters stand out).
ZufallsZeichen Abc() {
  // Counts n up from 0, so successive calls give a, b, ..., z, then a again; the expected carriers
  // below follow from that sequence.
  return [n = 0]() mutable { return static_cast<char>('a' + n++ % 26); };
}

TEST(PasswortTraeger, HoldsThePasswordAtEveryFourthPlace) {
  struct Fall {
    const char* passwort;
    std::string traeger;
  };
  const Fall faelle[] = {
      {"", "abcdefghijklmnopqrstuvwxyzabcdefghijklmn"},
      {"ab", "abcBdefCghijklmnopqrstuvwxyzabcdefghijklm"},           // filled up to 41
      {"PASSWORD10", "abcQdefBghiTjklTmnoXpqrPstuSvwxEyza2bcd1ef"},  // 10 groups of four and two more
  };
  for (const Fall& fall : faelle) {
    const std::string form = PasswortForm(fall.passwort);
    const std::string traeger = PasswortTraegerBilden(form, Abc());
    EXPECT_EQ(traeger, fall.traeger) << fall.passwort;
    // The round trip must give back the exact form when told its length.
    EXPECT_EQ(PasswortAusTraeger(traeger, static_cast<std::int64_t>(form.size())), form);
  }
  const std::string zufaellig = PasswortTraegerBilden("", SystemZufall());
  ASSERT_EQ(zufaellig.size(), 40u);
  // With the system source and no password, the carrier is exactly 40 characters, each between '0'
  // and 'Z'.
  for (const char c : zufaellig) EXPECT_TRUE(c >= '0' && c <= 'Z') << c;
}

TEST(PasswortTraeger, RefusesACarrierThatDoesNotFitItsLength) {
  const std::pair<std::string, std::int64_t> faelle[] = {
      {std::string(39, 'A'), 0}, {std::string(40, 'A'), -1}, {std::string(41, 'A'), 0},
      {std::string(40, 'A'), 2}, {std::string(42, 'A'), 11},
  };
  for (const auto& [traeger, laenge] : faelle)
    EXPECT_EQ(PasswortAusTraeger(traeger, laenge), std::nullopt) << traeger.size() << " " << laenge;
  // Length 11 needs 44 characters, so 42 is refused, while length 0 takes exactly 40 and refuses
  // 39 or 41.
  EXPECT_EQ(PasswortAusTraeger(std::string(44, 'A'), 11), std::string(11, 'A'));
}

}  // namespace
}  // namespace kalvio
