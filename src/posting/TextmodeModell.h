// The posting window options Textmode_Form: typing mode, whether a posting
// needs a text, and whether the voucher-number field is shown. Each click
// takes effect at once; OK and Abbrechen only close the window.
#pragma once

#include <array>
#include <string>

#include "frame/Programm.h"
#include "ledger/Buchhaltung.h"

namespace kalvio {

inline constexpr TextId TextTextmodeAbbrechen = 1140;
inline constexpr TextId TextEingabemodus = 1141;
inline constexpr TextId TextBuchungstextOption = 1142;
inline constexpr TextId TextBelegnummerFeld = 1143;
inline constexpr TextId TextEinfuegemodus = 1144;
inline constexpr TextId TextOptionenBuchungsformular = 1150;
inline constexpr int HilfeKontextTextmode = 0;

class TextmodeModell {
 public:
  TextmodeModell(Programm& programm, Buchhaltung& buchhaltung);

  // Load: the captions and the options that match the settings.
  void Laden();

  std::string caption, okText, abbrechenText;
  std::array<std::string, 3> frameText;   // Frame1 to Frame3
  std::array<std::string, 6> optionText;  // Option1 to Option6

  // Option n (1 to 6) selected: a setting that is neither 0 nor 1 selects
  // neither of its two.
  bool Option(int n) const;
  // A click on option n (1 to 6).
  void OptionKlick(int n);
  // OK and Abbrechen: the choices clicked stay in effect.
  void Schliessen() { geschlossen_ = true; }
  void Hilfe() { programm_.ZeigeHilfe(HilfeKontextTextmode); }
  bool Geschlossen() const { return geschlossen_; }

 private:
  Programm& programm_;
  Buchhaltung& b_;
  bool geschlossen_ = false;
};

}  // namespace kalvio
