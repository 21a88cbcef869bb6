/*
 * Stores one memo per 502-byte record of the accounting's .MEM file, keyed by a signed reference.
 * It also converts memo text between program form (UTF-8, "\n") and stored form (Windows-1252, CR
 * LF). Reading scans the whole file for the first matching reference. Storing opens the file
 * read-write, picks a free or new record when no position is given, cuts the text with MemoKuerzen
 * so its stored form fits, and writes it. Freeing overwrites a record with the default empty one.
 */
#include "files/MemoDatei.h"

#include <memory>

#include "files/MemoSatz.h"
#include "files/Satzdatei.h"
#include "platform/Windows1252.h"

namespace kalvio {
namespace {

// True for UTF-8 continuation bytes (10xxxxxx), which belong to the character before them.
bool Fortsetzung(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

// "\r\n" and a lone "\r" as "\n".
std::string ZeilenendenVereinheitlichen(std::string_view text) {
  std::string ergebnis;
  ergebnis.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\r') {
      ergebnis += '\n';
      if (i + 1 < text.size() && text[i + 1] == '\n') ++i;
    } else {
      ergebnis += text[i];
    }
  }
  return ergebnis;
}

std::unique_ptr<Satzdatei> Oeffnen(const std::filesystem::path& basis, std::string& fehler) {
  return MemoOeffnen(basis, Zugriffsart::LesenSchreiben, fehler);
}

std::uint32_t AnzahlSaetze(Satzdatei& datei) {
  // A trailing partial record is not counted, and an unknown length counts as no records.
  return static_cast<std::uint32_t>(datei.Laenge().value_or(0) / MemoSatzLaenge);
}

bool SatzSchreiben(Satzdatei& datei, std::uint32_t position, const MemoSatz& satz, std::string& fehler) {
  // A record counts as stored only when both the write and Sichern succeed; the reason for either
  // failure is taken from the file.
  if (datei.Schreiben(position, MemoSatzSchreiben(satz)) && datei.Sichern()) return true;
  fehler = datei.Fehler();
  return false;
}

}  // namespace

std::string_view OhneRandLeerzeichen(std::string_view text) {
  const auto anfang = text.find_first_not_of(' ');
  // A text of blanks only, or an empty one, gives an empty view.
  if (anfang == std::string_view::npos) return {};
  return text.substr(anfang, text.find_last_not_of(' ') - anfang + 1);
}

std::string MemoSpeicherform(std::string_view utf8) {
  std::string text;
  for (char c : ZeilenendenVereinheitlichen(utf8)) {
    if (c == '\n') text += '\r';
    text += c;
  }
  return Utf8ZuCp1252(text);
}

bool MemoSteuerzeichen(char byte) {
  const auto c = static_cast<unsigned char>(byte);
  // Tab, CR and LF are allowed; all other codes below 0x20, and DEL, count as damage.
  return (c < 0x20 && c != '\r' && c != '\n' && c != '\t') || c == 0x7F;
}

std::string MemoAusSpeicherform(std::string_view bytes) {
  std::string text(bytes);
  for (char& c : text)
    if (MemoSteuerzeichen(c)) c = ' ';
  // Damaged bytes become blanks before trimming, so at either end they are trimmed away.
  return ZeilenendenVereinheitlichen(Cp1252ZuUtf8(OhneRandLeerzeichen(text)));
}

std::size_t MemoSpeicherLaenge(std::string_view utf8) { return MemoSpeicherform(utf8).size(); }

std::string MemoKuerzen(std::string_view utf8) {
  const std::string text = ZeilenendenVereinheitlichen(utf8);
  std::size_t belegt = 0;
  std::size_t ende = 0;
  while (ende < text.size()) {
    std::size_t naechstes = ende + 1;
    while (naechstes < text.size() && Fortsetzung(text[naechstes])) ++naechstes;
    const std::size_t kosten = text[ende] == '\n' ? 2 : 1;
    // 498 characters and "\n" fill exactly 500; 499 characters and "\n" would need 501, so the
    // break is left out.
    if (belegt + kosten > MemoTextBreite) break;
    belegt += kosten;
    ende = naechstes;
  }
  return text.substr(0, ende);
}

bool MemoLesen(const std::filesystem::path& basis, int bezug, MemoFund& fund, std::string& fehler) {
  // Reset first, so a caller sees position 0 and no text whenever no record matches.
  fund = {};
  if (!DateiVorhanden(DatenDateiPfad(basis, ".MEM"))) return true;
  auto datei = MemoOeffnen(basis, Zugriffsart::Lesen, fehler);
  if (!datei) return false;
  std::string inhalt;
  if (!datei->AllesLesen(inhalt)) {
    fehler = datei->Fehler();
    return false;
  }
  // A partial record at the end is never examined.
  for (std::size_t stelle = 0; stelle + MemoSatzLaenge <= inhalt.size(); stelle += MemoSatzLaenge) {
    const MemoSatz satz = MemoSatzLesen(std::string_view(inhalt).substr(stelle, MemoSatzLaenge));
    if (satz.memoBezug == bezug) {
      // Record numbers start at 1: the record at byte 1004 is number 3.
      fund.position = static_cast<std::uint32_t>(stelle / MemoSatzLaenge + 1);
      fund.text = MemoAusSpeicherform(satz.memoText);
      return true;
    }
  }
  return true;
}

bool MemoSpeichern(const std::filesystem::path& basis, std::uint32_t position, int bezug, std::string_view text,
                   std::uint32_t& geschrieben, std::string& fehler) {
  auto datei = Oeffnen(basis, fehler);
  if (!datei) return false;
  // A free record is looked for record by record: not through gigabytes.
  if (!datei->LaengeZulaessig()) {
    fehler = datei->Fehler();
    return false;
  }
  const std::uint32_t anzahl = AnzahlSaetze(*datei);
  if (position == 0) {
    std::string bytes;
    // Takes the first record with reference 0; when none is free, position becomes anzahl + 1 and
    // the memo is appended.
    for (std::uint32_t nr = 1; nr <= anzahl && position == 0; ++nr) {
      if (!datei->Lesen(nr, bytes)) {
        fehler = datei->Fehler();
        return false;
      }
      if (MemoSatzLesen(bytes).memoBezug == 0) position = nr;
    }
    if (position == 0) position = anzahl + 1;
  }
  MemoSatz satz;
  // The reference is narrowed to the 16-bit field of the record.
  satz.memoBezug = static_cast<std::int16_t>(bezug);
  // Cutting happens on the UTF-8 text, where each line break is known to cost two stored bytes.
  satz.memoText = MemoSpeicherform(MemoKuerzen(text));
  if (!SatzSchreiben(*datei, position, satz, fehler)) return false;
  geschrieben = position;
  return true;
}

bool MemoFreigeben(const std::filesystem::path& basis, std::uint32_t position, std::string& fehler) {
  if (position == 0) return true;
  auto datei = Oeffnen(basis, fehler);
  return datei && SatzSchreiben(*datei, position, MemoSatz{}, fehler);
}

}  // namespace kalvio
