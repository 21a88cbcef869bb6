// Loading the postings of an accounting: the posting file converted once
// from its old layout, opened and held, every record checked, the two
// account fields put into the order the reports expect (written back), and
// the posting index and the balances built.
#pragma once

#include "base/Oberflaeche.h"
#include "base/Texte.h"
#include "files/BuchungenVergleichen.h"
#include "files/BuchungsSatz.h"
#include "files/TraUmwandeln.h"

namespace kalvio {

class Buchhaltung;
class KontenTabelle;

// Whether both account fields of a record name posting accounts of the
// chart: lines 1 to AnzahlKonten of level 4 (the chart editor keeps a line
// with postings at that level). A live record that fails this passes the
// record check but is damaged: it points past the chart or at a heading.
bool KontenImKontenplan(const BuchungsSatz& satz, const KontenTabelle& konten);

// What the conversion of an old posting file needs of the accounting.
TraUmwandlungsDaten UmwandlungsDaten(const Buchhaltung& buchhaltung);

// The exchange rules of the two account fields, by the class boundaries of
// the chart. Rule A: a balance-sheet account stands first when the other is
// an income-statement account; rule B: an asset stands first when the other
// is a liability. Each exchange swaps the account fields and negates the
// amount and the foreign amount, so that every account sees the same debit
// and credit. True when the record was changed.
bool KontenTauschen(BuchungsZahlen& satz, const KontenTabelle& konten);

// Opens the posting file of `buchhaltung` and holds it: converted first when
// the structure file says it still has the old layout (the flag is then set
// and the structure marked as changed; `umgewandelt`, when given, tells
// whether it was). False when the file cannot be converted or opened
// (reported); nothing is held then.
bool BuchungenOeffnen(Buchhaltung& buchhaltung, Oberflaeche& ui, const Texte& texte, bool* umgewandelt = nullptr);

// IndexAufbauen: loads the held posting file (opening it first when none is
// held), with the wait window: every record is checked (a failing one is
// reported and blanked), the exchange rules are applied and written back,
// the two entries of every live posting go into the index and its amount
// into the two accounts' KontoSaldo, and the foreign amounts are zeroed once
// (FremdbetraegeNullen). The index is left unsorted for IndexPruefen.
// A live posting whose accounts are not in the chart (KontenImKontenplan)
// stays out of the index and the balances, which then still sum to zero,
// and its record stays as it is: the chart may be what is wrong, and a
// blanked record could not be had back. All such postings are reported in
// one message.
// False when the file cannot be read or a record cannot be written
// (reported): the index is then empty, no posting file is held, and the
// opening is to stop. A read failure writes nothing.
// `aenderungen`, when given, counts the records that this changed in the
// file (a conversion itself not counted).
bool IndexAufbauen(Buchhaltung& buchhaltung, Oberflaeche& ui, const Texte& texte,
                   BuchungsVergleich* aenderungen = nullptr);

// FremdbetraegeNullen: writes 0 into the foreign amount of every record
// that has one, sets the flag in the structure file and marks it as changed.
// False when a write failed (reported); the flag then stays clear.
bool FremdbetraegeNullen(Buchhaltung& buchhaltung, Oberflaeche& ui, const Texte& texte);

}  // namespace kalvio
