/*
 * Implements the 'texts' and 'text' commands. The first lists every text of the program's current
 * language as number, tab and masked text. The second prints one text, looked up by its number.
 */
#include <charconv>
#include <iostream>

#include "cli/Befehle.h"

namespace kalvio::cli {

int AlleTexte(Programm& programm, const Optionen& optionen) {
  if (!optionen.argumente.empty()) return Falsch("'texts' takes no arguments");
  const auto& tabelle = programm.Sprache().Tabelle();
  for (const TextId id : tabelle.Ids(programm.SprachNr())) {
    // One line per text: its number, a tab, then the text through TextMaskieren. 'text' below
    // prints its text as loaded, without that masking.
    std::cout << id << '\t' << TextMaskieren(programm.LadeText(id)) << '\n';
  }
  return 0;
}

int EinText(Programm& programm, const Optionen& optionen) {
  if (optionen.argumente.size() != 1) return Falsch("'text' takes one text number");
  const std::string& arg = optionen.argumente[0];
  TextId id = 0;
  // from_chars has to consume the whole argument, so "12x" or " 12" is refused. A number outside
  // TextId's range sets ec and is refused too.
  const auto [ende, ec] = std::from_chars(arg.data(), arg.data() + arg.size(), id);
  if (ec != std::errc() || ende != arg.data() + arg.size()) return Falsch("'" + arg + "' is not a text number");
  std::cout << programm.LadeText(id) << '\n';
  return 0;
}

}  // namespace kalvio::cli
