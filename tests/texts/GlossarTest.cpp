// The glossary of the text table (src/texts/glossar.tsv): each language renders
// every key term of the German texts in one way.
#include <gtest/gtest.h>
#include <algorithm>
#include <fstream>
#include <set>
#include <sstream>

#include "texts/Texttabelle.h"

namespace kalvio {
namespace {

using Woerter = std::vector<std::string>;

// One code point of the Latin-1 range (two bytes from 0xC3) or of Œ, Š, Ž
// (0xC5) that is a letter; × and ÷ are not.
bool IstBuchstabe(std::string_view text, std::size_t i, bool sternIstBuchstabe) {
  // ASCII letters always count; '*' counts only while glossary forms are parsed, so a wildcard
  // stays part of its word.
  const unsigned char c = text[i];
  if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (sternIstBuchstabe && c == '*')) return true;
  // A lead byte at the very end has no second byte and so is not a letter.
  if (i + 1 >= text.size()) return false;
  const unsigned char folge = text[i + 1];
  if (c == 0xC3) return folge >= 0x80 && folge <= 0xBF && folge != 0x97 && folge != 0xB7;
  return c == 0xC5 && (folge == 0x92 || folge == 0x93 || folge == 0xA0 || folge == 0xA1 || folge == 0xBD ||
                       folge == 0xBE || folge == 0xB8);
}

// Takes one letter as IstBuchstabe accepted it, one byte or two. ASCII upper case moves down by
// 'A' - 'a'. After lead 0xC3 the upper half of the second bytes (0x80 to 0x9E) moves up by 0x20,
// e.g. "É" C3 89 becomes "é" C3 A9. After 0xC5 the capital is the byte just below its small
// letter. Anything else, '*' included, is returned unchanged.
std::string Klein(std::string_view zeichen) {
  std::string klein(zeichen);
  if (klein.size() == 1) {
    if (klein[0] >= 'A' && klein[0] <= 'Z') klein[0] = static_cast<char>(klein[0] - 'A' + 'a');
  } else if (static_cast<unsigned char>(klein[0]) == 0xC3) {
    const unsigned char folge = klein[1];
    if (folge >= 0x80 && folge <= 0x9E) klein[1] = static_cast<char>(folge + 0x20);
  } else {
    const unsigned char folge = klein[1];
    if (folge == 0x92 || folge == 0xA0 || folge == 0xBD) klein[1] = static_cast<char>(folge + 1);
  }
  return klein;
}

// A text as lower-case words, accelerators dropped; everything but letters
// separates words. A heading spaced out letter by letter ("A K T I V E N")
// counts as one word.
Woerter WoerterVon(std::string_view text, bool sternIstBuchstabe = false) {
  // zeichen counts letters, not bytes; nachEinemBlank records that exactly one blank separated
  // this word from the one before, which a spaced-out heading needs.
  struct Wort {
    std::string text;
    int zeichen = 0;
    bool nachEinemBlank = false;
  };
  std::vector<Wort> woerter;
  // zwischenraum holds only the current gap: it is cleared when a word ends, so at the next word
  // it is the full run of separators since that word.
  std::string zwischenraum;
  bool imWort = false;
  for (std::size_t i = 0; i < text.size();) {
    // '&' is dropped without acting as a separator, so "&Aktiven" gives "aktiven" and an
    // accelerator inside a word leaves it one word.
    if (text[i] == '&') {
      ++i;
      continue;
    }
    if (!IstBuchstabe(text, i, sternIstBuchstabe)) {
      if (imWort) zwischenraum.clear();
      imWort = false;
      zwischenraum += text[i++];
      continue;
    }
    // IstBuchstabe accepts no multi-byte letter but the two-byte ones, so any non-ASCII letter is
    // two bytes long.
    const std::size_t laenge = static_cast<unsigned char>(text[i]) < 0x80 ? 1 : 2;
    // The first word never counts as following a blank, so a heading run always starts at a word
    // of its own.
    if (!imWort) woerter.push_back({"", 0, !woerter.empty() && zwischenraum == " "});
    woerter.back().text += Klein(text.substr(i, laenge));
    ++woerter.back().zeichen;
    imWort = true;
    i += laenge;
  }
  Woerter ergebnis;
  // Joins a run of one-letter words, each after a single blank, into one word when the run has at
  // least four. "A K T I V E N" gives seven such words and becomes "aktiven"; a run of three, like
  // "a b c", stays three words.
  for (std::size_t i = 0; i < woerter.size();) {
    std::size_t ende = i + 1;
    while (woerter[i].zeichen == 1 && ende < woerter.size() && woerter[ende].zeichen == 1 &&
           woerter[ende].nachEinemBlank)
      ++ende;
    if (ende - i < 4) ende = i + 1;
    std::string wort;
    for (std::size_t j = i; j < ende; ++j) wort += woerter[j].text;
    ergebnis.push_back(wort);
    i = ende;
  }
  return ergebnis;
}

// A word of a form: "*" at the start or end stands for any letters.
bool WortPasst(std::string_view muster, std::string_view wort) {
  // hinten needs more than one character, so "*" alone counts only as a leading star; kern is then
  // empty and every word ends with it, so "*" matches any word.
  const bool vorn = muster.starts_with('*');
  const bool hinten = muster.size() > 1 && muster.ends_with('*');
  const std::string_view kern = muster.substr(vorn, muster.size() - vorn - hinten);
  // "*buchung*" has kern "buchung" and matches "steuerbuchung" as well as "buchungen";
  // "steuerbuchung*" only matches words that start with it.
  if (vorn && hinten) return wort.find(kern) != std::string_view::npos;
  if (vorn) return wort.ends_with(kern);
  if (hinten) return wort.starts_with(kern);
  return wort == kern;
}

// Every word of the form must match the consecutive words from ab on; a form that would run past
// the text's end fails.
bool PasstAb(const Woerter& form, const Woerter& woerter, std::size_t ab) {
  if (ab + form.size() > woerter.size()) return false;
  for (std::size_t k = 0; k < form.size(); ++k) {
    if (!WortPasst(form[k], woerter[ab + k])) return false;
  }
  return true;
}

bool KommtVor(const Woerter& form, const Woerter& woerter) {
  for (std::size_t ab = 0; ab < woerter.size(); ++ab) {
    if (PasstAb(form, woerter, ab)) return true;
  }
  return false;
}

// Counts bytes without the stars, so a two-byte letter counts twice; "steuerbuchung*" gives 13 and
// "*buchung*" gives 7, which BegriffeIm uses to rank matches.
std::size_t KernLaenge(const Woerter& form) {
  std::size_t laenge = 0;
  for (const std::string& wort : form) laenge += wort.size() - std::count(wort.begin(), wort.end(), '*');
  return laenge;
}

// Indexed by language position: formen holds the main rendering and its variants, zeilen counts
// only main-rendering lines (the test demands exactly one each), ausnahmen holds text ids exempt
// from the check.
struct Begriff {
  std::string name;
  std::vector<Woerter> formen[AnzahlSprachen];
  int zeilen[AnzahlSprachen] = {};
  std::set<TextId> ausnahmen[AnzahlSprachen];
};

struct Glossar {
  std::vector<Begriff> begriffe;
  std::vector<std::string> fehler;  // lines that could not be read
};

// Splits at every separator and keeps empty columns: "a\t\tb" gives three, and a line without a
// separator gives one. For the last column, ende is npos, and substr takes the rest.
std::vector<std::string> Spalten(std::string_view zeile, char trenner) {
  std::vector<std::string> spalten;
  for (std::size_t pos = 0;;) {
    const std::size_t ende = zeile.find(trenner, pos);
    spalten.emplace_back(zeile.substr(pos, ende - pos));
    if (ende == std::string_view::npos) return spalten;
    pos = ende + 1;
  }
}

// Each line reads term, language code, rendering, and optionally variants or a reason. It is
// rejected when it has fewer than three or more than four columns, an unknown code, or an empty
// rendering. A term is created on its first line, in file order.
Glossar GlossarLesen(std::string_view daten) {
  Glossar glossar;
  std::istringstream zeilen{std::string(daten)};
  std::string zeile;
  while (std::getline(zeilen, zeile)) {
    if (zeile.empty() || zeile[0] == '#') continue;
    const auto spalten = Spalten(zeile, '\t');
    const auto sprache = spalten.size() >= 3 ? std::find(std::begin(SprachKuerzel), std::end(SprachKuerzel), spalten[1])
                                             : std::end(SprachKuerzel);
    if (sprache == std::end(SprachKuerzel) || spalten[2].empty() || spalten.size() > 4) {
      glossar.fehler.push_back(zeile);
      continue;
    }
    // The code's position in SprachKuerzel becomes the index, the same number Abweichungen uses
    // for the text table's blocks, so "de" forms must land at index 0.
    const int nr = static_cast<int>(sprache - std::begin(SprachKuerzel));
    auto begriff = std::find_if(glossar.begriffe.begin(), glossar.begriffe.end(),
                                [&](const Begriff& b) { return b.name == spalten[0]; });
    if (begriff == glossar.begriffe.end()) {
      begriff = glossar.begriffe.emplace(begriff);
      begriff->name = spalten[0];
    }
    // For "ohne 5 6\tfixed wording" the ids 5 and 6 are read until the first non-number. A line
    // without ids or without a reason is reported, though ids read so far stay recorded; either
    // way it adds no form and does not count in zeilen.
    if (spalten[2].starts_with("ohne ")) {
      // An exception names its text numbers and gives a reason.
      std::istringstream ids(spalten[2].substr(5));
      TextId id = 0;
      while (ids >> id) begriff->ausnahmen[nr].insert(id);
      if (begriff->ausnahmen[nr].empty() || spalten.size() < 4 || spalten[3].empty()) glossar.fehler.push_back(zeile);
      continue;
    }
    ++begriff->zeilen[nr];
    // Forms keep their stars (sternIstBuchstabe), and each '|'-separated variant becomes one more
    // form without counting as a line.
    begriff->formen[nr].push_back(WoerterVon(spalten[2], true));
    if (spalten.size() == 4) {
      for (const std::string& variante : Spalten(spalten[3], '|')) {
        begriff->formen[nr].push_back(WoerterVon(variante, true));
      }
    }
  }
  return glossar;
}

// The indices of the terms whose German forms occur in the text. Where forms
// of several terms cover the same words, the longest form takes them.
std::set<std::size_t> BegriffeIm(const Glossar& glossar, const Woerter& woerter) {
  struct Treffer {
    std::size_t kern, begriff, ab, laenge;
  };
  std::vector<Treffer> treffer;
  for (std::size_t b = 0; b < glossar.begriffe.size(); ++b) {
    for (const Woerter& form : glossar.begriffe[b].formen[0]) {
      for (std::size_t ab = 0; ab < woerter.size(); ++ab) {
        if (PasstAb(form, woerter, ab)) treffer.push_back({KernLaenge(form), b, ab, form.size()});
      }
    }
  }
  std::stable_sort(treffer.begin(), treffer.end(), [](const Treffer& a, const Treffer& b) { return a.kern > b.kern; });
  std::vector<bool> vergeben(woerter.size(), false);
  std::set<std::size_t> begriffe;
  for (const Treffer& t : treffer) {
    if (std::any_of(vergeben.begin() + t.ab, vergeben.begin() + t.ab + t.laenge, [](bool v) { return v; })) continue;
    std::fill(vergeben.begin() + t.ab, vergeben.begin() + t.ab + t.laenge, true);
    begriffe.insert(t.begriff);
  }
  return begriffe;
}

// Every text of another language that does not render a term of its German
// text as the glossary says, and every exception that no text needs.
std::vector<std::string> Abweichungen(const Glossar& glossar, const Texttabelle& tabelle) {
  std::vector<std::string> abweichungen;
  // gebraucht[nr][b] collects the exceptions that actually excused a text, for the second pass.
  std::vector<std::set<TextId>> gebraucht[AnzahlSprachen];
  for (auto& je : gebraucht) je.resize(glossar.begriffe.size());
  for (const TextId id : tabelle.Ids(0)) {
    const auto begriffe = BegriffeIm(glossar, WoerterVon(tabelle.Text(id)));
    for (int nr = 1; nr < AnzahlSprachen; ++nr) {
      // The same text id in language nr lives nr blocks of SprachBlockGroesse further on.
      const std::string_view text = tabelle.Text(id + nr * SprachBlockGroesse);
      const Woerter woerter = WoerterVon(text);
      for (const std::size_t b : begriffe) {
        const Begriff& begriff = glossar.begriffe[b];
        // A term with no rendering for this language is not checked there.
        if (begriff.formen[nr].empty()) continue;
        const bool wiedergegeben = std::any_of(begriff.formen[nr].begin(), begriff.formen[nr].end(),
                                               [&](const Woerter& form) { return KommtVor(form, woerter); });
        if (wiedergegeben) continue;
        // An exception is consulted only after every form failed, so an exempt text that does
        // render the term leaves its exception unused.
        if (begriff.ausnahmen[nr].count(id) != 0) {
          gebraucht[nr][b].insert(id);
        } else {
          abweichungen.push_back(std::string(SprachKuerzel[nr]) + " " + std::to_string(id) + " " + begriff.name + ": " +
                                 std::string(text));
        }
      }
    }
  }
  // Reports follow German ids, then languages; unneeded exceptions come after all of them, which
  // fixes the order the tests expect.
  for (int nr = 1; nr < AnzahlSprachen; ++nr) {
    for (std::size_t b = 0; b < glossar.begriffe.size(); ++b) {
      for (const TextId id : glossar.begriffe[b].ausnahmen[nr]) {
        if (gebraucht[nr][b].count(id) == 0) {
          abweichungen.push_back(std::string(SprachKuerzel[nr]) + " " + std::to_string(id) + " " +
                                 glossar.begriffe[b].name + ": exception not needed");
        }
      }
    }
  }
  return abweichungen;
}

std::string GlossarDatei() {
  // KALVIO_TEXTE_DIR comes from the build; if the file cannot be opened, the content is empty, no
  // terms are read and the count check below fails.
  std::ifstream datei(std::string(KALVIO_TEXTE_DIR) + "/glossar.tsv", std::ios::binary);
  std::ostringstream inhalt;
  inhalt << datei.rdbuf();
  return inhalt.str();
}

TEST(Glossar, EveryLanguageRendersEachKeyTermOneWay) {
  const Glossar glossar = GlossarLesen(GlossarDatei());
  EXPECT_EQ(glossar.fehler, std::vector<std::string>{});
  EXPECT_GE(glossar.begriffe.size(), 10u);
  // German counts too: every term needs exactly one main line in every language.
  for (const Begriff& begriff : glossar.begriffe) {
    for (int nr = 0; nr < AnzahlSprachen; ++nr) EXPECT_EQ(begriff.zeilen[nr], 1) << begriff.name << " " << nr;
  }
  for (const std::string& abweichung : Abweichungen(glossar, Texttabelle::Eingebaut())) ADD_FAILURE() << abweichung;
}

TEST(Glossar, FindsAnotherRenderingAndKeepsCompoundsApart) {
  const Glossar glossar = GlossarLesen(
      "# Begriff\tSprache\tWiedergabe\tVarianten\n"
      "Buchung\tde\t*buchung*\n"
      "Buchung\ten\ttransaction\ttransactions\n"
      "Buchung\tfr\t\xC3\xA9\x63riture\t\xC3\xA9\x63ritures\n"
      "Buchung\ten\tohne 5 6\tfixed wording\n"
      "Steuerbuchung\tde\tsteuerbuchung*\n"
      "Steuerbuchung\ten\ttax transaction\n"
      "Aktiven\tde\taktiven\n"
      "Aktiven\tfr\tactif\n");
  ASSERT_EQ(glossar.fehler, std::vector<std::string>{});
  Texttabelle tabelle;
  ASSERT_EQ(tabelle.BlockLaden(0,
                               "1\tBuchung l\xC3\xB6schen\n2\tSteuerbuchung zu Buchung\n3\tSteuerbuchung\n4\t&Aktiven\n"
                               "5\tBuchungen\n6\tBuchungen\n7\tA K T I V E N\n"),
            0);
  ASSERT_EQ(tabelle.BlockLaden(1,
                               "1\tDelete posting\n2\tTax transaction for transaction\n3\tTax posting\n4\tAssets\n"
                               "5\tPostings\n6\tTransactions\n7\tA S S E T S\n"),
            0);
  ASSERT_EQ(
      tabelle.BlockLaden(2,
                         "1\tSupprimer l'\xC3\x89\x63riture\n2\t\xC3\x89\x63riture de TVA\n3\t\xC3\x89\x63riture\n"
                         "4\t&Actifs\n5\t\xC3\x89\x63ritures\n6\t\xC3\x89\x63ritures\n7\tA C T I F S\n"),
      0);
  // Text 2 passes because both terms render there; text 5 fails but is exempt; text 6 matches the
  // variant "transactions", so its exception is reported as unneeded.
  const std::vector<std::string> erwartet = {
      "en 1 Buchung: Delete posting",     // another rendering
      "en 3 Steuerbuchung: Tax posting",  // checked as the compound, not as "Buchung"
      "fr 4 Aktiven: &Actifs",            // the plural is another word
      "fr 7 Aktiven: A C T I F S",        // a heading spaced out is one word
      "en 6 Buchung: exception not needed",
  };
  EXPECT_EQ(Abweichungen(glossar, tabelle), erwartet);
}

TEST(Glossar, AnExceptionNeedsAReasonAndEveryLineALanguage) {
  const Glossar glossar = GlossarLesen(
      "Buchung\tde\t*buchung*\n"
      "Buchung\ten\tohne 5\n"
      "Buchung\txx\ttransaction\n");
  // The first line is accepted; the second lacks a reason and the third names no known language.
  EXPECT_EQ(glossar.fehler, (std::vector<std::string>{"Buchung\ten\tohne 5", "Buchung\txx\ttransaction"}));
}

}  // namespace
}  // namespace kalvio
