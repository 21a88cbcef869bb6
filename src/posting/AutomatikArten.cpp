/*
 * Classifies the automatic template kinds and converts between the rate a user types and the
 * effective rate a template stores. It also reads a template's rate from its amount text and a
 * template account number from its account text. EffektiverSatz turns a typed percent into r, and
 * ProzentAusSatz takes the magnitude of r back to a rounded typed percent. VorlagenSatz works on
 * the text before "%" and yields a fraction rather than a percent.
 */
#include "posting/AutomatikArten.h"

#include <charconv>
#include <cmath>

#include "base/Zahlen.h"
#include "files/KontenTabelle.h"
#include "posting/Textnummern.h"

namespace kalvio {
namespace {

// Kinds whose r is the tax share of a gross amount: 100·p/(100+p).
bool AufBrutto(int art) { return art == VorlageVorsteuer || art == VorlageMwSt || art == VorlageBenutzerBrutto; }
// Discounts on the net payment: 100·p/(100−p).
bool SkontoNetto(int art) { return art == VorlageGewSkontiNetto || art == VorlageErhSkontiNetto; }

// Rounds half up by scaling, flooring and scaling back. For example, 15.966 at two places gives
// floor(1596.6 + 0.5) / 100 = 15.97. Halves go toward positive infinity, so -2.5 at zero places
// gives -2.
double HalbAufRunden(double wert, int stellen) {
  const double faktor = std::pow(10.0, stellen);
  return std::floor(wert * faktor + 0.5) / faktor;
}

}  // namespace

bool IstAutomatikArt(int art) {
  // Kinds 2 to 9 and 13 are automatic; 10 to 12 are not.
  return (art >= VorlageVorsteuer && art <= VorlageBenutzerNetto) || art == VorlageSaldosteuer;
}

bool IstSkontoArt(int art) { return art >= VorlageGewSkontiNetto && art <= VorlageErhSkontiBrutto; }

bool IstVerknuepfbar(int art) { return AufBrutto(art) || art == VorlageSaldosteuer; }

bool IstAutomatikVorlage(const BuchungsVorlage& vorlage) {
  // Any "%" anywhere in the amount text counts, even one that has no number before it.
  return vorlage.vorlageBetrag.find('%') != std::string::npos;
}

TextId AutomatikLabel(int art) {
  switch (art) {
    case VorlageVorsteuer: return TextLabelVorsteuer;
    case VorlageMwSt:
    case VorlageSaldosteuer: return TextLabelMehrwertsteuer;
    case VorlageGewSkontiNetto:
    case VorlageGewSkontiBrutto: return TextLabelGewSkonti;
    case VorlageErhSkontiNetto:
    case VorlageErhSkontiBrutto: return TextLabelErhSkonti;
    case VorlageBenutzerBrutto:
    case VorlageBenutzerNetto: return TextLabelBenutzer;
    default: return 0;
  }
}

std::optional<double> EffektiverSatz(int art, double prozent) {
  if (!IstAutomatikArt(art) || !std::isfinite(prozent)) return std::nullopt;
  if (AufBrutto(art)) {
    // For p = 19 on a gross kind, r = 1900 / 119 ≈ 15.966. A divisor of zero or below (p ≤ -100)
    // gives nullopt.
    if (100 + prozent <= 0) return std::nullopt;
    return 100 * prozent / (100 + prozent);
  }
  if (SkontoNetto(art)) {
    if (100 - prozent <= 0) return std::nullopt;
    // For a 2 % net discount, r = 200 / 98 ≈ 2.0408. A p of 100 or more gives nullopt.
    return 100 * prozent / (100 - prozent);
  }
  // The gross discounts, kind 9 and kind 13 store the typed rate unchanged.
  return prozent;
}

double ProzentAusSatz(int art, double satz) {
  const double r = std::abs(satz);
  double p = r;
  // This is the inverse of the gross formula: r ≈ 15.966 gives 1596.6 / 84.034 ≈ 19.00. An r of
  // 100 or more is left as it is.
  if (AufBrutto(art) && r < 100) p = 100 * r / (100 - r);
  // This is the inverse of the net-discount formula: r ≈ 2.0408 gives 204.08 / 102.0408 ≈ 2.00.
  if (SkontoNetto(art)) p = 100 * r / (100 + r);
  return HalbAufRunden(p, art == VorlageBenutzerBrutto ? 8 : 2);
}

int SatzVorzeichen(int art) {
  switch (art) {
    case VorlageVorsteuer:
    case VorlageGewSkontiNetto:
    // These three kinds store r positive; every other kind stores it negative.
    case VorlageErhSkontiBrutto: return 1;
    default: return -1;
  }
}

std::optional<double> VorlagenSatz(const BuchungsVorlage& vorlage) {
  const std::string& betrag = vorlage.vorlageBetrag;
  const std::size_t prozent = betrag.find('%');
  if (prozent == std::string::npos) return std::nullopt;
  // Only the text before the first "%" is read, so "19,5 %" becomes "19.5 ".
  std::string zahl = betrag.substr(0, prozent);
  for (char& c : zahl)
    if (c == ',') c = '.';
  const std::size_t anfang = zahl.find_first_not_of(' ');
  if (anfang == std::string::npos) return std::nullopt;
  double wert = 0;
  const char* ende = zahl.data() + zahl.size();
  const auto [p, ec] = std::from_chars(zahl.data() + anfang, ende, wert);
  // Trailing blanks are accepted, but any other character after the number rejects the whole text.
  // This includes a second number such as "19 5", and also a leading "+", which from_chars does
  // not read.
  if (ec != std::errc() || !std::isfinite(wert) ||
      zahl.find_first_not_of(' ', static_cast<std::size_t>(p - zahl.data())) != std::string::npos)
    return std::nullopt;
  // The percent moved by two decimal places, not divided in binary: the
  // fraction is then the double nearest to what the text says, and reads
  // back as that decimal (AutomatikBetrag).
  auto bruch = DezimalzahlAus(wert);
  if (!bruch) return std::nullopt;
  bruch->exponent -= 2;
  return DezimalzahlAlsDouble(*bruch);
}

std::int32_t VorlagenKonto(const std::string& text) {
  const std::size_t anfang = text.find_first_not_of(' ');
  if (anfang == std::string::npos) return 0;
  // The number ends at the first blank after the leading ones, or at the end of the text.
  const std::size_t ende = std::min(text.find(' ', anfang), text.size());
  std::int32_t nr = 0;
  const auto [p, ec] = std::from_chars(text.data() + anfang, text.data() + ende, nr);
  // The digits must reach that end exactly, so "1200x" gives 0. The number must also lie between 1
  // and MaxKontoNr.
  if (ec != std::errc() || p != text.data() + ende || nr < 1 || nr > MaxKontoNr) return 0;
  return nr;
}

}  // namespace kalvio
