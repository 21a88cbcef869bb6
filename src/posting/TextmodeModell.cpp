#include "posting/TextmodeModell.h"

namespace kalvio {
namespace {

// The setting of group 0 to 2 (Frame1 to Frame3).
int& Einstellung(Buchhaltung& b, int gruppe) {
  switch (gruppe) {
    case 0: return b.ueberschreibModus;
    case 1: return b.textFakultativ;
    default: return b.belegnummerFeld;
  }
}

}  // namespace

TextmodeModell::TextmodeModell(Programm& programm, Buchhaltung& buchhaltung) : programm_(programm), b_(buchhaltung) {}

void TextmodeModell::Laden() {
  caption = programm_.LadeText(TextOptionenBuchungsformular);
  okText = "OK";
  abbrechenText = programm_.LadeText(TextTextmodeAbbrechen);
  for (int i = 0; i < 3; ++i) frameText[i] = programm_.LadeText(TextEingabemodus + i);
  for (int i = 0; i < 6; ++i) optionText[i] = programm_.LadeText(TextEinfuegemodus + i);
  geschlossen_ = false;
}

bool TextmodeModell::Option(int n) const {
  if (n < 1 || n > 6) return false;
  return Einstellung(b_, (n - 1) / 2) == (n - 1) % 2;
}

void TextmodeModell::OptionKlick(int n) {
  if (n < 1 || n > 6) return;
  Einstellung(b_, (n - 1) / 2) = (n - 1) % 2;
  b_.strukturGeaendert = true;
  // Without the voucher field the account sheet stops showing voucher numbers.
  if (n == 5) programm_.ausgabe.belegeAnzeigen = 0;
}

}  // namespace kalvio
