/*
 * Splits a 502-byte memo record into its 16-bit reference at byte 0 and the 500 text bytes from
 * byte 2, and joins them back, padding the text to 500.
 */
#include "files/MemoSatz.h"

#include <cassert>

#include "files/Datensatz.h"

namespace kalvio {

MemoSatz MemoSatzLesen(std::string_view bytes) {
  assert(bytes.size() == MemoSatzLaenge);
  return {datensatz::Lesen<std::int16_t>(bytes, 0), std::string(bytes.substr(2, MemoTextBreite))};
}

std::string MemoSatzSchreiben(const MemoSatz& satz) {
  // Two placeholder bytes that Setzen overwrites with the reference.
  std::string bytes(2, '\0');
  datensatz::Setzen(bytes, 0, satz.memoBezug);
  return bytes + datensatz::Aufgefuellt(satz.memoText, MemoTextBreite);
}

std::string MemoText(const MemoSatz& satz) { return datensatz::FeldText(satz.memoText); }

void MemoTextSetzen(MemoSatz& satz, std::string_view utf8) {
  satz.memoText = datensatz::TextFeld(utf8, MemoTextBreite);
}

}  // namespace kalvio
