// Changing the password of the open accounting: the posting texts re-keyed
// into a complete new posting file that then replaces the old one, then the
// structure file with the account names under the new key. A failure on the
// way leaves the accounting as it was.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "files/Satzdatei.h"

namespace kalvio {

class Buchhaltung;
class Programm;

// Where a change writes; a test may make either step fail.
struct PasswortSchreibwege {
  DateiErsetzer buchungenErsetzen = StandardErsetzer;
  std::function<bool()> strukturSchreiben;  // empty: the accounting's StrukturSchreiben
};

// The posting file's bytes with the text of every whole record (at most
// MaxBuchungen) unscrambled with `alt` and scrambled with `neu`; all other
// bytes as they were. Both are stored forms; empty means clear text.
std::string BuchungstexteUmschluesseln(std::string_view inhalt, std::string_view alt, std::string_view neu);

// Makes `neu` (a stored form; empty removes the protection) the password of
// `buchhaltung`, with a new carrier: rewrites the posting file, writes the
// structure file, and reopens and reloads the held posting file (when there
// is one). When the structure file cannot be
// written the old posting file is put back. False, with the reason shown,
// when the password could not be changed.
bool PasswortAendern(Programm& programm, Buchhaltung& buchhaltung, const std::string& neu,
                     const PasswortSchreibwege& wege = {});

}  // namespace kalvio
