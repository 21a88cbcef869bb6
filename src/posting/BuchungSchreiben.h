// Writing a checked posting into the open accounting, new or changed, with
// the capacity of the posting file checked first, and loading a stored
// posting back into the buffers of the posting window.
#pragma once

#include <string>

#include "base/Oberflaeche.h"
#include "base/Texte.h"
#include "posting/BuchungPruefen.h"

namespace kalvio {

class Buchhaltung;

// True while another posting fits into the posting file; else text 289
// (title 11) unless silent. Deleted postings count: their records stay.
bool KapazitaetPruefen(const Buchhaltung& b, bool still, Oberflaeche& ui, const Texte& sprache);

// BuchungSchreiben: posting `nr` (0 for a new one) written from the
// checked values of `pruefung`, the text and voucher number of `texte` and
// the attributes: the record (text scrambled under a password), the two
// index entries and KontoSaldo of the old and new accounts in step. The
// number written; 0 when nothing was written: the capacity reached (289),
// a voucher number that is no number of at most 5 digits (1035), `nr` no
// live posting, or a failed write (reported).
int BuchungSchreiben(Buchhaltung& b, int nr, const BuchungsPruefung& pruefung, const BuchungsTexte& texte,
                     const BuchungsAttribute& attribute, Oberflaeche& ui, const Texte& sprache);

// BuchungLaden for the posting window: posting `nr` into the buffers
// (date without year, amount in the entry format, K1, K2, text, voucher
// number, the foreign amount left empty) and its attributes. False when it
// is no live posting.
bool BuchungInEntwurf(const Buchhaltung& b, int nr, const Datumsformat& datum, const Zahlformat& zahl,
                      BuchungsTexte& texte, BuchungsAttribute& attribute);

// Writes posting `nr`'s record again with the memo mark `kennzeichen`
// ("", "M" or "O"), as the views do when the memo window changed it. False
// when there is no such record or the write failed (reported).
bool KennzeichenSchreiben(Buchhaltung& b, int nr, const std::string& kennzeichen, Oberflaeche& ui,
                          const Texte& sprache);

}  // namespace kalvio
