// The calculator window Calculator: four functions, percent and rounding on
// a display of plain decimal text, started from the caller's field and
// handing its result back to that field, unchanged or negated.
#pragma once

#include <string>
#include <string_view>

#include "frame/Programm.h"

namespace kalvio {

inline constexpr int HilfeKontextRechner = 0;

// The display's text for a value: "." as decimal point, up to 15
// significant digits, no leading blank; exponent form only beyond that.
std::string RechnerText(double wert);
// The display's text read as a number (leading blanks ignored).
double RechnerWert(std::string_view anzeige);

class RechnerModell {
 public:
  // `ziel`: the window whose field is served, empty for none (the main
  // window); it is looked up again at the take-over, so that a window gone
  // meanwhile receives nothing. `darstellung`: BetragsDarstellung of the open
  // accounting.
  RechnerModell(Programm& programm, std::string ziel, int darstellung);

  // Opening: captions, state reset, the start value from the field.
  void Laden();

  std::string caption, resultatText, takeOverText, rundenText, negTakeOverText, quitText, hilfeText;

  const std::string& Anzeige() const { return anzeige_; }
  bool UebernahmeAktiv() const;

  void Ziffer(int ziffer);
  void DecimalKey();
  // '/', '+', '*', '-' or '='.
  void Operator(char op);
  void Percent();
  void Runden();
  void Cancel();
  void CancelEntry();
  // TakeOver and NegTakeOver: a value that the field cannot hold is refused
  // with a message and the window stays open.
  void TakeOver(bool negativ);
  void Quit();
  void Hilfe() { programm_.ZeigeHilfe(HilfeKontextRechner); }
  // TasteZuordnen: a character typed on a key button.
  void Taste(char zeichen);

  bool Geschlossen() const { return geschlossen_; }

 private:
  enum class Aktion { None, Nums, Ops, Ce };
  void AnzeigeSetzen(double wert) { anzeige_ = RechnerText(wert); }
  void Schliessen();

  Programm& programm_;
  std::string ziel_;
  int darstellung_;
  std::string anzeige_ = "0.";
  double akkumulator_ = 0;
  double operand_ = 0;
  int operandenzahl_ = 0;
  Aktion letzteAktion_ = Aktion::None;
  char offenerOperator_ = ' ';
  bool dezimalpunkt_ = false;
  bool geschlossen_ = false;
};

}  // namespace kalvio
