// The check of a posting record read from the .TRA file: which field makes
// it unreadable, and the message that the date and account findings show.
#pragma once

#include <string>

#include "base/Oberflaeche.h"
#include "base/Texte.h"
#include "files/BuchungsSatz.h"

namespace kalvio {

enum class SatzBefund {
  Gut,
  Datum,        // magnitude 373 or more
  Betrag,       // beyond 922337203685477 in magnitude
  Konto,        // an account field outside 1..1000 (0 only fails a live record)
  Merkmale,     // tax/discount flags, links or rate out of range, rate not finite
  Fremdbetrag,  // as Betrag
};

struct Pruefergebnis {
  SatzBefund befund = SatzBefund::Gut;
  // A voucher number of six digits or more was set to 0 in the record; the
  // record is to be written back (when it is kept).
  bool belegnummerZurueckgesetzt = false;
};

// Checks in the order of the findings above; the voucher number is reset
// after the rate check and before the foreign amount.
Pruefergebnis SatzPruefen(BuchungsSatz& satz);

// Whether an amount lies within the range a record may hold (922337203685477
// in magnitude), so that sums of such amounts cannot overflow.
bool BetragImBereich(Geldbetrag betrag);

// The reason as a text of the display language.
std::string BefundText(SatzBefund befund, const Texte& texte);

// The record number as the messages write it: with a blank for the sign.
std::string NummerMitVorzeichen(long long nummer);

// The message of a date or account finding for record `nr` ("Buchung Nr. 7:
// Unzulässiges Datum"); the other findings are not shown.
void BefundMelden(SatzBefund befund, int nr, Oberflaeche& ui, const Texte& texte);

}  // namespace kalvio
