// Renumbering every stored reference by KontoIndex after lines of the chart
// moved: the posting records and the posting index, the account memos of the
// memo file and the planning records. The memo and planning files are
// replaced whole, and everything already changed is put back when a later
// step fails, so that the references never point half old, half new.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "files/Satzdatei.h"

namespace kalvio {

class Buchhaltung;
class Programm;

// The base name taken for an accounting without a name.
inline constexpr const char* UnbenannteBuchhaltung = "KEINNAME";

// The memo file `inhalt` with the account of every account memo (negative
// first field) mapped by `neuVonAlt` (NeueKontoIndizes); a memo whose line
// went away becomes a free record. Posting memos and a trailing part record
// stay as they are.
std::string KontoMemosUmnummerieren(std::string inhalt, const std::vector<int>& neuVonAlt);

// The planning file for the new lines 1 to `planZeilen`: record i is the old
// record `herkunft[i]`, or zeros for an inserted line (0) and for a record
// the old file does not have. Records after `planZeilen` stay.
std::string PlanungUmnummerieren(std::string_view alt, const std::vector<int>& herkunft, int planZeilen);

// Umnummerieren: with the hourglass, for the accounting `b` (an unnamed one
// is taken as KEINNAME in the start directory; a posting file on disk that
// is not held is opened and held): the account memos, the
// planning records (the new file made as BuchhaltungsPfad + ".PLT", then
// renamed over the planning file), the posting records and the posting
// index (KontenUmnummerieren), then IndexPruefen. `herkunft[n]` is the old
// index of new line n (0 for an inserted line), `planZeilen` the number of
// planning records. A failure is reported; the files changed before it are
// put back and false is returned.
bool Umnummerieren(Programm& programm, Buchhaltung& b, const std::vector<int>& herkunft, int planZeilen,
                   const DateiErsetzer& ersetzen = StandardErsetzer);

}  // namespace kalvio
