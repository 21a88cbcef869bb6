#include "planning/MemoZeilen.h"

#include <algorithm>

namespace kalvio {

namespace {

std::size_t ZeichenLaenge(std::string_view text, std::size_t stelle) {
  const auto b = static_cast<unsigned char>(text[stelle]);
  const std::size_t n = b >= 0xF0 ? 4 : b >= 0xE0 ? 3 : b >= 0xC0 ? 2 : 1;
  return std::min(n, text.size() - stelle);
}

}  // namespace

std::vector<std::string> MemoZeilen(std::string_view text, const std::function<int(std::string_view)>& breite,
                                    int grenze) {
  std::vector<std::string> zeilen;
  std::string zeile;
  std::size_t i = 0;
  while (i < text.size()) {
    if (text[i] == '\r' || text[i] == '\n') {
      // CR LF as stored, or the program's "\n": one line break.
      i += text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n' ? 2 : 1;
      zeilen.push_back(std::move(zeile));
      zeile.clear();
      continue;
    }
    const std::size_t n = ZeichenLaenge(text, i);
    zeile.append(text.substr(i, n));
    i += n;
    if (i >= text.size() || breite(zeile) < grenze) continue;
    if (text[i] == ' ') {
      ++i;
    } else if (text[i] == '\r' || text[i] == '\n') {
      continue;
    } else if (const std::size_t blank = zeile.rfind(' '); blank != std::string::npos) {
      std::string rest = zeile.substr(blank + 1);
      zeile.resize(blank + 1);
      zeilen.push_back(std::move(zeile));
      zeile = std::move(rest);
      continue;
    }
    // Before a blank, or a line without any: it ends here.
    zeilen.push_back(std::move(zeile));
    zeile.clear();
  }
  zeilen.push_back(std::move(zeile));
  return zeilen;
}

int ExportMemoBreite(std::string_view text) {
  int zeichen = 0;
  for (std::size_t i = 0; i < text.size(); i += ZeichenLaenge(text, i)) ++zeichen;
  // 80 twips a character: 125 characters to the line limit.
  return zeichen * 80;
}

}  // namespace kalvio
