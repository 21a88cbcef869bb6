// A memo typed for the posting being entered in a posting window: held by that
// window (one draft per window) and written only when its posting is written.
#pragma once

#include <string>

namespace kalvio {

class Buchhaltung;

struct MemoEntwurf {
  enum class Aktion {
    Keine,      // nothing pending: the memo record is left as it is
    Speichern,  // store `text` as the posting's memo
    Loeschen,   // free the posting's memo record
  };
  Aktion aktion = Aktion::Keine;
  // The mark the posting is written with: "M", "O" or empty. It belongs to
  // this window's posting only.
  std::string kennzeichen;
  // UTF-8, lines separated by "\n".
  std::string text;

  // After the posting is written or abandoned: nothing pending, no mark.
  void Leeren() { *this = MemoEntwurf{}; }
  bool Anstehend() const { return aktion != Aktion::Keine; }
};

// Carries out `entwurf` for posting `buchungsNr` (1 to 32700) once that
// posting has been written: stores the memo into the posting's own record
// (the first with its number), else the first free one, else a new one at
// the end; or frees the posting's record. With Aktion::Keine nothing is
// touched. False with the reason (file and cause) in `fehler` when the memo
// file cannot be read or written; the posting itself stays written.
bool MemoSchreiben(const Buchhaltung& buchhaltung, int buchungsNr, const MemoEntwurf& entwurf, std::string& fehler);

}  // namespace kalvio
