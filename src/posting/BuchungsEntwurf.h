// The posting being entered: the text buffers that the posting window's
// fields are copied into before the check (and back after it), and the
// attributes that go into the record with them.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "base/Geldbetrag.h"
#include "base/Zahlen.h"

namespace kalvio {

// The fields as typed, in the regional formats of the program.
struct BuchungsTexte {
  std::string datum;        // day and month without year
  std::string betrag;       // the amount (in-out: the exchange rule negates it)
  std::string konto;        // K1 (in-out: the exchange rule swaps K1 and K2)
  std::string gegenkonto;   // K2
  std::string text;         // the posting text, UTF-8
  std::string belegnummer;  // digits, empty = none
  std::string fremdbetrag;  // the foreign amount field; empty while the currency fields are hidden
};

// The attributes of the posting being entered or changed.
struct BuchungsAttribute {
  std::int32_t steuerVerweis = 0;     // linked tax posting, 0 = none
  std::int16_t istSteuerbuchung = 0;  // -1: an automatic tax posting
  std::int16_t istSkontobuchung = 0;  // -1: an automatic discount posting
  std::int32_t skontoVerweis = 0;     // linked discount posting, 0 = none
  double steuerSatz = 0;
  std::int32_t belegnummer = 0;  // 0 = none
  Geldbetrag fremdbetrag;        // 0 = none
  std::string kennzeichen;       // memo mark "M", "O" or empty
  std::string textsperre;        // "D": the text was made by an automatic posting
};

// Before every new posting: no links, no flags, no voucher number, no
// foreign amount, no marks.
void BuchungsAttributeLeeren(BuchungsAttribute& attribute);

// An account number typed as digits (blanks around them allowed); 0 for
// anything else, which the number check then refuses.
std::int32_t KontoNrAusText(std::string_view text);

// A voucher number of at most 5 digits; 0 for an empty text. -1 for
// anything else.
std::int32_t BelegnummerAusText(std::string_view text);

// An amount for an entry field: the entry format of the display setting,
// with up to four decimals where the amount has more, so that nothing is
// lost when the text is read again.
std::string EingabeBetrag(Geldbetrag betrag, int darstellung, const Zahlformat& format);

}  // namespace kalvio
