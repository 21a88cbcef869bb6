/*
 * Implements the calculator: a text display, an accumulator and an open operator that the next
 * operator applies. The start value is read from the registered target field in the regional
 * format. The result goes back through the same registration, formatted as a rate or as an amount.
 * Taste routes each key to one action; letzteAktion_ decides whether a digit extends the display
 * and whether an operator counts the display as a new operand.
 */
#include "posting/RechnerModell.h"

#include <charconv>
#include <cmath>
#include <optional>

#include "base/Betraege.h"
#include "base/Meldungen.h"
#include "posting/Textnummern.h"

namespace kalvio {
namespace {

constexpr const char* TextNullDivision = "Can't divide by zero";
constexpr const char* TitelRechner = "Calculator";

// Locale-free, whatever the C library's numeric setting: 15 significant
// digits (general) or 15 decimals (fixed).
std::string Zeichen(double wert, std::chars_format art) {
  char puffer[400];
  const auto [ende, fehler] = std::to_chars(puffer, puffer + sizeof puffer, wert, art, 15);
  // A conversion failure yields "0".
  return fehler == std::errc() ? std::string(puffer, ende) : std::string("0");
}

// A field's text as a number in the regional format, with all its decimals
// (a rate may have more than an amount).
std::optional<double> RegionalZahl(std::string_view text, const Zahlformat& format) {
  // The regional reading decides what is a number (thousands in groups of
  // three); the digits are then read again without its four-decimal limit.
  if (!RegionalLesen(text, format)) return std::nullopt;
  // Separators are removed and the decimal separator becomes '.', so "1.234,5678" with "," as
  // decimal and "." as grouping turns into "1234.5678".
  std::string klar;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (!format.dezimal.empty() && text.substr(i, format.dezimal.size()) == format.dezimal) {
      klar += '.';
      i += format.dezimal.size() - 1;
    } else if (!format.tausender.empty() && text.substr(i, format.tausender.size()) == format.tausender) {
      i += format.tausender.size() - 1;
    } else if (text[i] != ' ') {
      klar += text[i];
    }
  }
  if (klar.empty()) return std::nullopt;
  double wert = 0;
  // from_chars takes no leading '+', so it is skipped; any trailing character rejects the whole
  // text.
  const char* anfang = klar.data() + (klar.front() == '+' ? 1 : 0);
  const auto [ende, fehler] = std::from_chars(anfang, klar.data() + klar.size(), wert);
  if (fehler != std::errc() || ende != klar.data() + klar.size() || !std::isfinite(wert)) return std::nullopt;
  return wert;
}

// A rate with all its digits, in the regional format, without grouping.
std::optional<std::string> KursText(double wert, const Zahlformat& format) {
  // Values from 1e15 upward are refused, as are infinities and NaN.
  if (!std::isfinite(wert) || std::fabs(wert) >= 1e15) return std::nullopt;
  std::string text = Zeichen(wert, std::chars_format::general);
  // For example 0.0000001234 comes out in general form as "1.234e-07"; fixed form gives
  // "0.000000123400000", trimmed to "0.0000001234".
  if (text.find('e') != std::string::npos) {
    // Too small for plain digits at 15 significant places: fixed with 15 decimals.
    text = Zeichen(wert, std::chars_format::fixed);
    while (text.back() == '0') text.pop_back();
    if (text.back() == '.') text.pop_back();
  }
  if (const auto punkt = text.find('.'); punkt != std::string::npos) text.replace(punkt, 1, format.dezimal);
  return text;
}

}  // namespace

std::string RechnerText(double wert) {
  // Zero, including negative zero, always shows as "0".
  if (wert == 0) return "0";
  std::string text = Zeichen(wert, std::chars_format::general);
  for (char& c : text)
    if (c == 'e') c = 'E';
  return text;
}

double RechnerWert(std::string_view anzeige) {
  while (!anzeige.empty() && anzeige.front() == ' ') anzeige.remove_prefix(1);
  double wert = 0;
  // Reading stops at the first character that is no part of a number; a text with none leaves 0.
  std::from_chars(anzeige.data(), anzeige.data() + anzeige.size(), wert);
  return wert;
}

RechnerModell::RechnerModell(Programm& programm, std::string ziel, int darstellung)
    : programm_(programm), ziel_(std::move(ziel)), darstellung_(darstellung) {}

bool RechnerModell::UebernahmeAktiv() const {
  // The target is looked up on each call, so a closed target disables take-over.
  return !ziel_.empty() && programm_.Rechnerfelder().Suchen(ziel_) != nullptr;
}

void RechnerModell::Laden() {
  caption = programm_.LadeText(TextTaschenrechner);
  resultatText = programm_.LadeText(TextResultat);
  takeOverText = programm_.LadeText(TextUebernehmen);
  rundenText = programm_.LadeText(TextRunden);
  negTakeOverText = programm_.LadeText(TextNegativUebernehmen);
  quitText = programm_.LadeText(TextRechnerAbbrechen);
  hilfeText = programm_.LadeText(TextHilfe);
  dezimalpunkt_ = false;
  operandenzahl_ = 0;
  letzteAktion_ = Aktion::None;
  offenerOperator_ = ' ';
  akkumulator_ = operand_ = 0;
  const RechnerZiel* ziel = ziel_.empty() ? nullptr : programm_.Rechnerfelder().Suchen(ziel_);
  if (!ziel || !ziel->lesen) return;
  const std::string feld = ziel->lesen();
  if (feld.find_first_not_of(' ') == std::string::npos) return;
  // The start value counts as a number being typed.
  AnzeigeSetzen(RegionalZahl(feld, programm_.ZahlFormat()).value_or(0));
  dezimalpunkt_ = anzeige_.find('.') != std::string::npos;
  letzteAktion_ = Aktion::Nums;
}

