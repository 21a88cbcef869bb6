/*
 * Holds the program's texts in one map keyed by full number, which is the TextId plus the language
 * number times SprachBlockGroesse. The map is filled from line-based blocks of the form id, tab,
 * escaped text. The built-in table is built once, on first use, from the five embedded blocks.
 * BlockLaden parses a block, and TextMaskieren and Demaskieren turn line breaks, tabs and
 * backslashes into escapes and back.
 */
#include "texts/Texttabelle.h"

#include <algorithm>
#include <charconv>

namespace kalvio {

namespace texte_daten {
extern const std::string_view de, en, fr, es, da;
}

namespace {

// A backslash and the next character become a line break for "n", a tab for "t", and otherwise
// that character itself, so "\\" gives one backslash. A backslash at the very end is kept as it
// is.
std::string Demaskieren(std::string_view text) {
  std::string ergebnis;
  ergebnis.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\\' && i + 1 < text.size()) {
      const char c = text[++i];
      ergebnis += c == 'n' ? '\n' : c == 't' ? '\t' : c;
    } else {
      ergebnis += text[i];
    }
  }
  return ergebnis;
}

}  // namespace

std::string_view EingebauterBlock(int sprachNr) {
  const std::string_view bloecke[AnzahlSprachen] = {texte_daten::de, texte_daten::en, texte_daten::fr, texte_daten::es,
                                                    texte_daten::da};
  // A language number outside 0..4 gives an empty block.
  return (sprachNr >= 0 && sprachNr < AnzahlSprachen) ? bloecke[sprachNr] : std::string_view{};
}

const Texttabelle& Texttabelle::Eingebaut() {
  // The static local is built once, on the first call, and shared by every later call.
  static const Texttabelle tabelle = [] {
    Texttabelle t;
    for (int nr = 0; nr < AnzahlSprachen; ++nr) t.BlockLaden(nr, EingebauterBlock(nr));
    return t;
  }();
  return tabelle;
}

int Texttabelle::BlockLaden(int sprachNr, std::string_view daten) {
  int zeilenNr = 0;
  int fehlerZeile = 0;
  while (!daten.empty()) {
    ++zeilenNr;
    const auto ende = daten.find('\n');
    std::string_view zeile = daten.substr(0, ende);
    // A last line without a newline is taken whole and empties `daten`.
    daten.remove_prefix(ende == std::string_view::npos ? daten.size() : ende + 1);
    // Lines ending in CR LF lose the CR.
    if (!zeile.empty() && zeile.back() == '\r') zeile.remove_suffix(1);
    if (zeile.empty()) continue;
    const auto tab = zeile.find('\t');
    int id = 0;
    // Only the digits before the tab are parsed. Without a tab, the whole line is parsed and then
    // rejected.
    const auto [p, ec] = std::from_chars(zeile.data(), zeile.data() + std::min(tab, zeile.size()), id);
    // A line is rejected when it has no tab, has no number, has other characters before the tab
    // (as in "12a"), or has an id outside 1..4999. Only the first bad line number is kept, and
    // later lines still load.
    if (tab == std::string_view::npos || ec != std::errc() || p != zeile.data() + tab || id <= 0 ||
        id >= SprachBlockGroesse) {
      if (fehlerZeile == 0) fehlerZeile = zeilenNr;
      continue;
    }
    // Id 12 in block 2 is stored under 10012. A repeated id overwrites the earlier text.
    texte_[id + sprachNr * SprachBlockGroesse] = Demaskieren(zeile.substr(tab + 1));
  }
  return fehlerZeile;
}

std::string_view Texttabelle::Text(int nummer) const {
  const auto it = texte_.find(nummer);
  return it == texte_.end() ? std::string_view{} : std::string_view{it->second};
}

std::vector<TextId> Texttabelle::Ids(int sprachNr) const {
  std::vector<TextId> ids;
  for (const auto& [nummer, text] : texte_) {
    // nummer / 5000 picks the block. For example, 10012 gives block 2 and TextId 12.
    if (nummer / SprachBlockGroesse == sprachNr) ids.push_back(nummer % SprachBlockGroesse);
  }
  // The map has no order, so the ids are sorted here.
  std::sort(ids.begin(), ids.end());
  return ids;
}

std::string TextMaskieren(std::string_view text) {
  std::string ergebnis;
  for (char c : text) {
    switch (c) {
      case '\n': ergebnis += "\\n"; break;
      case '\t': ergebnis += "\\t"; break;
      case '\\': ergebnis += "\\\\"; break;
      default: ergebnis += c;
    }
  }
  return ergebnis;
}

}  // namespace kalvio
