/*
 * Converts between typed texts and numbers: blanks are trimmed, only decimal digits are accepted,
 * and amounts are formatted for entry fields without losing decimals.
 */
#include "posting/BuchungsEntwurf.h"

#include <algorithm>
#include <cctype>

#include "base/Betraege.h"

namespace kalvio {
namespace {

std::string_view Gestutzt(std::string_view text) {
  const auto anfang = text.find_first_not_of(' ');
  if (anfang == std::string_view::npos) return {};
  // For " 12 " the length is the last index minus the first plus one, giving "12".
  return text.substr(anfang, text.find_last_not_of(' ') - anfang + 1);
}

bool NurZiffern(std::string_view text) {
  return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

std::int32_t ZiffernWert(std::string_view ziffern) {
  std::int32_t wert = 0;
  for (const char c : ziffern) wert = wert * 10 + (c - '0');
  return wert;
}

}  // namespace

std::string EingabeBetrag(Geldbetrag betrag, int darstellung, const Zahlformat& format) {
  // An amount with more decimals than the display keeps is formatted from its raw value instead.
  if (BetragRunden(betrag, darstellung) == betrag) return EingabeFormat(betrag, darstellung, format);
  return ZahlFormatieren(betrag.Roh(), "#########0.####", format);
}

void BuchungsAttributeLeeren(BuchungsAttribute& attribute) { attribute = BuchungsAttribute{}; }

std::int32_t KontoNrAusText(std::string_view text) {
  std::string_view ziffern = Gestutzt(text);
  if (!NurZiffern(ziffern)) return 0;
  // Leading zeros are dropped: "01000" reads as 1000, and "000" reads as 0.
  ziffern.remove_prefix(std::min(ziffern.find_first_not_of('0'), ziffern.size()));
  // Longer than seven digits is out of range in any case; it must not overflow.
  if (ziffern.size() > 7) return 10000000;
  return ZiffernWert(ziffern);
}

std::int32_t BelegnummerAusText(std::string_view text) {
  const std::string_view ziffern = Gestutzt(text);
  if (ziffern.empty()) return 0;
  // Leading zeros count toward the five digits: "00012" reads as 12, while "000012" gives -1.
  if (!NurZiffern(ziffern) || ziffern.size() > 5) return -1;
  return ZiffernWert(ziffern);
}

}  // namespace kalvio
