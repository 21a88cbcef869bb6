/*
 * A byte-wise shift cipher: each byte in 48..239 moves forward (or back) within that span,
 * wrapping round. The shift comes from the stored password form, one key byte per position.
 */
#include "files/TextVerschleiern.h"

namespace kalvio {
namespace {

constexpr int kUnten = 48;  // first byte that moves
constexpr int kOben = 239;  // last byte that moves
constexpr int kSpanne = kOben - kUnten + 1;

int Verschiebung(unsigned char schluessel) {
  const int k = schluessel;
  // Odd key bytes round up before dividing: 65 gives 66/16 = 4, and 48 gives 3.
  return (k % 2 == 0 ? k : k + 1) / 16;
}

}  // namespace

std::string TextVerschleiern(Verschleierung modus, std::string_view bytes, std::string_view passwort) {
  std::string ergebnis(bytes);
  if (bytes.empty() || passwort.empty()) return ergebnis;
  const std::size_t laenge = passwort.size();
  for (std::size_t i = 0; i < ergebnis.size(); ++i) {
    // Position i (counting from 1) takes key character (i mod L) + 1.
    const int shift = Verschiebung(static_cast<unsigned char>(passwort[(i + 1) % laenge]));
    const int c = static_cast<unsigned char>(ergebnis[i]);
    if (c < kUnten || c > kOben) continue;
    // Adding kSpanne keeps the unscrambling difference non-negative. Example with shift 4: 238 →
    // 238-48+4 = 194, 194 % 192 = 2, giving 50; back: 50-48-4+192 = 190, giving 238.
    const int versetzt = modus == Verschleierung::Verschleiern ? c - kUnten + shift : c - kUnten - shift + kSpanne;
    ergebnis[i] = static_cast<char>(kUnten + versetzt % kSpanne);
  }
  return ergebnis;
}

std::string PasswortForm(std::string_view klartext) {
  std::string form;
  form.reserve(klartext.size());
  for (char c : klartext) {
    // Only ASCII a to z are upper-cased. Example: "ab1" becomes "BC2".
    const char gross = (c >= 'a' && c <= 'z') ? static_cast<char>(c - 32) : c;
    form += static_cast<char>(gross + 1);
  }
  return form;
}

}  // namespace kalvio
