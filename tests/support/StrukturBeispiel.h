// A structure file built by hand from the layout, byte for byte, in pieces:
// a piece marked as an end of an earlier version is where files of earlier
// versions stop. The sample accounting runs from 1.1.24 to 31.12.24 with
// nine chart lines, two templates, one periodic posting, two VAT lines,
// three statements and one currency.
#pragma once

#include <string>
#include <vector>

namespace kalvio::test {

struct DateiStueck {
  std::string text;
  bool frueheresEnde = false;  // an earlier version's file may end after this piece
};

// The stored names of the nine chart lines (scrambled when a password is set).
struct KontoNamen {
  std::vector<std::string> namen;
};
KontoNamen KlareNamen();
// The same names scrambled with the password "Z" (shift 5).
KontoNamen NamenMitPasswortZ();

// Marker, a carrier of 40 characters and length 0.
std::string KopfOhnePasswort();
inline constexpr const char* TraegerOhnePasswort = "0123456789ABCDEFGHIJ0123456789ABCDEFGHIJ";
// The password "Z" (stored form "[") in a carrier of 41 characters.
std::string KopfMitPasswortZ();
std::string TraegerMitPasswortZ();

// From the collective account to the number of templates: the chart and
// what depends on it.
std::string KontenBlock(const KontoNamen& namen);
// The same block for a chart of 1000 asset lines with 60-character names.
std::string GrosserKontenBlock();

std::vector<DateiStueck> BeispielStuecke(const std::string& kopf = KopfOhnePasswort(),
                                         const std::string& konten = KontenBlock(KlareNamen()));
// The whole file.
std::string BeispielDatei(const std::string& kopf = KopfOhnePasswort(),
                          const std::string& konten = KontenBlock(KlareNamen()));
// The file of an earlier version that ends at its n-th possible end (from 0).
std::string FruehereVersion(int ende);
int AnzahlFrueherEnden();

}  // namespace kalvio::test
