// What became of a posting record between two states of a posting file:
// the accounts the opening exchanged, the record it discarded as unreadable
// or rewrote otherwise. The opening counts its changes so; the batch tool
// reports them.
#pragma once

#include <string_view>

namespace kalvio {

struct BuchungsVergleich {
  int getauscht = 0;  // the two accounts exchanged and the amount negated
  int verworfen = 0;  // a posting that is now an empty record
  int geaendert = 0;  // rewritten otherwise: a voucher number reset, a foreign amount zeroed
};

// Counts record `vorher` becoming `nachher` (both of the current layout)
// into `vergleich`. With `nurZahlen` only date, amount and accounts are
// compared: `vorher` was converted from the old layout, whose other fields
// the conversion filled.
void SatzVergleichen(std::string_view vorher, std::string_view nachher, bool nurZahlen, BuchungsVergleich& vergleich);

}  // namespace kalvio
