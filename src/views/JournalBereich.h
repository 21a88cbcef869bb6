// The range of the journal as the user types it: the defaults of the two
// fields of each order, and the reading of them when the list is built
// (numbers clamped, dates checked, accounts checked), with the index put into
// the order of the list.
#pragma once

#include <string>

#include "base/Datum.h"
#include "base/Oberflaeche.h"
#include "base/Texte.h"
#include "views/JournalZeilen.h"

namespace kalvio {

class Buchhaltung;

// Which of the two fields of the chosen order a refusal concerns.
enum class JournalFeld { Keins, Von, Bis };

// Fills the empty fields of `ordnung`: posting numbers 1 and AnzahlBuchungen;
// dates by StandardBereich; the first and the last posting account in
// table order that has postings. Filled fields stay.
void JournalFelderVorgeben(JournalOrdnung ordnung, std::string& von, std::string& bis, const Buchhaltung& b,
                           const Datumsformat& format);

// What the two fields of an order are also written back into: the clamped
// numbers, the filled defaults.
struct JournalBereichErgebnis {
  bool ok = false;
  JournalBereich bereich;
  JournalFeld fehlerFeld = JournalFeld::Keins;  // where the focus goes after a refusal
};

// Reads the range of `ordnung` from the two fields (filling empty ones) and
// puts the index into the order, unless `sortiert` (an IndexSortieren mode,
// 0 = none) says it is in it already; `sortiert` then names the new order.
// Numbers outside 1 to AnzahlBuchungen are clamped and written back. A date
// text that cannot be read, a date range without postings (668), an
// unknown or group account, an account without postings (666) are shown
// and refused.
JournalBereichErgebnis JournalBereichLesen(JournalOrdnung ordnung, std::string& von, std::string& bis, Buchhaltung& b,
                                           int& sortiert, Oberflaeche& ui, const Texte& texte,
                                           const Datumsformat& format);

}  // namespace kalvio
