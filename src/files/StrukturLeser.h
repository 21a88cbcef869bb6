// Reads the items of a structure file one after another: quoted texts,
// plain texts and numbers, each with the delimiter that follows it (blanks,
// then one comma or one line end). The first failure sticks: every later
// read returns an empty value, and Fehler() tells where and what failed.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace kalvio {

class StrukturLeser {
 public:
  explicit StrukturLeser(std::string_view daten, std::size_t stelle = 0) : daten_(daten), stelle_(stelle) {}

  bool Ok() const { return fehler_.empty(); }
  const std::string& Fehler() const { return fehler_; }
  std::size_t Stelle() const { return stelle_; }

  // True when nothing but blanks and line ends is left (the position does
  // not move: an empty plain text may follow).
  bool AmEnde() const;

  // A whole number in min..max; `name` names the item in the error text.
  std::int64_t Zahl(std::int64_t min, std::int64_t max, const char* name);
  // A number with or without decimals, rounded to the nearest whole number
  // (halves to even), then checked against min..max.
  std::int64_t GerundeteZahl(std::int64_t min, std::int64_t max, const char* name);
  // A text as stored (Windows-1252 bytes): quoted up to its closing quote,
  // or plain up to a comma or the line end. A line that ends at once is an
  // empty plain text.
  std::string Text(const char* name);

  // Records a failure found by the caller (a value out of range).
  void FehlerSetzen(const std::string& text);

 private:
  bool NumberToken(std::string_view& token, const char* name);
  void Trenner();
  void Fehlschlag(const char* name, const std::string& was);

  std::string_view daten_;
  std::size_t stelle_ = 0;
  std::string fehler_;
};

}  // namespace kalvio
