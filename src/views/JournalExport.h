// The journal in a text export file: a header with the accounting and the
// order, the column titles and one line a posting; or, for importing into
// another accounting, the import format (day, signed amount, account,
// contra account, text; tab-separated, nothing else).
#pragma once

#include "base/Datum.h"
#include "base/Texte.h"
#include "base/Zahlen.h"
#include "output/ExportFelder.h"
#include "views/JournalZeilen.h"

namespace kalvio {

class Buchhaltung;
class Kontodurchlauf;

// The journal over `bereich`; the index must be in the order of the range.
// The voucher column is written when `d.belege` (BelegeAnzeigen, for the
// export).
void JournalExportieren(ExportSchreiber& aus, const Buchhaltung& b, Kontodurchlauf& lauf, const JournalBereich& bereich,
                        const JournalDarstellung& d, const Texte& texte);

// The same postings in the import format: every entry the range selects a
// line (by account both entries of a posting, with the sign of each side).
// The amounts carry the regional decimal separator.
void JournalImportformatExportieren(ExportSchreiber& aus, const Buchhaltung& b, Kontodurchlauf& lauf,
                                    const JournalBereich& bereich, const Zahlformat& zahl);

// A number field of the import format: the value without grouping or
// trailing zeros, a blank before it unless negative and one after it.
std::string ImportformatZahl(std::int64_t roh, const Zahlformat& zahl);

}  // namespace kalvio
