// What became of the posting records between two states of a posting file:
// the accounts the opening exchanged, the records it discarded as
// unreadable and the ones it rewrote otherwise. The batch tool reports it.
#pragma once

#include <cstddef>
#include <string_view>

namespace kalvio {

struct BuchungsVergleich {
  int getauscht = 0;  // the two accounts exchanged and the amount negated
  int verworfen = 0;  // a posting that is now an empty record
  int geaendert = 0;  // rewritten otherwise: a voucher number reset, a foreign amount zeroed
};

// `vorher` holds records of `vorherLaenge` bytes (the current layout, or the
// old one before a conversion, of which only date, amount and accounts are
// compared), `nachher` records of the current layout. Records that only one
// of them holds are not counted.
BuchungsVergleich BuchungenVergleichen(std::string_view vorher, std::size_t vorherLaenge, std::string_view nachher);

}  // namespace kalvio
