/*
 * Converts the 618-byte client record between its file bytes and MandantSatz. Reading cuts
 * fixed-width fields at the offsets below and turns CR LF into "\n". Writing pads each field to
 * its width and turns "\n" back into CR LF inside Windows-1252. MandantTextGekuerzt lets an editor
 * cut address or remarks beforehand, so that writing loses nothing.
 */
#include "files/MandantSatz.h"

#include <algorithm>
#include <cassert>

#include "files/Datensatz.h"
#include "platform/Windows1252.h"

namespace kalvio {
namespace {

// Field offsets: name 50 bytes, then 20 file slots of 8 (50 + 160 = 210), the last file 8 (to
// 218), address 200 (to 418) and remarks 200, ending at 618.
enum : std::size_t {
  AnName = 0,
  AnDateien = 50,
  AnLetzteDatei = 210,
  AnAdresse = 218,
  AnBemerkungen = 418,
};

// CR LF and a lone CR both become "\n", so "a\r\nb\rc" gives "a\nb\nc".
std::string OhneCr(std::string_view text) {
  std::string ergebnis;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '\r') {
      ergebnis += text[i];
    } else if (i + 1 >= text.size() || text[i + 1] != '\n') {
      ergebnis += '\n';  // a lone CR is a line break too
    }
  }
  return ergebnis;
}

// The file keeps the line breaks of the Windows text boxes.
std::string MitCrLf(std::string_view text) {
  std::string ergebnis;
  // Normalizing first keeps an existing CR LF from turning into CR CR LF.
  for (char c : OhneCr(text)) {
    if (c == '\n') ergebnis += '\r';
    ergebnis += c;
  }
  return ergebnis;
}

// Address and remarks as field bytes: a cut never leaves half a line break.
std::string TextBytes(std::string_view utf8) {
  std::string bytes = Utf8ZuCp1252(MitCrLf(utf8)).substr(0, MandantTextBreite);
  // After MitCrLf every CR is followed by LF, so a trailing CR can only be a break whose LF the
  // 200-byte cut removed.
  if (!bytes.empty() && bytes.back() == '\r') bytes.pop_back();
  return datensatz::Aufgefuellt(bytes, MandantTextBreite);
}

std::string FeldText(std::string_view bytes, std::size_t offset, std::size_t breite) {
  return datensatz::FeldText(bytes.substr(offset, breite));
}

}  // namespace

MandantSatz MandantSatzLesen(std::string_view bytes) {
  assert(bytes.size() == MandantSatzLaenge);
  MandantSatz satz;
  satz.mandantName = FeldText(bytes, AnName, MandantNameBreite);
  for (std::size_t i = 0; i < MaxMandantDateien; ++i) {
    std::string name = FeldText(bytes, AnDateien + i * MandantDateiBreite, MandantDateiBreite);
    // Slots after the first blank one are not read, even when they hold names.
    if (name.empty()) break;
    satz.mandantDateien.push_back(std::move(name));
  }
  satz.mandantLetzteDatei = FeldText(bytes, AnLetzteDatei, MandantDateiBreite);
  satz.mandantAdresse = OhneCr(FeldText(bytes, AnAdresse, MandantTextBreite));
  satz.mandantBemerkungen = OhneCr(FeldText(bytes, AnBemerkungen, MandantTextBreite));
  return satz;
}

std::string MandantSatzSchreiben(const MandantSatz& satz) {
  std::string bytes = datensatz::TextFeld(satz.mandantName, MandantNameBreite);
  for (std::size_t i = 0; i < MaxMandantDateien; ++i) {
    // Slots beyond the vector are written blank, and names beyond the twentieth are dropped.
    const std::string_view name = i < satz.mandantDateien.size() ? satz.mandantDateien[i] : std::string_view();
    bytes += datensatz::TextFeld(name, MandantDateiBreite);
  }
  bytes += datensatz::TextFeld(satz.mandantLetzteDatei, MandantDateiBreite);
  bytes += TextBytes(satz.mandantAdresse);
  bytes += TextBytes(satz.mandantBemerkungen);
  assert(bytes.size() == MandantSatzLaenge);
  return bytes;
}

std::string MandantTextGekuerzt(std::string_view text) {
  const std::string utf8 = OhneCr(text);
  const std::string_view rest(utf8);
  std::string ergebnis;
  std::size_t bytes = 0;
  for (std::size_t i = 0; i < utf8.size();) {
    std::size_t laenge = 1;
    const auto c = static_cast<unsigned char>(utf8[i]);
    if (c >= 0xF0) {
      laenge = 4;
    } else if (c >= 0xE0) {
      laenge = 3;
    } else if (c >= 0xC0) {
      laenge = 2;
    }
    // Clamping keeps a cut-off multibyte sequence at the end of the text from reaching past it.
    laenge = std::min(laenge, rest.size() - i);
    // One byte in the file per character, two for a line break.
    bytes += utf8[i] == '\n' ? 2 : 1;
    // Stops before the character that overflows: 199 characters followed by "\n" cost 201, so only
    // the 199 are kept.
    if (bytes > MandantTextBreite) break;
    ergebnis.append(rest.substr(i, laenge));
    i += laenge;
  }
  return ergebnis;
}

}  // namespace kalvio
