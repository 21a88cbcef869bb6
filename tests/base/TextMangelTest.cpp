/*
 * Tests TextMangelSuchen, which reports the first reason an input field would refuse a text:
 * control characters, text that cannot be shown, or more characters than an optional limit.
 */
#include "base/TextMangel.h"

#include <gtest/gtest.h>

namespace kalvio {
namespace {

TEST(TextMangelSuchen, WhatAFieldWouldNotHaveLetIn) {
  // C0 controls, DEL and UTF-8 encoded C1 controls all count as Steuerzeichen while the no-break
  // space passes; a well-formed multi-byte sequence can still be NichtDarstellbar, like the lone
  // byte 0xFF.
  const std::pair<std::string, TextMangel> faelle[] = {
      {"Büromaterial 5 % € – ok", TextMangel::Keiner},
      {"", TextMangel::Keiner},
      {"a\tb", TextMangel::Steuerzeichen},
      {"a\nb", TextMangel::Steuerzeichen},
      {"a\rb", TextMangel::Steuerzeichen},
      {std::string("a\0b", 3), TextMangel::Steuerzeichen},
      {"a\x1b[31m", TextMangel::Steuerzeichen},
      {"a\x7f", TextMangel::Steuerzeichen},
      {"a\xC2\x85z", TextMangel::Steuerzeichen},  // NEL
      {"a\xC2\x81z", TextMangel::Steuerzeichen},  // C1 even where Windows-1252 has no character of its own
      {"a\xC2\xA0z", TextMangel::Keiner},         // no-break space
      {"\xE2\x98\x83", TextMangel::NichtDarstellbar},
      {"a\xFF", TextMangel::NichtDarstellbar},
  };
  for (const auto& [text, mangel] : faelle) EXPECT_EQ(TextMangelSuchen(text), mangel) << text;

  // The limit counts characters, so three two-byte letters fit a limit of 3.
  EXPECT_EQ(TextMangelSuchen("äöü", 3), TextMangel::Keiner) << "characters, not bytes";
  EXPECT_EQ(TextMangelSuchen("äöüx", 3), TextMangel::ZuLang);
  EXPECT_EQ(TextMangelSuchen("a\tb", 1), TextMangel::Steuerzeichen) << "the control character is named first";
}

}  // namespace
}  // namespace kalvio
