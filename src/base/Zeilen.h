// The rows of a report: a kind plus typed values (amount, account number,
// date, text, posting number), computed once by the report and turned into
// text by whoever shows them (grid, printer, export file), each in its own
// format.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "base/Geldbetrag.h"

namespace kalvio {

enum class Ausrichtung { Links, Rechts };

enum class ZeilenArt {
  Leer,     // an empty row (the grid's blank row after every fifth)
  Buchung,  // one posting (or one entry of it), or one item of a list
  Summe,    // a total line ("Saldovortrag:", "T o t a l :", the totals of a search)
  Trenner,  // the rule above a total
  Doppelt,  // the double rule under a closing total
  Titel,    // a heading: printed in bold, with its own texts only
};

struct KontoNrWert {
  std::int32_t nr = 0;
};
struct BuchungsNrWert {
  int nr = 0;
};
// A day of the period; `jahr` empty where the row carries no year.
struct Tagesdatum {
  int tag = 0;
  int monat = 0;
  std::string jahr;
};

// An amount in a foreign currency, shown with the currency's decimals
// (`darstellung` as BetragsDarstellung) instead of the accounting's.
struct FremdBetrag {
  Geldbetrag betrag;
  int darstellung = 0;
};

// An empty value (monostate) shows nothing. A plain number (std::int64_t)
// is a count or a voucher number.
using BerichtWert = std::variant<std::monostate, std::string, Geldbetrag, KontoNrWert, BuchungsNrWert, Tagesdatum,
                                 std::int64_t, FremdBetrag>;

struct BerichtZeile {
  ZeilenArt art = ZeilenArt::Buchung;
  // The report's fields by number; a column plan picks the ones it shows.
  std::vector<BerichtWert> werte;
  // The last entry its walk looked at: a printed page that fills up here
  // does not turn.
  bool schluss = false;

  // The value of field `feld`; empty for a field the row does not have.
  const BerichtWert& Wert(std::size_t feld) const;
  void Setzen(std::size_t feld, BerichtWert wert);
};

// `text` cut from its end (whole UTF-8 characters) until `breite` of it is
// below `grenze`; without `breite` every character counts `zeichenBreite`.
std::string TextKuerzen(std::string text, int grenze, const std::function<int(std::string_view)>& breite,
                        int zeichenBreite = 80);

}  // namespace kalvio
