/*
 * Looks up the currency an account belongs to, reads an exchange rate typed in the regional number
 * format, and turns a foreign amount text at a rate text into a home-currency amount. The
 * conversion reads the amount with BetragLesen and the rate with KursLesen, multiplies in double
 * and rounds to the displayed decimals.
 */
#include "accounts/Fremdwaehrung.h"

#include <charconv>
#include <cmath>
#include <string>

#include "base/Betraege.h"
#include "base/Textnummern.h"

namespace kalvio {

std::optional<std::size_t> KontoWaehrung(const std::vector<Waehrung>& waehrungen, std::int32_t kontoNr) {
  // Number 0 never matches; otherwise currencies are searched in order and the first that lists
  // the number wins.
  if (kontoNr == 0) return std::nullopt;
  for (std::size_t w = 0; w < waehrungen.size(); ++w)
    for (const std::int32_t konto : waehrungen[w].waehrungsKonten)
      if (konto != 0 && konto == kontoNr) return w;
  return std::nullopt;
}

std::optional<double> KursLesen(std::string_view text, const Zahlformat& format) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  // Builds a text from_chars can read: digits stay, a minus only in front, the first regional
  // decimal separator becomes '.', and anything else refuses. With separator ",", " 1,25 " gives
  // "1.25" and "1.000,5" gives nullopt.
  std::string klar;
  bool trenner = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c >= '0' && c <= '9') {
      klar += c;
    } else if (c == '-' && i == 0) {
      klar += c;
    } else if (!trenner && !format.dezimal.empty() && text.substr(i).starts_with(format.dezimal)) {
      klar += '.';
      trenner = true;
      // Skips the rest of a separator longer than one character; the loop's own increment skips
      // its last character.
      i += format.dezimal.size() - 1;
    } else {
      return std::nullopt;
    }
  }
  double wert = 0;
  const auto [ende, fehler] = std::from_chars(klar.data(), klar.data() + klar.size(), wert);
  // The whole text must be consumed, so an empty text or a lone minus is refused.
  if (fehler != std::errc() || ende != klar.data() + klar.size() || !std::isfinite(wert)) return std::nullopt;
  return wert;
}

Ergebnis<Geldbetrag> FremdbetragUmrechnen(std::string_view fremdbetrag, std::string_view kurs, int darstellung,
                                          const Zahlformat& format) {
  std::string fremdText(fremdbetrag);
  const auto fremd = BetragLesen(fremdText, format);
  const auto satz = KursLesen(kurs, format);
  if (!fremd || !satz) return Ergebnis<Geldbetrag>::Fehler(TextUnzulaessigerBetrag);
  // 14 digits times 10 digits exceed the 64-bit range: computed in double
  // and refused when the product does not fit.
  const auto betrag = Geldbetrag::AusDouble(fremd->AlsDouble() * *satz);
  if (!betrag) return Ergebnis<Geldbetrag>::Fehler(TextUnzulaessigerBetrag);
  return BetragRunden(*betrag, darstellung);
}

}  // namespace kalvio
