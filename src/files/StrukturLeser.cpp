/*
 * Reads items one at a time. Each read checks Ok() first, skips leading blanks, takes one token (a
 * number, a quoted text or a plain text), then calls Trenner, which eats blanks and at most one
 * comma or line end. Every failure goes through Fehlschlag into FehlerSetzen, which keeps only the
 * first message and prefixes it with the byte offset. Later reads return 0 or an empty text, and
 * the position stays where the failure happened.
 */
#include "files/StrukturLeser.h"

#include <cmath>
#include <string>

namespace kalvio {
namespace {

bool IstLeerzeichen(char c) { return c == ' ' || c == '\t'; }
bool IstZeilenende(char c) { return c == '\r' || c == '\n'; }
// A DOS end-of-file mark may close files written on Windows.
bool IstZwischenraum(char c) { return IstLeerzeichen(c) || IstZeilenende(c) || c == '\x1A'; }
// Any other character, such as a letter or a point, stays in the token, where Zahl rejects it as
// not a digit.
bool BeendetZahl(char c) { return IstLeerzeichen(c) || IstZeilenende(c) || c == ',' || c == '"'; }

}  // namespace

// Also counts the DOS end-of-file mark as whitespace, so a trailing 0x1A still means the end.
bool StrukturLeser::AmEnde() const {
  for (std::size_t i = stelle_; i < daten_.size(); ++i) {
    if (!IstZwischenraum(daten_[i])) return false;
  }
  return true;
}

void StrukturLeser::FehlerSetzen(const std::string& text) {
  // Only the first message is kept, so a later consequential failure cannot hide the real cause.
  if (fehler_.empty()) fehler_ = "byte " + std::to_string(stelle_) + ": " + text;
}

void StrukturLeser::Fehlschlag(const char* name, const std::string& was) {
  FehlerSetzen(std::string(name) + " " + was);
}

// Consumes one delimiter only. In ",,", the second comma is left for the next read, where Text
// yields an empty plain text and a number read fails as missing.
void StrukturLeser::Trenner() {
  while (stelle_ < daten_.size() && IstLeerzeichen(daten_[stelle_])) ++stelle_;
  if (stelle_ >= daten_.size()) return;
  if (daten_[stelle_] == ',') {
    ++stelle_;
  } else if (daten_[stelle_] == '\r') {
    ++stelle_;
    // CRLF counts as one line end; otherwise the LF would be read next as a line of its own.
    if (stelle_ < daten_.size() && daten_[stelle_] == '\n') ++stelle_;
  } else if (daten_[stelle_] == '\n') {
    ++stelle_;
  }
}

bool StrukturLeser::NumberToken(std::string_view& token, const char* name) {
  if (!Ok()) return false;
  while (stelle_ < daten_.size() && IstZwischenraum(daten_[stelle_])) ++stelle_;
  if (stelle_ >= daten_.size()) {
    Fehlschlag(name, "missing: the file ends early");
    return false;
  }
  const std::size_t anfang = stelle_;
  while (stelle_ < daten_.size() && !BeendetZahl(daten_[stelle_])) ++stelle_;
  token = daten_.substr(anfang, stelle_ - anfang);
  if (token.empty()) {
    Fehlschlag(name, "missing: a number was expected");
    return false;
  }
  return true;
}

// Example: "-42" sets negativ, builds 42, becomes -42, is checked against min..max, then its
// delimiter is consumed. On failure the result is 0 and the delimiter stays unread.
std::int64_t StrukturLeser::Zahl(std::int64_t min, std::int64_t max, const char* name) {
  std::string_view token;
  if (!NumberToken(token, name)) return 0;
  std::size_t i = 0;
  const bool negativ = token[0] == '-';
  if (negativ || token[0] == '+') ++i;
  if (i == token.size()) {
    Fehlschlag(name, "is no number: " + std::string(token));
    return 0;
  }
  std::int64_t wert = 0;
  for (; i < token.size(); ++i) {
    const char c = token[i];
    if (c < '0' || c > '9') {
      Fehlschlag(name, "is no whole number: " + std::string(token));
      return 0;
    }
    // Beyond 18 digits the value is out of every range asked for.
    if (wert > 100000000000000000LL) {
      Fehlschlag(name, "out of range: " + std::string(token));
      return 0;
    }
    wert = wert * 10 + (c - '0');
  }
  if (negativ) wert = -wert;
  if (wert < min || wert > max) {
    Fehlschlag(name, std::to_string(wert) + " outside " + std::to_string(min) + ".." + std::to_string(max));
    return 0;
  }
  Trenner();
  return wert;
}

std::int64_t StrukturLeser::GerundeteZahl(std::int64_t min, std::int64_t max, const char* name) {
  std::string_view token;
  if (!NumberToken(token, name)) return 0;
  // Sign, digits, at most one decimal point, at least one digit.
  std::size_t i = (token[0] == '-' || token[0] == '+') ? 1 : 0;
  bool ziffer = false;
  bool punkt = false;
  for (; i < token.size(); ++i) {
    if (token[i] >= '0' && token[i] <= '9') {
      ziffer = true;
    } else if (token[i] == '.' && !punkt) {
      punkt = true;
    } else {
      // A second point or any other character clears ziffer, so "1.2.3", "-" and "." all fail,
      // while "5." and ".5" pass.
      ziffer = false;
      break;
    }
  }
  // The 40-character limit, with no exponent allowed, keeps the value finite for stod.
  if (!ziffer || token.size() > 40) {
    Fehlschlag(name, "is no number: " + std::string(token));
    return 0;
  }
  // Under the default rounding mode, nearbyint rounds halves to even: "2.5" gives 2 and "3.5"
  // gives 4.
  const double wert = std::nearbyint(std::stod(std::string(token)));
  // The range check happens in double, before the cast to int64.
  if (!(wert >= static_cast<double>(min) && wert <= static_cast<double>(max))) {
    Fehlschlag(name, std::string(token) + " outside " + std::to_string(min) + ".." + std::to_string(max));
    return 0;
  }
  Trenner();
  return static_cast<std::int64_t>(wert);
}

std::string StrukturLeser::Text(const char* name) {
  if (!Ok()) return {};
  while (stelle_ < daten_.size() && IstLeerzeichen(daten_[stelle_])) ++stelle_;
  if (stelle_ >= daten_.size()) {
    Fehlschlag(name, "missing: the file ends early");
    return {};
  }
  // Example: "\r\n\r\n\"Abc\"" reads Abc. "\r\n12" reads an empty text and consumes only the first
  // line end.
  if (IstZeilenende(daten_[stelle_])) {
    // An empty line is an empty plain text, unless a quoted text follows
    // after blank lines.
    std::size_t weiter = stelle_;
    while (weiter < daten_.size() && IstZwischenraum(daten_[weiter])) ++weiter;
    if (weiter >= daten_.size() || daten_[weiter] != '"') {
      Trenner();
      return {};
    }
    stelle_ = weiter;
  }
  if (daten_[stelle_] == '"') {
    // The closing quote is searched anywhere ahead, so a quoted text may hold commas and line
    // breaks, but never a double quote.
    const std::size_t ende = daten_.find('"', stelle_ + 1);
    if (ende == std::string_view::npos) {
      Fehlschlag(name, "has no closing quote");
      return {};
    }
    std::string text(daten_.substr(stelle_ + 1, ende - stelle_ - 1));
    stelle_ = ende + 1;
    Trenner();
    return text;
  }
  const std::size_t anfang = stelle_;
  while (stelle_ < daten_.size() && daten_[stelle_] != ',' && !IstZeilenende(daten_[stelle_])) ++stelle_;
  std::string text(daten_.substr(anfang, stelle_ - anfang));
  Trenner();
  return text;
}

}  // namespace kalvio