void RechnerModell::Ziffer(int ziffer) {
  if (ziffer < 0 || ziffer > 9) return;
  // The first digit after an operator or CE replaces the display; after a start value it is
  // appended.
  if (letzteAktion_ != Aktion::Nums) {
    anzeige_.clear();
    dezimalpunkt_ = false;
  }
  anzeige_ += static_cast<char>('0' + ziffer);
  letzteAktion_ = Aktion::Nums;
}

void RechnerModell::DecimalKey() {
  if (letzteAktion_ != Aktion::Nums) {
    // Starting a number with the point gives "0."; a second point in a number is ignored.
    anzeige_ = "0.";
  } else if (!dezimalpunkt_) {
    anzeige_ += '.';
  }
  dezimalpunkt_ = true;
  letzteAktion_ = Aktion::Nums;
}

void RechnerModell::Operator(char op) {
  // For 5 + 3 =, '+' counts "5" as the first operand and keeps it in the accumulator. '=' counts
  // "3", applies the open '+' to give 8, shows it and drops back to one operand with '=' open. Two
  // operators in a row only replace the open operator.
  if (letzteAktion_ == Aktion::Nums) ++operandenzahl_;
  if (operandenzahl_ == 1) {
    akkumulator_ = RechnerWert(anzeige_);
  } else if (operandenzahl_ >= 2) {
    operand_ = RechnerWert(anzeige_);
    switch (offenerOperator_) {
      case '+': akkumulator_ += operand_; break;
      case '-': akkumulator_ -= operand_; break;
      case '*': akkumulator_ *= operand_; break;
      // A zero divisor brings a warning and leaves the accumulator as it was.
      case '/':
        if (operand_ != 0) {
          akkumulator_ /= operand_;
        } else {
          Meldung meldung;
          meldung.text = TextNullDivision;
          meldung.titel = TitelRechner;
          meldung.symbol = Symbol::Warnung;
          programm_.Ui().Melden(meldung);
        }
        break;
      case '=': akkumulator_ = operand_; break;
      default: break;
    }
    AnzeigeSetzen(akkumulator_);
    operandenzahl_ = 1;
  }
  letzteAktion_ = Aktion::Ops;
  offenerOperator_ = op;
}

// Percent of the accumulator: 200 + 15 % shows 30, and '=' then gives 230, since the display still
// counts as a typed number.
void RechnerModell::Percent() { AnzeigeSetzen(akkumulator_ * RechnerWert(anzeige_) / 100); }

void RechnerModell::Runden() {
  // 100 × display read back at 15 significant digits first, so that binary
  // noise (2.345 × 100 = 234.4999…) does not round a half down.
  const double hundertfach = RechnerWert(RechnerText(RechnerWert(anzeige_) * 100));
  // Halves go up, towards positive infinity: 2.345 gives 2.35, -2.345 gives -2.34.
  AnzeigeSetzen(std::floor(hundertfach + 0.5) / 100);
}

void RechnerModell::Cancel() {
  anzeige_ = "0.";
  // Laden clears every value and reads the field again; the display keeps "0." only when the field
  // gives no start value.
  Laden();
}

void RechnerModell::CancelEntry() {
  anzeige_ = "0.";
  dezimalpunkt_ = false;
  // Accumulator and open operator are kept; the next digit starts a new number.
  letzteAktion_ = Aktion::Ce;
}

void RechnerModell::TakeOver(bool negativ) {
  const RechnerZiel* ziel = ziel_.empty() ? nullptr : programm_.Rechnerfelder().Suchen(ziel_);
  if (!ziel || !ziel->schreiben) return;
  double wert = RechnerWert(anzeige_);
  if (negativ) wert = -wert;
  const Zahlformat format = programm_.ZahlFormat();
  std::optional<std::string> text;
  // A rate keeps all its digits. An amount goes through Geldbetrag and is shown with two decimals
  // in the accounting's display setting, then in entry form.
  if (ziel->kurs) {
    text = KursText(wert, format);
  } else if (const auto betrag = Geldbetrag::AusDouble(wert)) {
    text = EingabeFormat(BetragZeigen(*betrag, "#########0.00", darstellung_, format), darstellung_, format);
  }
  // A value that neither path can convert is refused and the window stays open.
  if (!text) {
    FehlerMelden(programm_.Ui(), programm_.Sprache(), TextBetragAusserhalb);
    return;
  }
  ziel->schreiben(*text);
  Schliessen();
}

void RechnerModell::Quit() { Schliessen(); }

void RechnerModell::Schliessen() {
  if (geschlossen_) return;
  geschlossen_ = true;
  const RechnerZiel* ziel = ziel_.empty() ? nullptr : programm_.Rechnerfelder().Suchen(ziel_);
  if (ziel && ziel->zurueck) ziel->zurueck();
}

void RechnerModell::Taste(char zeichen) {
  if (zeichen >= '0' && zeichen <= '9') return Ziffer(zeichen - '0');
  switch (zeichen) {
    case '+':
    case '-':
    case '*':
    case '/':
    case '=': Operator(zeichen); break;
    case ',':
    case '.': DecimalKey(); break;
    case 'C':
    case 'c': Cancel(); break;
    case 'E':
    case 'e': CancelEntry(); break;
    case '%': Percent(); break;
    case 'R':
    case 'r': Runden(); break;
    case 'U':
    case 'u':
      if (UebernahmeAktiv()) TakeOver(false);
      break;
    case 'N':
    case 'n':
      if (UebernahmeAktiv()) TakeOver(true);
      break;
    case 'A':
    case 'a': Quit(); break;
    default: break;
  }
}

}  // namespace kalvio
