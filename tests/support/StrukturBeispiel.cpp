/*
 * Assembles the text of a structure file from pieces with CR LF line ends. The caller chooses the
 * header (with or without the flag 1 and its other second line) and the accounts block (nine named
 * lines or a thousand long ones). BeispielStuecke marks the pieces after which an older file may
 * end. BeispielDatei joins all the pieces, and FruehereVersion cuts after the n-th marked piece.
 */
#include "StrukturBeispiel.h"

namespace kalvio::test {
namespace {

// Every line of the structure file ends in CR LF.
const std::string N = "\r\n";

}  // namespace

KontoNamen KlareNamen() {
  return {
      {"AKTIVEN", "Kasse", "Sammelkonto", "Debitor M\xFCller", "Kapital", "Miete", "B\xFCrobedarf", "", "Erl\xF6se"}};
}

KontoNamen NamenMitPasswortZ() {
  // Every byte from 48 to 234 moves up by 5; blanks and bytes from 240 stay.
  return {
      {"FPYN[JS", "Pfxxj", "Xfrrjqptsyt", "Ijgnytw R\xFCqqjw", "Pfunyfq", "Rnjyj", "G\xFCwtgjifwk", "", "Jwq\xF6xj"}};
}

// Three lines; it differs from KopfMitPasswortZ only in the quoted second line and in the flag on
// the third, 0 here.
std::string KopfOhnePasswort() { return "\"WINKAL\"" + N + "\"" + TraegerOhnePasswort + "\"" + N + " 0 " + N; }

std::string TraegerMitPasswortZ() { return "ABC[DEFGHIJKLMNOPQRSTUVWXYZ0123456789ABCD"; }

std::string KopfMitPasswortZ() { return "\"WINKAL\"" + N + "\"" + TraegerMitPasswortZ() + "\"" + N + " 1 " + N; }

// Opens with the collective-account index 3, the line named n[2], then twelve class limits, the
// line count and nine account lines, each a quoted name and six numbers.
std::string KontenBlock(const KontoNamen& namen) {
  const auto& n = namen.namen;
  std::string block = " 3 " + N;  // SammelKontoIndex
  for (const char* grenze : {" 1 ", " 4 ", " 5 ", " 5 ", " 6 ", " 7 ", " 9 ", " 9 ", " 4 ", " 4 ", " 0 ", " 0 "})
    block += grenze + N;
  block += " 9 " + N;
  block += "\"" + n[0] + "\" 0  0  0  1  1  1 ";
  block += "\"" + n[1] + "\" 1000  0  3  4  2  1 ";
  block += "\"" + n[2] + "\" 1090  0  0  4  2  7 ";
  block += "\"" + n[3] + "\" 1100  0  0  4  2  2 ";
  block += "\"" + n[4] + "\" 2800  0  0  4  2  8 ";
  block += "\"" + n[5] + "\" 6000  1  0  4  2  5 ";
  block += "\"" + n[6] + "\" 6500  0  0  4  2  5 ";
  block += "\"" + n[7] + "\" 0  0  0  0  0  0 ";
  block += "\"" + n[8] + "\" 3000  0  0  4  2  6 ";
  block += " 2 " + N;                    // statistics accounts
  block += " 1000 " + N + " 1100 " + N;  // ... and their numbers
  block += " 1  0  0  1 ";               // planning kinds of lines 6 to 9
  block += " 2 " + N;                    // templates
  return block;
}

std::string GrosserKontenBlock() {
  std::string block = " 0 " + N;
  for (const char* grenze : {" 1 ", " 1000 ", " 0 ", " 0 ", " 0 ", " 0 ", " 0 ", " 0 ", " 0 ", " 0 ", " 0 ", " 0 "})
    block += grenze + N;
  block += " 1000 " + N;
  for (int i = 1; i <= 1000; ++i) {
    const std::string nr = std::to_string(100000 + i);
    block += "\"Konto " + nr + std::string(48, 'x') + "\" " + nr + "  0  0  4  2  1 ";
  }
  block += " 0 " + N;  // no statistics accounts, no planning kinds (no expense and revenue lines)
  block += " 2 " + N;
  return block;
}

std::vector<DateiStueck> BeispielStuecke(const std::string& kopf, const std::string& konten) {
  std::vector<DateiStueck> s;
  // Appends one piece; ende marks a point after which an older file may end.
  auto teil = [&s](std::string text, bool ende = false) { s.push_back({std::move(text), ende}); };
  teil(kopf);
  teil(" 5 " + N + " 1  1  1  1 " + N + "\"24\"" + N + " 31  12  372 " + N + "\"24\"" + N + "\"3\"" + N + " 0 " + N +
       " 7 " + N);
  teil(konten);
  // Templates: a standard posting and an automatic tax posting.
  teil("\"\"" + N + "\"12,500\"" + N + "\"1000\"" + N + "\"3000\"" + N + "\"Barverkauf\"" + N + " 66 " + N + " 0 " + N);
  teil("\"\"" + N + "\"7.5%\"" + N + "\"2200\"" + N + "\"\"" + N + "\"Vorsteuer zu Nr.\"" + N + " 0 " + N + " 2 " + N);
  teil(" 0  0  1  0  1 " + N + " 0  1 " + N);
  // From here on, pieces marked true are the points where FruehereVersion may cut.
  teil(" 3  1  2  1 " + N, true);
  teil(" 5  2  2  1 " + N, true);
  teil(" 5  2  2  1 " + N, true);
  teil(" 9  3  2  1 " + N, true);
  teil(" 4  2 ", true);
  teil(" 1 ", true);
  teil(" 1 ", true);
  teil(N + " 1 " + N + "\"1.2\"" + N + "\"100,000\"" + N + "\"6000\"" + N + "\"1000\"" + N + "\"Miete B\xFCro\"" + N +
           "\"1.3\"" + N + " 4 " + N,
       true);
  teil(" 1 " + N, true);                      // HinweisNeuberechnung
  teil(" 0  0  2200  2  6000  6500 ", true);  // linked accounts of the templates
  teil(" 2 " + N + "\"Umsatz 19%\"" + N + " 0 " + N + "\"Vorsteuer\"" + N + " 2200 " + N, true);
  teil("\"Muster AG\"" + N, true);
  teil(" 32  63 " + N, true);            // day codes of the periodic posting
  teil(" 3000 " + N + " 0 " + N, true);  // turnover accounts of the VAT lines
  teil(" 1 " + N, true);                 // StrengeRegeln
  teil(" 2 " + N, true);                 // BetragsDarstellung: three decimals
  teil(" 2  2  3 " + N + "\"Aktiven\", 0 \"\",\"\"" + N + "\"Kasse\", 1000 \"\",\"=2\"" + N +
           "\"Aufwand\", 0 \"\",\"\"" + N + "\"Miete\", 6000 \"\",\"\"" + N + "\"Umsatz\", 3000 \"\",\"\"" + N +
           "\"Kosten\", 6000 \"\",\"\"" + N + "\"Ergebnis\", 0 \"=1-2\",\"\"" + N,
       true);
  teil(" 1 " + N, true);  // TraKonvertiert
  teil(" 1 " + N, true);  // BelegnummerFeld
  teil(" 1 " + N + "\"US-Dollar\"" + N + "\"USD\"" + N + "\"2\"" + N + "\"0,92\"" + N + "\"01.01.24\"" + N +
           " 2  1000  0 ",
       true);
  teil(" 1 " + N, true);  // FremdbetraegeGenullt, on the line of the last currency's accounts
  teil(" 1 " + N, true);  // PlaKonvertiert
  teil("CHF" + N, true);  // UBSImportSchluessel
  // The last piece is not an end: only the complete file ends after it.
  teil(" 1 " + N);        // SaldenUnveraendert
  return s;
}

std::string BeispielDatei(const std::string& kopf, const std::string& konten) {
  std::string datei;
  for (const auto& stueck : BeispielStuecke(kopf, konten)) datei += stueck.text;
  return datei;
}

int AnzahlFrueherEnden() {
  int n = 0;
  // With the pieces above, this counts 23.
  for (const auto& stueck : BeispielStuecke()) n += stueck.frueheresEnde ? 1 : 0;
  return n;
}

// ende counts from 0: a value of 0 keeps everything up to the first marked piece, and
// AnzahlFrueherEnden or more keeps the whole file.
std::string FruehereVersion(int ende) {
  std::string datei;
  for (const auto& stueck : BeispielStuecke()) {
    datei += stueck.text;
    if (stueck.frueheresEnde && ende-- == 0) break;
  }
  // Pieces such as " 4  2 " end without a line break, so one is added to close the last line.
  if (!datei.ends_with(N)) datei += N;
  return datei;
}

}  // namespace kalvio::test
