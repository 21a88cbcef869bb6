/*
 * Checks a reader that takes quoted texts, plain texts and bounded whole numbers one after another
 * from a text whose items need not line up with its line ends. Each call takes one item. The first
 * failure is kept in Fehler(), and later calls then return empty values. AmEnde turns true once
 * the last item has been taken.
 */
#include "files/StrukturLeser.h"

#include <gtest/gtest.h>

namespace kalvio {
namespace {

TEST(StrukturLeser, TakesItemsWhereverTheLinesEnd) {
  // Items end at blanks, commas, quotes or line ends. "Kasse" ends at its quote, 1000 and -2 end
  // at blanks, and the blank line before "q" is passed over because a quoted text follows.
  StrukturLeser l("\"Kasse\" 1000 -2 \"a,b\",x y ,CHF\r\n\r\n\"q\"\r\n 7\"n\"\r\n\r\n 3 \r\n");
  EXPECT_EQ(l.Text("name"), "Kasse");  // closed by its quote, no comma
  EXPECT_EQ(l.Zahl(-10000, 10000, "nr"), 1000);
  EXPECT_EQ(l.Zahl(-10, 10, "nr"), -2);
  EXPECT_EQ(l.Text("t"), "a,b");
  EXPECT_EQ(l.Text("plain"), "x y ");  // a plain text ends at a comma
  EXPECT_EQ(l.Text("plain"), "CHF");   // ... or at the line end
  EXPECT_EQ(l.Text("quoted after a blank line"), "q");
  EXPECT_EQ(l.Zahl(0, 10, "n"), 7);  // a number ends at a quote too
  EXPECT_EQ(l.Text("t"), "n");
  EXPECT_FALSE(l.AmEnde());
  EXPECT_EQ(l.Zahl(0, 10, "n"), 3);
  EXPECT_TRUE(l.AmEnde());
  EXPECT_TRUE(l.Ok()) << l.Fehler();
}

TEST(StrukturLeser, AnEmptyLineIsAnEmptyPlainTextBeforeANumber) {
  StrukturLeser l(" 1 \r\n\r\n 0 \r\n");
  EXPECT_EQ(l.Zahl(0, 1, "a"), 1);
  EXPECT_FALSE(l.AmEnde());
  // The blank line between the two numbers reads as one empty plain text, so a Text call is needed
  // before the second number can be read.
  EXPECT_EQ(l.Text("key"), "");
  EXPECT_EQ(l.Zahl(0, 1, "b"), 0);
  EXPECT_TRUE(l.AmEnde());
}

TEST(StrukturLeser, TheFirstFailureSticks) {
  struct Fall {
    const char* daten;
    const char* fehler;
  };
  // Each case pairs an input with part of its message: empty input, trailing letters, a value past
  // the bounds, a lone sign, a digit run too long to convert, a comma where a number belongs, and
  // an unclosed quote.
  const Fall faelle[] = {
      {"", "n missing: the file ends early"},
      {" 12x ", "n is no whole number: 12x"},
      {" 32768 ", "n 32768 outside -32768..32767"},
      {" - ", "n is no number: -"},
      {" 99999999999999999999999 ", "n out of range"},
      {",", "n missing: a number was expected"},
      {"\"offen", "n missing"},
  };
  for (const Fall& fall : faelle) {
    StrukturLeser l(fall.daten);
    l.Zahl(-32768, 32767, "n");
    EXPECT_FALSE(l.Ok()) << fall.daten;
    EXPECT_NE(l.Fehler().find(fall.fehler), std::string::npos) << l.Fehler();
    // After a failure, Text returns an empty string and leaves the stored message as it is.
    EXPECT_EQ(l.Text("danach"), "");
    EXPECT_NE(l.Fehler().find(fall.fehler), std::string::npos) << "the first failure stays";
  }
  StrukturLeser ohneEnde("\"offen");
  ohneEnde.Text("t");
  EXPECT_NE(ohneEnde.Fehler().find("t has no closing quote"), std::string::npos);
}

TEST(StrukturLeser, RoundsANumberOfAnyTypeToAWholeOne) {
  // A tie rounds to the even neighbour, so 1.5 and 2.5 both give 2. The input -.6 gives -1, so a
  // leading digit may be missing.
  const std::pair<const char*, std::int64_t> faelle[] = {{"2", 2}, {"1.5", 2}, {"2.5", 2}, {"0.4", 0}, {"-.6", -1}};
  for (const auto& [text, wert] : faelle) {
    StrukturLeser l(text);
    EXPECT_EQ(l.GerundeteZahl(-5, 5, "n"), wert) << text;
    EXPECT_TRUE(l.Ok()) << text;
  }
  // 3 lies above the bound of 2. An exponent, a lone point and two points are not read as numbers.
  for (const char* text : {"3", "1e2", ".", "2..5"}) {
    StrukturLeser l(text);
    l.GerundeteZahl(-2, 2, "n");
    EXPECT_FALSE(l.Ok()) << text;
  }
}

}  // namespace
}  // namespace kalvio
