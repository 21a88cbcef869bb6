#include "base/Zeilen.h"

#include <algorithm>

namespace kalvio {

const BerichtWert& BerichtZeile::Wert(std::size_t feld) const {
  static const BerichtWert leer;
  return feld < werte.size() ? werte[feld] : leer;
}

void BerichtZeile::Setzen(std::size_t feld, BerichtWert wert) {
  // Room for the fields of a usual report at once, not one growth per field.
  if (werte.capacity() <= feld) werte.reserve(std::max<std::size_t>(feld + 1, 16));
  if (werte.size() <= feld) werte.resize(feld + 1);
  werte[feld] = std::move(wert);
}

std::string TextKuerzen(std::string text, int grenze, const std::function<int(std::string_view)>& breite,
                        int zeichenBreite) {
  const auto messen = [&](std::string_view t) {
    if (breite) return breite(t);
    int zeichen = 0;
    for (const char c : t)
      if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++zeichen;
    return zeichen * zeichenBreite;
  };
  while (!text.empty() && messen(text) >= grenze) {
    // Drop the last character with its UTF-8 continuation bytes.
    std::size_t ende = text.size() - 1;
    while (ende > 0 && (static_cast<unsigned char>(text[ende]) & 0xC0) == 0x80) --ende;
    text.erase(ende);
  }
  return text;
}

}  // namespace kalvio
