// The posting window options Textmode_Form: typing mode, whether a posting
// needs a text, and whether the voucher-number field is shown. Each click
// takes effect at once; OK and Abbrechen only close the window.
#pragma once

#include "frame/OptionenModell.h"
#include "ledger/Buchhaltung.h"

namespace kalvio {

inline constexpr int HilfeKontextTextmode = 0;

// Frame1 to Frame3 over the typing mode, the optional text and the voucher
// field; options 1 to 6.
class TextmodeModell : public OptionenModell {
 public:
  TextmodeModell(Programm& programm, Buchhaltung& buchhaltung);
};

}  // namespace kalvio
