// The text table: every text the program shows, by number, in five language
// blocks. A text is asked for by its number in the German block (TextId); the
// block of language n holds it at TextId + n * 5000.
#pragma once

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace kalvio {

using TextId = int;

inline constexpr int AnzahlSprachen = 5;
inline constexpr int SprachBlockGroesse = 5000;

// Language codes of the blocks in block order (German, English, French,
// Spanish, Danish); they name the data files in src/texts.
inline constexpr std::string_view SprachKuerzel[AnzahlSprachen] = {"de", "en", "fr", "es", "da"};

class Texttabelle {
 public:
  // The table built into the program.
  static const Texttabelle& Eingebaut();

  // Reads one block in the file format ("id<TAB>text" per line, "\n" and
  // "\\" escaped) into the block of the given language. Returns the number of
  // the first malformed line, or 0.
  int BlockLaden(int sprachNr, std::string_view daten);

  // The text with the full number (TextId + offset); empty when missing.
  std::string_view Text(int nummer) const;
  bool Vorhanden(int nummer) const { return texte_.count(nummer) != 0; }

  // The TextIds of one language block, ascending.
  std::vector<TextId> Ids(int sprachNr) const;

 private:
  std::unordered_map<int, std::string> texte_;
};

// The raw data of one built-in block, as embedded from its file.
std::string_view EingebauterBlock(int sprachNr);

// Escapes a text for one line of the file format and of `kalvio-cli texts`.
std::string TextMaskieren(std::string_view text);

}  // namespace kalvio
