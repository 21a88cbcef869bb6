/*
 * Turns UTF-8 texts into export bytes and collects them. ExportText converts to Windows-1252 and,
 * if asked, through a 256-byte DOS table. ExportSchreiber appends converted, optionally quoted
 * fields, separators and CRLF line ends to one string. The format comes from the kept output
 * values via ExportFormatAus and stays fixed for the writer's lifetime.
 */
#include "output/ExportFelder.h"

#include <array>

#include "frame/Ausgabewerte.h"
#include "platform/Windows1252.h"

namespace kalvio {
namespace {

struct Paar {
  unsigned char von, nach;
};

// Windows-1252 to the DOS code page. Degree sign and masculine ordinal take
// their own codes, the pilcrow its DOS code 20, and the letters and signs a
// Spanish or French text needs are all there; 128 to 160 have no entry.
constexpr Paar kDosTabelle[] = {
    {161, 173}, {162, 155}, {163, 156}, {165, 157}, {170, 166}, {171, 174}, {172, 170}, {176, 248}, {177, 241},
    {178, 253}, {181, 230}, {182, 20},  {183, 250}, {186, 167}, {187, 175}, {188, 172}, {189, 171}, {191, 168},
    {196, 142}, {197, 143}, {198, 146}, {199, 128}, {201, 144}, {209, 165}, {214, 153}, {220, 154}, {223, 225},
    {224, 133}, {225, 160}, {226, 131}, {228, 132}, {229, 134}, {230, 145}, {231, 135}, {232, 138}, {233, 130},
    {234, 136}, {235, 137}, {236, 141}, {237, 161}, {238, 140}, {239, 139}, {241, 164}, {242, 149}, {243, 162},
    {244, 147}, {246, 148}, {247, 246}, {249, 151}, {250, 163}, {251, 150}, {252, 129}, {255, 152},
};

// Starts from the identity, so every byte without a pair maps to itself, then overlays the pairs;
// kDos holds the result, built at compile time.
constexpr std::array<unsigned char, 256> DosTabelle() {
  std::array<unsigned char, 256> t{};
  for (int i = 0; i < 256; ++i) t[static_cast<std::size_t>(i)] = static_cast<unsigned char>(i);
  for (const Paar& p : kDosTabelle) t[p.von] = p.nach;
  return t;
}
constexpr std::array<unsigned char, 256> kDos = DosTabelle();

}  // namespace

ExportFormat ExportFormatAus(const Ausgabewerte& ausgabe) {
  // Only the stored value 1 switches quoting or DOS on; any other value counts as off.
  return {ausgabe.exportTrenner, ausgabe.exportAnfuehrung == 1, ausgabe.exportDos == 1};
}

unsigned char DosZeichen(unsigned char windows) { return kDos[windows]; }

std::string ExportText(std::string_view utf8, bool dos) {
  std::string bytes = Utf8ZuCp1252(utf8);
  if (dos)
    for (char& c : bytes) c = static_cast<char>(DosZeichen(static_cast<unsigned char>(c)));
  return bytes;
}

ExportSchreiber::ExportSchreiber(ExportFormat format)
    : format_(std::move(format)), trenner_(ExportText(format_.trenner, format_.dos)) {}

void ExportSchreiber::Eingefasst(std::string_view text) {
  const std::string bytes = ExportText(text, format_.dos);
  if (!format_.anfuehrung) {
    inhalt_ += bytes;
    return;
  }
  inhalt_ += '"';
  // Doubling works on the converted bytes: for example a"b becomes "a""b" in the file.
  for (const char c : bytes) {
    if (c == '"') inhalt_ += '"';
    inhalt_ += c;
  }
  inhalt_ += '"';
}

void ExportSchreiber::Feld(std::string_view text) {
  Eingefasst(text);
  Trenner();
}

void ExportSchreiber::LetztesFeld(std::string_view text) {
  Eingefasst(text);
  Zeilenende();
}

void ExportSchreiber::Bar(std::string_view text) { inhalt_ += ExportText(text, format_.dos); }

}  // namespace kalvio
