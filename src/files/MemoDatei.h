// The memo file of an accounting: finding, storing and freeing the memo of a
// posting or of an account's planning, each operation opening and closing
// the file, and the form of a memo's text inside the program and on disk.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace kalvio {

// Whose memo a record holds: +BuchungsNr of a posting, -KontoIndex of an
// account's planning.
inline int MemoBezugBuchung(int buchungsNr) { return buchungsNr; }
inline int MemoBezugKonto(int kontoIndex) { return -kontoIndex; }

struct MemoFund {
  std::uint32_t position = 0;  // record number, 0 when there is no memo
  std::string text;            // UTF-8, "\n" between lines, blanks at both ends removed
};

// The first record of `bezug` in record order. A missing memo file holds no
// memo. False with the reason in `fehler` when the file cannot be read.
bool MemoLesen(const std::filesystem::path& basis, int bezug, MemoFund& fund, std::string& fehler);

// Writes `text` (UTF-8) for `bezug` at record `position`, or, with position 0,
// into the first free record, else after the last. An empty text is stored
// too. `geschrieben` gets the record number.
bool MemoSpeichern(const std::filesystem::path& basis, std::uint32_t position, int bezug, std::string_view text,
                   std::uint32_t& geschrieben, std::string& fehler);

// Frees record `position` (reference 0, blank text); 0 does nothing.
bool MemoFreigeben(const std::filesystem::path& basis, std::uint32_t position, std::string& fehler);

// Inside the program lines end in "\n"; the stored text has CR LF, so a line
// break takes two of the 500 bytes. Characters outside Windows-1252 are
// stored as '?'. A stored control character other than the line break and
// the tab (a damaged byte) is read as a blank.
std::string MemoSpeicherform(std::string_view utf8);
std::string MemoAusSpeicherform(std::string_view bytes);
bool MemoSteuerzeichen(char byte);
// Blanks at both ends removed, as a memo is read and printed.
std::string_view OhneRandLeerzeichen(std::string_view text);
// Bytes the text takes in the file.
std::size_t MemoSpeicherLaenge(std::string_view utf8);
// The longest start of `utf8` that fits into the 500 bytes; a line break is
// never split.
std::string MemoKuerzen(std::string_view utf8);

}  // namespace kalvio
